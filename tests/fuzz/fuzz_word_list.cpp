// Word lists (the saved selection "<BaseId>lexa.txt" and lesson lists): ten header lines, then
// one unit code per line; the codes are resolved against the base with their sentences.
#include "FuzzSupport.h"

#include "core/LessonLists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::SetUp();
    fuzz::SmallWordBase(60);
    lessonlists::ClearLessonLists();
    lessonlists::LoadWordList(fuzz::WriteFile(QStringLiteral("1/fzlexa.txt"), fuzz::Bytes(data, size)));
    FUZZ_CHECK(lessonlists::SessionCount >= 0 && lessonlists::SessionCount <= lessonlists::MaxSessionItems);
    lessonlists::AddConnectedSentences(1, true);
    return 0;
}
