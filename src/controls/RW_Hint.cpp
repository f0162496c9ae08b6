#include "controls/RW_Hint.h"

#include "controls/FontFaces.h"
#include "controls/GdiText.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

namespace controls {
QString HintTextW;
} // namespace controls

using namespace controls;

TMyHint::TMyHint(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

QFont TMyHint::HintFont(bool bold)
{
    return SkinFont(QStringLiteral("Verdana"), 8, bold);
}

int TMyHint::DrawMarkupText(QPainter *painter, const QString &text, bool measureOnly)
{
    const QFont normal = HintFont(false);
    const QFont bold = HintFont(true);
    const HintLayout l = layoutHintMarkup(text, [&](const QString &w, bool b) {
        return WideTextWidth(b ? bold : normal, w);
    });
    if (!measureOnly && painter) {
        for (const HintRun &r : l.runs) {
            painter->setFont(r.bold ? bold : normal);
            painter->setPen(r.bold ? QColor(Qt::red) : QColor(Qt::black));
            WideTextOut(*painter, r.x, r.y, r.text);
        }
    }
    return l.width;
}

void TMyHint::ActivateHint(QRect rect, const QString &hint, QWidget *owner)
{
    Q_UNUSED(hint); // the control's own hint only decides that a hint is wanted
    if (HintTextW.isEmpty()) {
        hide();
        return;
    }
    const QFont normal = HintFont(false);
    const QFont bold = HintFont(true);
    const HintLayout l = layoutHintMarkup(HintTextW, [&](const QString &w, bool b) {
        return WideTextWidth(b ? bold : normal, w);
    });
    rect.setWidth(rect.width() + l.width);
    rect.setHeight(rect.height() + 20 * (l.lines - 1));
    m_shown = HintTextW;
    setGeometry(rect);
    // A window manager keeps a window above the one it belongs to; without one, the hint is
    // raised at every showing, since the exercise window may have come forward since the last.
    if (owner) {
        winId();
        if (QWindow *ownerWindow = owner->window()->windowHandle())
            windowHandle()->setTransientParent(ownerWindow);
    }
    show();
    raise();
    update();
    m_hideTimer.start(HideAfterMs);
}

void TMyHint::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 255, 225));
    p.setPen(QColor(118, 118, 118));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    DrawMarkupText(&p, m_shown, false);
}

namespace {

class HintFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ToolTip: {
            auto *w = qobject_cast<QWidget *>(watched);
            if (!w)
                return false;
            auto *help = static_cast<QHelpEvent *>(event);
            QString own;
            for (QWidget *c = w; c && own.isEmpty(); c = c->isWindow() ? nullptr : c->parentWidget())
                own = c->toolTip();
            // A widget without a hint of its own leaves alone the hint its screen shows itself
            // (the exercises' chips and tiles show theirs as soon as the pointer enters).
            if (TMyHint *hint = hintWindow(); !own.isEmpty() && hint) {
                m_owner = w;
                const QPoint at = help->globalPos() + QPoint(0, 20);
                hint->ActivateHint(QRect(at, QSize(8, 20)), own, w);
            }
            return true; // Qt's own tool tip never shows
        }
        case QEvent::Leave:
            if (watched == m_owner)
                hideHint();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            hideHint();
            return false;
        default: return false;
        }
    }

private:
    void hideHint()
    {
        if (TMyHint *hint = hintWindow(); hint && hint->isVisible())
            hint->hide();
        m_owner = nullptr;
    }
    QPointer<QWidget> m_owner;
};

QPointer<TMyHint> &theHint()
{
    static QPointer<TMyHint> hint;
    return hint;
}

} // namespace

namespace controls {

TMyHint *hintWindow()
{
    return theHint().data();
}

void installHintWindow()
{
    if (theHint() || !qApp)
        return;
    theHint() = new TMyHint();
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, theHint().data(), &QObject::deleteLater);
    qApp->installEventFilter(new HintFilter(qApp));
}

} // namespace controls
