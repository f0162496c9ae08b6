#include "sound/WordSound.h"

#include "core/Paths.h"
#include "core/TextRoutines.h"
#include "core/WordBase.h"
#include "platform/FilePath.h"
#include "sound/MciPlayer.h"
#include "sound/OggPlayer.h"
#include "sound/PlaybackWait.h"
#include "sound/SkinSound.h"
#include "sound/SoundErrors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace sound {

namespace {

// Counts the calls of PlaySoundFile, so a wait ends when its recording is replaced.
quint64 g_playCount = 0;

constexpr qint64 kLongRecordingMs = 6000;
constexpr int kLongRecordingWaitMs = 3000;

bool fileExists(const QString &name)
{
    return !name.isEmpty() && QFileInfo(name).isFile();
}

bool isOggName(const QString &name)
{
    return QFileInfo(name).suffix().compare(QLatin1String("ogg"), Qt::CaseInsensitive) == 0;
}

// Recording number as the numbered course folders name it: 4567 -> D_04/dd_045/04567.<ext>
QString numberedPath(int number, const QString &ext)
{
    const QString d = text::ZeroPad(5, number);
    return platform::joinPath(paths::SoundRoot, QStringLiteral("D_%1\\dd_%2\\%3.%4")
                                                     .arg(d.left(2), d.left(3), d, ext));
}

void playOgg(const QString &FileName, bool Wait, quint64 call)
{
    TOggPlayer &ogg = OggPlayer1();
    ogg.FileName = FileName;
    if (!ogg.Play())
        return; // a missing or damaged recording is silent
    if (!Wait)
        return;
    WaitWhilePlaying([&ogg, call] { return call != g_playCount || !ogg.Active(); }, OggWaitLimitMs(ogg));
}

void playMci(const QString &FileName, bool Wait, quint64 call)
{
    TOggPlayer &ogg = OggPlayer1();
    if (ogg.Active())
        ogg.Close();
    TMciPlayer &mci = MediaPlayer1();
    mci.FileName = FileName;
    if (!mci.Open())
        return;
    mci.Wait = Wait;
    mci.Play();
}

} // namespace

int OggWaitLimitMs(const TOggPlayer &ogg)
{
    const qint64 lengthMs = qint64(ogg.GetLength() * 86400.0 + 0.5) * 1000;
    return lengthMs < kLongRecordingMs ? PlaybackWaitLimitMs(ogg.LengthMs()) : kLongRecordingWaitMs;
}

namespace {
QPointer<TMciPlayer> g_mediaPlayer;
QPointer<TOggPlayer> g_oggPlayer;
} // namespace

void ReleaseSharedPlayersAtExit()
{
    // The players hang on the application object; freed among its children they would close
    // their devices after the application has started to go (a sound thread then meets a
    // half-destroyed event loop). They go first, while everything still stands.
    static bool registered = false;
    if (!registered) {
        registered = true;
        qAddPostRoutine(ReleaseSharedPlayers);
    }
}

TMciPlayer &MediaPlayer1()
{
    if (!g_mediaPlayer) {
        ReleaseSharedPlayersAtExit();
        g_mediaPlayer = new TMciPlayer(QCoreApplication::instance());
    }
    return *g_mediaPlayer;
}

TOggPlayer &OggPlayer1()
{
    if (!g_oggPlayer) {
        ReleaseSharedPlayersAtExit();
        g_oggPlayer = new TOggPlayer(QCoreApplication::instance());
    }
    return *g_oggPlayer;
}

void ReleaseSharedPlayers()
{
    delete g_oggPlayer.data();
    delete g_mediaPlayer.data();
    ReleaseSkinSoundPlayer();
    // Their wave outputs were handed to deleteLater; no event loop may come to run it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PlaySoundFile(const QString &FileName, bool Wait)
{
    if (FileName.isEmpty())
        return;
    // Names built from data files may differ from the disk in letter case only.
    const QString name = fileExists(FileName) ? FileName : platform::resolveCase(FileName);
    if (!fileExists(name))
        return;
    const quint64 call = ++g_playCount;
    try {
        MediaPlayer1().Close();
        if (isOggName(name))
            playOgg(name, Wait, call);
        else
            playMci(name, Wait, call);
    } catch (...) {
        reportCurrentException(QStringLiteral("Unknown error of the sound layer"));
    }
}

void WordSoundPath(int Index, QString &Path)
{
    if (Index < 1 || Index > wordbase::ItemCount || Index > wordbase::MaxItems)
        return;
    const QString s = wordbase::ItemSound[Index];
    switch (wordbase::ItemSoundKind[Index]) {
    case 1: {
        if (s.isEmpty())
            return;
        // Names from the unit files stay inside the recordings folder.
        const QString p = platform::confinedPath(platform::joinFolder(paths::BaseDir, u"wav"), s);
        if (!p.isEmpty())
            Path = p;
        return;
    }
    case 3: {
        if (s.isEmpty())
            return;
        const QString folder = platform::joinFolder(paths::BaseDir, u"wav_3");
        const QString ogg = platform::confinedPath(folder, s + QStringLiteral(".ogg"));
        if (ogg.isEmpty())
            return;
        Path = fileExists(ogg) ? ogg : platform::confinedPath(folder, s + QStringLiteral(".wav"));
        return;
    }
    case 4: {
        const int n = text::StrToIntOrZero(s);
        if (n >= 1)
            Path = numberedPath(n, QStringLiteral("ogg"));
        return;
    }
    default: {
        const int n = text::StrToIntOrZero(s);
        if (n < 1)
            return;
        const QString ogg = numberedPath(n, QStringLiteral("ogg"));
        Path = fileExists(ogg) ? ogg : numberedPath(n, QStringLiteral("wav"));
        return;
    }
    }
}

void PreReadFile(const QString &FileName)
{
    if (!fileExists(FileName))
        return;
    QFile f(FileName);
    if (f.open(QIODevice::ReadOnly)) {
        char c;
        f.read(&c, 1);
    }
}

} // namespace sound
