#include "LessonOptions.h"

namespace lesson {

LessonOptions LessonOptions::defaults()
{
    LessonOptions o;
    for (int k = 1; k <= 6; ++k)
        o.kindsEnabled[1][k] = true;
    for (int k = 10; k <= 15; ++k)
        o.kindsEnabled[2][k] = true;
    o.kindsEnabled[3][17] = true;
    // The settings loader forces the deciding kinds on.
    o.kindsEnabled[1][o.decidingKindWords] = true;
    o.kindsEnabled[2][o.decidingKindSentences] = true;
    return o;
}

} // namespace lesson
