// The question-answer file of "Importuj QA": any bytes are decoded or refused, every unit the
// import adds keeps to the item editor's rules, and the units' file written for them reads back
// as the same units.
#include "FuzzSupport.h"

#include "core/DatabaseParams.h"
#include "core/Paths.h"
#include "core/UnitFiles.h"
#include "core/WordBase.h"
#include "wordbase/QaImport.h"

using namespace wordbase;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::SetUp();
    // The import always runs with the user code range fixed at 40000 to 99000.
    dbparams::UserCodeFrom = 40000;
    dbparams::UserCodeTo = 99000;
    const qaimport::DecodedFile file = qaimport::DecodeQaText(fuzz::Bytes(data, size), QStringLiteral("qa.txt"));
    // A refused file must state its reason, and the base is then left untouched.
    if (!file.ok) {
        FUZZ_CHECK(!file.error.isEmpty());
        return 0;
    }
    // The base is emptied so that ItemCount afterwards counts only the units this import added.
    ClearWordBase();
    const qaimport::ImportReport report = qaimport::ImportQaLines(file.lines, 99);
    FUZZ_CHECK(report.added == ItemCount);
    // Each parsed line ends up either added or refused, and none is lost.
    FUZZ_CHECK(report.added + report.refused == int(qaimport::ParseQaLines(file.lines).size()));
    FUZZ_CHECK(!qaimport::ReportMessage(report).isEmpty());
    int counted = 0;
    // refusedFor splits the refused lines by reason, so its sum must equal the total.
    for (int n : report.refusedFor)
        counted += n;
    FUZZ_CHECK(counted == report.refused);
    // The listing of refused lines is capped, allowing at most one entry beyond MaxListedLines.
    FUZZ_CHECK(report.refusedLines.size() <= qaimport::MaxListedLines + 1);
    // RefusedList gives text even when nothing was refused.
    FUZZ_CHECK(qaimport::RefusedList(report).size() > 0);
    QStringList texts;
    for (int i = 1; i <= ItemCount; ++i) {
        FUZZ_CHECK(ItemType[i] == TypeQuestionAnswer && ItemSoundKind[i] == 1);
        FUZZ_CHECK(!ItemText[i].isEmpty() && ItemText[i].size() <= qaimport::LongestQuestion);
        FUZZ_CHECK(!ItemMeaning[i].isEmpty() && ItemMeaning[i].size() <= qaimport::LongestAnswer);
        FUZZ_CHECK(!ItemText[i].contains(u'=') && !ItemMeaning[i].contains(u'='));
        texts << ItemText[i] << ItemMeaning[i];
    }
    // When nothing was added, there is no units file to read back.
    if (report.added == 0)
        return 0;
    ClearWordBase();
    // The units file the import wrote into the base folder must give the same texts in the same
    // order.
    LoadItemFile(paths::BaseDir + QStringLiteral("sbusr_u.txt"), false, 0);
    QStringList back;
    for (int i = 1; i <= ItemCount; ++i)
        back << ItemText[i] << ItemMeaning[i];
    FUZZ_CHECK(back == texts);
    return 0;
}
