#pragma once
// Drives a lesson through its modal windows as a learner does: the tests of the lesson road
// and of the main window's lessons share it.
#include "learning/engine/ExerciseSession.h"
#include "learning/Form4.h"
#include "learning/LessonPlanWindow.h"

#include "controls/KvResButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace lessondriver {

// Answers the exercise window rightly, one action per call; false when there was nothing to do.
inline bool answerExerciseWindow(TForm4 *form)
{
    if (form->endScreen()) {
        form->close();
        return true;
    }
    exercise::ExerciseSession *s = form->session();
    if (!s)
        return false;
    if (s->display().mode == exercise::AnswerMode::SelfAssessed) {
        if (form->B_Sprawdz->isVisible())
            QTest::mouseClick(form->B_Sprawdz, Qt::LeftButton);
        else if (form->B_Umiesz->isVisible())
            QTest::mouseClick(form->B_Umiesz, Qt::LeftButton);
        return true;
    }
    if (s->answerGiven()) {
        if (form->B_OK->isVisible())
            QTest::mouseClick(form->B_OK, Qt::LeftButton);
        return true;
    }
    switch (s->display().mode) {
    case exercise::AnswerMode::Choice:
    case exercise::AnswerMode::Article:
    case exercise::AnswerMode::SentenceChoice:
        QTest::keyClick(form, Qt::Key(Qt::Key_0 + s->choice().correct));
        return true;
    case exercise::AnswerMode::Typed:
        QTest::keyClicks(form->E_Wpisana, s->expectedAnswer());
        QTest::keyClick(form->E_Wpisana, Qt::Key_Return);
        return true;
    case exercise::AnswerMode::Gaps: {
        QLineEdit *fields[] = {nullptr, form->E_Wpis1, form->E_Wpis2, form->E_Wpis3};
        for (int g = 1; g <= 3; ++g)
            if (!s->gaps().gapAnswers[g].isEmpty())
                QTest::keyClicks(fields[g], s->gaps().gapAnswers[g]);
        QTest::mouseClick(form->B_OK, Qt::LeftButton);
        return true;
    }
    default:
        return false;
    }
}

// On the lesson plan: starts the chosen kind while there is one to run, otherwise leaves.
inline void startOrLeavePlan(TForm8 *plan)
{
    if (plan->B_Ok->isVisible())
        QTest::mouseClick(plan->B_Ok, Qt::LeftButton);
    else
        QTest::keyClick(plan, Qt::Key_Escape);
}

// Calls `tick` every few milliseconds with the modal window (null when there is none) while
// `run` runs. At step `maxSteps` `stuck` is told once; from then on every step closes the
// modal window instead, until `run` returns.
inline void tickWhileRunning(const std::function<void()> &run, int maxSteps,
                             const std::function<void(QWidget *)> &stuck,
                             const std::function<void(QWidget *)> &tick)
{
    // The driver outlives this call until its last pending step has run and found it done.
    struct Driver
    {
        bool done = false;
        int steps = 0;
        std::function<void(QWidget *)> tick;
    };
    auto driver = std::make_shared<Driver>();
    driver->tick = tick;
    auto step = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> weakStep = step;
    *step = [driver, weakStep, maxSteps, stuck] {
        if (driver->done)
            return;
        if (auto next = weakStep.lock())
            QTimer::singleShot(5, [next] { (*next)(); });
        QWidget *w = QApplication::activeModalWidget();
        if (++driver->steps == maxSteps)
            stuck(w);
        if (driver->steps >= maxSteps) {
            // Stuck: close whatever is open until the starter returns.
            if (w)
                w->close();
            return;
        }
        driver->tick(w);
    };
    QTimer::singleShot(5, [step] { (*step)(); });
    run();
    driver->done = true;
    driver->tick = nullptr;
}

// Runs `start` (a click that opens a modal window) while `act` works on whichever window is
// modal, until `start` returns. A road that does not end is a failure, never a hang.
inline void drive(const std::function<void()> &start, const std::function<void(QWidget *)> &act)
{
    tickWhileRunning(
        start, 3000,
        [](QWidget *w) {
            ADD_FAILURE() << "the road did not end at " << (w ? w->objectName().toStdString() : "-");
        },
        [act](QWidget *w) {
            if (w)
                act(w);
        });
}

} // namespace lessondriver
