#include "controls/ComboBox.h"

#include <QEvent>

namespace controls {

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

void ComboBox::passOnFontChange() const
{
    if (!m_fontChangeHeld)
        return;
    m_fontChangeHeld = false;
    // QComboBox forgets its cached size and gives the pop-up the list's font here.
    QEvent change(QEvent::FontChange);
    const_cast<ComboBox *>(this)->QComboBox::changeEvent(&change);
}

void ComboBox::showPopup()
{
    passOnFontChange();
    QComboBox::showPopup();
}

QSize ComboBox::sizeHint() const
{
    passOnFontChange();
    return QComboBox::sizeHint();
}

QSize ComboBox::minimumSizeHint() const
{
    passOnFontChange();
    return QComboBox::minimumSizeHint();
}

void ComboBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // The closed list draws with the new font at once; the rest waits until it is needed.
        m_fontChangeHeld = true;
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

} // namespace controls
