#pragma once
// Pictures that screens show again and again (backgrounds, logos): decoded the first time a
// screen is shown and kept for the rest of the run, so creating a screen decodes nothing and
// showing it again decodes nothing either. A file that changed on disk is read again.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace controls {

// The picture of the file at `path`; a null pixmap when it is missing or cannot be decoded.
// With a `size`, the picture smoothly stretched to it and kept at that size: a background that
// a screen always shows at one size is scaled once, and on the worker when decoded ahead. An
// empty size gives the picture as it is.
QPixmap KeptPicture(const QString &path, QSize size = QSize());

// Starts decoding the file at `path` on a worker thread, for a screen that is about to be
// shown while the user-interface thread is busy with something else (making the windows,
// loading the learner's data). KeptPicture(path) then takes the decoded picture, waiting for
// the rest of the decoding if need be. Does nothing for a picture already kept or under way.
void DecodePictureAhead(const QString &path, QSize size = QSize());

// Forgets every kept picture (tests that rewrite a file within the same second).
void ForgetKeptPictures();

} // namespace controls
