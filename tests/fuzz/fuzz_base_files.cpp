// The base's own files beside the units: the base parameters skol_s.txt, the answer variants
// ss_<n>, thematic groups gt_s.txt, connections, the learner's comments and the correction
// notes.
#include "FuzzSupport.h"

#include "core/Comments.h"
#include "core/Connections.h"
#include "core/Corrections.h"
#include "core/DatabaseParams.h"
#include "core/ThematicGroups.h"
#include "core/WordBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::SetUp();
    // An empty input has no selector byte, so there is nothing to run.
    if (size < 1)
        return 0;
    // The first byte picks the reader; the remaining bytes become the file content.
    const QByteArray bytes = fuzz::Bytes(data + 1, size - 1);
    // Each run starts from the same 40-item base, so readers that look up item codes find known
    // items.
    fuzz::SmallWordBase(40);
    // The selector wraps, so byte 7 gives 7 % 6 = 1, the answer variants.
    switch (data[0] % 6) {
    case 0:
        fuzz::WriteFile(QStringLiteral("db/fz/skol_s.txt"), bytes);
        dbparams::ResetDatabaseParams();
        // The save runs only after a successful load, so it writes back values that were actually
        // parsed.
        if (dbparams::LoadDatabaseParams())
            dbparams::SaveDatabaseParams();
        break;
    case 1:
        dbparams::ResetDatabaseParams();
        dbparams::ForeignLanguage = 1;
        fuzz::WriteFile(QStringLiteral("ss_1"), bytes);
        dbparams::LoadAnswerVariants();
        break;
    case 2:
        fuzz::WriteFile(QStringLiteral("db/fz/gt_s.txt"), bytes);
        wordbase::LoadThematicGroups();
        break;
    case 3:
        // This reader takes the full path that WriteFile returns instead of a fixed name.
        wordbase::LoadConnections(fuzz::WriteFile(QStringLiteral("db/fz/con_a.txt"), bytes));
        break;
    case 4:
        fuzz::WriteFile(QStringLiteral("1/fzkom.txt"), bytes);
        wordbase::LoadComments();
        break;
    default:
        fuzz::WriteFile(QStringLiteral("db/fz/korekta_dane.txt"), bytes);
        wordbase::LoadCorrections();
        break;
    }
    return 0;
}
