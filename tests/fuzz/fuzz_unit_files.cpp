// Every kind of unit file: course files (plain and scrambled "de" variants), update and user
// files, the learner's changed units, and files of the earlier version. The units read are
// saved and read again, and must come back field for field.
#include "FuzzSupport.h"

#include "core/UnitFiles.h"
#include "core/UnitLine.h"
#include "core/WordBase.h"

using namespace wordbase;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::SetUp();
    if (size < 1)
        return 0;
    const int kind = data[0] % 6;
    const QByteArray bytes = fuzz::Bytes(data + 1, size - 1);
    static const char *const names[] = {"b_sba_50.txt", "b_sba_50.txtde", "b_sb_u1.txt", "sbusr_u.txtde",
                                        "b_sb_u2.txt", "stara.txt"};
    for (const char *name : names)
        fuzz::RemoveFile(QStringLiteral("db/fz/") + QLatin1String(name));
    const QString written = fuzz::WriteFile(QStringLiteral("db/fz/") + QLatin1String(names[kind]), bytes);
    const QString plainName = written.endsWith(QLatin1String("de")) ? written.chopped(2) : written;

    ClearWordBase();
    switch (kind) {
    case 0:
    case 1:
        LoadBaseItemFile(plainName);
        break;
    case 2:
    case 3:
        LoadItemFile(plainName, false, 0);
        break;
    case 4:
        fuzz::SmallWordBase(40);
        LoadItemFile(plainName, false, 1);
        break;
    default:
        LoadOldItemFile(plainName);
        break;
    }

    // Each unit written in the user file's form reads back as the same line.
    const int count = qMin(ItemCount, 50);
    for (int i = 1; i <= count; ++i) {
        // Level and part of speech 0 are read back as their defaults (2 and 4), by design.
        if (ItemCode[i] <= 0 || !UnitHeaderFits(i, UnitLineTarget::UserItems) || ItemLevel[i] == 0
            || ItemPartOfSpeech[i] == 0)
            continue;
        const QString line = FormatUnitLine(i, UnitLineTarget::UserItems);
        const int spare = MaxItems;
        ReadUnitLine(line, spare, UnitLineFormat::Update);
        FUZZ_CHECK(FormatUnitLine(spare, UnitLineTarget::UserItems) == line);
        ClearItem(spare);
    }
    return 0;
}
