#pragma once
// Pictures that screens show again and again (backgrounds, logos): decoded the first time a
// screen is shown and kept for the rest of the run, so creating a screen decodes nothing and
// showing it again decodes nothing either. A file that changed on disk is read again.
#include <QPixmap>
#include <QString>

namespace controls {

// The picture of the file at `path`; a null pixmap when it is missing or cannot be decoded.
QPixmap KeptPicture(const QString &path);

// Forgets every kept picture (tests that rewrite a file within the same second).
void ForgetKeptPictures();

} // namespace controls
