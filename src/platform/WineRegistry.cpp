/*
 * Reads string values out of a Wine system.reg text file and maps Windows drive paths into a Wine
 * prefix. ReadMachineString loads the whole file, and findValue walks it line by line. sectionKey
 * recognises a key header and decides whether the lines under it count. stringValue pulls a named
 * quoted value out of a line, and unescape undoes Wine's backslash escapes in both keys and
 * values. WinePrefix supplies the prefix that WindowsPathInPrefix resolves drive letters against.
 */
#include "platform/WineRegistry.h"

#include "platform/FilePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {
namespace {

// A registry file larger than this is not one (a fresh prefix's is a few megabytes).
constexpr qint64 MaxRegistryFileSize = 256LL * 1024 * 1024;

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Wine escapes "\" and '"' with a backslash, control characters as \n, \r, \t, \0 and other
// characters as \x followed by up to four hexadecimal digits.
QString unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash as the last character has nothing to escape and is kept as it is.
        if (c != u'\\' || i + 1 >= text.size()) {
            out.append(c);
            continue;
        }
        const QChar n = text[++i];
        switch (n.unicode()) {
        case u'n': out.append(u'\n'); break;
        case u'r': out.append(u'\r'); break;
        case u't': out.append(u'\t'); break;
        case u'0': out.append(QChar(0)); break;
        case u'x': {
            qsizetype j = i + 1;
            // At most four digits follow the x: for "\x41z", j stops at i+3, the digits "41" give
            // U+0041, and i moves to the last digit so z is read next.
            while (j < text.size() && j < i + 5 && isHexDigit(text[j]))
                ++j;
            // A \x with no hexadecimal digit after it yields a plain x.
            if (j == i + 1) {
                out.append(u'x');
            } else {
                out.append(QChar(char16_t(text.mid(i + 1, j - i - 1).toUInt(nullptr, 16))));
                i = j - 1;
            }
            break;
        }
        // Any other escaped character, such as a backslash or a quote, stands for itself.
        default: out.append(n);
        }
    }
    return out;
}

// The end of a quoted text that starts after `from` (the opening quote); -1 when unclosed.
qsizetype closingQuote(QStringView line, qsizetype from)
{
    for (qsizetype i = from; i < line.size(); ++i) {
        // The character after a backslash is skipped, so an escaped quote does not end the text.
        if (line[i] == u'\\')
            ++i;
        else if (line[i] == u'"')
            return i;
    }
    return -1;
}

// The key named by a section line "[Software\\Maker\\x] 1234567890"; empty when none.
std::optional<QString> sectionKey(QStringView line)
{
    if (!line.startsWith(u'['))
        return std::nullopt;
    // The last ']' ends the key, so the number after it is dropped: for the line [A\\B] 12 the key
    // is A\B.
    const qsizetype end = line.lastIndexOf(u']');
    if (end < 1)
        return std::nullopt;
    return unescape(line.mid(1, end - 1));
}

// The value of a line "name"="text" or @="text" or "name"=str(2):"text" when the name is
// the wanted one.
std::optional<QString> stringValue(QStringView line, QStringView valueName)
{
    QString name;
    qsizetype at = 0;
    // @ is the unnamed value; its name stays empty, so it matches only an empty valueName.
    if (line.startsWith(u'@')) {
        at = 1;
    } else if (line.startsWith(u'"')) {
        const qsizetype end = closingQuote(line, 1);
        if (end < 0)
            return std::nullopt;
        name = unescape(line.mid(1, end - 1));
        at = end + 1;
    } else {
        return std::nullopt;
    }
    if (name.compare(valueName, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    if (at >= line.size() || line[at] != u'=')
        return std::nullopt;
    QStringView rest = line.mid(at + 1);
    // The str(n): prefix is seven characters long; other typed values, such as dword:, fail the
    // quote test below.
    if (rest.startsWith(u"str(2):") || rest.startsWith(u"str(1):"))
        rest = rest.mid(7);
    if (!rest.startsWith(u'"'))
        return std::nullopt;
    const qsizetype end = closingQuote(rest, 1);
    if (end < 0)
        return std::nullopt;
    return unescape(rest.mid(1, end - 1));
}

std::optional<QString> findValue(const QString &text, const QList<QString> &keys, QStringView valueName)
{
    bool inKey = false;
    std::optional<QString> found;
    qsizetype from = 0;
    while (from < text.size()) {
        // The text is cut at each newline, and a trailing carriage return is dropped, so files
        // with CRLF line ends parse the same way.
        qsizetype end = text.indexOf(u'\n', from);
        if (end < 0)
            end = text.size();
        QStringView line = QStringView(text).mid(from, end - from);
        from = end + 1;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (const std::optional<QString> key = sectionKey(line)) {
            // Each section header decides anew whether the lines under it are searched; lines
            // before the first header are never searched.
            inKey = false;
            for (const QString &k : keys)
                inKey = inKey || key->compare(k, Qt::CaseInsensitive) == 0;
            continue;
        }
        // The first matching value is kept; later ones, in the same or another matching section,
        // do not replace it.
        if (inKey && !found)
            found = stringValue(line, valueName);
    }
    return found;
}

} // namespace

QString WinePrefix()
{
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    // A relative WINEPREFIX is ignored and the default ~/.wine/ is used.
    if (!prefix.isEmpty() && QDir::isAbsolutePath(prefix))
        return withTrailingSlash(prefix);
    return withTrailingSlash(QDir::homePath() + QStringLiteral("/.wine"));
}

std::optional<QString> ReadMachineString(const QString &systemRegFile, QStringView key, QStringView valueName)
{
    QFile file(systemRegFile);
    // Missing files, directories and files over the size limit yield nothing before anything is
    // read.
    if (!QFileInfo(systemRegFile).isFile() || file.size() > MaxRegistryFileSize || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // Wine writes the file in UTF-8 ("WINE REGISTRY Version 2"); older ones only ASCII.
    const QString text = QString::fromUtf8(bytes);
    QString wanted = key.toString();
    // Leading backslashes are dropped, so \Software\x and Software\x name the same key.
    while (wanted.startsWith(u'\\'))
        wanted.remove(0, 1);
    QList<QString> keys{wanted};
    // For Software\Maker\x the second candidate is Software\Wow6432Node\Maker\x; the nine
    // characters cut off are "Software\".
    if (wanted.startsWith(QStringLiteral("Software\\"), Qt::CaseInsensitive))
        keys.append(QStringLiteral("Software\\Wow6432Node\\") + wanted.mid(9));
    // The key itself wins over its 32-bit view.
    if (std::optional<QString> v = findValue(text, {keys[0]}, valueName))
        return v;
    if (keys.size() > 1)
        return findValue(text, {keys[1]}, valueName);
    return std::nullopt;
}

QString WindowsPathInPrefix(const QString &prefix, QStringView windowsPath)
{
    const QString path = windowsPath.trimmed().toString();
    // Only an ASCII letter followed by a colon is a drive; inputs such as "\\server\x" or "C" give
    // an empty result.
    if (path.size() < 2 || path[1] != u':' || !path[0].isLetter() || path[0].unicode() > 127)
        return {};
    const QChar drive = path[0].toLower();
    const QString rest = toSlashes(QStringView(path).mid(2));
    QString root = prefix + QStringLiteral("dosdevices/") + drive + u':';
    // With prefix /p/ and C:\x, the root is /p/dosdevices/c: when that directory exists, else
    // /p/drive_c; Z: falls back to the file system root, and any other drive gives nothing.
    if (!QFileInfo(root).isDir()) {
        if (drive == u'c')
            root = prefix + QStringLiteral("drive_c");
        else if (drive == u'z')
            root = QStringLiteral("/");
        else
            return {};
    }
    return joinPath(withTrailingSlash(root), rest);
}

} // namespace platform
