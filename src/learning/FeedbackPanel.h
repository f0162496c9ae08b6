#pragma once
// The exercise window's feedback panel: its markup drawn line by line in Verdana, the
// course's script where the markup switches to it, scrolled by lines.
#include "FeedbackMarkup.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

class FeedbackPanel : public QWidget
{
    Q_OBJECT
public:
    explicit FeedbackPanel(QWidget *parent = nullptr);
    void setMarkup(const QString &markup);
    QString markup() const { return m_markup; }
    QString plainText() const;
    void scrollBy(int lines);
    int firstLine() const { return m_first; }
    // Lines as shown: the markup's lines wrapped at the panel's width.
    int lineCount() const { return int(shownLines(m_markup, m_lines).size()); }
    // Draws the panel for `markup` (scrolled to its top) now, while nobody waits, so that
    // showing that markup later only copies the drawing.
    void drawAhead(const QString &markup);
    // The markup of the drawing the panel holds (drawn ahead or last shown).
    QString drawnMarkup() const { return m_drawing.markup; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    using Lines = QList<QList<exercise::FeedbackRun>>;
    // The panel as drawn for one markup, first line, size and pair of fonts (the panel's own
    // and the course's script).
    struct Drawing {
        QString markup;
        int first = -1;
        QSize size;
        QFont base, foreign;
        QImage image;
        bool shows(const Drawing &d) const
        {
            return !image.isNull() && first == d.first && size == d.size && base == d.base && foreign == d.foreign
                   && markup == d.markup;
        }
    };
    Drawing wanted(const QString &markup, int first) const;
    QImage draw(const Drawing &d, const Lines &lines) const;
    // The font a run is drawn in.
    static QFont runFont(const Drawing &d, const exercise::FeedbackRun &r);
    // The lines of `markup` (parsed as `parsed`) wrapped for the panel as it is now; the last
    // wrapping is kept, so the verdict finds the one made while drawing ahead.
    const Lines &shownLines(const QString &markup, const Lines &parsed) const;

    QString m_markup;
    Lines m_lines;
    int m_first = 0;
    Drawing m_drawing;
    struct Wrapped {
        Drawing made;   // markup, size and fonts it was wrapped for
        Lines lines;
    };
    mutable Wrapped m_wrapped;
};
