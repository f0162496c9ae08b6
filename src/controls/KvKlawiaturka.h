#pragma once
// TKvKlawiaturka: the small skinned panel of national-letter keys shown beside the typing
// fields. A click on a key reports the key's number; the screen inserts that letter.
#include "controls/NationalLetters.h"

#include <QImage>
#include <QString>
#include <QWidget>

class TKvResButton;

class TKvKlawiaturka : public QWidget
{
    Q_OBJECT
public:
    using TZestaw = controls::TZestaw;

    explicit TKvKlawiaturka(QWidget *parent = nullptr);

    QString Symbole() const { return m_symbole; }
    // Trims the letters, sizes the keyboard to them and moves the close button.
    void SetSymbole(const QString &v);
    TZestaw ZestawZnakow() const { return m_zestaw; }
    // A preset set sets Symbole; zInny leaves Symbole as it is.
    void setZestawZnakow(TZestaw v);
    int ButtonsInRow() const { return m_buttonsInRow; }
    void setButtonsInRow(int v) { m_buttonsInRow = v; update(); }
    int ByttonSize() const { return m_byttonSize; }
    void setByttonSize(int v) { m_byttonSize = v; update(); }
    QImage ButtonGlyph() const { return m_buttonGlyph; }
    void setButtonGlyph(const QImage &v) { m_buttonGlyph = v; }
    quint32 Instancja() const { return m_skin; }
    // The skin handle (0 is ignored); gives the close button its pictures.
    Q_INVOKABLE void setInstancja(quint32 handle);
    QColor FontColor() const { return m_fontColor; }
    void setFontColor(const QColor &v) { m_fontColor = v; update(); }

    // The 1-based number of the key under the point; 0 on the frame or between keys.
    int SymbolAt(const QPoint &p) const;
    TKvResButton *CloseButton() const { return m_close; }

signals:
    void buttonClick(int symbolIndex);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    QString m_symbole;
    TZestaw m_zestaw = TZestaw::zInny;
    int m_buttonsInRow = 9;
    int m_byttonSize = 22;
    QImage m_buttonGlyph;
    quint32 m_skin = 0;
    QColor m_fontColor = Qt::black;
    TKvResButton *m_close;
};
