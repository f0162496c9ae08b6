/*
 * The full-screen "Działy i pakiety" chooser. Sections are listed on the left; the right side
 * shows the selected section's packages, a statistics panel, or a learning panel, depending on the
 * global ChooserMode. Mode 1 lists packages that start an exercise, can delete some of them, and
 * shows the start button. Modes 3 and 4 swap the packages list for statistics. Mode 5 counts a
 * section's material and draws a lesson from a filtered pool. Any other mode shows the section
 * figures. TChooserRows draws only the visible rows through callbacks that read m_sections and
 * m_packages. Activating the window again (for example after an exercise) calls FormActivate,
 * which reloads both lists from the results data.
 */
#include "learning/SectionsChooser.h"

#include "controls/AALabel.h"
#include "controls/FontFaces.h"
#include "controls/KvBelka.h"
#include "controls/KvCheckBox.h"
#include "controls/KvGroupFrame.h"
#include "controls/KvResButton.h"
#include "controls/TakingInput.h"
#include "core/DatabaseParams.h"
#include "core/LessonLists.h"
#include "core/OwnExercises.h"
#include "core/Paths.h"
#include "core/Results.h"
#include "core/UserMessages.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "learning/ExerciseChoice.h"
#include "learning/ExerciseIcons.h"
#include "learning/ExerciseStart.h"
#include "learning/LessonPlanWindow.h"
#include "learning/LearningSettingsPanel.h"
#include "learning/LessonRoad.h"
#include "learning/engine/CoreLessonStore.h"
#include "learning/engine/MaterialChoiceLogic.h"
#include "learning/RoadControls.h"
#include "platform/FilePath.h"

#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

// Read by showEvent, the click handlers and the painters to choose layout and behaviour; set by
// OpenAdditionalExercises and by the "Opanowane" button.
int ChooserMode = 1;
TWyborZdanForm *WyborZdanForm = nullptr;

namespace {

constexpr int SectionsX = 40, ListsY = 130, SectionsW = 440;
constexpr int PackagesX = 520, PackagesW = 460;
constexpr int ListRows = 28;
// Both row lists and the statistics panel are exactly 28 rows high, so no row is drawn cut in
// half.
constexpr int ListH = ListRows * TChooserRows::RowHeight;

const QColor Ink(0x1c, 0x2b, 0x39);

TAALabel *makeLabel(QWidget *parent, const QRect &r, int points, bool bold, const QString &caption = QString())
{
    return road::MakeLabel(parent, r, SkinFont(QStringLiteral("Verdana"), points, bold), caption);
}

} // namespace

// The statistics panel: paints through the chooser.
class TStatisticsPanel : public QWidget
{
public:
    // Has no data of its own: every repaint asks the chooser to draw the current Stats, so
    // updating Stats and calling update() is enough.
    explicit TStatisticsPanel(TWyborZdanForm *owner) : QWidget(owner), m_owner(owner)
    {
        setObjectName(QStringLiteral("pb_stat"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        m_owner->paintStatistics(p);
    }

private:
    TWyborZdanForm *m_owner;
};

TChooserRows::TChooserRows(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

// Maps a y inside the widget to a model row, counting from the first visible row. For example,
// with first at 3, a y in the third band gives 3 + 2 = 5. It returns -1 above the top, without a
// rowCount callback, or below the last row.
int TChooserRows::rowAt(int y) const
{
    const int row = first + y / RowHeight;
    return y >= 0 && rowCount && row < rowCount() ? row : -1;
}

void TChooserRows::scrollBy(int rows)
{
    // first stays between 0 and count - visibleRows(); for example, 40 rows with 28 visible allow
    // first from 0 to 12. A list shorter than the view always stays at 0.
    const int count = rowCount ? rowCount() : 0;
    first = std::clamp(first + rows, 0, std::max(0, count - visibleRows()));
    update();
}

// Moves first only as far as needed to bring the row into view; scrollBy(0) then clamps first to
// the list's range and repaints.
void TChooserRows::ensureVisible(int row)
{
    if (row < first)
        first = row;
    else if (row >= first + visibleRows())
        first = row - visibleRows() + 1;
    scrollBy(0);
}

void TChooserRows::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The white is partly transparent, so the window's background picture shows faintly through
    // the list.
    p.fillRect(rect(), QColor(255, 255, 255, 190));
    p.setPen(QColor(0x9d, 0xb1, 0xc5));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const int count = rowCount ? rowCount() : 0;
    // Only the rows on screen are drawn.
    for (int k = 0; k < visibleRows() && first + k < count; ++k) {
        const QRect r(1, k * RowHeight, width() - 2, RowHeight);
        // The selection colour is painted before paintRow, so the callback draws its text and
        // icons on top of it.
        if (first + k == selected)
            p.fillRect(r, QColor(0xcf, 0xe2, 0xf5));
        if (paintRow)
            paintRow(p, first + k, r, first + k == selected);
    }
}

void TChooserRows::mousePressEvent(QMouseEvent *event)
{
    // Only a left click on a real row emits; clicks below the last row are ignored.
    const int row = rowAt(int(event->position().y()));
    if (event->button() == Qt::LeftButton && row >= 0)
        emit rowClicked(row);
}

void TChooserRows::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int row = rowAt(int(event->position().y()));
    if (event->button() == Qt::LeftButton && row >= 0)
        emit rowDoubleClicked(row);
}

TWyborZdanForm::TWyborZdanForm(QWidget *parent) : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // Name, size, title, picture and band come from the shared setup, which also makes the window
    // modal.
    road::SetUpFullScreenWindow(this, QStringLiteral("WyborZdanForm"), QStringLiteral("Działy i pakiety"), Image1,
                                Belka);
    // The shared setup's modality is undone, so this chooser stays open beside the windows it
    // starts.
    setModal(false);
    L_tytul = makeLabel(this, QRect(SectionsX, 66, 700, 30), 16, true, QStringLiteral("Działy i pakiety"));
    makeLabel(this, QRect(SectionsX, ListsY - 24, 300, 20), 10, true, QStringLiteral("Działy"));

    pb_dzialy2 = new TChooserRows(this);
    pb_dzialy2->setObjectName(QStringLiteral("pb_dzialy2"));
    pb_dzialy2->setGeometry(SectionsX, ListsY, SectionsW, ListH);
    pb_dzialy2->rowCount = [this] { return int(m_sections.size()); };
    pb_dzialy2->paintRow = [this](QPainter &p, int row, const QRect &r, bool sel) { paintSection(p, row, r, sel); };
    L_btn_up = road::MakeButton(this, QStringLiteral("▲"), QRect(SectionsX, ListsY + ListH + 6, 60, 22),
                                TKvResButton::roz22);
    L_btn_dn = road::MakeButton(this, QStringLiteral("▼"), QRect(SectionsX + 66, ListsY + ListH + 6, 60, 22),
                                TKvResButton::roz22);

    m_packagesHeading = makeLabel(this, QRect(PackagesX, ListsY - 24, 300, 20), 10, true, QStringLiteral("Pakiety"));
    pb_paczki = new TChooserRows(this);
    pb_paczki->setObjectName(QStringLiteral("pb_paczki"));
    pb_paczki->setGeometry(PackagesX, ListsY, PackagesW, ListH);
    pb_paczki->rowCount = [this] { return int(m_packages.size()); };
    pb_paczki->paintRow = [this](QPainter &p, int row, const QRect &r, bool sel) { paintPackage(p, row, r, sel); };
    btn_up = road::MakeButton(this, QStringLiteral("▲"), QRect(PackagesX, ListsY + ListH + 6, 60, 22),
                              TKvResButton::roz22);
    btn_dn = road::MakeButton(this, QStringLiteral("▼"), QRect(PackagesX + 66, ListsY + ListH + 6, 60, 22),
                              TKvResButton::roz22);

    // The focus frame is drawn around whichever list the arrow keys move, and it lets clicks pass
    // through to the rows under it.
    shp_focus = new QFrame(this);
    shp_focus->setObjectName(QStringLiteral("shp_focus"));
    shp_focus->setFrameShape(QFrame::Box);
    shp_focus->setStyleSheet(QStringLiteral("QFrame { border: 2px solid #2f6fb0; background: transparent; }"));
    shp_focus->setAttribute(Qt::WA_TransparentForMouseEvents);

    lbl_info = makeLabel(this, QRect(PackagesX, ListsY + ListH + 34, PackagesW, 20), 9, false);
    // Hidden until a deletable own exercise is selected in mode 1.
    k_usun = road::MakeButton(this, QStringLiteral("Usuń ćwiczenie"), QRect(PackagesX + PackagesW - 150, ListsY + ListH + 2, 150, 32));
    btnWyniki_powtorek = road::MakeButton(this, QStringLiteral("Rozpoczęte"), QRect(560, 62, 140, 32));
    k_wynik_powt_2 = road::MakeButton(this, QStringLiteral("Opanowane"), QRect(710, 62, 140, 32));

    // The statistics panel has the same geometry as the packages list; showStatisticsPanel shows
    // one or the other.
    pb_stat = new TStatisticsPanel(this);
    pb_stat->setGeometry(PackagesX, ListsY, PackagesW, ListH);

    // The learning labels and buttons sit over the packages area and are used only in mode 5,
    // through showLearningPanel.
    L_Nauka = makeLabel(this, QRect(PackagesX + 10, ListsY + 10, PackagesW - 20, 60), 10, false);
    L_Nauka->setWordWrap(true);
    L_Tryb_nauki = makeLabel(this, QRect(PackagesX + 10, ListsY + 76, PackagesW - 20, 20), 10, true);
    L_ile = makeLabel(this, QRect(PackagesX + 10, ListsY + 100, PackagesW - 20, 20), 10, false);
    K_Nauka = road::MakeButton(this, QStringLiteral("Nauka"), QRect(PackagesX + 10, ListsY + 130, 140, 32));
    K_ustaw = road::MakeButton(this, QStringLiteral("Ustawienia"), QRect(PackagesX + 160, ListsY + 130, 140, 32));

    road::LearningSettingsBoxes boxes = road::MakeLearningSettingsBoxes(this, QRect(PackagesX, ListsY + 180, PackagesW, 300));
    Panel1 = boxes.frame;
    CB_tryb_nauki = boxes.mode;
    CB_Czy_Zdania = boxes.sentences;
    CB_Poziom = boxes.level;
    CB_Rodzaj = boxes.partOfSpeech;
    CB_Jakie_Cw = boxes.kind;
    // The "Uczone" filter choices are set here; their index is stored in OptFilterLearned.
    CB_Uczone = road::AddSettingsRow(boxes, QStringLiteral("Uczone:"), {"dowolne", "nowe", "uczone"});
    CB_Ile_teraz = road::AddSettingsRow(boxes, QStringLiteral("Teraz uczę się:"), {}, 100);
    // Nine choices, 10 to 50 in steps of 5; requestedCount turns the chosen index back into the
    // number.
    for (int n = 10; n <= 50; n += 5)
        CB_Ile_teraz->addItem(QString::number(n));
    // These coordinates are relative to Panel1, below the last settings row it returned.
    k_Zatwierdz = road::MakeButton(Panel1, QStringLiteral("Zatwierdź"), QRect(170, boxes.nextRowY + 4, 130, 32));
    K_zamknij_ustaw = road::MakeButton(Panel1, QStringLiteral("Zamknij"), QRect(310, boxes.nextRowY + 4, 130, 32));

    B_OK = road::MakeButton(this, QStringLiteral("Rozpocznij"), QRect(700, 716, 140, 32));
    B_Zamknij = road::MakeButton(this, QStringLiteral("Zamknij"), QRect(850, 716, 140, 32));

    connect(pb_dzialy2, &TChooserRows::rowClicked, this, &TWyborZdanForm::selectSection);
    connect(pb_paczki, &TChooserRows::rowClicked, this, &TWyborZdanForm::selectPackage);
    // A double click selects the row first, so pb_paczkiDblClick starts the package under the
    // mouse rather than an earlier selection.
    connect(pb_paczki, &TChooserRows::rowDoubleClicked, this, [this](int row) {
        selectPackage(row);
        pb_paczkiDblClick();
    });
    connect(L_btn_up, &TKvResButton::clicked, this, [this] { pb_dzialy2->scrollBy(-1); });
    connect(L_btn_dn, &TKvResButton::clicked, this, [this] { pb_dzialy2->scrollBy(1); });
    connect(btn_up, &TKvResButton::clicked, this, [this] { pb_paczki->scrollBy(-1); });
    connect(btn_dn, &TKvResButton::clicked, this, [this] { pb_paczki->scrollBy(1); });
    connect(k_usun, &TKvResButton::clicked, this, &TWyborZdanForm::k_usunClick);
    connect(btnWyniki_powtorek, &TKvResButton::clicked, this, &TWyborZdanForm::btnWyniki_powtorekClick);
    connect(k_wynik_powt_2, &TKvResButton::clicked, this, &TWyborZdanForm::k_wynik_powt_2Click);
    connect(K_Nauka, &TKvResButton::clicked, this, &TWyborZdanForm::K_NaukaClick);
    connect(K_ustaw, &TKvResButton::clicked, this, &TWyborZdanForm::K_ustawClick);
    connect(k_Zatwierdz, &TKvResButton::clicked, this, &TWyborZdanForm::k_ZatwierdzClick);
    connect(K_zamknij_ustaw, &TKvResButton::clicked, this, &TWyborZdanForm::K_zamknij_ustawClick);
    connect(CB_tryb_nauki, &QComboBox::activated, this, [this] { CB_tryb_naukiClick(); });
    connect(CB_Ile_teraz, &QComboBox::activated, this, [this] { CB_Ile_terazClick(); });
    // The start button runs the same code as a double click on the selected package.
    connect(B_OK, &TKvResButton::clicked, this, &TWyborZdanForm::pb_paczkiDblClick);
    connect(B_Zamknij, &TKvResButton::clicked, this, [this] { close(); });

    // Both the settings panel and the learning panel start hidden; only a mode 5 section choice
    // shows the learning panel.
    Panel1->hide();
    showLearningPanel(false);
    if (RoadHooks.skin.Handle)
        ApplySkinModule(this, RoadHooks.skin);
}

TWyborZdanForm::~TWyborZdanForm()
{
    if (WyborZdanForm == this)
        WyborZdanForm = nullptr;
}

void TWyborZdanForm::setBackground(const QString &relative)
{
    // The path is resolved from the program folder. A missing picture leaves an empty pixmap and
    // the light window colour shows instead.
    const QString path = platform::resolveCase(platform::joinPath(paths::ExeDir, relative));
    Image1->setPixmap(QFileInfo::exists(path) ? QPixmap(path) : QPixmap());
}

void TWyborZdanForm::showLearningPanel(bool visible)
{
    // Hiding the learning panel also hides the settings panel, so no settings can stay open
    // without the labels they belong to.
    for (QWidget *w : {static_cast<QWidget *>(L_Nauka), static_cast<QWidget *>(L_Tryb_nauki),
                       static_cast<QWidget *>(L_ile), static_cast<QWidget *>(K_Nauka),
                       static_cast<QWidget *>(K_ustaw)})
        w->setVisible(visible);
    if (!visible)
        Panel1->hide();
}

void TWyborZdanForm::showEvent(QShowEvent *event)
{
    // The title falls back to the chooser's caption when no base name is set.
    setWindowTitle(dbparams::BaseName.isEmpty() ? QStringLiteral("Działy i pakiety") : dbparams::BaseName);
    if (RoadHooks.fillHeaderBar)
        RoadHooks.fillHeaderBar(Belka);
    {
        // Signals are blocked while the boxes are filled, so the refill does not run their click
        // handlers or write the settings back.
        const QSignalBlocker block(CB_tryb_nauki);
        CB_tryb_nauki->clear();
        CB_tryb_nauki->addItems({QStringLiteral("standard (słówka + zdania)"), QStringLiteral("dowolny wybór (filtr)")});
        if (dbparams::BaseHasLearningMode2)
            CB_tryb_nauki->addItem(QStringLiteral("słówka i cw na przykładowych zdaniach"));
        // The third mode exists only for bases with learning mode 2; a stored mode that is not
        // among the items falls back to 0.
        CB_tryb_nauki->setCurrentIndex(
            settings::OptLearningMode >= 0 && settings::OptLearningMode < CB_tryb_nauki->count() ? settings::OptLearningMode : 0);
        const QSignalBlocker block2(CB_Ile_teraz);
        CB_Ile_teraz->setCurrentIndex(std::clamp(settings::OptUnitsNow, 0, CB_Ile_teraz->count() - 1));
    }
    results::LoadProfile(false);
    // Each showing starts with no section, no package and nothing to delete, whatever was picked
    // the last time the window was open.
    m_packages.clear();
    m_section = 0;
    m_deleteName.clear();
    m_deleteTitle.clear();
    pb_dzialy2->selected = pb_paczki->selected = -1;
    pb_dzialy2->first = pb_paczki->first = 0;
    lbl_info->setCaption(QString());
    k_usun->hide();
    Panel1->hide();
    showLearningPanel(false);
    showStatisticsPanel(false);
    // In mode 1 the packages list is 300 pixels wide; in the other modes it takes the full 460.
    pb_paczki->resize(ChooserMode == 1 ? 300 : PackagesW, ListH);
    btnWyniki_powtorek->setVisible(resultsMode());
    k_wynik_powt_2->setVisible(resultsMode());
    B_OK->setVisible(ChooserMode == 1);
    // Mode 1 lists plain sections. Modes 3 and 4 open on statistics. Every other mode lists the
    // sections with their figures.
    switch (ChooserMode) {
    case 1:
        setBackground(QStringLiteral("gfx_s\\wybor_cw_a.bmp"));
        m_sections = sections::SectionList();
        break;
    case 3:
    case 4:
        showStatisticsPanel(true);
        btnWyniki_powtorekClick();
        break;
    default:
        btnWyniki_powtorekClick();
        break;
    }
    setFocusList(1);
    pb_dzialy2->update();
    QDialog::showEvent(event);
}

void TWyborZdanForm::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Called on every activation of the visible window, including the return from an exercise or
    // lesson started from here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        FormActivate();
}

void TWyborZdanForm::FormActivate()
{
    // The guard keeps a refresh from running again while one is in progress.
    if (m_refreshing)
        return;
    m_refreshing = true;
    // In mode 1 the section list does not hold results, so it is not rebuilt; the other modes
    // reload it with the last-used mastered setting.
    if (ChooserMode != 1)
        fillSections(m_mastered);
    const int keep = pb_paczki->selected;
    // The package list is rebuilt for the same section so new results show, and the old selected
    // row is kept when it still exists. Mode 5 shows the learning panel instead of packages and is
    // skipped.
    if (m_section != 0 && ChooserMode != 5) {
        m_packages = sections::PackagesOf(m_section);
        pb_paczki->selected = keep < m_packages.size() ? keep : -1;
    }
    pb_dzialy2->update();
    pb_paczki->update();
    pb_stat->update();
    m_refreshing = false;
}

void TWyborZdanForm::fillSections(bool mastered)
{
    // The mastered choice is remembered so FormActivate rebuilds the same kind of list.
    m_mastered = mastered;
    m_sections = sections::SectionStats(mastered, settings::OptMasteredIntervalDays);
    // A selection past the end of the new list is dropped rather than left pointing at nothing.
    if (pb_dzialy2->selected >= m_sections.size())
        pb_dzialy2->selected = -1;
    pb_dzialy2->update();
}

void TWyborZdanForm::FillSectionStats()
{
    fillSections(false);
}

void TWyborZdanForm::CountKnown(bool mastered)
{
    Stats = sections::CountKnown(mastered, settings::OptMasteredIntervalDays);
    pb_stat->update();
}

void TWyborZdanForm::btnWyniki_powtorekClick()
{
    // Only mode 3 uses the second background; the started-results view uses the same picture as
    // the plain list.
    setBackground(ChooserMode != 3 ? QStringLiteral("gfx_s\\wybor_cw_a.bmp") : QStringLiteral("gfx_s\\wybor_cw_2.bmp"));
    FillSectionStats();
    // The section figures are always refreshed; the known-words statistics are counted only in
    // mode 3.
    if (ChooserMode == 3) {
        CountKnown(false);
        showStatisticsPanel(true);
    }
}

void TWyborZdanForm::k_wynik_powt_2Click()
{
    // Switches the whole chooser to mode 3, so later key, click and paint handling follow that
    // mode until it is opened again.
    ChooserMode = 3;
    setBackground(QStringLiteral("gfx_s\\wybor_cw_2.bmp"));
    fillSections(true);
    CountKnown(true);
    showStatisticsPanel(true);
}

void TWyborZdanForm::showStatisticsPanel(bool visible)
{
    pb_stat->setVisible(visible);
    for (QWidget *w : {static_cast<QWidget *>(pb_paczki), static_cast<QWidget *>(btn_up),
                       static_cast<QWidget *>(btn_dn), static_cast<QWidget *>(lbl_info)})
        w->setVisible(!visible);
    // The heading over the right side names whichever of the two widgets is showing.
    m_packagesHeading->setCaption(visible ? QStringLiteral("Statystyka") : QStringLiteral("Pakiety"));
    // While the packages list is hidden the focus frame moves back to the sections list.
    if (visible && m_focus == 2)
        setFocusList(1);
}

void TWyborZdanForm::paintSection(QPainter &p, int row, const QRect &r, bool)
{
    const sections::SectionRow &s = m_sections[row];
    p.setFont(SkinFont(QStringLiteral("Verdana"), 10));
    p.setPen(Ink);
    const bool figures = ChooserMode != 1;
    // In mode 1 the name takes the whole row. In the other modes it is cut at 250 pixels, leaving
    // room for the 120-pixel bar at 260 and the percent text at 386.
    const QRect nameRect(r.left() + 4, r.top(), figures ? 250 : r.width() - 8, r.height());
    p.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(s.name, Qt::ElideRight, nameRect.width()));
    if (figures) {
        exchoice::DrawPercentBar(p, QRect(r.left() + 260, r.top() + 4, 120, 10), s.percent);
        p.drawText(QRect(r.left() + 386, r.top(), 50, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(s.percent) + QLatin1Char('%'));
    }
}

void TWyborZdanForm::paintPackage(QPainter &p, int row, const QRect &r, bool)
{
    // The row holds an index into results::cw_info, and the icons, name and title are read from
    // that record.
    const sections::PackageRow &pkg = m_packages[row];
    const results::TCwInfo &rec = results::cw_info[pkg.record];
    const int y = r.top();
    int x = r.left() + 2;
    exchoice::DrawTypeIcon(p, x, y + 1, rec.Kind, 16);
    x += 16 + 3;
    // The level icon uses the fifth character of the record's name as a digit. For example, a name
    // of at least five characters with "3" at index 4 gives 3; a shorter name, or a character that
    // is not a digit, gives 0.
    const int digit = rec.Name.size() >= 5 ? rec.Name.mid(4, 1).toInt() : 0;
    exchoice::DrawLevelIcon(p, x, y + 1, digit);
    x += 40 + 3;
    p.setFont(SkinFont(QStringLiteral("Verdana"), 10));
    p.setPen(Ink);
    if (ChooserMode == 1) {
        exchoice::DrawDoneIcon(p, x, y + 2, pkg.timesDone > 0);
        x += 14 + 3;
        // Only the part of the title before the first '=' is shown.
        const QString title = rec.Title.section(QLatin1Char('='), 0, 0);
        p.drawText(QRect(x, y, r.right() - x, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(title, Qt::ElideRight, r.right() - x));
        return;
    }
    // Outside mode 1 the row shows a category icon for the name's first character, the name cut at
    // x = 255, and the package average from 255 on. For example, on a row starting at 0, x reaches
    // 83 here and the name gets 255-83-4 = 168 pixels.
    exchoice::DrawCategoryIcon(p, x, y + 1, rec.Name.isEmpty() ? QChar() : rec.Name.at(0), 16);
    x += 16 + 3;
    p.drawText(QRect(x, y, 255 - x - 4, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(rec.Name, Qt::ElideRight, 255 - x - 4));
    p.drawText(QRect(r.left() + 255, y, 60, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(pkg.average) + QLatin1Char('%'));
}

void TWyborZdanForm::paintStatistics(QPainter &p)
{
    p.fillRect(pb_stat->rect(), QColor(255, 255, 255, 200));
    p.setPen(QColor(0x9d, 0xb1, 0xc5));
    p.drawRect(pb_stat->rect().adjusted(0, 0, -1, -1));
    p.setFont(SkinFont(QStringLiteral("Verdana"), 10));
    int y = 12;
    // Lines with a percent of 0 or more get a bar and a 24-pixel step; lines with a negative
    // percent get no bar and 30 pixels.
    for (const sections::StatLine &line : sections::StatisticsLines(Stats)) {
        p.setPen(Ink);
        p.drawText(QRect(14, y, 250, 20), Qt::AlignLeft | Qt::AlignVCenter, line.text);
        if (line.percent >= 0)
            exchoice::DrawPercentBar(p, QRect(270, y + 5, 170, 10), line.percent);
        y += line.percent < 0 ? 30 : 24;
    }
}

void TWyborZdanForm::setFocusList(int list)
{
    // m_focus decides which list Up and Down move: 2 is the packages list, any other value is the
    // sections list.
    m_focus = list;
    shp_focus->setProperty("tag", list);
    QWidget *target = list == 2 ? static_cast<QWidget *>(pb_paczki) : static_cast<QWidget *>(pb_dzialy2);
    shp_focus->setGeometry(target->geometry().adjusted(-3, -3, 3, 3));
    // The frame stands 3 pixels outside the chosen list and is hidden when that list is hidden.
    shp_focus->setVisible(target->isVisible());
    shp_focus->raise();
}

void TWyborZdanForm::selectSection(int row)
{
    // Rows come from clicks and from moveSelection, and any row outside the list is ignored.
    if (row < 0 || row >= m_sections.size())
        return;
    pb_dzialy2->selected = row;
    pb_dzialy2->ensureVisible(row);
    // The section's group is stored in m_section; FormActivate reloads packages for it.
    m_section = m_sections[row].group;
    setFocusList(1);
    // In mode 5 a section feeds the learning panel. In modes 3 and 4 choosing it only moves the
    // highlight. Only the other modes list its packages.
    if (ChooserMode == 5) {
        CountSectionMaterial(row);
        return;
    }
    if (ChooserMode != 3 && ChooserMode != 4)
        ShowPackages();
}

void TWyborZdanForm::ShowPackages()
{
    m_packages = sections::PackagesOf(m_section);
    // A new package list starts unselected and at the top, and the delete button and its target
    // are cleared so an exercise from another section cannot be deleted.
    pb_paczki->selected = -1;
    pb_paczki->first = 0;
    lbl_info->setCaption(QString());
    k_usun->hide();
    m_deleteName.clear();
    m_deleteTitle.clear();
    pb_paczki->update();
}

void TWyborZdanForm::selectPackage(int row)
{
    if (row < 0 || row >= m_packages.size())
        return;
    pb_paczki->selected = row;
    pb_paczki->ensureVisible(row);
    setFocusList(2);
    const results::TCwInfo &rec = results::cw_info[m_packages[row].record];
    lbl_info->setCaption(results::ExerciseHistoryText(rec.Name));
    // Only own exercises, whose names begin with '2', can be deleted, and only in mode 1. Their
    // name and title are kept for k_usunClick.
    if (ChooserMode == 1 && rec.Name.startsWith(QLatin1Char('2'))) {
        m_deleteName = rec.Name;
        m_deleteTitle = rec.Title;
        k_usun->show();
    } else {
        k_usun->hide();
    }
}

void TWyborZdanForm::pb_paczkiDblClick()
{
    // Starting a package is a mode 1 action; Enter and the start button lead here in other modes
    // too, and nothing happens then.
    if (ChooserMode != 1)
        return;
    const int row = pb_paczki->selected;
    if (row < 0 || row >= m_packages.size())
        return;
    const results::TCwInfo rec = results::cw_info[m_packages[row].record];
    const exchoice::LaunchResult result =
        exchoice::StartExercise({rec.Name, rec.Title, rec.Kind, rec.Level}, exchoice::Chooser::Sections);
    // When the exercise was refused or handed to the browser, the chooser closes. Otherwise it
    // stays open and refreshes its rows with the new results.
    if (result == exchoice::LaunchResult::BrowserRefused || result == exchoice::LaunchResult::SelectionForBrowser) {
        close();
        return;
    }
    FormActivate();
}

void TWyborZdanForm::k_usunClick()
{
    if (m_deleteName.isEmpty())
        return;
    // Nothing is deleted without the learner's yes.
    if (!core::messages().yesNo(QStringLiteral("Czy chcesz usunąć Ćwiczenie: ") + m_deleteTitle + QStringLiteral(" ?")))
        return;
    // After the delete the user exercise list and the profile are reloaded, then the package list
    // is rebuilt so the deleted row disappears.
    results::SaveUserExercise(QString(), m_deleteName, 2);
    results::UpdateUserCwInfo();
    results::LoadProfile(true);
    k_usun->hide();
    ShowPackages();
}

void TWyborZdanForm::CountSectionMaterial(int row)
{
    if (row < 0 || row >= m_sections.size())
        return;
    m_material = sections::CountSectionMaterial(m_sections[row].group);
    QString text = sections::SectionMaterialText(m_material);
    // The material text's "\n\r" pairs become plain line breaks so the label wraps them as single
    // new lines.
    L_Nauka->setCaption(text.replace(QStringLiteral("\n\r"), QStringLiteral("\n")));
    // Shows the panel and at once builds the pool, so its size and the learn button match the
    // chosen section.
    showLearningPanel(true);
    FilterPool();
}

int TWyborZdanForm::requestedCount() const
{
    const int row = CB_Ile_teraz->currentIndex();
    // Reverses the fill of CB_Ile_teraz. For example, index 2 gives 20, and no selection (-1)
    // gives 10.
    return row < 0 ? 10 : 10 + 5 * row;
}

void TWyborZdanForm::FilterPool()
{
    // A stored mode outside 0..2 is clamped, so the pool is always built in a mode it supports.
    const int mode = std::clamp(settings::OptLearningMode, 0, 2);
    m_pool = sections::FilterPool(m_material, mode);
    lessonlists::IncludeSentences = m_pool.includeSentences;
    L_Tryb_nauki->setCaption(mode == 1 ? QStringLiteral("Tryb: filtr") : QStringLiteral("Tryb: paczki"));
    // An empty pool hides the learn button, and K_NaukaClick also refuses an empty pool.
    K_Nauka->setVisible(!m_pool.pool.isEmpty());
    L_ile->setCaption(sections::ChosenText(requestedCount(), int(m_pool.pool.size())));
}

void TWyborZdanForm::K_NaukaClick()
{
    if (m_pool.pool.isEmpty())
        return;
    const int mode = std::clamp(settings::OptLearningMode, 0, 2);
    const int n = requestedCount();
    // The range limits which part of the pool the lesson is drawn from; it depends on the
    // material, the pool size, the number asked for and the mode.
    const int range = sections::DrawRange(m_material, int(m_pool.pool.size()), n, mode);
    lessonlists::IncludeSentences = m_pool.includeSentences;
    const lesson::CoreLessonStore store;
    // A draw that yields no items starts no lesson.
    if (material::DrawLesson(store, m_pool.pool, n, mode, range) < 1)
        return;
    RunLessonPlan();
    // Refreshes the section figures once the lesson plan returns.
    FormActivate();
}

void TWyborZdanForm::K_ustawClick()
{
    // The boxes are filled from the settings with their signals blocked, so the filling does not
    // store a half-updated choice.
    const QSignalBlocker b1(CB_Ile_teraz), b2(CB_tryb_nauki);
    CB_Ile_teraz->setCurrentIndex(std::clamp(settings::OptUnitsNow, 0, CB_Ile_teraz->count() - 1));
    CB_tryb_nauki->setCurrentIndex(std::clamp(settings::OptLearningMode, 0, CB_tryb_nauki->count() - 1));
    const material::Filter f = material::ClampedFilter(settings::OptFilterLevel, settings::OptFilterPartOfSpeech,
                                                       settings::OptFilterExerciseType);
    CB_Poziom->setCurrentIndex(f.level);
    CB_Rodzaj->setCurrentIndex(f.partOfSpeech);
    CB_Jakie_Cw->setCurrentIndex(f.kind);
    CB_Uczone->setCurrentIndex(std::clamp(settings::OptFilterLearned, 0, CB_Uczone->count() - 1));
    CB_Czy_Zdania->setChecked(lessonlists::IncludeSentences);
    // Called directly because the blocked signal did not show or hide the filter boxes for the
    // loaded mode.
    CB_tryb_naukiClick();
    Panel1->show();
    Panel1->raise();
}

void TWyborZdanForm::CB_tryb_naukiClick()
{
    // The level, part-of-speech, exercise-kind and learned boxes apply only to mode 1 (the
    // filter), and are hidden otherwise.
    const bool filter = CB_tryb_nauki->currentIndex() == 1;
    for (QWidget *w : {static_cast<QWidget *>(CB_Poziom), static_cast<QWidget *>(CB_Rodzaj),
                       static_cast<QWidget *>(CB_Jakie_Cw), static_cast<QWidget *>(CB_Uczone)})
        w->setVisible(filter);
}

void TWyborZdanForm::CB_Ile_terazClick()
{
    // The count is stored at once, without Zatwierdź, and the count text is updated only while the
    // learning panel shows it.
    settings::OptUnitsNow = std::max(0, CB_Ile_teraz->currentIndex());
    if (L_ile->isVisible())
        L_ile->setCaption(sections::ChosenText(requestedCount(), int(m_pool.pool.size())));
}

void TWyborZdanForm::k_ZatwierdzClick()
{
    // The count and mode are clamped to 0; the filter indexes are stored as they are.
    settings::OptUnitsNow = std::max(0, CB_Ile_teraz->currentIndex());
    settings::OptLearningMode = std::max(0, CB_tryb_nauki->currentIndex());
    settings::OptFilterLevel = CB_Poziom->currentIndex();
    settings::OptFilterPartOfSpeech = CB_Rodzaj->currentIndex();
    settings::OptFilterExerciseType = CB_Jakie_Cw->currentIndex();
    settings::OptFilterLearned = CB_Uczone->currentIndex();
    FilterPool();
    // This runs after FilterPool on purpose: FilterPool sets IncludeSentences from the pool, and
    // the check box must win.
    lessonlists::IncludeSentences = CB_Czy_Zdania->Checked();
    Panel1->hide();
}

void TWyborZdanForm::K_zamknij_ustawClick()
{
    Panel1->hide();
}

// The move goes to the list that has the focus frame, clamped to its ends; with nothing selected
// (-1), Down selects row 0.
void TWyborZdanForm::moveSelection(int delta)
{
    if (m_focus == 2)
        selectPackage(std::clamp(pb_paczki->selected + delta, 0, int(m_packages.size()) - 1));
    else
        selectSection(std::clamp(pb_dzialy2->selected + delta, 0, int(m_sections.size()) - 1));
}

void TWyborZdanForm::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // In mode 3 the arrow keys are consumed but move nothing.
        if (ChooserMode != 3)
            moveSelection(event->key() == Qt::Key_Up ? -1 : 1);
        return;
    case Qt::Key_Tab:
        // Tab switches between the two lists only while the packages list is visible; otherwise
        // the frame stays on the sections.
        if (ChooserMode != 3 && pb_paczki->isVisible())
            setFocusList(m_focus == 1 ? 2 : 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter starts the selected package only where the start button is shown, which is mode 1.
        if (B_OK->isVisible())
            pb_paczkiDblClick();
        return;
    case Qt::Key_F1:
        // F1 opens the results help page in mode 3 and the exercises page otherwise.
        ShowLearningHelp(ChooserMode == 3 ? QStringLiteral("wyniki.html") : QStringLiteral("cwiczenia.html"));
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool TWyborZdanForm::event(QEvent *event)
{
    // Tab moves the focus frame, never the keyboard focus between the controls.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QDialog::event(event);
}

void OpenAdditionalExercises(bool sectionsChooser)
{
    // The mode is set to 1 before either chooser opens, so the sections window shows its plain
    // package layout.
    ChooserMode = 1;
    if (!sectionsChooser) {
        OpenExerciseChoice();
        return;
    }
    // Without the global chooser window nothing opens; otherwise it is shown through the shared
    // input helper.
    if (!WyborZdanForm)
        return;
    controls::ShowTakingInput(WyborZdanForm);
}
