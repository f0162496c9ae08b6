// The four bonus file kinds (presentation .pre, table .tab, arranging .ust, definitions .def),
// UTF-16 or code page 1250 as the program reads them: the header and the parser of the kind
// never give more than the window has room for, and a parsed file sets up its board.
#include "FuzzSupport.h"

#include "core/AnsiTextFile.h"
#include "core/Utf16File.h"
#include "games/ArrangingBoard.h"
#include "games/ArrangingFile.h"
#include "games/BonusFiles.h"
#include "games/DefinitionsFile.h"
#include "games/PresentationFile.h"
#include "games/TableExerciseBoard.h"
#include "games/TableExerciseFile.h"

#include <QVector>

using namespace bonus;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::SetUp();
    if (size < 1)
        return 0;
    // First byte: the kind (bits 0-1), code page 1250 (bit 2), the course language (bits 3-4).
    const BonusKind kind = RegistrationOrder[data[0] & 3];
    const bool ansi = data[0] & 4;
    const int language = 1 + ((data[0] >> 3) & 3);
    const QByteArray bytes = fuzz::Bytes(data + 1, size - 1);
    const QStringList lines = ansi ? text::ReadAnsiLines(bytes) : text::ReadUnicodeLines(bytes);
    ParseBonusHeader(lines, kind);

    switch (kind) {
    case BonusKind::Presentation:
        if (const auto p = ParsePresentation(lines, language)) {
            FUZZ_CHECK(p->Words.size() <= MaxPresentationWords);
            for (const PresentationWord &w : p->Words)
                w.AreaContains(w.X, w.Y);
        }
        break;
    case BonusKind::Table:
        if (const auto t = ParseTableExercise(lines)) {
            FUZZ_CHECK(t->Columns <= MaxTableColumns && t->Words.size() <= MaxTableWords);
            QList<int> order;
            for (int i = 0; i < t->Words.size(); ++i)
                order.append(i);
            TableExerciseBoard board;
            board.reset(*t, order);
            for (int i = 0; i < board.chips().size(); ++i)
                board.place(i, i % (board.rows() + 1), i % (board.columns() + 1));
            int right = 0, wrong = 0;
            board.evaluate(right, wrong);
            board.showCorrect();
        }
        break;
    case BonusKind::Arranging:
        if (const auto a = ParseArranging(lines, language)) {
            FUZZ_CHECK(a->Pairs.size() <= MaxArrangingPairs);
            QVector<int> order;
            for (int k = 1; k <= a->Pairs.size(); ++k)
                order.append(int(a->Pairs.size()) + 1 - k);
            ArrangingBoard board;
            board.reset(*a, order);
            for (int k = 1; k <= board.count(); ++k)
                board.connect(k, k);
            int right = 0;
            board.check(right);
            FUZZ_CHECK(right >= 0 && right <= board.count());
        }
        break;
    case BonusKind::Definitions:
        if (const auto d = ParseDefinitions(lines))
            FUZZ_CHECK(d->Items.size() <= MaxDefinitions);
        break;
    }
    return 0;
}
