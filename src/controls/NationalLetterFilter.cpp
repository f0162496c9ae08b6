#include "controls/NationalLetterFilter.h"

#include "controls/NationalLetters.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

namespace controls {

NationalLetterFilter::NationalLetterFilter(QObject *parent) : QObject(parent) {}

bool NationalLetterFilter::isTextField(const QWidget *w)
{
    if (!w || !w->isEnabled())
        return false;
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<const QTextEdit *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<const QPlainTextEdit *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<const QAbstractSpinBox *>(w))
        return !e->isReadOnly();
    // Text edits receive keys in their viewport's parent; other text-taking widgets say so
    // through the input-method attribute.
    return w->testAttribute(Qt::WA_InputMethodEnabled);
}

bool NationalLetterFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (!active || m_injecting || (type != QEvent::KeyPress && type != QEvent::ShortcutOverride))
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !isTextField(widget))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);

    if (type == QEvent::ShortcutOverride) {
        // Claim the combination for the field so that no shortcut of the window runs; the
        // key press that follows then brings the letter.
        if (foreignCharFor(currentForeignLanguage(), key->key(), key->modifiers()) != QLatin1Char(' ')) {
            event->accept();
            return true;
        }
        return false;
    }

    ForeignCharKeyDown(key->key(), key->modifiers());
    QChar letter = QLatin1Char(' ');
    ForeignCharKeyPress(letter);
    if (letter == QLatin1Char(' '))
        return false;

    // The field must never see the Ctrl combination itself (Ctrl+A would select the answer
    // and the letter would replace it): it receives a plain key carrying the letter.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter),
                    key->isAutoRepeat(), 1);
    QPointer<QWidget> guard(widget);
    m_injecting = true;
    QCoreApplication::sendEvent(widget, &typed);
    m_injecting = false;
    return true;
}

void TakeNationalLetters(QWidget *field, bool take)
{
    if (!field)
        return;
    if (auto *installed = field->findChild<NationalLetterFilter *>(QString(), Qt::FindDirectChildrenOnly)) {
        installed->active = take;
        return;
    }
    if (!take)
        return;
    // The filter installed last sees the keys first, before the screen's own filters.
    field->installEventFilter(new NationalLetterFilter(field));
}

} // namespace controls
