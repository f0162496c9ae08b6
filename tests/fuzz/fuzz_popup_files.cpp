// The pop-ups between items: their descriptors b<k>.txt (which name the data file) and the
// four kinds of data file.
#include "FuzzSupport.h"

#include "core/Popups.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::SetUp();
    // The first byte only chooses the reader, and the rest becomes the file contents, so an input
    // with no selector byte is skipped.
    if (size < 1)
        return 0;
    const QByteArray bytes = fuzz::Bytes(data + 1, size - 1);
    // Clearing first keeps pop-ups loaded for an earlier input out of this run.
    popups::ClearPopups();
    switch (data[0] % 5) {
    case 0:
        fuzz::WriteFile(QStringLiteral("db/fz/b1.txt"), bytes);
        // Both files hold the same bytes, so a descriptor that names dane.txt leads LoadPopups on
        // to a data file built from the same input.
        fuzz::WriteFile(QStringLiteral("db/fz/dane.txt"), bytes);
        popups::LoadPopups();
        break;
    case 1:
        fuzz::WriteFile(QStringLiteral("db/fz/dane.txt"), bytes);
        // Cases 1 to 4 each hand the one data file, named only by its file name, to a single
        // reader.
        popups::LoadPopupSentences(QStringLiteral("dane.txt"));
        break;
    case 2:
        fuzz::WriteFile(QStringLiteral("db/fz/dane.txt"), bytes);
        popups::LoadPopupSentences2(QStringLiteral("dane.txt"));
        break;
    case 3:
        fuzz::WriteFile(QStringLiteral("db/fz/dane.txt"), bytes);
        popups::LoadPopupSent(QStringLiteral("dane.txt"));
        break;
    default:
        fuzz::WriteFile(QStringLiteral("db/fz/dane.txt"), bytes);
        popups::LoadPopupFacts(QStringLiteral("dane.txt"));
        break;
    }
    return 0;
}
