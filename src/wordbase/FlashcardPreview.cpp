/*
 * Previews the flashcard pages one at a time on a bitmap the size of the logical page. setPages
 * stores the cards and settings, lays out the list when list pages are used, counts the pages and
 * fills the page box. GoToPage clamps the page, redraws the bitmap through the shared page drawing
 * functions, and resets the scroll bar and the buttons. TPagePreview only paints the image it is
 * pointed at, shifted up by offset, and reports mouse drags as pixel deltas. The scroll bar turns
 * those deltas into offset changes. Printing is handed to whoever set printRequested.
 */
#include "wordbase/FlashcardPreview.h"

#include "controls/AALabel.h"
#include "controls/ComboBox.h"
#include "controls/FontFaces.h"
#include "controls/KvBelka.h"
#include "controls/KvResButton.h"
#include "controls/WheelScrolling.h"
#include "core/Paths.h"
#include "learning/LessonRoadHooks.h"
#include "learning/RoadControls.h"
#include "platform/FilePath.h"
#include "wordbase/FlashcardPrinting.h"
#include "wordbase/WindowBackground.h"

#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

TfrmFiszki *frmFiszki = nullptr;

namespace {

// The preview's area: the scroll bar sits just right of it, and one page step of the bar is its
// height.
const QRect PageBox(20, 60, 964, 630);

} // namespace

void TPagePreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x8a, 0x9a, 0xab));
    if (!m_page || m_page->isNull())
        return;
    // The page is centred across the box, and a scroll value of v moves it v pixels up.
    const int x = (width() - m_page->width()) / 2;
    p.drawImage(QPoint(x, -offset), *m_page);
}

void TPagePreview::mousePressEvent(QMouseEvent *e)
{
    m_dragging = true;
    m_lastY = int(e->position().y());
}

void TPagePreview::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_dragging)
        return;
    const int y = int(e->position().y());
    // Dragging upward gives a positive delta. For example, a last y of 300 and a new y of 280 send
    // 20, which scrolls the page up with the hand.
    emit dragged(m_lastY - y);
    m_lastY = y;
}

TfrmFiszki::TfrmFiszki(QWidget *parent) : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    road::SetUpFullScreenWindow(this, QStringLiteral("frmFiszki"), QStringLiteral("Podgląd wydruku"), Image1, Belka);
    PaintBox1 = new TPagePreview(this);
    PaintBox1->setGeometry(PageBox);
    PaintBox1->setCursor(Qt::OpenHandCursor);
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setGeometry(PageBox.right() + 2, PageBox.top(), 18, PageBox.height());
    // offset changes only through the scroll bar, so both drags and the wheel stay inside the
    // bar's range.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int v) {
        PaintBox1->offset = v;
        PaintBox1->update();
    });
    connect(PaintBox1, &TPagePreview::dragged, this, [this](int dy) { ScrollBar1->setValue(ScrollBar1->value() + dy); });
    // The wheel and the arrows move the page by lines of its text, not by single pixels.
    ScrollBar1->setSingleStep(TPagePreview::LineStep);
    ScrollBar1->setPageStep(PageBox.height());
    controls::ScrollWithWheel(PaintBox1, ScrollBar1);

    const int y = 702;
    bPierwsza = road::MakeButton(this, QStringLiteral("<<"), QRect(20, y, 44, 32));
    bPoprzednia = road::MakeButton(this, QStringLiteral("<"), QRect(68, y, 44, 32));
    cbStrona = new controls::ComboBox(this);
    cbStrona->setObjectName(QStringLiteral("cbStrona"));
    cbStrona->setGeometry(118, y + 5, 60, 22);
    bNastepna = road::MakeButton(this, QStringLiteral(">"), QRect(184, y, 44, 32));
    bOstatnia = road::MakeButton(this, QStringLiteral(">>"), QRect(232, y, 44, 32));
    lStron = road::MakeLabel(this, QRect(290, y + 8, 180, 18), SkinFont(QStringLiteral("Tahoma"), 9, true));
    bWersja = road::MakeButton(this, QStringLiteral("Wersja polska"), QRect(480, y, 150, 32));
    bDrukuj = road::MakeButton(this, QStringLiteral("Drukuj"), QRect(650, y, 100, 32));
    bPomoc = road::MakeButton(this, QStringLiteral("Pomoc"), QRect(764, y, 100, 32));
    bWroc = road::MakeButton(this, QStringLiteral("Wróć"), QRect(878, y, 106, 32));

    connect(bPierwsza, &TKvResButton::clicked, this, [this] { GoToPage(1); });
    connect(bPoprzednia, &TKvResButton::clicked, this, [this] { GoToPage(CurrentPage - 1); });
    connect(bNastepna, &TKvResButton::clicked, this, [this] { GoToPage(CurrentPage + 1); });
    connect(bOstatnia, &TKvResButton::clicked, this, [this] { GoToPage(PageCount); });
    // The box's rows are 0-based and the pages are 1-based.
    connect(cbStrona, &QComboBox::activated, this, [this](int row) { GoToPage(row + 1); });
    connect(bWersja, &TKvResButton::clicked, this, &TfrmFiszki::SwitchSide);
    connect(bDrukuj, &TKvResButton::clicked, this, [this] {
        if (printRequested)
            printRequested();
    });
    connect(bPomoc, &TKvResButton::clicked, this, [] {
        ShowLearningHelp(QStringLiteral("fiszki.html"));
    });
    connect(bWroc, &TKvResButton::clicked, this, [this] { reject(); });
    if (RoadHooks.skin.Handle)
        ApplySkinModule(this, RoadHooks.skin);
}

void TfrmFiszki::setPages(const flashcards::CardSet &cards, const flashcards::FlashcardSettings &settings)
{
    m_cards = cards;
    m_settings = settings;
    CurrentPage = 1;
    ShowForeignSide = true;
    // One bitmap is made per setPages, and drawPage paints each page into it.
    const QSize size = flashcards::LogicalPageSize();
    Bitmap = QImage(size, QImage::Format_RGB32);
    // A layout is made only for PageKind 2. The other kinds keep an empty one, which drawPage
    // never reads.
    m_list = settings.PageKind == 2 ? flashcards::LayoutList(m_cards, m_settings, size) : flashcards::ListLayout();
    // With nothing to print there is still page 1, so the page box has an entry and GoToPage has a
    // valid range.
    PageCount = std::max(1, flashcards::PageCount(m_cards, m_settings, size));
    cbStrona->clear();
    for (int p = 1; p <= PageCount; ++p)
        cbStrona->addItem(QString::number(p));
    lStron->setCaption(QStringLiteral("Wszystkich stron: %1").arg(PageCount));
    // Only card pages have two sides to switch between.
    bWersja->setVisible(settings.PageKind == 1);
    GoToPage(1);
}

void TfrmFiszki::releasePages()
{
    m_cards = {};
    m_list = {};
    // The widget is pointed away first, so nothing paints the emptied bitmap.
    PaintBox1->setPage(nullptr);
    Bitmap = QImage();
}

void TfrmFiszki::showEvent(QShowEvent *event)
{
    if (RoadHooks.fillHeaderBar)
        RoadHooks.fillHeaderBar(Belka);
    LoadWindowBackground(Image1, QStringLiteral("gfx\\bg.png"));
    QDialog::showEvent(event);
}

void TfrmFiszki::drawPage()
{
    if (Bitmap.isNull())
        return;
    QPainter p(&Bitmap);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (m_settings.PageKind == 2)
        flashcards::DrawListPage(p, Bitmap.size(), m_cards, m_settings, m_list, CurrentPage);
    else
        flashcards::DrawCardsPage(p, Bitmap.size(), m_cards, m_settings, CurrentPage, ShowForeignSide, true);
    // Painting is finished before the widget is told to show the result.
    p.end();
    PaintBox1->setPage(&Bitmap);
}

void TfrmFiszki::GoToPage(int page)
{
    // For example, "<" on page 1 asks for page 0 and stays on 1.
    CurrentPage = std::clamp(page, 1, std::max(1, PageCount));
    drawPage();
    // The bar scrolls through the part of the page below the box: 1122 - 630 = 492 pixels for an
    // A4 page. A page no taller than the box gets range 0.
    ScrollBar1->setRange(0, std::max(0, Bitmap.height() - PaintBox1->height()));
    ScrollBar1->setValue(0);
    cbStrona->setCurrentIndex(CurrentPage - 1);
    bNastepna->setEnabled(CurrentPage < PageCount);
    bOstatnia->setEnabled(CurrentPage < PageCount);
    bPierwsza->setEnabled(CurrentPage > 1);
    bPoprzednia->setEnabled(CurrentPage > 1);
}

// The page and the scroll position stay; the caption names the side the button would switch to.
void TfrmFiszki::SwitchSide()
{
    ShowForeignSide = !ShowForeignSide;
    bWersja->setCaption(ShowForeignSide ? QStringLiteral("Wersja polska") : QStringLiteral("Wersja obca"));
    drawPage();
}

void TfrmFiszki::keyPressEvent(QKeyEvent *event)
{
    // Keys the helper does not handle go on to QDialog.
    if (!road::HandleEscAndHelp(event, [this] { reject(); }, QStringLiteral("fiszki.html")))
        QDialog::keyPressEvent(event);
}
