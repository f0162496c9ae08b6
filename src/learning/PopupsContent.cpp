/*
 * Computes, without any widget, which entry the pop-ups show, which picture, recording and chime
 * files they use and how large a picture is drawn. Every name taken from the data files is checked
 * with platform::isConfinedName and joined with platform::confinedRelativePath.
 */
#include "PopupsContent.h"

#include "core/TextRoutines.h"
#include "platform/FilePath.h"
#include "platform/Rounding.h"

#include <algorithm>

namespace popups {

int ClampPopupEntry(int entry, int count)
{
    // With count 5, entry 0 or 6 gives 1 and entry 3 stays 3. With count 0, every entry gives 1.
    return entry < 1 || entry > count ? 1 : entry;
}

QString PopupPicturePath(const QString &baseDir, const QString &columnA)
{
    // The two folder parts come from the trimmed text, and the file name from chars 3..6 of the
    // untrimmed text. For example, "ABCDEF" gives AB\CD\CDEF.jpg.
    const QString t = text::Trim(columnA);
    const QString first = t.mid(0, 2);
    const QString second = t.mid(2, 2);
    const QString name = columnA.mid(2, 4);
    if (first.isEmpty() || second.isEmpty() || name.isEmpty())
        return {};
    if (!platform::isConfinedName(first) || !platform::isConfinedName(second)
        || !platform::isConfinedName(name + QStringLiteral(".jpg")))
        return {};
    return platform::confinedRelativePath(baseDir, first + u'\\' + second + u'\\' + name + QStringLiteral(".jpg"));
}

double PopupPictureScale(QSize picture, QSize screen)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return 1.0;
    // For a 2000×1000 picture on a 1024×768 screen, the room is 994×730. The width scale is 994 /
    // 2000 = 0.497 and the height scale is 730 / 1000 = 0.73, so the smaller 0.497 wins and gives
    // 994×497. A screen smaller than its margins yields a scale of 0.
    const double room_w = screen.width() - 30;
    const double room_h = screen.height() - 38;
    double scale = 1.0;
    if (room_w < picture.width())
        scale = room_w / picture.width();
    if (room_h < picture.height())
        scale = std::min(scale, room_h / picture.height());
    return scale > 0 ? scale : 0.0;
}

QSize FitPopupPicture(QSize picture, QSize screen)
{
    const double s = PopupPictureScale(picture, screen);
    // Both sides are rounded half to even after scaling.
    return {platform::roundHalfEven(picture.width() * s), platform::roundHalfEven(picture.height() * s)};
}

QString SentenceRecordingPath(const QString &baseDir, const QString &name)
{
    const QString n = text::Trim(name);
    if (n.isEmpty() || !platform::isConfinedName(n))
        return {};
    return platform::confinedRelativePath(baseDir, QStringLiteral("bssent\\d_roz.cdr\\") + n);
}

QString PopupChimePath(const QString &baseDir)
{
    return platform::joinPath(baseDir, u"b2.wav");
}

} // namespace popups
