/*
 * Runs the full-screen window that browses the word base. Its three tabs (all units, filter,
 * search) refill GridItems through the browser functions, and Grid1 shows that list. The learner
 * picks units into Folder, shown in ListBox1, and from there can learn them, save them as an
 * exercise, print them, or copy them. Changes gathers the edits made to units while the window is
 * open; it is cleared each time the window is shown and saved when it closes. Each opening also
 * empties the folder and forgets the current exercise, so every visit starts with nothing picked.
 */
#include "wordbase/Browser.h"

#include "controls/AALabel.h"
#include "controls/ComboBox.h"
#include "controls/FontFaces.h"
#include "controls/InsertAtCaret.h"
#include "controls/KvBelka.h"
#include "controls/KvCheckBox.h"
#include "controls/KvKlawiaturka.h"
#include "controls/KvResButton.h"
#include "controls/NationalLetters.h"
#include "controls/SkinButton.h"
#include "controls/TextFit.h"
#include "core/DatabaseParams.h"
#include "core/LearnerChange.h"
#include "core/LessonLists.h"
#include "core/Paths.h"
#include "core/Results.h"
#include "core/ThematicGroups.h"
#include "core/UserMessages.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "learning/CommentDialog.h"
#include "learning/EditItemDialog.h"
#include "learning/ExerciseLauncher.h"
#include "learning/ItemRecording.h"
#include "learning/LessonPlanWindow.h"
#include "learning/LessonRoad.h"
#include "learning/LessonRoadHooks.h"
#include "learning/RoadControls.h"
#include "platform/FilePath.h"
#include "sound/WordSound.h"
#include "wordbase/BrowserList.h"
#include "wordbase/CopyToClipboard.h"
#include "wordbase/ExerciseNameDialog.h"
#include "wordbase/FlashcardConfig.h"
#include "wordbase/GroupBox.h"
#include "wordbase/ItemEditor.h"
#include "wordbase/WindowBackground.h"
#include "wordbase/OwnExerciseSave.h"
#include "wordbase/SearchDialog.h"
#include "wordbase/QaImport.h"
#include "wordbase/QaImportDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

// ShowWordBaseBrowser opens the window through this pointer and does nothing while it is null.
TForm2 *Form2 = nullptr;
// loadOwnExercise is checked before each use; when it is not set, the "Wczytaj ćwiczenie" button
// stays hidden.
BrowserHooks BrowserWindowHooks;

namespace {

// The y of a raised tab; SelectTab moves the pressed tab down to 75, two pixels lower.
constexpr int TabY = 73;
// The key panel is placed inside this box, 10 pixels in from its left edge and 120 pixels above
// its bottom, so it lies over the lower part of the list.
const QRect GridBox(40, 196, 560, 440);
// The folder buttons take this box's x and width: two halves of 114 with a gap of 4 fill its 232
// pixels (114 + 4 + 114).
const QRect FolderBox(752, 120, 232, 330);
// The raised tabs carry the dark ink of the other buttons: the light cyan of the old tab
// pictures cannot be read on the skin's light buttons.
const QColor TabUpColour(0x10, 0x30, 0x4a);
// Shown when Folder.add refuses the rows the learner selected.
const QString StopWithMessage = QStringLiteral("Ćwiczenie może zawierać maksymalnie 300 słówek!");

// The unit description's font before a long description steps it down.
QFont DescriptionFont()
{
    return SkinFont(QStringLiteral("Tahoma"), 9);
}

// Every filter box starts on its first entry ("---" or "Wszystkie"), which filterChoice passes on
// as index 0.
QComboBox *makeBox(QWidget *parent, const char *name, const QRect &geometry, const QStringList &items)
{
    auto *box = new controls::ComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->addItems(items);
    box->setCurrentIndex(0);
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

} // namespace

// The skin is applied only when a skin module is loaded; the key panel gets the same handle so
// that its keys are drawn in that skin.
TForm2::TForm2(QWidget *parent) : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    road::SetUpFullScreenWindow(this, QStringLiteral("Form2"), QStringLiteral("Przeglądaj bazę"), Image1, Belka);
    buildControls();
    if (RoadHooks.skin.Handle) {
        ApplySkinModule(this, RoadHooks.skin);
        Klawiaturka->setInstancja(RoadHooks.skin.Handle);
    }
}

// The global is cleared only while it still points at this window, so a window made later is not
// lost from it.
TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

// The controls of all three tabs are made at once, and the filter boxes and the search field share
// the band at y 116 to 170; SelectTab shows one tab's set at a time.
void TForm2::buildControls()
{
    const QFont tahoma = SkinFont(QStringLiteral("Tahoma"), 9);
    const QFont tahomaBold = SkinFont(QStringLiteral("Tahoma"), 9, true);
    road::MakeLabel(this, QRect(40, 58, 400, 14), SkinFont(QStringLiteral("Tahoma"), 8),
                    QString()); // keeps the band's shadow clear of the tabs
    K_wszystkie = road::MakeButton(this, QStringLiteral("Wszystkie"), QRect(40, TabY, 120, 32));
    K_Filtr = road::MakeButton(this, QStringLiteral("Filtr"), QRect(164, TabY, 120, 32));
    K_Szukaj = road::MakeButton(this, QStringLiteral("Szukaj"), QRect(288, TabY, 120, 32));

    lblIntro = road::MakeLabel(this, QRect(40, 118, 560, 44), tahoma,
                               QStringLiteral("Przeglądasz pełną bazę. Jeśli chcesz zawęzić zbiór, możesz wybrać "
                                              "zakładkę \"Filtr\". Aby znaleźć określone słówko lub zdanie, wybierz "
                                              "zakładkę \"Szukaj\"."));
    lblIntro->setWordWrap(true);

    CB_Gr_Tem = makeBox(this, "CB_Gr_Tem", QRect(40, 136, 142, 22), {QStringLiteral("Wszystkie")});
    CB_Poziom = makeBox(this, "CB_Poziom", QRect(186, 136, 60, 22),
                        {QStringLiteral("---"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                         QStringLiteral("4")});
    CB_Rodzaj = makeBox(this, "CB_Rodzaj", QRect(250, 136, 100, 22),
                        {QStringLiteral("---"), QStringLiteral("rzeczownik"), QStringLiteral("przymiotnik"),
                         QStringLiteral("czasownik"), QStringLiteral("inne"), QStringLiteral("zdanie/zwrot"),
                         QStringLiteral("przysłówek")});
    CB_Jakie_Cw = makeBox(this, "CB_Jakie_Cw", QRect(354, 136, 76, 22),
                          {QStringLiteral("---"), QStringLiteral("słówko"), QStringLiteral("zdanie"),
                           QStringLiteral("tryb QA")});
    CB_Uczone = makeBox(this, "CB_Uczone", QRect(434, 136, 68, 22),
                        {QStringLiteral("---"), QStringLiteral("tak"), QStringLiteral("nie")});
    CB_Filtr_2 = makeBox(this, "CB_Filtr_2", QRect(506, 136, 94, 22),
                         {QStringLiteral("---"), QStringLiteral("własne"), QStringLiteral("w koszu"),
                          QStringLiteral("nr powt >5"), QStringLiteral("nr powt >10"), QStringLiteral("interwał>10"),
                          QStringLiteral("zmienione")});
    // One caption over each box, standing where its box stands: a caption line spaced out with
    // blanks drifted off its boxes.
    const QComboBox *filterBoxes[] = {CB_Gr_Tem, CB_Poziom, CB_Rodzaj, CB_Jakie_Cw, CB_Uczone, CB_Filtr_2};
    const QString filterCaptions[] = {QStringLiteral("Grupa tematyczna:"), QStringLiteral("Poziom:"),
                                      QStringLiteral("Typ:"),              QStringLiteral("Typ jedn:"),
                                      QStringLiteral("Uczysz się:"),       QStringLiteral("Inne:")};
    // The loop counts on L_filtry having no more entries than the six boxes and captions above.
    for (size_t k = 0; k < L_filtry.size(); ++k) {
        const QRect box = filterBoxes[k]->geometry();
        L_filtry[k] = road::MakeLabel(this, QRect(box.x(), 116, box.width(), 16), tahomaBold, filterCaptions[k]);
    }
    // activated is emitted only when the learner chooses an entry, so the setCurrentIndex in
    // RefreshGroupFilter does not run the filter again.
    for (QComboBox *box : {CB_Gr_Tem, CB_Poziom, CB_Rodzaj, CB_Jakie_Cw, CB_Uczone, CB_Filtr_2})
        connect(box, &QComboBox::activated, this, [this] { ApplyFilter(); });

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(40, 116, 330, 24);
    // Return in this field is caught by eventFilter and runs the search.
    Edit1->installEventFilter(this);
    b_ok = road::MakeButton(this, QStringLiteral("Szukaj"), QRect(378, 112, 100, 32));
    b_Klawiaturka = road::MakeButton(this, QStringLiteral("Klawiatura"), QRect(484, 112, 116, 32));
    CH_Jak_ang = road::MakeCheckBox(this, QStringLiteral("Szukaj wśród obcych"), QRect(40, 148, 180, 20));
    CH_Jak_pol = road::MakeCheckBox(this, QStringLiteral("Szukaj wśród polskich"), QRect(40, 170, 180, 20));
    cbWszystkieInOne = road::MakeCheckBox(this, QStringLiteral("Szukaj całej frazy "), QRect(224, 148, 170, 20));
    CH_Jak_cale = road::MakeCheckBox(this, QStringLiteral("Tylko całe wyrazy"), QRect(224, 170, 170, 20));
    CH_Jak_duze = road::MakeCheckBox(this, QStringLiteral("Rozróżniaj duże i małe litery"), QRect(398, 148, 200, 20));
    Klawiaturka = new TKvKlawiaturka(this);
    Klawiaturka->setObjectName(QStringLiteral("Klawiaturka"));
    Klawiaturka->move(GridBox.x() + 10, GridBox.bottom() - 120);
    // The panel takes no focus, so clicking its keys leaves the caret where it was in Edit1.
    Klawiaturka->setFocusPolicy(Qt::NoFocus);
    Klawiaturka->hide();
    connect(b_ok, &TKvResButton::clicked, this, &TForm2::RunSearch);
    // raise keeps the shown panel above the list, which it overlaps.
    connect(b_Klawiaturka, &TKvResButton::clicked, this, [this] {
        Klawiaturka->setVisible(!Klawiaturka->isVisible());
        Klawiaturka->raise();
    });
    connect(Klawiaturka, &TKvKlawiaturka::buttonClick, this, &TForm2::keyboardKey);
    // A new learner does not inherit the previous learner's search text or whole-phrase choice.
    session::WhenLearnerChanges(this, [this] {
        searchdialog::ForgetSearch();
        Edit1->clear();
        cbWszystkieInOne->setChecked(false);
    });

    Grid1 = new TBrowserGrid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setGeometry(GridBox);
    Grid1->setFont(tahoma);
    Grid1->installEventFilter(this);
    // The model reads GridItems through a pointer; RefreshList hands it over again after each
    // refill so the rows are drawn anew.
    Grid1->listModel()->setItems(&GridItems);
    // Both signals update the unit buttons, because selecting rows with the mouse and moving with
    // the keys do not always emit the same one.
    connect(Grid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { rowSelected(); });
    connect(Grid1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { rowSelected(); });
    // A click describes the unit only when one row is selected, so picking several rows leaves the
    // description alone.
    connect(Grid1, &QListView::clicked, this, [this] {
        if (Grid1->selectionModel()->selectedRows().size() == 1)
            DescribeCurrent();
    });
    connect(Grid1, &QListView::doubleClicked, this, &TForm2::AddSelected);

    L_Ile_Wybrano = road::MakeLabel(this, QRect(440, 180, 160, 16), tahomaBold);
    L_Ile_Wybrano->setAlignment(TAALabel::taRightJustify);
    L_opis = road::MakeLabel(this, QRect(40, 642, 560, 76), DescriptionFont());
    L_opis->setWordWrap(true);

    const int ux = 612, uw = 126;
    K_Edycja = road::MakeButton(this, QStringLiteral("Edycja"), QRect(ux, 196, uw, 32));
    K_Usun_jedn = road::MakeButton(this, QStringLiteral("Usuń"), QRect(ux, 234, uw, 32));
    K_Przywroc = road::MakeButton(this, QStringLiteral("Przywróć"), QRect(ux, 272, uw, 32));
    K_Do_Kosza = road::MakeButton(this, QStringLiteral("Do kosza"), QRect(ux, 310, uw, 32));
    K_Zeruj = road::MakeButton(this, QStringLiteral("Zeruj"), QRect(ux, 348, uw, 32));
    K_Kom_Usera = road::MakeButton(this, QStringLiteral("Komentarz"), QRect(ux, 386, uw, 32));
    // The comment button stays hidden; CommentUnit is reached through Ctrl+D or Ctrl+K in
    // keyPressEvent.
    K_Kom_Usera->hide();
    KvResButton2 = road::MakeButton(this, QStringLiteral("Dodaj  >"), QRect(ux, 440, uw, 32));
    KvResButton2->setToolTip(QStringLiteral("Przenieś wybrane słówka/zdania"));
    K_Wszystkie_do = road::MakeButton(this, QStringLiteral(">>"), QRect(ux, 478, uw, 32));
    K_Wszystkie_do->hide();
    K_Nowe = road::MakeButton(this, QStringLiteral("Nowe słówko"), QRect(ux, 516, uw, 32));
    connect(K_Nowe, &TKvResButton::clicked, this, &TForm2::NewUnit);
    K_Importuj_QA = road::MakeButton(this, QStringLiteral("Importuj QA"), QRect(ux, 554, uw, 32));
    connect(K_Importuj_QA, &TKvResButton::clicked, this, &TForm2::ImportQa);
    connect(K_Edycja, &TKvResButton::clicked, this, &TForm2::EditUnit);
    connect(K_Usun_jedn, &TKvResButton::clicked, this, &TForm2::DeleteUnit);
    connect(K_Przywroc, &TKvResButton::clicked, this, &TForm2::RestoreUnit);
    connect(K_Do_Kosza, &TKvResButton::clicked, this, &TForm2::TrashUnit);
    connect(K_Zeruj, &TKvResButton::clicked, this, &TForm2::ResetCurrent);
    connect(K_Kom_Usera, &TKvResButton::clicked, this, &TForm2::CommentUnit);
    connect(KvResButton2, &TKvResButton::clicked, this, &TForm2::AddSelected);
    connect(K_Wszystkie_do, &TKvResButton::clicked, this, &TForm2::AddAllListed);

    btnTeczka = road::MakeButton(this, QStringLiteral("Teczka podręczna (0)"), QRect(FolderBox.x(), 80, FolderBox.width(), 32));
    ListBox1 = road::MakeRowList(this, FolderBox, 20);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox1->installEventFilter(this);
    // "Usuń zaznaczone" becomes usable only after a row is clicked; RefreshFolder turns it off
    // again.
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { K_usun->setEnabled(true); });

    const int fx = FolderBox.x(), half = 114, fx2 = fx + half + 4;
    K_Nauka = road::MakeButton(this, QStringLiteral("Nauka"), QRect(fx, 458, half, 32));
    K_do_schowka = road::MakeButton(this, QStringLiteral("Do schowka"), QRect(fx2, 458, half, 32));
    K_Zapisz_cw = road::MakeButton(this, QStringLiteral("Zapisz "), QRect(fx, 494, half, 32));
    K_zapisz_jako = road::MakeButton(this, QStringLiteral("Zapisz jako"), QRect(fx2, 494, half, 32));
    K_usun = road::MakeButton(this, QStringLiteral("Usuń zaznaczone"), QRect(fx, 530, half, 32));
    K_usun_all = road::MakeButton(this, QStringLiteral("Usuń wszystko"), QRect(fx2, 530, half, 32));
    K_Fiszki = road::MakeButton(this, QStringLiteral("Drukuj flashcards"), QRect(fx, 566, FolderBox.width(), 32));
    K_wczytaj = road::MakeButton(this, QStringLiteral("Wczytaj ćwiczenie"), QRect(fx, 602, FolderBox.width(), 32));
    connect(K_Nauka, &TKvResButton::clicked, this, &TForm2::Learn);
    connect(K_do_schowka, &TKvResButton::clicked, this, &TForm2::CopyFolder);
    connect(K_Zapisz_cw, &TKvResButton::clicked, this, &TForm2::Save);
    connect(K_zapisz_jako, &TKvResButton::clicked, this, &TForm2::SaveAs);
    connect(K_usun, &TKvResButton::clicked, this, &TForm2::RemoveSelectedFromFolder);
    connect(K_usun_all, &TKvResButton::clicked, this, &TForm2::RemoveAllFromFolder);
    connect(K_Fiszki, &TKvResButton::clicked, this, &TForm2::PrintFlashcards);
    connect(K_wczytaj, &TKvResButton::clicked, this, &TForm2::LoadExercise);

    cb_graj = road::MakeCheckBox(this, QStringLiteral("Odtwarzaj nagrania podczas przeglądania     "),
                                 QRect(40, 722, 320, 20));

    K_Wroc = road::MakeButton(this, QStringLiteral("Wróć"), QRect(fx, 686, half, 32));
    K_Pomoc = road::MakeButton(this, QStringLiteral("Pomoc"), QRect(fx2, 686, half, 32));
    K_Minimalizuj = controls::NewMinimiseButton(this);
    K_Zamknij = controls::NewCloseButton(this, controls::WindowBand::FullScreen);
    // Every way of closing ends in done, which saves Changes.
    connect(K_Wroc, &TKvResButton::clicked, this, [this] { reject(); });
    connect(K_Pomoc, &TKvResButton::clicked, this, &TForm2::showHelp);
    connect(K_Minimalizuj, &TKvResButton::clicked, this, [] {
        if (RoadHooks.minimise)
            RoadHooks.minimise();
    });
    connect(K_Zamknij, &TKvResButton::clicked, this, &TForm2::CloseButton);

    connect(K_wszystkie, &TKvResButton::clicked, this, [this] { SelectTab(1); });
    connect(K_Filtr, &TKvResButton::clicked, this, [this] { SelectTab(2); });
    connect(K_Szukaj, &TKvResButton::clicked, this, [this] { SelectTab(3); });
}

// Each opening starts afresh: no recorded changes, an empty folder and no current exercise, so the
// first "Zapisz" of a visit always asks for a name.
void TForm2::showEvent(QShowEvent *event)
{
    if (RoadHooks.fillHeaderBar)
        RoadHooks.fillHeaderBar(Belka);
    Changes = {};
    LoadWindowBackground(Image1, QStringLiteral("Gfx\\przegladaj_tlo.png"));
    // The folder shows the base's texts, so it uses the base's font when one is set and Tahoma
    // otherwise.
    QFont folderFont = SkinFont(dbparams::FontName.isEmpty() ? QStringLiteral("Tahoma") : dbparams::FontName, 9);
    ListBox1->setFont(folderFont);

    // GroupFilterCodes holds the group code for each box row from row 1 on; row 0 is "Wszystkie".
    GroupFilterCodes = FillGroupBox(CB_Gr_Tem, QStringLiteral("Wszystkie"));
    Folder.clear();
    results::CurrentExerciseTitle.clear();
    results::CurrentExerciseKey.clear();
    RefreshFolder();
    exchoice::WordBaseBrowserOpen = true;
    lessonlists::LessonReady = false;
    // The button is offered only when there is at least one stored exercise and a hook to load it.
    K_wczytaj->setVisible(results::CwInfoCount > 0 && bool(BrowserWindowHooks.loadOwnExercise));
    // At least one side is always searched: when both settings are off, both boxes are checked;
    // foreign on and Polish off leaves only the foreign box checked.
    CH_Jak_ang->setChecked(settings::OptSearchForeign || !settings::OptSearchPolish);
    CH_Jak_pol->setChecked(settings::OptSearchPolish || !settings::OptSearchForeign);
    CH_Jak_cale->setChecked(settings::OptSearchWholeWords);
    CH_Jak_duze->setChecked(settings::OptSearchCaseSensitive);
    SelectTab(1);
    QDialog::showEvent(event);
}

void TForm2::SelectTab(int tab)
{
    // ActiveTab is kept so that NewUnit and ImportQa can rebuild the list the same way the current
    // tab shows it.
    ActiveTab = tab;
    TKvResButton *tabs[] = {K_wszystkie, K_Filtr, K_Szukaj};
    for (int k = 0; k < 3; ++k) {
        const bool down = k + 1 == tab;
        tabs[k]->move(tabs[k]->x(), down ? 75 : 73);
        tabs[k]->setFontColor(down ? QColor(Qt::white) : TabUpColour);
        tabs[k]->setDown(down);
    }
    lblIntro->setVisible(tab == 1);
    for (TAALabel *caption : L_filtry)
        caption->setVisible(tab == 2);
    for (QComboBox *box : {CB_Gr_Tem, CB_Poziom, CB_Rodzaj, CB_Jakie_Cw, CB_Uczone, CB_Filtr_2})
        box->setVisible(tab == 2);
    for (QWidget *w : std::initializer_list<QWidget *>{Edit1, b_ok, CH_Jak_ang, CH_Jak_pol, CH_Jak_cale, CH_Jak_duze,
                                                        cbWszystkieInOne})
        w->setVisible(tab == 3);
    // Only German, French and Spanish courses have letters for the key panel; on the others
    // it would open empty, so it is not offered there.
    switch (dbparams::ForeignLanguage) {
    case 2: Klawiaturka->setZestawZnakow(controls::TZestaw::zNiemiecki); break;
    case 3: Klawiaturka->setZestawZnakow(controls::TZestaw::zFrancuski); break;
    case 4: Klawiaturka->setZestawZnakow(controls::TZestaw::zHiszpanski); break;
    // With an empty symbol set, Symbole() is empty, which hides the key-panel button below.
    default: Klawiaturka->SetSymbole(QString()); break;
    }
    b_Klawiaturka->setVisible(tab == 3 && !Klawiaturka->Symbole().isEmpty());
    // Leaving the search tab, or having no letters, closes a panel that was left open.
    if (tab != 3 || Klawiaturka->Symbole().isEmpty())
        Klawiaturka->hide();
    // The filter tab applies the boxes as they were left; the search tab keeps GridItems as it is
    // until a search runs.
    if (tab == 1) {
        browser::ListAll(GridItems);
        RefreshList();
    } else if (tab == 2) {
        ApplyFilter();
    } else {
        Edit1->setFocus();
    }
}

browser::FilterChoice TForm2::filterChoice() const
{
    browser::FilterChoice c;
    c.level = CB_Poziom->currentIndex();
    c.partOfSpeech = CB_Rodzaj->currentIndex();
    c.unitKind = CB_Jakie_Cw->currentIndex();
    c.other = CB_Filtr_2->currentIndex();
    const int g = CB_Gr_Tem->currentIndex();
    // Box row g stands for GroupFilterCodes[g - 1]; for example row 2 gives GroupFilterCodes[1],
    // while row 0 or a row past the list gives code 0.
    c.groupCode = g >= 1 && g <= GroupFilterCodes.size() ? GroupFilterCodes[g - 1] : 0;
    c.learned = CB_Uczone->currentIndex();
    return c;
}

// The chosen group is followed by its code, not its row. If a new group moves it down the box,
// indexOf finds its new row; if it is gone, indexOf returns -1 and the box falls back to row 0,
// "Wszystkie".
void TForm2::RefreshGroupFilter()
{
    const int row = CB_Gr_Tem->currentIndex();
    const int chosen = row >= 1 && row <= GroupFilterCodes.size() ? GroupFilterCodes[row - 1] : 0;
    GroupFilterCodes = FillGroupBox(CB_Gr_Tem, QStringLiteral("Wszystkie"));
    const int again = chosen != 0 ? int(GroupFilterCodes.indexOf(chosen)) : -1;
    CB_Gr_Tem->setCurrentIndex(again + 1);
}

void TForm2::ApplyFilter()
{
    browser::ApplyFilter(filterChoice(), GridItems);
    RefreshList();
}

// The checkbox states are written to the settings first, so the next opening of the window, in
// showEvent, starts with the same options.
void TForm2::RunSearch()
{
    // Kept for the rest of the run, where the search dialog finds them too.
    searchdialog::SearchText = Edit1->text().trimmed();
    searchdialog::OptSearchWholePhrase = cbWszystkieInOne->Checked();
    settings::OptSearchWholeWords = CH_Jak_cale->Checked();
    settings::OptSearchForeign = CH_Jak_ang->Checked();
    settings::OptSearchPolish = CH_Jak_pol->Checked();
    settings::OptSearchCaseSensitive = CH_Jak_duze->Checked();
    browser::SearchOptions o;
    o.wholeWords = settings::OptSearchWholeWords;
    o.foreign = settings::OptSearchForeign;
    o.polish = settings::OptSearchPolish;
    o.caseSensitive = settings::OptSearchCaseSensitive;
    o.wholePhrase = searchdialog::OptSearchWholePhrase;
    // The wait cursor is pushed and popped around the search alone, so it is gone before the list
    // is redrawn.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    browser::Search(searchdialog::SearchText, o, GridItems);
    QApplication::restoreOverrideCursor();
    RefreshList();
}

void TForm2::RefreshList()
{
    Grid1->listModel()->setItems(&GridItems);
    // An empty result hides the list, leaving only the count of 0 units.
    Grid1->setVisible(!GridItems.empty());
    L_Ile_Wybrano->setCaption(QString::number(GridItems.size()) + QStringLiteral(" jednostek  "));
    L_opis->setCaption(QString());
    // After a refill no row is chosen, so every unit button is hidden.
    setUnitButtons(false);
}

void TForm2::setUnitButtons(bool rowChosen)
{
    // Item 0 stands for no row and hides every button. "Usuń" is offered only for units whose
    // sound kind is 1, which EditUnit treats as the learner's own; "Przywróć" and "Zeruj" are
    // shown only by DescribeCurrent.
    const int item = rowChosen ? Grid1->currentUnit() : 0;
    K_Edycja->setVisible(item > 0);
    K_Usun_jedn->setVisible(item > 0 && wordbase::ItemSoundKind[item] == 1);
    K_Przywroc->hide();
    K_Zeruj->hide();
    K_Do_Kosza->setVisible(item > 0 && browser::CanMoveToTrash(item));
}

void TForm2::rowSelected()
{
    setUnitButtons(Grid1->currentUnit() > 0);
}

void TForm2::DescribeCurrent()
{
    const int item = Grid1->currentUnit();
    if (item < 1)
        return;
    const browser::UnitDescription d = browser::DescribeUnit(item);
    QString text = d.text;
    // For sentences in a course whose foreign language is 1 or 2, the sentence itself is put above
    // the description as its first line.
    const bool sentenceFirst = wordbase::ItemType[item] == wordbase::TypeSentence
                               && (dbparams::ForeignLanguage == 1 || dbparams::ForeignLanguage == 2);
    if (sentenceFirst)
        text = wordbase::ItemText[item] + QStringLiteral("\n\r") + text;
    // "\n\r" of the description is one line break on the label.
    const QStringList lines = text.replace(QStringLiteral("\n\r"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    // A long meaning or comment gives up lines first: the lines of part of speech, code and
    // group, and of the repetitions, always show.
    const int meaningLine = sentenceFirst ? 1 : 0;
    const int lastFixed = meaningLine + (d.showReset ? 2 : 1);
    QVector<bool> mayCut(lines.size());
    for (int i = 0; i < lines.size(); ++i)
        mayCut[i] = i <= meaningLine || i > lastFixed;
    // The fitter may return a smaller font as well as shortened text, so both are taken from its
    // result.
    const controls::FittedText shown = controls::FitParagraphs(DescriptionFont(), lines, mayCut, L_opis->size());
    L_opis->setFont(shown.font);
    L_opis->setCaption(shown.text);
    K_Zeruj->setVisible(d.showReset);
    K_Przywroc->setVisible(d.showRestore);
    K_Do_Kosza->setVisible(browser::CanMoveToTrash(item));
    if (cb_graj->Checked()) {
        const auto play = [](const QString &file) {
            // The program's sound hook is used when it is set; otherwise the file is played
            // directly.
            if (RoadHooks.playSound)
                RoadHooks.playSound(file, false);
            else
                sound::PlaySoundFile(file, false);
        };
        play(ItemRecordingPath(item, RoadHooks.soundPath));
        // The answer's recording is named by the unit's text: it is played only from the base's
        // "wav" folder, never from wherever ".." and separators in that text would lead.
        if (wordbase::ItemType[item] == wordbase::TypeQuestionAnswer && !wordbase::ItemSound2[item].isEmpty()) {
            const QString answerSound =
                platform::confinedPath(platform::joinFolder(paths::BaseDir, u"wav"), wordbase::ItemSound2[item]);
            // confinedPath gives an empty path when the name would lead out of the wav folder, and
            // then nothing is played.
            if (!answerSound.isEmpty())
                play(answerSound);
        }
    }
}

// The list is rebuilt from Folder each time, so its rows keep Folder.items() order, which
// RemoveSelectedFromFolder relies on.
void TForm2::RefreshFolder()
{
    ListBox1->clear();
    for (int item : Folder.items())
        ListBox1->addItem(wordbase::ItemText[item]);
    btnTeczka->setCaption(QStringLiteral("Teczka podręczna (%1)").arg(Folder.count()));
    // With an empty folder, the list and every button that works on it are hidden.
    const bool any = Folder.count() > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{ListBox1, K_Nauka, K_do_schowka, K_Zapisz_cw, K_zapisz_jako,
                                                        K_Fiszki, K_usun, K_usun_all})
        w->setVisible(any);
    K_usun->setEnabled(false);
}

void TForm2::AddSelected()
{
    // The folder is redrawn even when the add is refused, since Folder.add may report a refusal
    // after changing it.
    if (!Folder.add(Grid1->selectedUnits(), true))
        core::messages().info(StopWithMessage);
    RefreshFolder();
}

void TForm2::AddAllListed()
{
    QList<int> listed;
    // At most Capacity rows are taken from the top of the list; the message shows whenever
    // Folder.add returns false.
    for (size_t r = 0; r < GridItems.size() && r < size_t(browser::WorkingFolder::Capacity); ++r)
        listed.append(GridItems[r]);
    if (!Folder.add(listed, false))
        core::messages().info(QStringLiteral("Ćwiczenie może zawierać maksymalnie 300 słówek"));
    RefreshFolder();
}

void TForm2::RemoveSelectedFromFolder()
{
    if (!core::messages().yesNo(QStringLiteral("Czy wykasować wybrane elementy?")))
        return;
    QList<int> rows;
    // Selected row numbers are positions in ListBox1, which match positions in the folder because
    // of RefreshFolder's order.
    for (const QModelIndex &index : ListBox1->selectionModel()->selectedRows())
        rows.append(index.row());
    Folder.removeRows(rows);
    RefreshFolder();
}

void TForm2::RemoveAllFromFolder()
{
    if (!core::messages().yesNo(QStringLiteral("Czy wykasować wszystkie słówka wybrane do ćwiczenia?")))
        return;
    Folder.clear();
    RefreshFolder();
}

void TForm2::Learn()
{
    // The check counts the units in the whole base, not in the folder: a base of 9 units is
    // refused whatever the folder holds.
    if (wordbase::ItemCount < 10) {
        core::messages().info(
            QStringLiteral("Uruchomienie nauki nie jest możliwe (wprowadzono mniej niż 10 jednostek)!"));
        return;
    }
    // The session is filled from the folder and then extended with connected sentences, both
    // before the lesson plan starts.
    browser::FillSessionFromFolder(Folder.items());
    lessonlists::AddConnectedSentences();
    RunLessonPlan();
}

void TForm2::SaveAs()
{
    if (!Form15)
        return;
    Form15->exec();
    const QString name = Form15->chosenName();
    // The exercise key is built from the group and level chosen in the name dialog.
    const QString key = browser::OwnExerciseKey(Form15->chosenGroupCode(), Form15->chosenLevelIndex());
    // The folder is redrawn and the message shown only when the save reports Saved.
    if (browser::SaveFolderAs(name, key, Folder.items()) != browser::SaveOutcome::Saved)
        return;
    RefreshFolder();
    core::messages().info(browser::SavedMessage(name));
}

void TForm2::Save()
{
    // With no current exercise, which is always the case right after showEvent, saving asks for a
    // name.
    if (results::CurrentExerciseTitle.isEmpty()) {
        SaveAs();
        return;
    }
    if (browser::SaveFolderAgain(Folder.items()) != browser::SaveOutcome::Saved)
        return;
    RefreshFolder();
    core::messages().info(browser::SavedMessage(results::CurrentExerciseTitle));
}

void TForm2::LoadExercise()
{
    if (!BrowserWindowHooks.loadOwnExercise)
        return;
    // SessionCount is set to 0 first, so a hook that loads nothing leaves it at 0 and the folder
    // untouched.
    lessonlists::SessionCount = 0;
    BrowserWindowHooks.loadOwnExercise();
    if (lessonlists::SessionCount <= 0)
        return;
    QList<int> items;
    // Lesson items are counted from 1; a count above MaxSessionItems is cut to that limit, and
    // values outside 1 to 59999 are skipped.
    for (int k = 1; k <= lessonlists::SessionCount && k <= lessonlists::MaxSessionItems; ++k)
        if (lessonlists::LessonItems[k] > 0 && lessonlists::LessonItems[k] < 60000)
            items.append(lessonlists::LessonItems[k]);
    Folder.assign(items);
    RefreshFolder();
}

void TForm2::PrintFlashcards()
{
    // A folder of fewer than 4 units is refused; 4 is the smallest count that goes to the
    // flashcard settings.
    if (Folder.count() < 4) {
        core::messages().info(QStringLiteral("Brak materiału do druku flashcards!"));
        return;
    }
    ShowFlashcardSettings(Folder.items());
}

void TForm2::CopyFolder()
{
    CopyToClipboard(browser::FolderClipboardText(Folder.items()));
    core::messages().info(QStringLiteral("Wybrane słowa skopiowano do schowka."));
}

// Shared by the trash, restore and reset buttons: the change is made on the current unit and
// recorded in Changes, a message appears only when one is given, and the list is redrawn in place.
void TForm2::changeRecord(void (*change)(int, browser::BrowserChanges &), const QString &message)
{
    const int item = Grid1->currentUnit();
    if (item < 1)
        return;
    change(item, Changes);
    if (!message.isEmpty())
        core::messages().info(message);
    afterUnitChange();
}

void TForm2::TrashUnit()
{
    changeRecord(browser::MoveToTrash, QStringLiteral("Przeniesiono do kosza."));
}

void TForm2::RestoreUnit()
{
    changeRecord(browser::RestoreFromTrash, QStringLiteral("Przywrócono z kosza."));
}

void TForm2::ResetCurrent()
{
    changeRecord(browser::ResetUnit, QString());
}

void TForm2::afterUnitChange()
{
    // The list keeps its rows and its place; only what is drawn and offered changes.
    const QModelIndex current = Grid1->currentIndex();
    RefreshList();
    if (current.isValid()) {
        Grid1->setCurrentIndex(current);
        DescribeCurrent();
    }
}

void TForm2::EditUnit()
{
    const int item = Grid1->currentUnit();
    if (item < 1)
        return;
    EditedItemIndex = item;
    // Changes.items is marked before the editor opens, so it stays marked even when the edit is
    // cancelled.
    Changes.items = true;
    // The learner's own units are edited where they were made; course units in the edit dialog.
    QDialog *editor = wordbase::ItemSoundKind[item] == 1 ? static_cast<QDialog *>(Form13) : Form36;
    if (!editor)
        return;
    editor->exec();
    // The editor may add or rename groups, so the group box is refilled; the folder is redrawn
    // because it shows the units' texts.
    RefreshGroupFilter();
    afterUnitChange();
    RefreshFolder();
}

void TForm2::NewUnit()
{
    if (!Form13)
        return;
    // An EditedItemIndex of 0 tells the editor to make a new unit rather than edit one.
    EditedItemIndex = 0;
    Changes.items = true;
    Form13->exec();
    RefreshGroupFilter();
    // The new units join the list as the tab shows it; a search keeps what it found.
    SelectTab(ActiveTab);
    RefreshFolder();
}

void TForm2::ImportQa()
{
    // Qt's own dialog: it speaks Polish with the program, a desktop's may not.
    const QString path = chooseQaFile ? chooseQaFile()
                                      : QFileDialog::getOpenFileName(
                                            this, QStringLiteral("Importuj QA"), QString(),
                                            QStringLiteral("Pliki tekstowe (*.txt *.TXT);;Wszystkie pliki (*)"),
                                            nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    // The file is read and checked before the import dialog opens, so an unreadable file never
    // gets as far as asking for a group.
    const qaimport::DecodedFile file = qaimport::ReadQaFile(path);
    if (!file.ok) {
        core::messages().info(qaimport::UnreadableMessage(file));
        return;
    }
    if (!frmImportQa)
        return;
    frmImportQa->setFileName(QFileInfo(path).fileName());
    if (frmImportQa->exec() != QDialog::Accepted)
        return;
    // Only the import runs under the wait cursor; the boxes that follow are shown with the normal
    // cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const qaimport::ImportReport report = qaimport::ImportQaLines(file.lines, frmImportQa->chosenGroupCode());
    QApplication::restoreOverrideCursor();
    RefreshGroupFilter();
    // The new units join the list as the tab shows it, as after "Nowe słówko".
    SelectTab(ActiveTab);
    RefreshFolder();
    // The box has room for the counts of each reason; which lines they were, the learner
    // reads from the list, pasted wherever he mends the file.
    if (!qaimport::OffersRefusedList(report)) {
        core::messages().info(qaimport::ReportMessage(report));
        return;
    }
    // Answering yes copies the list of refused lines to the clipboard.
    if (core::messages().yesNo(qaimport::ReportMessage(report)))
        CopyToClipboard(qaimport::RefusedList(report));
}

void TForm2::DeleteUnit()
{
    const int item = Grid1->currentUnit();
    if (item < 1 || !core::messages().yesNo(QStringLiteral("Czy usunąć oznaczoną jednostkę?")))
        return;
    EditedItemIndex = item;
    browser::DeleteUnit(item, Changes);
    // The unit is also taken out of the folder, so the folder never holds a deleted unit.
    Folder.removeUnit(item);
    core::messages().info(
        QStringLiteral("Usunięto jednostkę, aktualizacja nastąpi po ponownym uruchomieniu programu."));
    RefreshList();
    RefreshFolder();
}

void TForm2::CommentUnit()
{
    const int item = Grid1->currentUnit();
    if (item < 1)
        return;
    if (!Form27)
        return;
    // CommentText carries the comment to the dialog and back; the dialog limits it to 80
    // characters.
    CommentText = wordbase::ItemComment[item];
    Form27->setHeading(QString());
    Form27->setMaxLength(80);
    Form27->exec();
    browser::SetUnitComment(item, CommentText);
}

void TForm2::CloseButton()
{
    // Saved first: answering "yes" ends the program from inside the exit box.
    browser::SaveBrowserChanges(Changes);
    // Without an askExit hook, or when the learner answers no, the window stays open.
    if (RoadHooks.askExit && RoadHooks.askExit())
        reject();
}

void TForm2::showHelp()
{
    ShowLearningHelp(QStringLiteral("przegladaj.html"));
}

void TForm2::keyboardKey(int symbolIndex)
{
    const QString symbols = Klawiaturka->Symbole();
    // symbolIndex counts from 1: index 1 inserts symbols[0], and an index outside the set inserts
    // nothing.
    if (symbolIndex < 1 || symbolIndex > symbols.size())
        return;
    text::InsertAtCaret(QString(symbols[symbolIndex - 1]), Edit1);
    Edit1->setFocus();
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The Return is consumed so that it runs only the search and does not also reach the
        // dialog's own key handling.
        if (watched == Edit1 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            RunSearch();
            return true;
        }
        // Delete removes the current folder row without asking, and the row that takes its place
        // is selected. For example, deleting row 2 of 5 selects the unit that was in row 3;
        // deleting the last row leaves nothing selected.
        if (watched == ListBox1 && key->key() == Qt::Key_Delete) {
            const int row = ListBox1->currentRow();
            if (row >= 0) {
                Folder.removeRows({row});
                RefreshFolder();
                if (row < ListBox1->count())
                    ListBox1->setCurrentRow(row);
            }
            // Delete is consumed even when no row is current.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    // Escape and F1 work with or without modifiers; the Ctrl shortcuts below are tried only after
    // them.
    case Qt::Key_Escape: reject(); return;
    case Qt::Key_F1: showHelp(); return;
    default: break;
    }
    if (ctrl) {
        switch (event->key()) {
        case Qt::Key_G:
        case Qt::Key_W: DescribeCurrent(); return;
        case Qt::Key_F:
        case Qt::Key_3: SelectTab(3); return;
        case Qt::Key_1: SelectTab(1); return;
        case Qt::Key_2: SelectTab(2); return;
        case Qt::Key_D:
        case Qt::Key_K: CommentUnit(); return;
        default: break;
        }
    }
    QDialog::keyPressEvent(event);
}

// Every way of closing passes through here: the flag is cleared, the key panel hidden and the
// recorded changes saved.
void TForm2::done(int result)
{
    exchoice::WordBaseBrowserOpen = false;
    Klawiaturka->hide();
    browser::SaveBrowserChanges(Changes);
    QDialog::done(result);
}

void ShowWordBaseBrowser()
{
    // The window runs modally; nothing happens while it has not been made.
    if (!Form2)
        return;
    Form2->exec();
}
