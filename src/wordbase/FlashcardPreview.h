#pragma once
// TfrmFiszki, the page preview: one page at a time on a sheet-sized bitmap, scrolled by its
// bar or by dragging, paged with the first/previous/next/last buttons and the page box; the
// cards' side switched with "Wersja polska" / "Wersja obca".
#include "wordbase/FlashcardCards.h"
#include "wordbase/FlashcardPages.h"
#include "wordbase/FlashcardSettings.h"

#include <QDialog>
#include <QImage>
#include <functional>

class QComboBox;
class QLabel;
class QScrollBar;
class TAALabel;
class TKvBelka;
class TKvResButton;

class TPagePreview : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Pixels of the page one step of its scroll bar moves (about a line of a card's text).
    static constexpr int LineStep = 20;
    void setPage(const QImage *page) { m_page = page; update(); }
    int offset = 0;
signals:
    void dragged(int dy);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *) override { m_dragging = false; }

private:
    const QImage *m_page = nullptr;
    bool m_dragging = false;
    int m_lastY = 0;
};

class TfrmFiszki : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmFiszki(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    TKvBelka *Belka = nullptr;
    TPagePreview *PaintBox1 = nullptr;
    QScrollBar *ScrollBar1 = nullptr;
    TKvResButton *bPierwsza = nullptr, *bPoprzednia = nullptr, *bNastepna = nullptr, *bOstatnia = nullptr;
    QComboBox *cbStrona = nullptr;
    TAALabel *lStron = nullptr;   // "Wszystkich stron: %d"
    TKvResButton *bWersja = nullptr;
    TKvResButton *bDrukuj = nullptr, *bPomoc = nullptr, *bWroc = nullptr;

    int CurrentPage = 1;
    int PageCount = 0;
    bool ShowForeignSide = true;
    QImage Bitmap;
    std::function<void()> printRequested;

    void setPages(const flashcards::CardSet &cards, const flashcards::FlashcardSettings &settings);
    // The cards leave with the preview.
    void releasePages();
    void GoToPage(int page);
    void SwitchSide();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void drawPage();
    flashcards::CardSet m_cards;
    flashcards::FlashcardSettings m_settings;
    flashcards::ListLayout m_list;
};

extern TfrmFiszki *frmFiszki;
