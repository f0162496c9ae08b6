#pragma once
// What the three exercise-break pop-ups show, without any widget: the entry they clamp to,
// the picture file of a picture entry, its size on the screen, and the recording of a
// "Sentencje" entry. Names read from the pop-up data files are kept inside their folders.
#include <QSize>
#include <QString>

namespace popups {

// The entry a pop-up window shows: 1 when `entry` is below 1 or above `count`.
int ClampPopupEntry(int entry, int count);

// BaseDir + chars 1..2 of A trimmed + "\" + chars 3..4 of it + "\" + chars 3..6 of A + ".jpg",
// found whatever its letter case. Empty when a piece would leave the base folder (a separator,
// "..", a drive) or A is too short to name a picture.
QString PopupPicturePath(const QString &baseDir, const QString &columnA);

// The picture's size on a screen of `screen`: scaled down (never up), keeping its shape,
// until it fits 30 pixels narrower and 38 pixels lower than the screen, both at once.
QSize FitPopupPicture(QSize picture, QSize screen);
double PopupPictureScale(QSize picture, QSize screen);

// BaseDir + "bssent\d_roz.cdr\" + name; empty for a name that would leave that folder.
QString SentenceRecordingPath(const QString &baseDir, const QString &name);

// BaseDir + "b2.wav": the chime of every pop-up.
QString PopupChimePath(const QString &baseDir);

} // namespace popups
