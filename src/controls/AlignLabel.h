#pragma once
// TAlignLabel: text laid out word by word, centred, on the cards of the memory game, telling
// whether it fitted (MiesciSie). The layout is made when the text is set or the size changes,
// so MiesciSie is right as soon as SetText returns; the paint only draws it.
#include <QStringList>
#include <QWidget>

class TAlignLabel : public QWidget
{
    Q_OBJECT
public:
    explicit TAlignLabel(QWidget *parent = nullptr);

    QString Text() const { return m_text; }
    bool MiesciSie() const { return m_miesciSie; }
    void SetText(const QString &Text);
    QColor FontColor() const { return m_fontColor; }
    void setFontColor(const QColor &v);

    static QString FirstWord(const QString &Text);
    // Position (1-based) of Sub in S at or after Start, -1 when absent or the input is empty
    // or Start is out of range.
    static int PosFrom(const QString &Sub, const QString &S, int Start);

    // The laid-out lines and the font size used (tests).
    QStringList Lines() const { return m_lines; }
    int LayoutFontSize() const { return m_fontSize; }
    int MaxLines() const { return (height() - 28) / 16; }

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void layout();
    QFont layoutFont(int size) const;

    QString m_text;
    bool m_miesciSie = true;
    bool m_laidOut = false;
    QStringList m_lines;
    int m_fontSize = 10;
    QColor m_fontColor = Qt::black;
};
