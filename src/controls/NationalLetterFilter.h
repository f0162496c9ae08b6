#pragma once
// Ctrl+letter national-letter input in every text field of the program: one filter on the
// application. The Ctrl combination is taken away from the field (and from shortcuts) and
// the field receives the national letter as if it had been typed.
#include <QObject>

class QWidget;

namespace controls {

class NationalLetterFilter : public QObject
{
public:
    explicit NationalLetterFilter(QObject *parent = nullptr);
    bool eventFilter(QObject *watched, QEvent *event) override;

    // True for the widgets that take typed text (line edits, text and plain-text edits,
    // other input-method widgets) and are not read-only.
    static bool isTextField(const QWidget *w);

private:
    bool m_injecting = false;
};

// Installs the one filter on the application (once; later calls do nothing).
void installNationalLetterInput();

} // namespace controls
