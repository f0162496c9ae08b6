#pragma once
// TKvKostkaPrezentacja: a tile of the picture presentations, in six kinds with their own size,
// pictures and caption placement.
#include <QColor>
#include <QString>
#include <QWidget>

class TKvKostkaPrezentacja : public QWidget
{
    Q_OBJECT
public:
    enum TKostkaTyp { ktZnakZapytania, ktZnakZapytaniaWpis, ktKostkaIn, ktKostkaOut, ktSlowko,
                      ktKostkaInDuzyKurs };
    Q_ENUM(TKostkaTyp)

    explicit TKvKostkaPrezentacja(QWidget *parent = nullptr);

    TKostkaTyp TypKostki() const { return m_typ; }
    // Sets the size and font colour of the kind too.
    void setTypKostki(TKostkaTyp v);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &v) { m_caption = v; update(); }
    QColor FontColor() const { return m_fontColor; }
    // The reading of a word list colours the word being read.
    void setFontColor(const QColor &v) { m_fontColor = v; update(); }

    quint32 SkinHandle() const { return m_skin; }
    Q_INVOKABLE void setSkinHandle(quint32 handle) { m_skin = handle; }

    static QSize KindSize(TKostkaTyp kind);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    TKostkaTyp m_typ = ktZnakZapytania;
    QString m_caption;
    QColor m_fontColor = Qt::black;
    quint32 m_skin = 0;
};
