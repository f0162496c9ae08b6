// When the program's windows go away and come back together: the backdrop goes first and
// comes back first, what a manager leaves behind follows, and a manager's own steps on the way
// (a window mapped back for a moment while it hands the keyboard on, one it took away while it
// brings the others back) are never read as the learner's.
#include "shell/MinimiseFlow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using shell::MinimiseFlow;
using Kind = MinimiseFlow::Step::Kind;
using Phase = MinimiseFlow::Phase;

// Four windows deep, as a learner in an exercise has them: the backdrop lowest.
const int backdrop = 0, menu = 1, list = 2, exercise = 3;
const int windows[] = {backdrop, menu, list, exercise};

MinimiseFlow::Window win(int i)
{
    return &windows[i];
}

QList<MinimiseFlow::Window> all()
{
    return {win(backdrop), win(menu), win(list), win(exercise)};
}

// One report of the window system, and what the group is to do about it.
struct Report
{
    int window;
    bool minimised;
    Kind expected;
};

struct Sequence
{
    std::string name;
    std::vector<Report> reports;
    Phase endsIn;
};

void play(MinimiseFlow &flow, const Sequence &s)
{
    SCOPED_TRACE(s.name);
    for (const Report &r : s.reports)
        EXPECT_EQ(flow.reported(win(r.window), r.minimised, all()).kind, r.expected)
            << "window " << r.window << (r.minimised ? " away" : " back");
    EXPECT_EQ(flow.phase(), s.endsIn);
}

// The learner's "_" has been acted on: every window is asked away.
MinimiseFlow minimising()
{
    MinimiseFlow flow;
    EXPECT_EQ(flow.minimiseAsked(all()).kind, Kind::MinimiseAll);
    flow.minimisingAll(all(), win(backdrop));
    return flow;
}

// Every window away; something brought one back and the group asked all of them back.
MinimiseFlow restoring()
{
    MinimiseFlow flow = minimising();
    for (const int w : windows)
        flow.reported(win(w), true, all());
    EXPECT_EQ(flow.phase(), Phase::Minimised);
    EXPECT_EQ(flow.reported(win(backdrop), false, all()).kind, Kind::RestoreAll);
    flow.restoringAll({win(menu), win(list), win(exercise)}, win(backdrop));
    return flow;
}

TEST(MinimiseFlow, GoingAwayTheManagersOwnStepsAreNotTheLearners)
{
    const std::vector<Sequence> sequences = {
        {"the manager takes every window along with the backdrop",
         {{backdrop, true, Kind::MinimiseRest}, {menu, true, Kind::Nothing}, {list, true, Kind::Nothing},
          {exercise, true, Kind::Nothing}},
         Phase::Minimised},
        {"a window mapped back while the manager hands the keyboard on goes away again",
         {{backdrop, true, Kind::MinimiseRest}, {exercise, true, Kind::Nothing}, {exercise, false, Kind::Minimise},
          {menu, true, Kind::Nothing}, {list, true, Kind::Nothing}},
         Phase::Minimising},
        {"... and once it is away again, the program is away",
         {{backdrop, true, Kind::MinimiseRest}, {exercise, true, Kind::Nothing}, {exercise, false, Kind::Minimise},
          {menu, true, Kind::Nothing}, {list, true, Kind::Nothing}, {exercise, true, Kind::Nothing}},
         Phase::Minimised},
        {"the backdrop back for a moment is the manager's too, and when away again the rest follows",
         {{backdrop, true, Kind::MinimiseRest}, {backdrop, false, Kind::Minimise}, {menu, true, Kind::Nothing},
          {backdrop, true, Kind::MinimiseRest}, {list, true, Kind::Nothing}, {exercise, true, Kind::Nothing}},
         Phase::Minimised},
    };
    for (const Sequence &s : sequences) {
        MinimiseFlow flow = minimising();
        play(flow, s);
    }
}

TEST(MinimiseFlow, ComingBackTheManagersOwnStepsAreNotTheLearners)
{
    const std::vector<Sequence> sequences = {
        {"the manager brings every window back with the backdrop; then they are stacked",
         {{menu, false, Kind::Nothing}, {list, false, Kind::Nothing}, {exercise, false, Kind::Restored}},
         Phase::Shown},
        {"a window the manager takes away on its way comes back",
         {{menu, false, Kind::Nothing}, {menu, true, Kind::Restore}, {list, false, Kind::Nothing},
          {exercise, false, Kind::Nothing}, {menu, false, Kind::Restored}},
         Phase::Shown},
    };
    for (const Sequence &s : sequences) {
        MinimiseFlow flow = restoring();
        play(flow, s);
    }
    // Asked back with the backdrop among them: once it is back, the rest are asked.
    MinimiseFlow flow = minimising();
    for (const int w : windows)
        flow.reported(win(w), true, all());
    EXPECT_EQ(flow.reported(win(exercise), false, all()).kind, Kind::RestoreAll);
    flow.restoringAll({win(backdrop), win(menu), win(list)}, win(backdrop));
    play(flow, {"brought back by a window list",
                {{backdrop, false, Kind::RestoreRest}, {menu, false, Kind::Nothing}, {list, false, Kind::Restored}},
                Phase::Shown});
}

TEST(MinimiseFlow, OnTheScreenAWindowTheManagerMinimisesTakesTheRestAlong)
{
    for (const int w : windows) {
        SCOPED_TRACE(w);
        MinimiseFlow flow = restoring();
        for (const int back : {menu, list, exercise})
            flow.reported(win(back), false, all());
        ASSERT_EQ(flow.phase(), Phase::Shown);
        EXPECT_EQ(flow.reported(win(w), false, all()).kind, Kind::Nothing);
        EXPECT_EQ(flow.reported(win(w), true, all()).kind, Kind::MinimiseAll);
    }
}

TEST(MinimiseFlow, AWindowThatClosesIsWaitedForNoLonger)
{
    MinimiseFlow flow = minimising();
    for (const int w : {backdrop, exercise, list})
        flow.reported(win(w), true, all());
    EXPECT_EQ(flow.hidden(win(menu)).kind, Kind::Nothing);
    EXPECT_EQ(flow.phase(), Phase::Minimised);

    MinimiseFlow back = restoring();
    for (const int w : {menu, list})
        back.reported(win(w), false, all());
    EXPECT_EQ(back.hidden(win(exercise)).kind, Kind::Restored);
    EXPECT_EQ(back.phase(), Phase::Shown);
}

TEST(MinimiseFlow, NothingShownNothingToMinimise)
{
    MinimiseFlow flow;
    EXPECT_EQ(flow.minimiseAsked({}).kind, Kind::Nothing);
    // A report of a window the program does not show leaves the program as it is.
    EXPECT_EQ(flow.reported(win(menu), true, {win(backdrop)}).kind, Kind::Nothing);
    EXPECT_EQ(flow.phase(), Phase::Shown);
}

} // namespace
