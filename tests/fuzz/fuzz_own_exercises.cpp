// The learner's own exercises (cwa_su_u.txt): listing them into the results table, loading one
// into the selection, and saving one back.
#include "FuzzSupport.h"

#include "core/LessonLists.h"
#include "core/OwnExercises.h"
#include "core/Results.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::SetUp();
    fuzz::SmallWordBase(40);
    fuzz::WriteFile(QStringLiteral("db/fz/cwa_su_u.txt"), fuzz::Bytes(data, size));
    results::ClearCwInfo();
    results::UpdateUserCwInfo();
    for (const char *id : {"2a-0001", "2b-0002", "9"})
        results::LoadUserExercise(QLatin1String(id));
    results::UserExerciseExists(QStringLiteral("Moje"), QStringLiteral("2a-0001"));
    lessonlists::SessionCount = 3;
    for (int i = 1; i <= 3; ++i)
        lessonlists::SessionItems[i] = i;
    results::SaveUserExercise(QStringLiteral("Moje"), QStringLiteral("2a"), 1);
    results::UpdateUserCwInfo();
    return 0;
}
