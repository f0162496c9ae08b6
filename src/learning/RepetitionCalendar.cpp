/*
 * Runs the "Statystyka powtórek" dialog: a TKvKalendarz on a dark panel, a month label with
 * previous and next buttons, two mode check boxes and a close button. Every count and month rule
 * comes from the repcal functions. The dialog holds the mode, the shown month, today, the first
 * learning date and the month's counts. showMonth is the single step that recomputes the counts
 * and updates the buttons, caption, calendar and summary, and the cell hook draws each day's
 * number from those counts. Each show reads today again and starts in scheduled mode on the
 * current month.
 */
#include "learning/RepetitionCalendar.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/GdiText.h"
#include "controls/KvCheckBox.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvKalendarz.h"
#include "controls/KvResButton.h"
#include "controls/ScreenPlacement.h"
#include "controls/SkinButton.h"
#include "core/Clock.h"
#include "learning/LessonRoadHooks.h"
#include "learning/RoadControls.h"
#include "platform/BgrQColor.h"

#include <QKeyEvent>
#include <QPainter>

// Cleared by the destructor, so it never points to a destroyed dialog.
TForm21 *Form21 = nullptr;

namespace {

constexpr int W = 552, H = 371;
// Where the calendar sits; the panel behind it is 6 px larger on each side, which gives (10, 68,
// 324, 296).
const QRect CalendarBox(16, 74, 312, 284);

// The calendar's summary is white: it stands on a dark panel under the grid.
class CalendarPanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(0x2F, 0x6F, 0x9F));
        g.setColorAt(1, QColor(0x1D, 0x4F, 0x78));
        p.setPen(QColor(0x17, 0x3E, 0x5E));
        p.setBrush(g);
        // The half-pixel inset keeps the antialiased 1 px border inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
};

} // namespace

TForm21::TForm21(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    road::SetUpRoadWindow(this, QStringLiteral("Form21"), QSize(W, H), QStringLiteral("Statystyka powtórek"));
    KvDialogWindow1 = road::MakeBlueDialogFrame(this, QStringLiteral("Statystyka powtórek"));
    KvResButton1 = controls::NewCloseButton(this, controls::WindowBand::Dialog);

    L_Ile_pow_all2 = road::MakeLabel(this, QRect(16, 48, 520, 20), SkinFont(QStringLiteral("Tahoma"), 9, true));

    auto *panel = new CalendarPanel(this);
    panel->setGeometry(CalendarBox.adjusted(-6, -6, 6, 6));
    Kalendarz = new TKvKalendarz(this);
    Kalendarz->setObjectName(QStringLiteral("Kalendarz"));
    Kalendarz->setGeometry(CalendarBox);
    Kalendarz->setFont(SkinFont(QStringLiteral("Tahoma"), 8));
    // Cells of other months and days counted 0 stay blank; the rest get a bold green number in the
    // bottom-right corner.
    Kalendarz->OnDrawDataCell = [this](TKvKalendarz *, QPainter &p, const QRect &r, const QDate &day) {
        if (day.year() != m_month.year() || day.month() != m_month.month())
            return;
        const int count = cellCount(day.day());
        if (count <= 0)
            return;
        QFont bold = p.font();
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(platform::toQColor(0x008000));
        QRect cell = r;
        WideDrawText(p, cell, QString::number(count), DT_SINGLELINE | DT_RIGHT | DT_BOTTOM);
    };

    // QRect::right() is left + width - 1 = 327, so column is 347. The month label then spans 129
    // px (552 - 16 - 347 - 60), from 377 to 506, just before the right button at 508.
    const int column = CalendarBox.right() + 20;
    btn_left_go = road::MakeButton(this, QStringLiteral("◄"), QRect(column, 80, 28, 22), TKvResButton::roz22);
    btn_left_go->setObjectName(QStringLiteral("btn_left_go"));
    lblData = road::MakeLabel(this, QRect(column + 30, 82, W - 16 - column - 60, 20),
                              SkinFont(QStringLiteral("Tahoma"), 10, true));
    lblData->setAlignment(TAALabel::taCenter);
    btn_right_go = road::MakeButton(this, QStringLiteral("►"), QRect(W - 16 - 28, 80, 28, 22), TKvResButton::roz22);
    btn_right_go->setObjectName(QStringLiteral("btn_right_go"));

    Typ1 = road::MakeCheckBox(this, QStringLiteral("Liczba wyznaczonych powtórek"), QRect(column, 130, W - 16 - column, 20), 1);
    Typ1->setObjectName(QStringLiteral("Typ1"));
    Typ2 = road::MakeCheckBox(this, QStringLiteral("Rozpoczęto naukę w dniu"), QRect(column, 158, W - 16 - column, 20), 1);
    Typ2->setObjectName(QStringLiteral("Typ2"));
    Typ1->setChecked(true);

    K_zamknij = road::MakeButton(this, QStringLiteral("Zamknij"), QRect(W - 16 - 120, 322, 120, 32));

    connect(Typ1, &TKVCheckBox::clicked, this, &TForm21::Typ1Click);
    connect(Typ2, &TKVCheckBox::clicked, this, &TForm21::Typ2Click);
    connect(btn_left_go, &TKvResButton::clicked, this, &TForm21::btn_left_goClick);
    connect(btn_right_go, &TKvResButton::clicked, this, &TForm21::btn_right_goClick);
    connect(K_zamknij, &TKvResButton::clicked, this, [this] { reject(); });
    connect(KvResButton1, &TKvResButton::clicked, this, [this] { reject(); });

    // The skin is applied only when a skin module handle is loaded.
    if (RoadHooks.skin.Handle)
        ApplySkinModule(this, RoadHooks.skin);
}

TForm21::~TForm21()
{
    if (Form21 == this)
        Form21 = nullptr;
}

int TForm21::cellCount(int day) const
{
    // perDay has 32 entries and slot 0 is unused, so days 1..31 are read and any other day gives
    // 0.
    return day >= 1 && day < int(m_counts.perDay.size()) ? m_counts.perDay[std::size_t(day)] : 0;
}

void TForm21::showEvent(QShowEvent *event)
{
    // Everything is rebuilt on each show, so a dialog reopened on a later day uses the new today.
    controls::CentreOnScreen(this);
    m_today = core::today();
    // The first learning date and today must be set before Typ1Click, because showMonth uses them
    // to enable the step buttons.
    m_firstLearning = repcal::FirstLearningDate(m_today);
    m_month = repcal::MonthOf(m_today);
    Typ1->setChecked(true);
    Typ2->setChecked(false);
    L_Ile_pow_all2->setCaption(repcal::InfoText(m_today, m_firstLearning));
    Typ1Click();
    QDialog::showEvent(event);
}

void TForm21::Typ1Click()
{
    switchMode(repcal::Mode::Scheduled);
}

void TForm21::Typ2Click()
{
    switchMode(repcal::Mode::Started);
}

void TForm21::switchMode(repcal::Mode mode)
{
    m_mode = mode;
    // The shown month can move here. Example: in started mode on March with today in May,
    // switching to scheduled mode shows May.
    showMonth(repcal::MonthAfterSwitch(mode, m_month, m_today));
}

void TForm21::btn_left_goClick()
{
    // The same rule that disables the button, checked again so a direct call cannot step past the
    // limit.
    if (!repcal::CanStepBack(m_mode, m_month, m_today, m_firstLearning))
        return;
    showMonth(repcal::StepMonth(m_month, -1));
}

void TForm21::btn_right_goClick()
{
    if (!repcal::CanStepForward(m_mode, m_month, m_today))
        return;
    showMonth(repcal::StepMonth(m_month, 1));
}

void TForm21::showMonth(const QDate &month)
{
    m_month = month;
    // m_counts is filled before Kalendarz->SetData, so the cells drawn for the new month read its
    // counts.
    m_counts = repcal::CountMonth(m_month, m_today, m_mode);
    btn_left_go->setEnabled(repcal::CanStepBack(m_mode, m_month, m_today, m_firstLearning));
    btn_right_go->setEnabled(repcal::CanStepForward(m_mode, m_month, m_today));
    lblData->setCaption(repcal::MonthCaption(m_month));
    Kalendarz->SetData(m_month);
    Kalendarz->setPodsumowanie(repcal::SummaryText(m_counts.total));
}

void TForm21::keyPressEvent(QKeyEvent *event)
{
    // Keys that road::HandleEscAndHelp does not handle go on to QDialog.
    if (!road::HandleEscAndHelp(event, [this] { reject(); }, QStringLiteral("jak.html")))
        QDialog::keyPressEvent(event);
}

void ShowRepetitionCalendar()
{
    // Does nothing while Form21 is null; otherwise runs the dialog modally.
    if (!Form21)
        return;
    Form21->exec();
}
