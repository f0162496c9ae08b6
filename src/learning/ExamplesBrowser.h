#pragma once
// TInformacjaForm "Przykłady": example sentences as a small marked-up page (ExamplesMarkup.h),
// each with a loudspeaker that plays it and an icon that shows its translation, and a search
// over every sentence of the base.
//
// Usage (exercise window):
//   QString page;  for (int i : sentences) page += examples::ExamplePageEntry(i, true);
//   InformacjaForm->Label1->setCaption(page);  InformacjaForm->exec();
// The main menu opens it the same way (an empty page and the search).
#include "ExamplesMarkup.h"
#include "ItemDialogsFrame.h"

#include <QImage>
#include <QWidget>

class TWOwnrScrllBar;

// The page area Pb1: draws the tokens from the first shown line and keeps the hot spots.
class TExamplesPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int LineHeight = 20;

    struct HotSpot
    {
        QRect rect;
        examples::PageToken token;
    };

    explicit TExamplesPage(QWidget *parent = nullptr);

    void setTokens(const QList<examples::PageToken> &tokens);
    const QList<examples::PageToken> &tokens() const { return m_tokens; }
    int firstLine() const { return m_firstLine; }
    void setFirstLine(int line);
    // Lines the whole page takes at the current width.
    int lineCount() const;
    int visibleLines() const { return height() / LineHeight; }
    // Hot spots of the icons drawn by the last layout (page coordinates of the widget).
    QList<HotSpot> hotSpots() const;
    int hovered() const { return m_hovered; }

    static QImage SoundIcon();        // img_1
    static QImage TranslationIcon();  // img_2

signals:
    void iconClicked(const examples::PageToken &token);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    struct Placed
    {
        int index;  // into m_tokens
        QPoint pos;  // top-left, y relative to the page's first line
        bool bold, italic;
    };
    // Places every token; y from 1 (the page's top), ignoring the scroll.
    QList<Placed> layout(int *lines = nullptr) const;
    QFont pageFont(bool bold, bool italic) const;

    QList<examples::PageToken> m_tokens;
    int m_firstLine = 0;
    int m_hovered = -1;
};

class TInformacjaForm : public TExDialog
{
    Q_OBJECT
public:
    explicit TInformacjaForm(QWidget *parent = nullptr);

    TAALabel *Label1 = nullptr;  // hidden: the page to show, filled by the caller
    TAALabel *Label2 = nullptr;  // a sentence's translation
    TExamplesPage *Pb1 = nullptr;
    TWOwnrScrllBar *SB = nullptr;
    TKvResButton *btn_up_ = nullptr;
    TKvResButton *btn_dn_ = nullptr;
    TKvResButton *k_szukaj = nullptr;  // "Szukaj"
    TAALabel *L_Szukaj = nullptr;      // "Szukaj: "
    QLineEdit *E_Szukaj = nullptr;
    TKvResButton *K_Pokaz = nullptr;   // "Zastosuj"

    // Shows a page (tokenized, from its first line).
    void showPage(const QString &page);
    // "Zastosuj": the search of E_Szukaj.
    void search();
    // Right arrow / G: the next recording of the page, in turn. Returns its item (0: none).
    int playNext();
    void scrollBy(int lines);

protected:
    void showEvent(QShowEvent *event) override;
    bool previewKey(QKeyEvent *event) override;

private:
    void iconClicked(const examples::PageToken &token);
    void updateScrollBar();

    int m_nextSound = 0;  // index among the page's loudspeakers
};

extern TInformacjaForm *InformacjaForm;
