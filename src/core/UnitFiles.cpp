#include "core/UnitFiles.h"

#include "core/Comments.h"
#include "core/Connections.h"
#include "core/Corrections.h"
#include "core/LoginAhead.h"
#include "core/Paths.h"
#include "core/Scramble.h"
#include "core/TextRoutines.h"
#include "core/UnitLine.h"
#include "core/UserMessages.h"
#include "core/Utf16File.h"
#include "core/WordBase.h"
#include "core/WriteFailureReport.h"
#include "platform/Cp1250.h"
#include "platform/FilePath.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <optional>

namespace wordbase {

QStringList UnplacedChangedLines;
std::function<QString(int)> RecordingPathForCheck;

UnicodeLineCursor::UnicodeLineCursor(const QByteArray &bytes)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const qsizetype units = bytes.size() / 2;
    m_all = QString(units, Qt::Uninitialized);
    std::memcpy(m_all.data(), bytes.constData(), static_cast<size_t>(units) * 2);
#else
    m_all = text::ReadUnicodeLines(bytes).join(QChar(u'\r'));
#endif
    m_text = m_all;
}

UnicodeLineCursor::UnicodeLineCursor(QFile &file)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const qint64 size = file.size() - file.pos();
    if (size > 0) {
        platform::PageBuffer pages(static_cast<std::size_t>(size));
        qint64 got = 0;
        while (pages.data() && got < size) {
            const qint64 n = file.read(pages.data() + got, size - got);
            if (n <= 0)
                break;
            got += n;
        }
        if (pages.data()) {
            m_pages = std::move(pages);
            m_text = QStringView(reinterpret_cast<const char16_t *>(m_pages.data()), got / 2);
            return;
        }
    }
#endif
    // No room for a buffer of its own (or a byte order the text must be turned around for).
    *this = UnicodeLineCursor(file.readAll());
}

bool UnicodeLineCursor::next(QStringView &line)
{
    const qsizetype units = m_text.size();
    if (m_pos >= units)
        return false;
    const QStringView view = m_text;
    const qsizetype cr = view.indexOf(QChar(u'\r'), m_pos);
    const qsizetype end = cr < 0 ? units : cr;
    line = view.mid(m_pos, end - m_pos);
    if (line.contains(QChar(0xFEFF))) {
        m_withoutMarks = line.toString();
        m_withoutMarks.remove(QChar(0xFEFF));
        line = m_withoutMarks;
    }
    if (cr < 0) {
        m_pos = units;
        return true;
    }
    m_pos = cr + 1;
    if (m_pos < units && view[m_pos] == QChar(u'\n'))
        ++m_pos;
    return true;
}

QStringList splitUnicodeLines(const QByteArray &bytes)
{
    QStringList lines;
    UnicodeLineCursor cursor(bytes);
    QStringView line;
    while (cursor.next(line))
        lines.append(line.toString());
    return lines;
}

int UnitsLeftOut = 0;

namespace {

QString g_progressCaption;

void startProgress(const QString &caption, int max)
{
    g_progressCaption = caption;
    core::messages().startProgress(caption, max);
}

// The lines of a unit file and whether they are scrambled: the "<name>de" variant wins.
struct UnitFileLines
{
    UnicodeLineCursor lines{QByteArray()};
    bool scrambled = false;
    QString readName;
};

// Where the text of the file is held while its lines are read.
enum class TextBuffer {
    Pooled,   // the general allocator: the login reads a file after another and reuses it
    OwnPages, // memory of its own, handed back whole: a worker thread reading ahead
};

// The file read for `fileName`: its "<name>de" variant when that exists (and is allowed).
QString nameToRead(const QString &fileName, bool allowVariant, bool *scrambled = nullptr)
{
    const QString variant = platform::resolveCase(fileName + QStringLiteral("de"));
    const bool useVariant = allowVariant && QFileInfo::exists(variant);
    if (scrambled)
        *scrambled = useVariant;
    return useVariant ? variant : platform::resolveCase(fileName);
}

UnitFileLines readUnitFile(const QString &fileName, bool allowVariant, TextBuffer buffer = TextBuffer::Pooled)
{
    UnitFileLines result;
    const QString name = nameToRead(fileName, allowVariant, &result.scrambled);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    result.lines = buffer == TextBuffer::OwnPages ? UnicodeLineCursor(file) : UnicodeLineCursor(file.readAll());
    result.readName = name;
    return result;
}

// Whether a line would have become a unit: long enough, with a code above 0. Only the header
// is looked at, so counting what a full base leaves out costs next to nothing.
enum class LineForm { BaseTrimmed, AsRead, OldTrimmed };
bool isUnitLine(QStringView raw, bool scrambled, LineForm form, const TextScrambler &scrambler, QString &header)
{
    const QStringView line = form == LineForm::AsRead ? raw : text::TrimmedView(raw);
    if (line.size() <= 7)
        return false;
    if (!scrambled)
        return UnitLineCode(line) >= 1;
    if (form == LineForm::BaseTrimmed)
        scrambler.apply(line.left(9), header);
    else
        header = ScrambleLine(line.left(9).toString(), false);
    return UnitLineCode(header) >= 1;
}

// The units of the line in hand and of the rest of the file.
int unitsLeft(QStringView current, UnitFileLines &file, LineForm form, const QByteArray &key)
{
    const TextScrambler scrambler(key, false);
    QString header;
    int units = isUnitLine(current, file.scrambled, form, scrambler, header) ? 1 : 0;
    QStringView raw;
    while (file.lines.next(raw))
        units += isUnitLine(raw, file.scrambled, form, scrambler, header) ? 1 : 0;
    return units;
}

// The unit in hand and every unit of the rest of the file are left out of a full base.
void leaveOut(QStringView current, UnitFileLines &file, LineForm form)
{
    UnitsLeftOut += unitsLeft(current, file, form, BaseFileKey);
}

// The damaged lines of one file: the first is shown with the file's name once the file is
// read, with how many more there were. A message per line kept a learner with a badly damaged
// file from ever reaching the program.
class BadLines
{
public:
    explicit BadLines(const QString &fileName) : m_fileName(fileName) {}
    ~BadLines()
    {
        if (m_count == 0)
            return;
        QString text = m_first + QStringLiteral("    ") + m_fileName;
        if (m_count > 1)
            text += QStringLiteral("\nPozostałe uszkodzone linie tego pliku: %1.").arg(m_count - 1);
        core::messages().infoQuoting(text, m_first.size());
    }
    BadLines(const BadLines &) = delete;
    BadLines &operator=(const BadLines &) = delete;
    void add(QStringView line)
    {
        if (m_count++ == 0)
            m_first = text::QuotedExcerpt(line);
    }

private:
    QString m_fileName;
    QString m_first;
    qint64 m_count = 0;
};

QString changedItemsFile()
{
    return platform::joinPath(paths::UserDir, QString(QStringLiteral("sb_z_u.") + paths::BaseId + QStringLiteral("de")));
}

QString plainChangedItemsFile()
{
    return platform::joinPath(paths::UserDir, QString(QStringLiteral("sb_z_u.") + paths::BaseId));
}

// The lines of one course file. Each line that holds a unit or a damaged header is read
// (the lines too short to hold either are passed over); the line itself is kept only when it
// is damaged, for the message about the file. A scrambled file's lines are unscrambled into
// one buffer that serves every line.
class CourseLineReader
{
public:
    CourseLineReader(const QByteArray &key, bool scrambled)
    {
        if (scrambled)
            m_scrambler.emplace(key, false);
    }

    bool read(QStringView raw, CourseLine &out)
    {
        QStringView line = text::TrimmedView(raw);
        if (m_scrambler) {
            m_scrambler->apply(line, m_plain);
            line = m_plain;
        }
        if (line.size() <= 7)
            return false;
        out.ok = ParseUnitLine(line, UnitLineFormat::Base, out.fields);
        out.isUnit = out.fields.code >= 1;
        if (!out.ok)
            out.damaged = line.toString();
        return true;
    }

private:
    std::optional<TextScrambler> m_scrambler;
    QString m_plain;
};

// The line goes into the entry behind ItemCount. A damaged header is shown; a line whose code
// is a number below 1 is simply no unit and leaves the entry empty.
void placeCourseLine(CourseLine &&line, BadLines &badLines)
{
    const int i = ItemCount + 1;
    if (!line.ok)
        badLines.add(line.damaged);
    if (!line.isUnit) {
        ClearItem(i);
        return;
    }
    StoreUnitFields(std::move(line.fields), i, UnitLineFormat::Base);
    ItemCount = i;
}

struct FileStamp
{
    QString readName;
    QDateTime modified;
    qint64 size = -1;
};

FileStamp stampOf(const QString &fileName)
{
    FileStamp stamp;
    stamp.readName = nameToRead(fileName, true);
    const QFileInfo info(stamp.readName);
    if (info.isFile()) {
        stamp.modified = info.lastModified();
        stamp.size = info.size();
    }
    return stamp;
}

} // namespace

CourseFile ReadCourseFile(const QString &fileName, const QByteArray &key)
{
    CourseFile result;
    result.fileName = fileName;
    result.key = key;
    // Taken before the reading, so that a file changed meanwhile does not pass for read.
    const FileStamp stamp = stampOf(fileName);
    result.readName = stamp.readName;
    result.modified = stamp.modified;
    result.size = stamp.size;
    UnitFileLines file = readUnitFile(fileName, true, TextBuffer::OwnPages);
    CourseLineReader reader(key, file.scrambled);
    int units = 0;
    QStringView raw;
    while (file.lines.next(raw)) {
        if (units >= MaxItems) {
            // No base has room for more; the rest only counts.
            result.unitsBeyond = unitsLeft(raw, file, LineForm::BaseTrimmed, key);
            break;
        }
        CourseLine line;
        if (!reader.read(raw, line))
            continue;
        units += line.isUnit ? 1 : 0;
        result.lines.push_back(std::move(line));
    }
    return result;
}

bool CourseFileIsCurrent(const CourseFile &file)
{
    const FileStamp now = stampOf(file.fileName);
    return file.key == BaseFileKey && now.readName == file.readName && now.modified == file.modified
        && now.size == file.size;
}

void PlaceCourseFile(CourseFile &&file)
{
    BadLines badLines(file.fileName);
    std::size_t k = 0;
    for (; k < file.lines.size() && ItemCount < MaxItems; ++k)
        placeCourseLine(std::move(file.lines[k]), badLines);
    for (; k < file.lines.size(); ++k)
        UnitsLeftOut += file.lines[k].isUnit ? 1 : 0;
    UnitsLeftOut += file.unitsBeyond;
    InvalidateItemIndex();
}

void LoadBaseItemFile(const QString &fileName)
{
    if (std::optional<CourseFile> ahead = TakeCourseFileReadAhead(fileName)) {
        PlaceCourseFile(std::move(*ahead));
        ForgetPlacedReading(std::move(*ahead));
        return;
    }
    // Read and placed line by line: a full base stops reading at the cap.
    UnitFileLines file = readUnitFile(fileName, true);
    BadLines badLines(fileName);
    CourseLineReader reader(BaseFileKey, file.scrambled);
    QStringView raw;
    while (file.lines.next(raw)) {
        if (ItemCount >= MaxItems) {
            leaveOut(raw, file, LineForm::BaseTrimmed);
            break;
        }
        CourseLine line;
        if (reader.read(raw, line))
            placeCourseLine(std::move(line), badLines);
    }
    InvalidateItemIndex();
}

void LoadItemFile(const QString &fileName, bool /*scrambled*/, int replace)
{
    UnitFileLines file = readUnitFile(fileName, true);
    const QString shortName = QFileInfo(fileName).fileName().toLower();
    auto named = [&](const char *base) {
        return shortName == QLatin1String(base) || shortName == QLatin1String(base) + QLatin1String("de");
    };
    int max = -1;
    if (named("b_sb_u1.txt"))
        max = 6247;
    else if (named("b_zd_u1.txt"))
        max = 4723;
    else if (named("b_sb_u2.txt"))
        max = 8547;
    else if (named("b_zd_u2.txt"))
        max = 5489;
    if (max >= 0)
        startProgress(g_progressCaption, max);

    int lineNo = 0;
    BadLines badLines(fileName);
    QStringView raw;
    QString plain;
    while (file.lines.next(raw)) {
        // Replacing needs no room, so the changed units still apply to a full base.
        if (replace == 0 && ItemCount >= MaxItems) {
            leaveOut(raw, file, LineForm::AsRead);
            break;
        }
        ++lineNo;
        core::messages().setProgress(lineNo);
        QStringView line = raw;
        if (file.scrambled) {
            plain = ScrambleLine(raw.toString(), false);
            line = plain;
        }
        if (line.size() <= 7)
            continue;
        const int code = UnitLineCode(line);
        if (code <= 0)
            continue;
        int i;
        if (replace == 0) {
            i = ItemCount + 1;
        } else {
            i = FindWordIndex(code);
            if (i < 1) {
                UnplacedChangedLines.append(line.toString());
                continue;
            }
        }
        const bool ok = ReadUnitLine(line, i, UnitLineFormat::Update);
        if (!ok)
            badLines.add(line);
        ItemChanged[i] = replace;
        if (replace == 0)
            ItemCount = i;
        else
            ItemChanged[i] = 1;
    }
    InvalidateItemIndex();
}

void LoadOldItemFile(const QString &fileName)
{
    UnitFileLines file = readUnitFile(fileName, false);
    BadLines badLines(fileName);
    QStringView raw;
    while (file.lines.next(raw)) {
        if (ItemCount >= MaxItems) {
            leaveOut(raw, file, LineForm::OldTrimmed);
            break;
        }
        const QStringView line = text::TrimmedView(raw);
        if (line.size() <= 7)
            continue;
        const int i = ItemCount + 1;
        // The earlier version's lines leave the sentence hint and search key of the entry
        // alone; a fresh entry has none.
        ClearItem(i);
        const bool ok = ReadUnitLine(line, i, UnitLineFormat::Old);
        if (ItemCode[i] < 1) {
            ClearItem(i);
            continue;
        }
        if (!ok)
            badLines.add(line);
        ItemCount = i;
    }
    InvalidateItemIndex();
}

namespace {

platform::WriteResult writeUnitLines(const QString &path, UnitLineTarget target, bool (*take)(int),
                                     const QStringList &extraPlainLines)
{
    QByteArray bytes;
    bytes.reserve(ItemCount * 160);
    text::AppendUnicodeBom(bytes);
    QStringList unwritable;
    const bool scramble = target == UnitLineTarget::ChangedItems;
    for (int i = 1; i <= ItemCount; ++i) {
        if (!take(i) || ItemCode[i] <= 0 || ItemText[i].isEmpty())
            continue;
        if (!UnitHeaderFits(i, target)) {
            unwritable.append(QString::number(ItemCode[i]));
            continue;
        }
        const QString line = FormatUnitLine(i, target);
        text::AppendUnicodeLine(bytes, scramble ? ScrambleLine(line, true) : line);
    }
    for (const QString &line : extraPlainLines)
        text::AppendUnicodeLine(bytes, scramble ? ScrambleLine(line, true) : line);
    if (!unwritable.isEmpty()) {
        // A header that outgrew its columns would shift every field of the line on the next
        // read; such units stay in memory and out of the file.
        core::messages().info(QStringLiteral("Nie zapisano jednostek o nieprawidłowym kodzie, grupie lub poziomie: ")
                              + unwritable.join(QStringLiteral(", ")));
    }
    return core::reportWriteFailure(platform::writeFileAtomically(path, bytes), path);
}

} // namespace

platform::WriteResult SaveUserItems()
{
    return writeUnitLines(platform::joinPath(paths::BaseDir, u"sbusr_u.txt"), UnitLineTarget::UserItems,
                          [](int i) { return ItemSoundKind[i] == 1; }, {});
}

platform::WriteResult SaveChangedItems()
{
    return writeUnitLines(changedItemsFile(), UnitLineTarget::ChangedItems, [](int i) { return ItemChanged[i] > 0; },
                          UnplacedChangedLines);
}

void ReportUnitsLeftOut()
{
    if (UnitsLeftOut > 0)
        core::messages().info(QStringLiteral("Baza zawiera więcej jednostek, niż program może wczytać (%1). "
                                             "Pominięto jednostek: %2.")
                                  .arg(MaxItems)
                                  .arg(UnitsLeftOut));
}

void LoadDatabase()
{
    // A new login starts from empty tables: nothing of the previous base or learner lingers
    // above the new count.
    ClearWordBase();
    ClearConnections();
    ClearCorrections();
    UnplacedChangedLines.clear();
    UnitsLeftOut = 0;
    ItemCount = 0;
    NextUserItemCode = 40000;

    const QString &base = paths::BaseDir;
    LoadBaseItemFile(platform::joinPath(base, u"b_sba_50.txt"));
    startProgress(QStringLiteral("Czytam bazę (1)..."), 0);
    for (const char16_t *name : {u"b_sb_u1.txt", u"b_sb_u2.txt", u"b_sb_u3.txt", u"b_sb_u4.txt", u"sbusr_u.txt"})
        LoadItemFile(platform::joinPath(base, QStringView(name)), false, 0);

    if (ItemCount > 1 && RecordingPathForCheck) {
        const QString path = RecordingPathForCheck(1);
        if (!path.isEmpty() && !QFileInfo::exists(path))
            core::messages().info(
                QStringLiteral("Brak płyty z nagraniami dźwiękowymi. Program może działać niepoprawnie!"));
    }

    WordItemCount = ItemCount;
    LoadBaseItemFile(platform::joinPath(base, u"b_zda_50.txt"));
    startProgress(QStringLiteral("Czytam bazę (2)..."), 0);
    for (const char16_t *name : {u"b_zd_u1.txt", u"b_zd_u2.txt", u"b_zd_u3.txt", u"b_zd_u4.txt"})
        LoadItemFile(platform::joinPath(base, QStringView(name)), false, 0);
    core::messages().endProgress();
    ReportUnitsLeftOut();

    ConnectionCount = 0;
    for (const char16_t *name : {u"con_a.txt", u"con1.txt", u"con2.txt", u"con3.txt", u"con4.txt"})
        LoadConnections(platform::joinPath(base, QStringView(name)));

    LoadComments();

    if (QFileInfo::exists(changedItemsFile()))
        LoadItemFile(plainChangedItemsFile(), true, 1);
    else
        LoadItemFile(plainChangedItemsFile(), false, 1);

    CorrectionMode = QFileInfo::exists(platform::joinPath(paths::ExeDir, u"korekta_panel.cfg"));
    if (CorrectionMode)
        LoadCorrections();
}

} // namespace wordbase
