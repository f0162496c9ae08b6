/*
 * Holds the results table as global arrays used from index 1 to CwInfoCount, with index 0 kept
 * blank, and converts each record between TCwInfo and its 208-byte little-endian layout.
 * LoadProfile decodes the whole file into the table. RecordExerciseResult either updates a
 * matching record or appends a new one behind the exercise's records, moving them to the table's
 * end and leaving empty-name holes. SaveProfile writes every non-empty record, with course and
 * bonus records before own ones. The history functions average the scores of each name.
 * CwInfoSpecial is kept index for index beside cw_info.
 */
#include "core/Results.h"

#include "core/ExerciseKinds.h"
#include "core/Paths.h"
#include "core/UserMessages.h"
#include "core/Clock.h"
#include "core/WriteFailureReport.h"
#include "platform/Cp1250.h"
#include "platform/FilePath.h"
#include "platform/Rounding.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace results {

// Entries 1..CwInfoCount are records. An entry whose Name is empty is a hole left by a moved run,
// and compactTable drops it or SaveProfile skips it.
TCwInfo cw_info[max_cw_info + 1];
int CwInfoCount = 0;
// Runs parallel to cw_info: updateSpecial sets each flag, and a flag is moved and cleared together
// with its record.
bool CwInfoSpecial[max_cw_info + 1];

QString CurrentExerciseKey;
int CurrentExerciseLevel = 0;
int CurrentExerciseType = 1;
QString CurrentExerciseTitle;

namespace {

// Each string is a length byte followed by its room: Name at 0 plus 50 bytes ends at 50, Title at
// 51 plus 120 ends at 171, and ShortText at 193 plus 12 ends at 205. Bytes 175, 185–187 and
// 206–207 belong to no field.
constexpr int OffName = 0, MaxName = 50;
constexpr int OffTitle = 51, MaxTitle = 120;
constexpr int OffKind = 172, OffLevel = 173, OffDigit = 174;
constexpr int OffDate = 176, OffScore = 184, OffTimesDone = 188, OffCompleted = 192;
constexpr int OffShortText = 193, MaxShortText = 12;

// The length byte at offset is the count that toCp1250 returns when handed maxLength, and the
// bytes follow it.
void putString(char *out, int offset, int maxLength, const QString &s)
{
    const qsizetype length = platform::toCp1250(s, out + offset + 1, maxLength);
    out[offset] = static_cast<char>(length);
}

// The record's own bytes with its fields written over them, into CwInfoRecordSize bytes.
void encodeInto(const TCwInfo &r, char *out)
{
    // Starting from Raw keeps the gap bytes and the unused room behind each string exactly as they
    // were read.
    std::memcpy(out, r.Raw.data(), CwInfoRecordSize);
    putString(out, OffName, MaxName, r.Name);
    putString(out, OffTitle, MaxTitle, r.Title);
    out[OffKind] = static_cast<char>(r.Kind);
    out[OffLevel] = static_cast<char>(r.Level);
    out[OffDigit] = static_cast<char>(r.Digit);
    qToLittleEndian<double>(r.ResultDate, out + OffDate);
    out[OffScore] = static_cast<char>(r.Score);
    qToLittleEndian<qint32>(r.TimesDone, out + OffTimesDone);
    out[OffCompleted] = static_cast<char>(r.Completed);
    putString(out, OffShortText, MaxShortText, r.ShortText);
}

// Decodes records one after the other. The records of one exercise stand together and
// repeat its name and title: a text whose bytes equal the last ones decoded is shared
// instead of decoded again.
class CwInfoDecoder
{
public:
    // Every field of r is written.
    void decode(const char *bytes, TCwInfo &r);

private:
    struct Field
    {
        QByteArray bytes;
        QString text;
        bool used = false;
    };
    static QString get(const char *bytes, int offset, int maxLength, Field &last)
    {
        // A length byte larger than the field's room is clamped, so a damaged record never reads
        // past its field: 200 in the Name byte reads only 50 bytes.
        const int length = qMin<int>(static_cast<unsigned char>(bytes[offset]), maxLength);
        const QByteArrayView view(bytes + offset + 1, length);
        // Consecutive records of one exercise repeat their name and title, so equal bytes return
        // the text already decoded.
        if (last.used && last.bytes == view)
            return last.text;
        last.bytes = view.toByteArray();
        last.text = platform::fromCp1250(view);
        last.used = true;
        return last.text;
    }
    Field m_name, m_title, m_short;
};

bool isOwnExercise(const QString &name)
{
    return name.startsWith(QLatin1Char('2'));
}

void updateSpecial(int i)
{
    // Takes the tail after the first four characters. A name shorter than that gives an empty
    // tail, which matches none of the three names.
    const QStringView tail = QStringView(cw_info[i].Name).mid(4);
    CwInfoSpecial[i] = tail == QLatin1String("2_charakter.def") || tail == QLatin1String("komunikacja.pre")
        || tail == QLatin1String("2_dom.tab");
}

void clearEntriesFrom(int first)
{
    // The arrays hold max_cw_info + 1 entries, so the bound is inclusive.
    for (int i = first; i <= max_cw_info; ++i) {
        cw_info[i] = TCwInfo();
        CwInfoSpecial[i] = false;
    }
}

QString resultsFile(const QString &fileName)
{
    return platform::joinPath(paths::UserDir, fileName);
}

// Closes the holes that moved runs leave, keeping the order of the records.
void compactTable()
{
    // to counts the kept records. With CwInfoCount 5 and holes at 2 and 3, records 1, 4 and 5 end
    // at 1, 2 and 3, entries 4 and 5 are cleared, and CwInfoCount becomes 3.
    int to = 0;
    for (int from = 1; from <= CwInfoCount; ++from) {
        if (cw_info[from].Name.isEmpty())
            continue;
        ++to;
        if (to != from) {
            cw_info[to] = cw_info[from];
            CwInfoSpecial[to] = CwInfoSpecial[from];
        }
    }
    for (int i = to + 1; i <= CwInfoCount; ++i) {
        cw_info[i] = TCwInfo();
        CwInfoSpecial[i] = false;
    }
    CwInfoCount = to;
}

} // namespace

QByteArray EncodeCwInfo(const TCwInfo &r)
{
    QByteArray out(CwInfoRecordSize, Qt::Uninitialized);
    encodeInto(r, out.data());
    return out;
}

TCwInfo DecodeCwInfo(const char *bytes)
{
    TCwInfo r;
    // A fresh decoder is used per call, so no text is shared with an earlier record.
    CwInfoDecoder().decode(bytes, r);
    return r;
}

void CwInfoDecoder::decode(const char *bytes, TCwInfo &r)
{
    std::memcpy(r.Raw.data(), bytes, CwInfoRecordSize);
    r.Name = get(bytes, OffName, MaxName, m_name);
    r.Title = get(bytes, OffTitle, MaxTitle, m_title);
    r.Kind = static_cast<quint8>(bytes[OffKind]);
    r.Level = static_cast<quint8>(bytes[OffLevel]);
    r.Digit = static_cast<quint8>(bytes[OffDigit]);
    r.ResultDate = qFromLittleEndian<double>(bytes + OffDate);
    r.Score = static_cast<quint8>(bytes[OffScore]);
    r.TimesDone = qFromLittleEndian<qint32>(bytes + OffTimesDone);
    r.Completed = static_cast<quint8>(bytes[OffCompleted]);
    r.ShortText = get(bytes, OffShortText, MaxShortText, m_short);
}

void ClearCwInfo()
{
    clearEntriesFrom(0);
    CwInfoCount = 0;
}

void LoadProfile(bool report)
{
    QFile file(resultsFile(paths::BaseId));
    if (!file.open(QIODevice::ReadOnly)) {
        ClearCwInfo();
        return;
    }
    const QByteArray bytes = file.readAll();
    // A last record cut short by a damaged file is left out.
    const qsizetype records = bytes.size() / CwInfoRecordSize;
    if (report)
        core::messages().startProgress(QStringLiteral("Czytam profil..."), static_cast<int>(records));
    // The records are decoded straight into the table; what they leave of it is cleared below.
    CwInfoCount = 0;
    bool overflowReported = false;
    CwInfoDecoder decoder;
    for (qsizetype n = 0; n < records; ++n) {
        if (report)
            core::messages().setProgress(CwInfoCount);
        // Once the table is full, CwInfoCount stays at max_cw_info and each further record is
        // decoded into that last entry, so it ends up holding the file's last record. The message
        // is shown only once.
        if (CwInfoCount < max_cw_info) {
            ++CwInfoCount;
        } else if (!overflowReported) {
            core::messages().info(QStringLiteral("Błąd! Za małe max_cw_info!!!"));
            overflowReported = true;
        }
        decoder.decode(bytes.constData() + n * CwInfoRecordSize, cw_info[CwInfoCount]);
    }
    // Entries after the loaded ones may still hold records from before this load.
    clearEntriesFrom(CwInfoCount + 1);
    // Entry 0 is not part of the table and is kept blank.
    cw_info[0] = TCwInfo();
    CwInfoSpecial[0] = false;
    for (int i = 1; i <= CwInfoCount; ++i)
        updateSpecial(i);
    if (report)
        core::messages().endProgress();
}

platform::WriteResult SaveProfile(const QString &fileName)
{
    // The buffer is sized for every entry, holes included, and is truncated below to what was
    // actually written.
    QByteArray bytes(qsizetype(CwInfoCount) * CwInfoRecordSize, Qt::Uninitialized);
    int written = 0;
    // Pass 0 writes names not starting with '2' and pass 1 those that do, each pass in table
    // order. Empty names are holes and are never written.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 1; i <= CwInfoCount; ++i) {
            const TCwInfo &r = cw_info[i];
            if (r.Name.isEmpty() || isOwnExercise(r.Name) != (pass == 1))
                continue;
            encodeInto(r, bytes.data() + qsizetype(written) * CwInfoRecordSize);
            ++written;
            core::messages().setProgress(written);
        }
    }
    bytes.truncate(qsizetype(written) * CwInfoRecordSize);
    const QString path = resultsFile(fileName);
    return core::reportWriteFailure(platform::writeFileAtomically(path, bytes), path);
}

bool RecordExerciseResult(int score, const QString &nameIn, quint8 kind, quint8 level, quint8 completed)
{
    // Table names are lower case, so the name is lowered before any comparison.
    const QString name = LowerAscii(nameIn);
    const platform::TDateTime now = platform::toTDateTime(core::now());
    // Scores outside a byte are clamped: 300 is stored as 255 and -5 as 0.
    const quint8 storedScore = static_cast<quint8>(qBound(0, score, 255));

    // An existing result for the same name, kind and level is updated in place. The search runs
    // from the end, so the latest such entry wins.
    for (int i = CwInfoCount; i >= 1; --i) {
        TCwInfo &r = cw_info[i];
        if (r.Name == name && r.Kind == kind && r.Level == level) {
            r.ResultDate = now;
            r.Score = storedScore;
            r.Completed = completed;
            r.TimesDone += 1;
            return true;
        }
    }

    // first is the lowest index holding the name (0 when none), and last is the end of the
    // unbroken run starting there. Later records of the same name elsewhere are not part of the
    // run.
    auto findRun = [&](int &first, int &last) {
        first = 0;
        for (int i = 1; i <= CwInfoCount; ++i)
            if (cw_info[i].Name == name) {
                first = i;
                break;
            }
        last = first;
        while (first > 0 && last < CwInfoCount && cw_info[last + 1].Name == name)
            ++last;
    };
    int first = 0, last = 0;
    findRun(first, last);
    if (first == 0)
        return false;

    // Counts the moves plus the new record: a run of 3 records at 4..6 in a table of 10 needs 3 +
    // 1 = 4 slots. When the first match is the last entry, only 1 slot is needed.
    auto slotsNeeded = [&] { return (first == CwInfoCount ? 0 : last - first + 1) + 1; };
    // Holes are closed only when the table would overflow, and the run is then found again at its
    // new place.
    if (CwInfoCount + slotsNeeded() > max_cw_info) {
        compactTable();
        findRun(first, last);
        if (CwInfoCount + slotsNeeded() > max_cw_info) {
            // Otherwise nothing is recorded, because the run sits inside the table or no slot is
            // left at all.
            if (last != CwInfoCount || CwInfoCount + 1 > max_cw_info)
                return false;
            // The run already ends the table: the result goes right behind it.
            first = CwInfoCount;
        }
    }

    // The run is copied behind the last entry and its old entries become holes. A run at 3..4 in a
    // table of 10 moves to 11..12, CwInfoCount becomes 12, and the new record lands at 13.
    if (first != CwInfoCount) {
        int to = CwInfoCount;
        for (int i = first; i <= last; ++i) {
            ++to;
            cw_info[to] = cw_info[i];
            CwInfoSpecial[to] = CwInfoSpecial[i];
            // Only Name, ShortText, Level and the flag are cleared; the empty Name is what marks
            // the hole.
            cw_info[i].Name.clear();
            cw_info[i].ShortText.clear();
            cw_info[i].Level = 0;
            CwInfoSpecial[i] = false;
        }
        CwInfoCount = to;
    }

    // The new record takes its name, title, digit and short text from the run's last record, which
    // now ends the table.
    const TCwInfo &before = cw_info[CwInfoCount];
    TCwInfo fresh;
    fresh.Name = before.Name;
    fresh.Title = before.Title;
    fresh.Digit = before.Digit;
    fresh.ShortText = before.ShortText;
    fresh.Kind = kind;
    fresh.Level = level;
    fresh.ResultDate = now;
    fresh.Score = storedScore;
    fresh.Completed = completed;
    fresh.TimesDone = 1;
    ++CwInfoCount;
    cw_info[CwInfoCount] = fresh;
    // The flag is computed afresh from the copied name.
    updateSpecial(CwInfoCount);
    return true;
}

namespace {

// The history of an exercise as its last record `r` leaves it, after `n` results adding up to
// `sum`.
QString historyLine(const TCwInfo &r, int n, int sum)
{
    // An invalid date leaves the date part empty but keeps the spaces around it.
    const QDate date = platform::dateFromTDateTime(r.ResultDate);
    // The average is rounded half to even, so scores 80 and 85 give 82.5, shown as 82. A last
    // result whose Completed is not 1 adds '!'.
    return QStringLiteral("Ostatnio: ") + (date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString())
        + QLatin1Char(' ') + text::ExerciseKindName(r.Kind) + QLatin1Char(' ')
        + QString::number(platform::roundHalfEven(double(sum) / n)) + QStringLiteral(" %")
        + (r.Completed != 1 ? QStringLiteral("!") : QString()) + QLatin1Char(' ');
}

} // namespace

void ExerciseHistoryText(const QString &nameIn, const QString & /*extra*/, QString &text)
{
    const QString name = LowerAscii(nameIn);
    text.clear();
    int n = 0;
    int sum = 0;
    const TCwInfo *last = nullptr;
    for (int i = 1; i <= CwInfoCount; ++i) {
        const TCwInfo &r = cw_info[i];
        // Every entry of the name with TimesDone above 0 counts, wherever it stands. The one with
        // the highest index gives the date, kind and completion.
        if (r.Name != name || r.TimesDone <= 0)
            continue;
        ++n;
        sum += r.Score;
        last = &r;
    }
    if (last)
        text = historyLine(*last, n, sum);
}

QHash<QString, QString> ExerciseHistoryTexts()
{
    struct Sum
    {
        int n = 0;
        int sum = 0;
        const TCwInfo *last = nullptr;
    };
    QHash<QString, Sum> sums;
    // The count is clamped, so a count outside 0..max_cw_info never indexes past the arrays.
    const int count = std::clamp(CwInfoCount, 0, max_cw_info);
    for (int i = 1; i <= count; ++i) {
        const TCwInfo &r = cw_info[i];
        if (r.TimesDone <= 0)
            continue;
        // Entries are grouped by their stored name without lowering. Later entries overwrite last,
        // so each group's last is its highest index, as in the single-name function.
        Sum &s = sums[r.Name];
        ++s.n;
        s.sum += r.Score;
        s.last = &r;
    }
    QHash<QString, QString> texts;
    texts.reserve(sums.size());
    for (auto it = sums.cbegin(); it != sums.cend(); ++it)
        texts.insert(it.key(), historyLine(*it->last, it->n, it->sum));
    return texts;
}

QString ExerciseHistoryText(const QString &name)
{
    QString text;
    ExerciseHistoryText(name, QString(), text);
    return text;
}

} // namespace results
