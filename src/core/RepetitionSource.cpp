/*
 * Judges a file of repetition records before any of it is taken. ReadRepetitionSource sets a state
 * from whether the file exists, its size and a bounded read, and for non-empty bytes lets
 * IsDamagedRepetitionData choose between Records and Damaged. ItemOfRecord, GivesRecordOfThisBase
 * and NoUnitOfThisBaseProblem judge the decoded records against the current word base.
 * RepetitionSourceProblem turns a state into the text of a message.
 */
#include "core/RepetitionSource.h"

#include "core/WordBase.h"
#include "platform/TDateTime.h"

#include <QFile>
#include <QFileInfo>

namespace repetitions {

bool IsPlausibleRecord(const TRepetitionRec &record)
{
    return record.Code > 0 && platform::isTDateTimeInRange(record.FirstDate)
        && platform::isTDateTimeInRange(record.LastDate);
}

bool IsDamagedRepetitionData(const QByteArray &bytes)
{
    const qsizetype records = bytes.size() / kRecordSize;
    // Under 72 bytes no record is whole: empty bytes count as not damaged, and any other short
    // input counts as damaged.
    if (records == 0)
        return !bytes.isEmpty();
    qsizetype plausible = 0;
    for (qsizetype r = 0; r < records; ++r)
        plausible += IsPlausibleRecord(DecodeRecord(bytes.constData() + r * kRecordSize)) ? 1 : 0;
    // The bytes are damaged when fewer than half the records are plausible. For example, 3
    // plausible of 6 is not damaged (6 < 6 is false), but 2 of 5 is (4 < 5). Bytes after the last
    // whole record are not judged.
    return plausible * 2 < records;
}

RepetitionSource ReadRepetitionSource(const QString &path)
{
    RepetitionSource source;
    const QFileInfo info(path);
    // An empty path or a file that is not there keeps the default state Missing, with no bytes.
    if (path.isEmpty() || !info.exists())
        return source;
    if (!info.isFile()) {
        source.state = RepetitionSourceState::Unreadable;
        return source;
    }
    // The size is checked first, so an oversized file is never read into memory.
    if (info.size() > kMaxRepetitionFileSize) {
        source.state = RepetitionSourceState::TooLarge;
        return source;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        source.state = RepetitionSourceState::Unreadable;
        return source;
    }
    // Read with a bound: the file may have grown since its size was asked.
    source.bytes = file.read(kMaxRepetitionFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        source.bytes.clear();
        source.state = RepetitionSourceState::Unreadable;
    } else if (source.bytes.size() > kMaxRepetitionFileSize) {
        source.bytes.clear();
        source.state = RepetitionSourceState::TooLarge;
    } else if (source.bytes.isEmpty()) {
        source.state = RepetitionSourceState::Empty;
    } else {
        source.state = IsDamagedRepetitionData(source.bytes) ? RepetitionSourceState::Damaged
                                                             : RepetitionSourceState::Records;
    }
    return source;
}

int ItemOfRecord(const TRepetitionRec &record)
{
    if (!IsPlausibleRecord(record))
        return 0;
    const int i = wordbase::FindWordIndex(record.Code);
    return i >= 1 && i <= kCapacity ? i : 0;
}

bool GivesRecordOfThisBase(const RepetitionSource &source)
{
    for (int r = 0; r < source.records(); ++r)
        if (ItemOfRecord(DecodeRecord(source.bytes.constData() + qsizetype(r) * kRecordSize)) > 0)
            return true;
    return false;
}

QString NoUnitOfThisBaseProblem(const RepetitionSource &source)
{
    for (int r = 0; r < source.records(); ++r)
        if (!IsPlausibleRecord(DecodeRecord(source.bytes.constData() + qsizetype(r) * kRecordSize)))
            return QStringLiteral("jest uszkodzony: nie zawiera powtórek żadnej jednostki tej bazy");
    return QStringLiteral("zawiera tylko powtórki jednostek, których nie ma w tej bazie");
}

QString RepetitionSourceProblem(RepetitionSourceState state)
{
    switch (state) {
    case RepetitionSourceState::Records: return {};
    case RepetitionSourceState::Missing: return QStringLiteral("nie istnieje");
    case RepetitionSourceState::Unreadable: return QStringLiteral("nie daje się odczytać");
    case RepetitionSourceState::TooLarge: return QStringLiteral("jest za duży, by był plikiem powtórek");
    case RepetitionSourceState::Empty: return QStringLiteral("jest pusty");
    case RepetitionSourceState::Damaged: return QStringLiteral("jest uszkodzony: nie zawiera zapisów powtórek");
    }
    // Reached only for a value outside the enumerators, since the switch returns for each of them.
    return {};
}

} // namespace repetitions
