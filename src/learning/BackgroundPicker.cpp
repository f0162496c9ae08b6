/*
 * Chooses background pictures so that each is shown before any repeats, and lists the picture
 * files found in the program's background folder.
 */
#include "BackgroundPicker.h"

#include "core/Paths.h"
#include "core/Popups.h"
#include "core/Random.h"
#include "platform/FilePath.h"

#include <QDir>
#include <QFileInfo>

namespace exercise {

int BackgroundPicker::Pick(int kind, const QStringList &names)
{
    const int n = int(names.size());
    // An empty list gives -1 and leaves the used flags untouched.
    if (n == 0)
        return m_current = -1;
    // A list of another length resets every used flag.
    if (m_used.size() != n)
        m_used = QList<bool>(n, false);
    int chosen = -1;
    // Kind 16 uses only names holding "k_" (any case), taken in list order after the current one;
    // once all are used their flags are cleared and the first is taken again.
    if (kind == 16) {
        auto calm = [&](int i) { return names[i].contains(QStringLiteral("k_"), Qt::CaseInsensitive); };
        for (int i = m_current + 1; i < n && chosen < 0; ++i)
            if (calm(i) && !m_used[i])
                chosen = i;
        if (chosen < 0) {
            for (int i = 0; i < n; ++i)
                if (calm(i))
                    m_used[i] = false;
            for (int i = 0; i < n && chosen < 0; ++i)
                if (calm(i))
                    chosen = i;
        }
        // With no such name in the list, any picture is drawn at random.
        if (chosen < 0)
            chosen = core::randomInt(n);
    } else {
        // Up to n random draws look for an unused picture.
        for (int draw = 0; draw < n && chosen < 0; ++draw) {
            const int i = core::randomInt(n);
            if (!m_used[i])
                chosen = i;
        }
        if (chosen < 0) {
            bool any = false;
            for (bool u : m_used)
                any = any || !u;
            // With every picture used, the flags are cleared and any picture is drawn.
            if (!any) {
                m_used.fill(false);
                chosen = core::randomInt(n);
            } else {
                // The draws kept hitting used entries: take the first free one.
                for (int i = 0; i < n && chosen < 0; ++i)
                    if (!m_used[i])
                        chosen = i;
            }
        }
    }
    m_used[chosen] = true;
    return m_current = chosen;
}

QStringList BackgroundPictureList()
{
    using namespace popups;
    // The scan runs only while no picture is cached, so an empty folder is scanned again on every
    // call.
    if (BackgroundPictureCount <= 0) {
        const QString folder = platform::joinFolder(paths::ExeDir, QStringLiteral("gfx\\nauka_bg"));
        QStringList files = QDir(folder).entryList(
            {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
        BackgroundPictureCount = 0;
        for (const QString &f : files) {
            if (BackgroundPictureCount >= MaxBackgroundPictures)
                break;
            // Entries are stored 1-based, sorted by name, and at most MaxBackgroundPictures are
            // kept.
            BackgroundPictures[++BackgroundPictureCount] = QStringLiteral("gfx\\nauka_bg\\") + f;
        }
    }
    QStringList names;
    for (int i = 1; i <= BackgroundPictureCount; ++i)
        names.append(BackgroundPictures[i]);
    return names;
}

QString BackgroundPictureFile(const QString &name)
{
    const QString path = platform::confinedRelativePath(paths::ExeDir, name);
    // A name that gives no path, or no existing file, falls back to the program's default
    // background.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        return path;
    return platform::joinPath(paths::ExeDir, QStringLiteral("cw_tla_s\\c0.bmp"));
}

} // namespace exercise
