#pragma once
// One of the eight click areas of the main menu: an icon, a caption and a line of
// description, with the hand cursor; it reports the mouse entering, leaving and clicking.
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

class QPainter;
class QTextLayout;

class MenuEntryArea : public QWidget
{
    Q_OBJECT
public:
    MenuEntryArea(int number, const QString &caption, const QString &description, QWidget *parent);
    int number() const { return m_number; }
    QString caption() const { return m_caption; }
    // Where the lines of the description are drawn, top to bottom.
    QList<QRectF> descriptionLines() const;
    static QFont descriptionFont();
    // Draws the entry's picture now, while nothing waits for it, instead of at its first paint.
    void prepare();

signals:
    void entered(MenuEntryArea *area);
    void left(MenuEntryArea *area);
    void clicked(int number);

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void layOutDescription(QTextLayout &layout) const;
    const QPixmap &picture();
    void draw(QPainter &p) const;

    int m_number;
    QString m_caption;
    QString m_description;
    QPixmap m_picture;
};
