// The import's sources: the earlier version's user list usr.t, a current user list, and another
// account's repetition file. A source that is no repetition file, or names no unit of the base,
// changes nothing of the learner's (the latter is refused unless his records are kept); one that
// is imported leaves only records of the base's items, saved and read back.
#include "FuzzSupport.h"

#include "core/RepetitionFile.h"
#include "core/RepetitionRecords.h"
#include "core/RepetitionSource.h"
#include "shell/RepetitionImport.h"

using namespace repetitions;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::SetUp();
    if (size < 1)
        return 0;
    const QByteArray bytes = fuzz::Bytes(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0: {
        const QString path = fuzz::WriteFile(QStringLiteral("usr.t"), bytes);
        for (const repimport::SourceAccount &a : repimport::ReadEarlierUserList(path))
            FUZZ_CHECK(a.id > 0);
        return 0;
    }
    case 1: {
        const QString path = fuzz::WriteFile(QStringLiteral("usr_v2.t"), bytes);
        repimport::ReadCurrentUserList(path);
        return 0;
    }
    default:
        break;
    }

    fuzz::SmallWordBase(60);
    ClearRepetitions();
    StoreFileRecord(5, [] {
        TRepetitionRec r;
        r.Code = 5;
        r.LastDate = 46000.0;
        r.Interval = 9;
        return r;
    }());
    RepetitionMax = 5;
    const TRepetitionRec mine = Repetitions[5];
    const bool keep = data[0] & 4;
    const QString source = fuzz::WriteFile(QStringLiteral("db/fz/source.p"), bytes);
    const repimport::ImportOutcome out = repimport::ImportRepetitions(source, keep);
    if (out.sourceRefused) {
        FUZZ_CHECK(Repetitions[5] == mine && RepetitionMax == 5);
        return 0;
    }
    FUZZ_CHECK(!IsDamagedRepetitionData(bytes));
    FUZZ_CHECK(out.saved);
    // Without his records kept, a source that names no unit of the base replaces nothing.
    FUZZ_CHECK(keep || out.imported + out.kept > 0);
    FUZZ_CHECK(RepetitionMax <= 60);
    if (keep)
        FUZZ_CHECK(Repetitions[5] == mine);
    const auto imported = Repetitions;
    LoadUserRepetitions();
    for (int i = 1; i <= 60; ++i)
        FUZZ_CHECK(Repetitions[i].Code == imported[i].Code);
    return 0;
}
