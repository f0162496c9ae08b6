// The matching exercise file (XML): whatever the bytes, the reader stops at a fault keeping what
// came before it, and the board dealt from its pairs shows no more than the screen holds, each
// card built from one of the file's pair lines.
#include "FuzzSupport.h"

#include "core/Random.h"
#include "games/ExerciseXml.h"
#include "games/MatchingBoard.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::SetUp();
    const QByteArray bytes = fuzz::Bytes(data, size);
    exercisexml::TXMLCwiczenieType doc;
    QString error;
    const bool whole = exercisexml::ParseCwiczenie(bytes, doc, &error);
    FUZZ_CHECK(whole || !error.isEmpty());
    exercisexml::Instruction(doc);

    // Read through the file, as the window reads it: the same document.
    const QString path = fuzz::WriteFile(QStringLiteral("db/fz/bonus.xml"), bytes);
    exercisexml::TXMLCwiczenieType again;
    FUZZ_CHECK(exercisexml::Getcwiczenie(path, again) == whole);
    FUZZ_CHECK(again.body.pary.Count() == doc.body.pary.Count());

    QStringList lines;
    for (int i = 0; i < doc.body.pary.Count(); ++i)
        lines.append(doc.body.pary[i].text);
    core::seedRandom(size);
    games::MatchingBoard board;
    board.deal(lines);
    FUZZ_CHECK(board.count() <= games::MaxMatchingPairs && board.count() <= lines.size());
    for (int i = 0; i < board.count(); ++i) {
        FUZZ_CHECK(board.leftRow(i) >= 0 && board.leftRow(i) < board.count());
        FUZZ_CHECK(board.rightRow(i) >= 0 && board.rightRow(i) < board.count());
        board.pressLeft(i);
        board.pressRight(board.count() - 1 - i);
    }
    board.check();
    board.correct();
    return 0;
}
