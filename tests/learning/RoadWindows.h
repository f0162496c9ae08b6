#pragma once
// The windows of the lesson road for tests that run without the program's start: made in the
// program's order with the given skin, freed in reverse when the object goes.
#include "controls/SkinModule.h"
#include "learning/Form4.h"
#include "learning/LessonPlanWindow.h"
#include "learning/LessonSummaryWindow.h"
#include "learning/MaterialChoice.h"
#include "learning/RepetitionsOfTheDay.h"
#include "learning/TimedIntro.h"

namespace testsupport {

class RoadWindows
{
public:
    explicit RoadWindows(const TSkinModule &skin = {})
    {
        make(Form4, skin);
        make(Form8, skin);
        make(Form31, skin);
        make(frmWyborMaterialu, skin);
        make(frmPowtorki, skin);
        make(Form33, skin);
    }
    ~RoadWindows()
    {
        free(Form33);
        free(frmPowtorki);
        free(frmWyborMaterialu);
        free(Form31);
        free(Form8);
        free(Form4);
    }
    RoadWindows(const RoadWindows &) = delete;
    RoadWindows &operator=(const RoadWindows &) = delete;

private:
    template <typename T>
    static void make(T *&global, const TSkinModule &skin)
    {
        global = new T();
        if (skin.Handle)
            ApplySkinModule(global, skin);
    }
    template <typename T>
    static void free(T *&global)
    {
        delete global;
        global = nullptr;
    }
};

} // namespace testsupport
