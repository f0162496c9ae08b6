#pragma once
// Runs one piece of work once a window's first frame is on the screen (painted and flushed, back
// in the event loop), so that the window is there before the work is done. Whatever could
// reach code that needs the work (the learner's input, a window being closed, a timer) waits
// for it: the work is done first. Queued calls do not: they are posted by whatever shows a
// window, and would have the work done before the frame.
#include <QObject>
#include <QPointer>

#include <functional>

class QEvent;
class QWidget;

namespace shell {

class AfterFirstFrame final : public QObject
{
public:
    AfterFirstFrame(QWidget *window, std::function<void()> work);
    ~AfterFirstFrame() override;

    // Does the work now unless it has been done.
    void finish();
    bool done() const { return !m_work; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void customEvent(QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_work;
    bool m_posted = false;
};

} // namespace shell
