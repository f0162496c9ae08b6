#pragma once
// The windows of the lesson road for tests that run without the program's start: made in the
// program's order with the given skin, freed in reverse when the object goes.
#include "controls/SkinModule.h"
#include "learning/Form4.h"
#include "learning/LessonPlanWindow.h"
#include "learning/LessonSummaryWindow.h"
#include "learning/MaterialChoice.h"
#include "learning/RepetitionsOfTheDay.h"
#include "learning/LessonRoad.h"
#include "learning/LessonRoadHooks.h"
#include "learning/TimedIntro.h"

#include <QFileInfo>
#include <QStringList>

#include <functional>
#include <memory>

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

// The lesson road as its tests drive it: the built skin pack (when there is one), the road's
// windows made in the program's order, the road's and the exercise window's sounds silenced,
// the help pages asked for noted in `helpPages`, and `onRun` called before each run of the
// exercise window. The road's hooks and the skin are put back when it goes.
class QuietRoad
{
public:
    QuietRoad(QStringList &helpPages, std::function<void()> onRun) : m_saved(RoadHooks)
    {
        const QString pack = QStringLiteral(SKOLITOR_BINARY_DIR "/app/resource.dll");
        if (QFileInfo::exists(pack))
            LoadSkinModule(pack, m_skin);
        RoadHooks.skin = m_skin;
        RoadHooks.showHelp = [&helpPages](const QString &page) { helpPages.append(page); };
        RoadHooks.playSound = [](const QString &, bool) {};
        RoadHooks.soundPath = [](int) { return QString(); };
        RoadHooks.runExercise = [onRun = std::move(onRun)] {
            onRun();
            RunExerciseWindow();
        };
        m_windows = std::make_unique<RoadWindows>(m_skin);
        Form4->hooks.playSound = [](const QString &, bool) {};
        Form4->hooks.playResource = [](const QString &) {};
        Form4->hooks.soundPath = [](int) { return QString(); };
    }
    ~QuietRoad()
    {
        m_windows.reset();
        RoadHooks = m_saved;
        if (m_skin.Handle)
            FreeSkinModule(nullptr, m_skin);
    }
    QuietRoad(const QuietRoad &) = delete;
    QuietRoad &operator=(const QuietRoad &) = delete;

private:
    LessonRoadHooks m_saved;
    TSkinModule m_skin;
    std::unique_ptr<RoadWindows> m_windows;
};

} // namespace testsupport
