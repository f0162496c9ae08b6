// The repetition file (72-byte records) and its side file: each record written back gives
// the bytes it was read from, and every side-file line survives a write and a read.
#include "FuzzSupport.h"

#include "core/RepetitionFile.h"
#include "core/RepetitionRecords.h"
#include "core/RepetitionSideFile.h"

using namespace repetitions;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::SetUp();
    if (size < 1)
        return 0;
    const QByteArray bytes = fuzz::Bytes(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        for (qsizetype at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize)
            FUZZ_CHECK(EncodeRecord(DecodeRecord(bytes.constData() + at)) == bytes.mid(at, kRecordSize));
        fuzz::SmallWordBase(60);
        fuzz::WriteFile(QStringLiteral("1/fz.p"), bytes);
        LoadUserRepetitions();
        return 0;
    }
    fuzz::WriteFile(QStringLiteral("1/fz.pi"), bytes);
    const QList<RepetitionInfoEntry> entries = ReadRepetitionInfo();
    FUZZ_CHECK(entries.size() <= 10);
    for (const RepetitionInfoEntry &entry : entries) {
        const RepetitionInfoEntry again = ParseRepetitionInfoLine(RepetitionInfoLine(entry));
        FUZZ_CHECK(again == ParseRepetitionInfoLine(RepetitionInfoLine(again)));
    }
    UpdateBackupInfo(QStringLiteral("fz.p5"), QStringLiteral("fz.p10"));
    ReadRepetitionInfo();
    return 0;
}
