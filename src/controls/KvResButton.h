#pragma once
// TKvResButton: the push button of every screen. Its face comes from the skin pack, cut in
// nine or three pieces and chosen by size family (Rozmiar), state and picture set
// (GrafikaIndex); over it an optional glyph and an anti-aliased caption.
//
// Picture names: "G01%s%s_%d".."G09%s%s_%d" (state _N/_H/_P/_D, slicing _9/_3, set),
// "BB01%s".."BB03%s", "TAB%s_01".."TAB%s_03", "TAB_ROZUM%s", "TAB_ROZUM%s_%d" (with Tag),
// "PACZKA_NAVI_PREV%s", "PACZKA_NAVI_NEXT%s", "PACZKA_NAVI_ZAWARTOSC%s", "BLUE_ARROW".
// One picture serves every size of a family: the pieces are scaled to the corner size and
// height the family needs (c x c corners, c x m sides, c x H ends of three-piece faces).
#include "controls/MeasuredWidth.h"

#include <QImage>
#include <QWidget>

class TKvResButton : public QWidget
{
    Q_OBJECT
public:
    enum TKvResButtonAlignment { taLeftJustify, taLeftFixed, taRightJustify, taCenter };
    Q_ENUM(TKvResButtonAlignment)
    enum TRozmiar {
        roz22, roz32, roz50, roz64, roz70, roz80, roz100, rozBelka, rozTabka, rozTabka_Rozum,
        rozPaczkaNaviPrev, rozPaczkaNaviNext, rozPaczkaNaviZawartosc, rozUndefined, rozTabka_DuzyKurs,
        rozWyborJezyka
    };
    Q_ENUM(TRozmiar)
    enum TElementy { el9, el3 };
    Q_ENUM(TElementy)

    explicit TKvResButton(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &v);
    TKvResButtonAlignment Alignment() const { return m_alignment; }
    void setAlignment(TKvResButtonAlignment v);
    TRozmiar Rozmiar() const { return m_rozmiar; }
    void setRozmiar(TRozmiar v);
    TElementy Skladowe() const { return m_skladowe; }
    void setSkladowe(TElementy v);
    int GrafikaIndex() const { return m_grafikaIndex; }
    void setGrafikaIndex(int v);
    bool ShowCaption() const { return m_showCaption; }
    void setShowCaption(bool v);
    bool Flat() const { return m_flat; }
    void setFlat(bool v);
    bool Down() const { return m_down; }
    void setDown(bool v);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool v);
    QImage Glyph() const { return m_glyph; }
    void setGlyph(const QImage &v);
    QImage GlyphHot() const { return m_glyphHot; }
    void setGlyphHot(const QImage &v);
    QImage GlyphDisabled() const { return m_glyphDisabled; }
    void setGlyphDisabled(const QImage &v);
    QImage GlyphDown() const { return m_glyphDown; }
    void setGlyphDown(const QImage &v);
    int Spacing() const { return m_spacing; }
    void setSpacing(int v);
    int Korekta() const { return m_korekta; }
    void setKorekta(int v);
    int KorektaCaption() const { return m_korektaCaption; }
    void setKorektaCaption(int v);
    int KorektaCaptionY() const { return m_korektaCaptionY; }
    void setKorektaCaptionY(int v);
    int FixedTekstX() const { return m_fixedTekstX; }
    void setFixedTekstX(int v);
    int FixedGlyphX() const { return m_fixedGlyphX; }
    void setFixedGlyphX(int v);
    // The Tag of the button (the number in "TAB_ROZUM%s_%d").
    int Tag() const { return m_tag; }
    void setTag(int v);
    QColor FontColor() const { return m_fontColor; }
    void setFontColor(const QColor &v);

    quint32 SkinHandle() const { return m_skin; }
    Q_INVOKABLE void setSkinHandle(quint32 handle) { m_skin = handle; }

    // 0 normal, 1 hover, 2 pressed.
    int State() const { return m_state; }
    bool MouseInside() const { return m_inside; }
    // Names of the pictures the next paint draws, in drawing order (tests, gallery).
    QStringList PieceNames() const;
    // The top-left corner of the caption's line as the next paint draws it.
    QPoint CaptionPosition() const;

signals:
    void clicked();
    void mouseDown(Qt::MouseButton button, QPoint pos);
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void changeEvent(QEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    struct Piece
    {
        QString name;
        QRect rect;      // where; an empty size means natural size at rect's corner
    };
    QString stateSuffix() const;
    const QImage &currentGlyph() const;
    QList<Piece> pieces() const;
    // The caption's x before the corrections, and the glyph's width with its gap.
    int captionX(int tw, int gw) const;
    void doEnter();
    void doLeave();

    QString m_caption = QStringLiteral("KvResButton");
    TKvResButtonAlignment m_alignment = taCenter;
    TRozmiar m_rozmiar = roz22;
    TElementy m_skladowe = el3;
    int m_grafikaIndex = 1;
    bool m_showCaption = true;
    bool m_flat = false;
    bool m_down = false;
    bool m_autoSize = false;
    QImage m_glyph, m_glyphHot, m_glyphDisabled, m_glyphDown;
    int m_spacing = 4;
    int m_korekta = 0;
    int m_korektaCaption = 0;
    int m_korektaCaptionY = 0;
    int m_fixedTekstX = 0;
    int m_fixedGlyphX = 0;
    int m_tag = 0;
    QColor m_fontColor = Qt::black;
    quint32 m_skin = 0;
    int m_state = 0;
    bool m_inside = false;
    bool m_pressed = false;
    mutable controls::MeasuredWidth m_captionWidth;
};
