#pragma once
// Ctrl+letter national-letter input in the foreign-text fields that the typing screens wire to
// it (the exercise window's answer fields, the comment dialog, the item editor, the search
// dialog, the presentations). In such a field the Ctrl combination is taken away from the field
// (and from shortcuts) and the field receives the national letter as if it had been typed.
// Every other field keeps the platform's own Ctrl keys: Ctrl+A selects all, Ctrl+C copies.
#include <QObject>

class QWidget;

namespace controls {

class NationalLetterFilter : public QObject
{
    Q_OBJECT
public:
    explicit NationalLetterFilter(QObject *parent = nullptr);
    bool eventFilter(QObject *watched, QEvent *event) override;

    // True for the widgets that take typed text (line edits, text and plain-text edits,
    // other input-method widgets) and are not read-only.
    static bool isTextField(const QWidget *w);

    // False while the field holds text of another language: it then keeps the platform's keys.
    bool active = true;

private:
    bool m_injecting = false;
};

// Ctrl+letter types the national letters of the course language in `field` (take true), or no
// longer does, the field keeping the platform's Ctrl keys again (take false), for a field that
// holds the course language's text in one use and Polish in another. Call it first after the
// screen has installed its own key filters on the field: the letters come before them.
void TakeNationalLetters(QWidget *field, bool take = true);

} // namespace controls
