#pragma once
// The skin pack: every picture and sound the skinned controls draw and play.
//
// The pack `resource.dll` in the program folder is a Qt binary resource file written at build
// time by tools/skingen (pure data: it is registered with QResource, never loaded as code).
// Inside it every picture sits at "png/<NAME>.png" and every sound at "wav/<NAME>.wav".
//
// How the program uses it:
//   TSkinModule SkinModule;                       // owned by the main menu window
//   LoadSkinModule(ExeDir + "resource.dll", SkinModule);
//   if (SkinModule.Handle == 0) { ...missing pack... }
//   ApplySkinModule(window, SkinModule);          // in every skinned window's constructor
//   FreeSkinModule(mainWindow, SkinModule);       // once, when the main menu window goes
//
// Controls paint through the skin:: functions below with the handle they were given. Names are
// looked up without regard to letter case. A picture that the pack lacks draws nothing and is
// reported once (qWarning) per pack and name; the control's size and position never change
// because of it.
//
// Handing the module to controls (ApplySkinModule): every widget below the owner (depth first,
// in creation order, also the children of skinned frames and bars, but not other top-level
// windows) whose class name matches one of the skinned classes, ignoring case:
//   TKvDialogWindow, TKvMsgBoxWindow          -> Q_INVOKABLE void setSkinModuleWords(QByteArray)
//                                                (the 68 bytes of the whole record)
//   TKvResButton (unless Rozmiar is rozUndefined), TKvBelka, TKvGroupFrame, TKvZeszyt,
//   TKvZeszytStatystyki, TKvZeszytPrzyklad, TKvKostkaPrezentacja, TKvProgress,
//   TKv3ObrazkiFrame, TKvDymek                -> Q_INVOKABLE void setSkinHandle(quint32)
//   TKvKlawiaturka                            -> Q_INVOKABLE void setInstancja(quint32)
// A control of those class names only needs Q_OBJECT and that Q_INVOKABLE slot; this module
// calls it through QMetaObject::invokeMethod, so it needs no header of the control.
// Storing the handle does not repaint; the control uses it at its next paint.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class QObject;
class QPainter;
class QRect;

struct TSkinModule
{
    quint32 Handle = 0;         // 0 = no skin
    quint32 Dial01Width = 0;    // sizes of the four blue dialog-frame corners
    quint32 Dial01Height = 0;
    quint32 Dial03Width = 0;
    quint32 Dial03Height = 0;
    quint32 Dial07Width = 0;
    quint32 Dial07Height = 0;
    quint32 Dial09Width = 0;
    quint32 Dial09Height = 0;
    quint32 Reserved[8] = {};   // carried along unchanged
};
static_assert(sizeof(TSkinModule) == 17 * 4, "TSkinModule is 17 words");

// Registers the pack at Path and measures "DIAL01_B", "DIAL03_B", "DIAL07_B", "DIAL09_B".
// The whole pack is checked first (ResourcePackCheck.h); Qt only ever reads a checked copy.
// No pack, a file that is no resource pack, a damaged pack, or a missing/undecodable corner: Handle = 0
// (sizes measured before the failure stay; the pack is released again).
void LoadSkinModule(const QString &Path, TSkinModule &Module);
// The start reads and checks the pack on a thread of its own while the application object
// connects to the display: this returns that job, and the LoadSkinModule of the same Path
// takes its result (waiting for it). A pack that failed ahead is tried again there, and so is
// one read through a link that leads elsewhere by then. While one waits to be taken, another
// call returns a job that does nothing.
// The job decodes the dialog-frame corners too, but only once `applicationMade` returns true:
// it waits there until the application object exists, and false (none will be) leaves them to
// LoadSkinModule. Given nothing (the application object exists already), it decodes them at once.
std::function<void()> SkinPackAhead(const QString &Path, std::function<bool()> applicationMade = {});
// Hands the module to the skinned controls below Owner (see above).
void ApplySkinModule(QObject *Owner, const TSkinModule &Module);
// Releases the pack and hands a module with Handle 0 to Owner's controls. Module itself is
// not changed. With Handle 0 nothing happens.
void FreeSkinModule(QObject *Owner, const TSkinModule &Module);

// The file version of a pack: its four numbers written one after the other ("1001" for
// 1.0.0.1), or "0000" when the file is no pack or carries no version.
QString SkinPackVersion(const QString &Path);

namespace skin {

// The picture NAME of the pack (letter case ignored). Null image when the handle is 0 or
// unknown, or the pack lacks the name (reported once).
QImage Picture(quint32 handle, const QString &name);
// True when the pack holds the picture (never reports).
bool HasPicture(quint32 handle, const QString &name);
// Natural size of the picture; empty when missing (reported once).
QSize PictureSize(quint32 handle, const QString &name);
// WAV file bytes of the sound NAME ("wynik", "d_ok", ...); empty when missing (reported once).
QByteArray Sound(quint32 handle, const QString &name);

// Draws the picture with its top-left corner at (x, y) at its natural size.
// Returns the picture's size (empty when missing: nothing drawn).
QSize Draw(QPainter &painter, quint32 handle, const QString &name, int x, int y);
// Stretches the picture into the rectangle left..right-1, top..bottom-1 (right and bottom are
// exclusive, as the rectangles of the controls are given). Nothing when the rectangle is empty.
QSize Stretch(QPainter &painter, quint32 handle, const QString &name, int left, int top,
              int right, int bottom);

// Names of every picture / sound of the pack, as stored (upper case as the manifest has them).
QStringList PictureNames(quint32 handle);
QStringList SoundNames(quint32 handle);
// File the pack was loaded from; empty for an unknown handle.
QString PackPath(quint32 handle);
// How many times a missing picture was reported for this pack (tests look at it).
int MissingReports(quint32 handle);

} // namespace skin
