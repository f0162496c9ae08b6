#include "shell/UserList.h"

#include "core/Scramble.h"
#include "platform/Cp1250.h"
#include "platform/SafeWrite.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace shell {
namespace {

// Our lines start with this byte. An older line starts with the first digit of the id
// shifted by the first key letter, which is never this byte.
constexpr char LineMark = '~';
constexpr char IdSideFile[] = "usr_v2.id";

// Bytes that a line of text cannot carry, and the mark itself, go to disk as two bytes.
QByteArray escapeStoredBytes(const QByteArray &bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + 8);
    out.append(LineMark);
    for (char c : bytes) {
        switch (c) {
        case '\0': out.append("~0"); break;
        case '\n': out.append("~n"); break;
        case '\r': out.append("~r"); break;
        case LineMark: out.append("~~"); break;
        default: out.append(c);
        }
    }
    return out;
}

// The reverse of escapeStoredBytes for the bytes after the mark. A stray "~" at the end or
// before an unknown letter is taken as it stands.
QByteArray unescapeStoredBytes(QByteArrayView stored)
{
    QByteArray out;
    out.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const char c = stored[i];
        if (c == LineMark && i + 1 < stored.size()) {
            const char n = stored[i + 1];
            char decoded = 0;
            bool known = true;
            switch (n) {
            case '0': decoded = '\0'; break;
            case 'n': decoded = '\n'; break;
            case 'r': decoded = '\r'; break;
            case LineMark: decoded = LineMark; break;
            default: known = false;
            }
            if (known) {
                out.append(decoded);
                ++i;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

// A field of our lines: "\" and "=" escaped, characters the code page lacks as \uHHHH.
QString escapeField(QStringView field)
{
    QString out;
    out.reserve(field.size());
    for (QChar ch : field) {
        if (ch == u'\\')
            out.append(u"\\\\");
        else if (ch == u'=')
            out.append(u"\\q");
        else if (platform::unicodeToCp1250(ch.unicode()) < 0)
            out.append(QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0')));
        else
            out.append(ch);
    }
    return out;
}

QString unescapeField(QStringView field)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar ch = field[i];
        if (ch != u'\\' || i + 1 >= field.size()) {
            out.append(ch);
            continue;
        }
        const QChar n = field[i + 1];
        if (n == u'\\') {
            out.append(u'\\');
            ++i;
        } else if (n == u'q') {
            out.append(u'=');
            ++i;
        } else if (n == u'u' && i + 5 < field.size()) {
            bool ok = false;
            const uint code = field.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out.append(QChar(char16_t(code)));
                i += 5;
            } else {
                out.append(ch);
            }
        } else {
            out.append(ch);
        }
    }
    return out;
}

int colourOf(QStringView text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return 0;
    return std::clamp(value, 0, 5);
}

int numberOf(QStringView text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// The lines of the file. Lines end in CR LF; older lines are the shifted bytes as they are,
// in which a lone LF or CR is a shifted letter ("ł" comes out as either), so only CR LF ends
// them. A file without any CR LF (edited by hand elsewhere) is split at LF.
QList<QByteArray> splitStoredLines(const QByteArray &all)
{
    QList<QByteArray> lines;
    if (!all.contains("\r\n")) {
        for (QByteArray line : all.split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            lines.append(line);
        }
        return lines;
    }
    qsizetype from = 0;
    while (from < all.size()) {
        qsizetype end = all.indexOf("\r\n", from);
        if (end < 0)
            end = all.size();
        const QByteArray piece = all.mid(from, end - from);
        // Our own lines never hold a raw LF: one there ends a line that lost its CR.
        if (piece.startsWith(LineMark) && piece.contains('\n')) {
            for (QByteArray part : piece.split('\n')) {
                if (part.endsWith('\r'))
                    part.chop(1);
                lines.append(part);
            }
        } else {
            lines.append(piece);
        }
        from = end + 2;
    }
    return lines;
}

// An older line that unscrambles to the six fields of a profile.
bool holdsAllFields(const QByteArray &storedLine, const QByteArray &key)
{
    return scrambleUserBytes(storedLine, key, false).count('=') >= 5;
}

} // namespace

QByteArray scrambleUserBytes(const QByteArray &text, const QByteArray &key, bool encode)
{
    return wordbase::ScrambleText(text, key, encode);
}

int parseUserId(QStringView text)
{
    if (text.isEmpty() || text.size() > 6)
        return 0;
    int value = 0;
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return 0;
        value = value * 10 + (ch.unicode() - u'0');
    }
    return value >= 1 && value <= UserList::MaxId ? value : 0;
}

QString userFolder(const QString &programDir, int id)
{
    return programDir + QString::number(id) + u'/';
}

UserList::UserList(UserListKeys keys)
    : m_keys(std::move(keys))
{
}

QByteArray UserList::encodeLine(const UserEntry &entry) const
{
    if (!entry.valid)
        return entry.rawLine;
    const QString plain = QString::number(entry.id) + u'=' + escapeField(entry.name) + u'='
        + QString(entry.sex == u'K' ? u'K' : u'M') + u'=' + (entry.hasPassword ? u'1' : u'0')
        + u'=' + escapeField(platform::fromCp1250(entry.password)) + u'='
        + QString::number(std::clamp(entry.colour, 0, 5));
    const QByteArray bytes = platform::toCp1250(plain);
    return escapeStoredBytes(scrambleUserBytes(bytes, m_keys.listKey, true));
}

UserEntry UserList::decodeLine(const QByteArray &storedLine) const
{
    UserEntry entry;
    entry.rawLine = storedLine;
    const bool ours = storedLine.startsWith(LineMark);
    const QByteArray scrambled = ours ? unescapeStoredBytes(QByteArrayView(storedLine).sliced(1)) : storedLine;
    const QString plain = platform::fromCp1250(scrambleUserBytes(scrambled, m_keys.listKey, false));
    QStringList fields = plain.split(u'=');
    while (fields.size() < 6)
        fields.append(QString());

    QString password;
    QString colour;
    if (ours) {
        for (QString &field : fields)
            field = unescapeField(field);
        password = fields[4];
        colour = fields[5];
    } else {
        // Older lines escape nothing: a shifted password byte may have come out as "=", so the
        // colour is the last field and the password whatever lies between.
        colour = fields.last();
        password = fields.mid(4, fields.size() - 5).join(u'=');
    }

    entry.id = parseUserId(fields[0]);
    entry.valid = entry.id > 0;
    entry.name = fields[1];
    entry.sex = fields[2].startsWith(u'K') ? u'K' : u'M';
    entry.hasPassword = numberOf(fields[3]) != 0;
    entry.password = platform::toCp1250(password);
    entry.colour = colourOf(colour);
    return entry;
}

QString UserList::plainLine(int index) const
{
    const UserEntry &e = m_entries[index];
    if (!e.valid)
        return platform::fromCp1250(scrambleUserBytes(e.rawLine, m_keys.listKey, false));
    return QString::number(e.id) + u'=' + e.name + u'=' + QString(e.sex) + u'=' + (e.hasPassword ? u'1' : u'0')
        + u'=' + platform::fromCp1250(e.password) + u'=' + QString::number(e.colour);
}

bool UserList::load(const QString &fileName)
{
    m_entries.clear();
    m_loadFailed = false;
    QFile file(fileName);
    if (!file.exists())
        return save(fileName);
    if (file.size() > MaxFileSize || !file.open(QIODevice::ReadOnly)) {
        m_loadFailed = true;
        return false;
    }
    // Empty lines are dropped first: a save leaves them out, so a line must join the same
    // piece whether or not an empty line stood between them.
    QList<QByteArray> lines = splitStoredLines(file.readAll());
    lines.removeAll(QByteArray());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        // An older line is cut here only when its shifted bytes made CR LF themselves: the
        // next piece belongs to it. A line of ours is always whole, so it is never taken as
        // the rest of an older one (a damaged line written back would swallow it).
        while (!line.startsWith(LineMark) && i + 1 < lines.size() && !lines[i + 1].startsWith(LineMark)
               && !holdsAllFields(line, m_keys.listKey)
               && holdsAllFields(line + "\r\n" + lines[i + 1], m_keys.listKey))
            line += "\r\n" + lines[++i];
        m_entries.append(decodeLine(line));
    }
    return true;
}

bool UserList::save(const QString &fileName) const
{
    if (m_loadFailed)
        return false;
    QByteArray bytes;
    for (const UserEntry &entry : m_entries)
        bytes += encodeLine(entry) + "\r\n";
    return platform::writeFileAtomically(fileName, bytes).ok;
}

QVector<int> UserList::validIndexes() const
{
    QVector<int> out;
    for (int i = 0; i < count(); ++i)
        if (m_entries[i].valid)
            out.append(i);
    return out;
}

bool UserList::nameExists(const QString &name, int exceptIndex) const
{
    const QString wanted = name.trimmed();
    for (int i = 0; i < count(); ++i) {
        if (i == exceptIndex || !m_entries[i].valid)
            continue;
        if (m_entries[i].name.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

int UserList::nextId(const QString &programDir) const
{
    int highest = 0;
    for (const UserEntry &entry : m_entries)
        highest = std::max(highest, entry.id);

    const QDir dir(programDir);
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &folder : folders)
        highest = std::max(highest, parseUserId(folder));

    QFile side(programDir + QLatin1String(IdSideFile));
    if (side.open(QIODevice::ReadOnly))
        highest = std::max(highest, parseUserId(QString::fromLatin1(side.readLine(16)).trimmed()));

    return highest < MaxId ? highest + 1 : 0;
}

bool UserList::rememberIssuedId(const QString &programDir, int id)
{
    QFile old(programDir + QLatin1String(IdSideFile));
    if (old.open(QIODevice::ReadOnly)) {
        if (parseUserId(QString::fromLatin1(old.readLine(16)).trimmed()) >= id)
            return true;
        old.close();
    }
    return platform::writeFileAtomically(programDir + QLatin1String(IdSideFile), QByteArray::number(id) + "\r\n").ok;
}

} // namespace shell
