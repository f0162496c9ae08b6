/*
 * Reads the skin manifest text files into lists of SkinManifestEntry. SkinManifestFiles picks the
 * files in order. ReadSkinManifest turns each line into one prototype entry and copies it once for
 * every name that ExpandSkinName gives. ReadSkinManifests reads every file and then rejects any
 * name given twice. FlatSkinColour derives a fixed colour from a name's hash.
 */
#include "controls/SkinManifest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

QStringList ExpandSkinName(const QString &pattern)
{
    const qsizetype open = pattern.indexOf(QLatin1Char('{'));
    // Only the first brace group is handled at this level; the text after it is expanded by
    // recursion. A pattern without braces, or with an unclosed brace, is taken literally.
    if (open < 0)
        return {pattern};
    const qsizetype close = pattern.indexOf(QLatin1Char('}'), open);
    if (close < 0)
        return {pattern};
    const QString head = pattern.left(open);
    const QString body = pattern.mid(open + 1, close - open - 1);
    // Example: "G0{1,3}_{N,H}" gives tails _N and _H and choices 1 and 3. The choices form the
    // outer loop, so the order is G01_N, G01_H, G03_N, G03_H.
    const QStringList tails = ExpandSkinName(pattern.mid(close + 1));
    QStringList choices;
    static const QRegularExpression range(QStringLiteral("^(-?\\d+)\\.\\.(-?\\d+)$"));
    const auto m = range.match(body);
    if (m.hasMatch()) {
        const int a = m.captured(1).toInt();
        const int b = m.captured(2).toInt();
        // When a is greater than b the range counts down: "{3..1}" gives 3, 2, 1.
        for (int i = a; a <= b ? i <= b : i >= b; i += (a <= b ? 1 : -1))
            choices << QString::number(i);
    } else {
        // A body without a comma gives a single choice; "{}" gives one empty choice.
        choices = body.split(QLatin1Char(','));
    }
    QStringList out;
    for (const QString &c : choices)
        for (const QString &t : tails)
            out << head + c + t;
    return out;
}

bool ReadSkinManifest(const QString &path, QList<SkinManifestEntry> &out, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    static const QRegularExpression ws(QStringLiteral("\\s+"));
    static const QRegularExpression sizeRe(QStringLiteral("^(\\d+)x(\\d+)$"));
    int lineNo = 0;
    while (!in.atEnd()) {
        QString line = in.readLine();
        ++lineNo;
        // A '#' anywhere ends the line, so no name, recipe or argument can contain one.
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const QStringList parts = line.split(ws, Qt::SkipEmptyParts);
        // The first bad line stops the whole read. Entries from earlier lines stay appended to
        // out.
        auto fail = [&](const QString &why) {
            if (error)
                *error = QStringLiteral("%1:%2: %3").arg(path).arg(lineNo).arg(why);
            return false;
        };
        if (parts.size() < 3)
            return fail(QStringLiteral("expected NAME SIZE RECIPE"));
        SkinManifestEntry proto;
        proto.file = path;
        proto.line = lineNo;
        proto.recipe = parts[2];
        // "wav" in any letter case marks a sound, and its size is left invalid.
        if (parts[1].compare(QLatin1String("wav"), Qt::CaseInsensitive) == 0) {
            proto.sound = true;
        } else {
            const auto m = sizeRe.match(parts[1]);
            if (!m.hasMatch())
                return fail(QStringLiteral("bad size \"%1\"").arg(parts[1]));
            proto.size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
            if (proto.size.width() < 1 || proto.size.height() < 1 || proto.size.width() > 4096
                || proto.size.height() > 4096)
                return fail(QStringLiteral("size out of range"));
        }
        for (int i = 3; i < parts.size(); ++i) {
            const qsizetype eq = parts[i].indexOf(QLatin1Char('='));
            // A missing '=' or an empty key is rejected, but an empty value is allowed. A repeated
            // key keeps the last value.
            if (eq <= 0)
                return fail(QStringLiteral("bad argument \"%1\"").arg(parts[i]));
            proto.args.insert(parts[i].left(eq), parts[i].mid(eq + 1));
        }
        for (const QString &name : ExpandSkinName(parts[0])) {
            // Every expanded name shares the prototype's size, recipe, arguments, file and line.
            SkinManifestEntry e = proto;
            e.name = name;
            out << e;
        }
    }
    return true;
}

QStringList SkinManifestFiles(const QString &folder)
{
    QDir dir(folder);
    QStringList out;
    if (dir.exists(QStringLiteral("manifest.txt")))
        out << dir.filePath(QStringLiteral("manifest.txt"));
    // QDir::Name orders the extra files by name; manifest.txt is listed before them when it
    // exists.
    QStringList more = dir.entryList({QStringLiteral("manifest_*.txt")}, QDir::Files, QDir::Name);
    for (const QString &m : more)
        out << dir.filePath(m);
    return out;
}

bool ReadSkinManifests(const QString &folder, QList<SkinManifestEntry> &out, QString *error)
{
    const QStringList files = SkinManifestFiles(folder);
    if (files.isEmpty()) {
        if (error)
            *error = QStringLiteral("no manifest in %1").arg(folder);
        return false;
    }
    // Reading stops at the first failing file, and entries already read stay in out.
    for (const QString &f : files)
        if (!ReadSkinManifest(f, out, error))
            return false;
    QSet<QString> seen;
    for (const SkinManifestEntry &e : out) {
        // The prefix lets a picture and a sound share a name. Lower-casing makes names differing
        // only in case count as duplicates, and the message points at the second one.
        const QString key = (e.sound ? QStringLiteral("wav:") : QStringLiteral("png:")) + e.name.toLower();
        if (seen.contains(key)) {
            if (error)
                *error = QStringLiteral("%1:%2: %3 listed twice").arg(e.file).arg(e.line).arg(e.name);
            return false;
        }
        seen.insert(key);
    }
    return true;
}

QColor FlatSkinColour(const QString &name)
{
    // Upper-casing gives names differing only in case the same colour.
    const QByteArray h = QCryptographicHash::hash(name.toUpper().toUtf8(), QCryptographicHash::Md5);
    // Keep every channel away from 0 and 255 so the colour never equals a plain background.
    auto ch = [&](int i) { return 24 + (static_cast<unsigned char>(h[i]) % 208); };
    return QColor(ch(0), ch(1), ch(2));
}
