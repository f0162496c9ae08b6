/*
 * Runs the dialog that adds a new unit or edits an existing one: foreign and Polish text, plural,
 * synonyms, hints, comment, group, level, part of speech and a recording. On each showing,
 * prepareForm reads EditedItemIndex to choose add or edit mode, fills the fields through the
 * itemeditor helpers and works with an EditorSession that StoreEditedItem updates on every save.
 * m_pending marks unsaved edits and decides which store button shows, while m_filling keeps box
 * signals from counting as edits during loading. Recording uses one pending WAV path per unit and
 * starts either from a toggle button or by holding the microphone picture. done writes stored
 * units to disk before the dialog closes.
 */
#include "wordbase/ItemEditor.h"

#include "controls/AALabel.h"
#include "controls/ComboBox.h"
#include "controls/DrawnCheckBox.h"
#include "controls/FontFaces.h"
#include "controls/InsertAtCaret.h"
#include "controls/KvCheckBox.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvKlawiaturka.h"
#include "controls/KvResButton.h"
#include "controls/NationalLetterFilter.h"
#include "controls/SkinButton.h"
#include "controls/SkinModule.h"
#include "core/DatabaseParams.h"
#include "core/ThematicGroups.h"
#include "core/UnitFiles.h"
#include "core/UserMessages.h"
#include "core/WordBase.h"
#include "learning/CommentDialog.h"
#include "learning/EditItemDialog.h"
#include "learning/LessonRoadHooks.h"
#include "learning/PronunciationPopup.h"
#include "sound/MciRecorder.h"
#include "sound/WordSound.h"
#include "wordbase/GroupBox.h"
#include "wordbase/NewGroupPrompt.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

// The shared editor instance that EditItemFromExercise opens; while it is nullptr, nothing opens.
TForm13 *Form13 = nullptr;

namespace {
// The dialog width, also handed to setKeyboardColumn for placing the on-screen keyboard.
constexpr int Width = 470;
// The form and its options: the notice under the buttons keeps the margin from the bottom edge.
constexpr int SmallHeight = 372;
// Height with the options under "Więcej" shown; the comment, hints, second meaning and "Dodaj
// grupę" sit from y 382 down, below the 372-pixel form and within this one.
constexpr int LargeHeight = 554;
// How long, in milliseconds, the left button must stay down on the microphone picture before
// recording starts.
constexpr int HoldMs = 750;

// Takes the lit or plain microphone picture from the skin; a skin without it gives a null image,
// so the label shows nothing.
QImage micPicture(bool recording)
{
    const QString name = recording ? QStringLiteral("GLYPH_MIC_H") : QStringLiteral("GLYPH_MIC");
    const quint32 h = RoadHooks.skin.Handle;
    return skin::HasPicture(h, name) ? skin::Picture(h, name) : QImage();
}

// Every combo box of the form gets the skin's Tahoma 9 font and a fixed position.
QComboBox *makeBox(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *box = new controls::ComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(SkinFont(QStringLiteral("Tahoma"), 9));
    box->setGeometry(geometry);
    return box;
}
} // namespace

// Builds every control once at a fixed position; the form is created at LargeHeight, and fitSize
// then sets the height for the current options state.
TForm13::TForm13(QWidget *parent)
    : TExDialog(QSize(Width, LargeHeight), QStringLiteral("Dodaj nowe słówko"), QStringLiteral("Dodaj nowe słówko"),
                parent)
{
    setObjectName(QStringLiteral("Form13"));
    helpPage = QStringLiteral("wlasne_bazy.html");

    // The three kind boxes behave as one choice only through setKind, which checks one box and
    // clears the other two.
    const auto kindBox = [this](TKVCheckBox *&box, const QString &caption, int x) {
        box = controls::NewDrawnCheckBox(this, caption, QRect(x, 46, 100, 20), 13);
    };
    kindBox(Typ1, QStringLiteral("Słówko"), 20);
    kindBox(Typ2, QStringLiteral("Zdanie"), 130);
    kindBox(Typ3, QStringLiteral("Tryb QA"), 240);
    // This box stays hidden, but setKind still sets it to kind - 1, so it follows the chosen kind.
    CB_Typ_Cw = makeBox(this, "CB_Typ_Cw", QRect(360, 44, 90, 22));
    CB_Typ_Cw->addItems({QStringLiteral("słówko"), QStringLiteral("zdanie"), QStringLiteral("tryb QA")});
    CB_Typ_Cw->hide();

    // Each row has a caption 16 pixels above a 24-pixel edit, with its length limit, key preview
    // and change tracking.
    const auto row = [this](TAALabel *&label, QLineEdit *&edit, const char *name, int x, int y, int w, int max) {
        label = itemdialogs::MakeDialogLabel(this, QString(), QRect(x, y, w, 16));
        edit = itemdialogs::MakeDialogEdit(this, QString::fromLatin1(name), QRect(x, y + 16, w, 24));
        edit->setMaxLength(max);
        previewKeysOf(edit);
        // textEdited fires only when the learner types, not on setText, so loading the fields in
        // fillFields does not mark the form as changed.
        connect(edit, &QLineEdit::textEdited, this, &TForm13::markChanged);
        // The field takes what fits and drops the rest without a sign: a long meaning pasted
        // whole would be stored cut, so the learner is told.
        connect(edit, &QLineEdit::inputRejected, this, [this, edit] {
            L_Status->setCaption(QStringLiteral("Pole mieści %1 znaków – resztę tekstu pominięto.").arg(edit->maxLength()));
        });
    };
    using namespace itemeditor;
    // These limits come from itemeditor constants; fillFields sets each limit again for every unit
    // it loads.
    row(L_Ang, E_Ang, "E_Ang", 20, 72, 430, AngMaxLength);
    row(L_Pol, E_Pol, "E_Pol", 20, 116, 430, PolMaxLength);
    row(L_L_Mnoga, E_L_Mnoga, "E_L_Mnoga", 20, 160, 210, PluralMaxLength);
    row(L_Synonimy, E_Synonimy, "E_Synonimy", 240, 160, 210, SynonymsMaxLength);
    row(L_Komentarz, E_Komentarz, "E_Komentarz", 20, 382, 430, CommentMaxLength);
    row(L_podpowiedz_R, E_Podpowiedz_R, "E_Podpowiedz_R", 20, 426, 210, HintRMaxLength);
    row(L_podp_W, E_Podpowiedz_W, "E_Podpowiedz_W", 240, 426, 210, HintWMaxLength);
    row(L_tlumaczenie_2, E_Tlumaczenie_2, "E_Tlumaczenie_2", 20, 470, 430, Meaning2MaxLength);
    L_L_Mnoga->setCaption(QStringLiteral("Liczba mnoga:"));
    L_Komentarz->setCaption(QStringLiteral("Komentarz:"));
    L_podp_W->setCaption(QStringLiteral("Podpowiedź (wpisywanie):  "));
    L_tlumaczenie_2->setCaption(QStringLiteral("Tłumaczenie:"));
    // The second meaning field is built but kept hidden; fillFields and formFields still write and
    // read it.
    L_tlumaczenie_2->hide();
    E_Tlumaczenie_2->hide();

    itemdialogs::MakeDialogLabel(this, QStringLiteral("Grupa:"), QRect(20, 206, 150, 16));
    CB_Gr_Tem = makeBox(this, "CB_Gr_Tem", QRect(20, 222, 190, 24));
    itemdialogs::MakeDialogLabel(this, QStringLiteral("Poziom:"), QRect(218, 206, 60, 16));
    CB_Poziom = makeBox(this, "CB_Poziom", QRect(218, 222, 60, 24));
    CB_Poziom->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    itemdialogs::MakeDialogLabel(this, QStringLiteral("Część mowy:"), QRect(286, 206, 164, 16));
    CB_Rodzaj = makeBox(this, "CB_Rodzaj", QRect(286, 222, 164, 24));
    CB_Rodzaj->addItems({QStringLiteral("rzeczownik"), QStringLiteral("przymiotnik"), QStringLiteral("czasownik"),
                         QStringLiteral("inne"), QStringLiteral("zdanie/zwrot"), QStringLiteral("przysłówek")});
    for (QComboBox *box : {CB_Gr_Tem, CB_Poziom, CB_Rodzaj}) {
        previewKeysOf(box);
        // prepareForm's setCurrentIndex calls also emit currentIndexChanged, so a box change
        // counts as an edit only when the form is not being filled.
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_filling)
                markChanged();
        });
    }

    // The microphone picture is a plain label; its presses and releases reach this dialog's
    // eventFilter, which handles hold-to-record.
    imgNagraj = new QLabel(this);
    imgNagraj->setObjectName(QStringLiteral("imgNagraj"));
    imgNagraj->setGeometry(20, 256, 40, 40);
    imgNagraj->setToolTip(QStringLiteral("Przytrzymaj, aby nagrać"));
    imgNagraj->installEventFilter(this);
    K_Nagraj = itemdialogs::MakeDialogButton(this, QStringLiteral("Nagraj własne"), 68, 260, 110);
    K_Odtworz = itemdialogs::MakeDialogButton(this, QStringLiteral("Odtwórz"), 184, 260, 80);
    K_Usun_Wav = itemdialogs::MakeDialogButton(this, QStringLiteral("Usuń"), 270, 260, 60);
    K_Wczytaj = itemdialogs::MakeDialogButton(this, QStringLiteral("Wczytaj z pliku  "), 336, 260, 114);
    L_Wav_Ang = itemdialogs::MakeDialogLabel(this, QString(), QRect(68, 294, 380, 16));
    L_Wav_Ang->setObjectName(QStringLiteral("L_Wav_Ang"));

    K_Dodaj = itemdialogs::MakeDialogButton(this, QStringLiteral("Zapisz i dodaj następne"), 20, 312, 170);
    // K_OK sits in the same place as K_Dodaj; updateStoreButtons shows at most one of them,
    // K_Dodaj when adding and K_OK when editing.
    K_OK = itemdialogs::MakeDialogButton(this, QStringLiteral("OK"), 20, 312, 80);
    K_Zapisz_Cw = itemdialogs::MakeDialogButton(this, QStringLiteral("Zapisz ćwiczenie"), 196, 312, 120);
    K_Anuluj = itemdialogs::MakeDialogButton(this, QStringLiteral("Anuluj"), 322, 312, 64);
    K_Wiecej = itemdialogs::MakeDialogButton(this, QStringLiteral("Więcej"), 392, 312, 58);
    // The caption under "Więcej" says what it does; it ends where the button ends.
    L_Opcje = itemdialogs::MakeDialogLabel(this, QStringLiteral("Pokaż opcje"), QRect(340, 350, 110, 12), 7);
    L_Opcje->setAlignment(TAALabel::taRightJustify);
    // The status line carries "Zapisano!", the missing-codes notice and the truncation notice.
    L_Status = itemdialogs::MakeDialogLabel(this, QString(), QRect(20, 350, 316, 12), 7, true);
    K_Dodaj_Grupe = itemdialogs::MakeDialogButton(this, QStringLiteral("Dodaj grupę"), 20, 514, 110);
    // Offered from the opening, beside the kind of unit, not among the options under "Więcej".
    K_Klawiatura = itemdialogs::MakeSmallDialogButton(this, QStringLiteral("Klawiatura"), 350, 44, 100);
    K_Klawiatura->setObjectName(QStringLiteral("K_Klawiatura"));
    klawiaturka = new TKvKlawiaturka(this);
    klawiaturka->setObjectName(QStringLiteral("klawiaturka"));
    // NoFocus keeps the focus in the edit field while on-screen keys are clicked, which
    // keyboardKey relies on to find its target.
    klawiaturka->setFocusPolicy(Qt::NoFocus);
    klawiaturka->hide();
    setKeyboardColumn(klawiaturka, Width, 72);

    // Single-shot: a press starts the timer, and holdFired runs once after HoldMs unless the
    // release stops the timer first.
    holdTimer = new QTimer(this);
    holdTimer->setSingleShot(true);
    holdTimer->setInterval(HoldMs);
    connect(holdTimer, &QTimer::timeout, this, &TForm13::holdFired);

    connect(Typ1, &TKVCheckBox::clicked, this, [this] { setKind(1), markChanged(); });
    connect(Typ2, &TKVCheckBox::clicked, this, [this] { setKind(2), markChanged(); });
    connect(Typ3, &TKVCheckBox::clicked, this, [this] { setKind(3), markChanged(); });
    connect(K_Nagraj, &TKvResButton::clicked, this, &TForm13::recordClick);
    connect(K_Odtworz, &TKvResButton::clicked, this, &TForm13::play);
    connect(K_Usun_Wav, &TKvResButton::clicked, this, &TForm13::deleteRecording);
    connect(K_Wczytaj, &TKvResButton::clicked, this, &TForm13::importWav);
    connect(K_Dodaj, &TKvResButton::clicked, this, &TForm13::addOrOk);
    connect(K_OK, &TKvResButton::clicked, this, &TForm13::addOrOk);
    connect(K_Anuluj, &TKvResButton::clicked, this, &TForm13::cancel);
    connect(K_Zapisz_Cw, &TKvResButton::clicked, this, &TForm13::saveExercise);
    connect(K_Dodaj_Grupe, &TKvResButton::clicked, this, &TForm13::addGroup);
    connect(K_Wiecej, &TKvResButton::clicked, this, &TForm13::toggleOptions);
    // The keyboard is shown or hidden, and fitSize is then called so the form size follows the
    // change.
    connect(K_Klawiatura, &TKvResButton::clicked, this, [this] {
        klawiaturka->setVisible(klawiaturka->isHidden());
        fitSize();
    });
    connect(klawiaturka, &TKvKlawiaturka::buttonClick, this, &TForm13::keyboardKey);
    // Closing the keyboard from its own button also refits the form.
    connect(klawiaturka->CloseButton(), &TKvResButton::clicked, this, &TForm13::fitSize);
    // The letters of the course language by Ctrl+letter in the fields that hold its text; the
    // synonyms and the field under them keep them only in the kinds where they do (setKind).
    // The meaning, the comment and the hints keep the platform's Ctrl keys, Ctrl+A selecting.
    for (QLineEdit *edit : {E_Ang, E_L_Mnoga, E_Synonimy, E_Podpowiedz_R})
        controls::TakeNationalLetters(edit);
    // The base dialog's handler on the close button is removed, so closing goes through cancel,
    // which asks about unsaved changes.
    disconnect(B_close, nullptr, this, nullptr);
    connect(B_close, &TKvResButton::clicked, this, &TForm13::cancel);

    fitSize();
}

void TForm13::fitSize()
{
    // The height depends only on m_optionsShown: 554 with the options shown, 372 without.
    fitKeyboardColumn(m_optionsShown ? LargeHeight : SmallHeight);
}

QList<QLineEdit *> TForm13::fields() const
{
    // These are the fields the on-screen keyboard may type into; E_Tlumaczenie_2 is not among
    // them.
    return {E_Ang, E_L_Mnoga, E_Pol, E_Synonimy, E_Podpowiedz_R, E_Podpowiedz_W, E_Komentarz};
}

void TForm13::fillGroups()
{
    // m_groupCodes stays parallel to the box: entry i holds code m_groupCodes[i].
    m_groupCodes = FillUnitGroupBox(CB_Gr_Tem);
}

// Runs on every showing, so a reopened editor starts over: the recording button and picture are
// reset, the keyboard is hidden, the groups are reloaded and the box defaults are set before
// prepareForm loads the unit.
void TForm13::showEvent(QShowEvent *event)
{
    m_filling = true;
    K_Nagraj->setCaption(QStringLiteral("Nagraj własne"));
    K_Nagraj->setTag(0);
    imgNagraj->setPixmap(QPixmap::fromImage(micPicture(false)));
    klawiaturka->hide();
    const int lang = dbparams::ForeignLanguage;
    // The keyboard button appears only for languages 2 to 5, each with its own letter set; any
    // other value leaves the keyboard with the set it already had.
    K_Klawiatura->setVisible(lang >= 2 && lang <= 5);
    switch (lang) {
    case 2: klawiaturka->setZestawZnakow(controls::TZestaw::zNiemiecki); break;
    case 3: klawiaturka->setZestawZnakow(controls::TZestaw::zFrancuski); break;
    case 4: klawiaturka->setZestawZnakow(controls::TZestaw::zHiszpanski); break;
    case 5: klawiaturka->setZestawZnakow(controls::TZestaw::zWloski); break;
    default: break;
    }
    fitSize();
    fillGroups();
    // A fresh session for each showing; m_storedAny false means nothing from this showing waits to
    // be written in done.
    m_session = itemeditor::EditorSession();
    m_storedAny = false;
    K_Zapisz_Cw->hide();
    // Defaults: index 1 is level 2 and index 3 is "inne". A new unit keeps them, while prepareForm
    // gives an edited unit its own values.
    CB_Poziom->setCurrentIndex(1);
    CB_Rodzaj->setCurrentIndex(3);
    // m_filling is cleared before prepareForm, which sets and clears it again itself.
    m_filling = false;
    prepareForm();
    TExDialog::showEvent(event);
    E_Ang->setFocus();
}

// Loads the form for EditedItemIndex: a value from 1 to ItemCount edits that item, and any other
// value (0, -1) adds a new unit. It runs on each showing and after each add, so "Zapisz i dodaj
// następne" leaves an empty form with a new code.
void TForm13::prepareForm()
{
    m_filling = true;
    L_Status->setCaption(QString());
    // Clears the flag for a new take, so play uses the name in L_Wav_Ang until something is
    // recorded.
    NewRecordingMade = 0;
    const int e = EditedItemIndex;
    m_session.editMode = e >= 1 && e <= wordbase::ItemCount;
    m_session.editedIndex = m_session.editMode ? e : 0;
    if (!m_session.editMode) {
        K_Dodaj->setCaption(QStringLiteral("Zapisz i dodaj następne"));
        setWindowTitle(QStringLiteral("Dodaj nowe słówko"));
        frame->setCaption(QStringLiteral("Dodaj nowe słówko"));
        m_loaded = itemeditor::EditorFields();
        fillFields(m_loaded);
        L_Wav_Ang->setCaption(QString());
        K_Odtworz->hide();
        K_Usun_Wav->hide();
        // When no code can be reserved, the status says so; with newCode not above 0 the recording
        // path stays empty, so recordClick and holdFired do nothing.
        if (!itemeditor::PrepareNewUnit(m_session))
            L_Status->setCaption(QStringLiteral("Brak wolnych kodów!"));
        m_pendingRecordingPath = m_session.newCode > 0 ? itemeditor::RecordingPathForCode(m_session.newCode) : QString();
        setKind(1);
    } else {
        K_Dodaj->setCaption(QStringLiteral("Zapisz"));
        setWindowTitle(QStringLiteral("Edytuj słówko"));
        frame->setCaption(QStringLiteral("Edytuj słówko"));
        const itemeditor::EditorFields f = itemeditor::FieldsOfItem(e);
        m_loaded = f;
        // The kind goes first, setting the captions, the visible fields and the national-letter
        // handling, and then the unit's text is filled in.
        setKind(f.kind);
        fillFields(f);
        // A group the box does not offer is shown as none and kept, never swapped for the first.
        CB_Gr_Tem->setCurrentIndex(m_groupCodes.indexOf(f.groupCode));
        // Level 1..4 maps to index 0..3, and part of speech 1..6 to index 0..5.
        CB_Poziom->setCurrentIndex(f.level - 1);
        CB_Rodzaj->setCurrentIndex(f.partOfSpeech - 1);
        K_Zapisz_Cw->hide();
        L_Wav_Ang->setCaption(f.sound);
        K_Odtworz->setVisible(!f.sound.isEmpty());
        K_Usun_Wav->setVisible(!f.sound.isEmpty());
        // The recording path comes from the edited item's own code.
        m_pendingRecordingPath = itemeditor::RecordingPathForCode(wordbase::ItemCode[e]);
    }
    // The database font is used only for language numbers above 2 with a non-empty name; otherwise
    // the fields use Tahoma 9.
    const QFont foreign = dbparams::ForeignLanguage > 2 && !dbparams::FontName.isEmpty()
                              ? SkinFont(dbparams::FontName, 9)
                              : SkinFont(QStringLiteral("Tahoma"), 9);
    E_Ang->setFont(foreign);
    E_Synonimy->setFont(foreign);
    K_Dodaj_Grupe->setVisible(dbparams::BaseEditable);
    // Loading is not an edit: with m_pending false both store buttons stay hidden until the
    // learner changes something.
    m_pending = false;
    m_filling = false;
    updateStoreButtons();
}

void TForm13::fillFields(const itemeditor::EditorFields &f)
{
    using namespace itemeditor;
    const std::pair<QLineEdit *, std::pair<int, QString>> all[] = {
        {E_Ang, {AngMaxLength, f.ang}},
        {E_Pol, {PolMaxLength, f.pol}},
        {E_L_Mnoga, {PluralMaxLength, f.plural}},
        {E_Synonimy, {SynonymsMaxLength, f.synonyms}},
        {E_Komentarz, {CommentMaxLength, f.comment}},
        {E_Podpowiedz_R, {HintRMaxLength, f.hintR}},
        {E_Podpowiedz_W, {HintWMaxLength, f.hintW}},
        {E_Tlumaczenie_2, {Meaning2MaxLength, f.meaning2}},
    };
    // A field takes what the unit holds whole (a box would cut it to its limit, and storing any
    // other change would then cut the unit); only a new text is held to the limit.
    for (const auto &[edit, value] : all) {
        edit->setMaxLength(FieldMaxLength(value.first, value.second));
        edit->setText(value.second);
        // The cursor goes to position 0 so a long text is shown from its beginning.
        edit->setCursorPosition(0);
    }
}

int TForm13::kind() const
{
    // The kind comes from the check boxes: Zdanie gives 2, Tryb QA gives 3, and anything else
    // gives 1, including no box checked.
    return Typ2->Checked() ? 2 : Typ3->Checked() ? 3 : 1;
}

void TForm13::setKind(int k)
{
    Typ1->setChecked(k == 1);
    Typ2->setChecked(k == 2);
    Typ3->setChecked(k == 3);
    CB_Typ_Cw->setCurrentIndex(k - 1);
    // CaptionsForKind decides, from the kind and the course language, the captions, which fields
    // show and whether the synonyms and reading hint take national letters.
    const itemeditor::KindCaptions c = itemeditor::CaptionsForKind(k, dbparams::ForeignLanguage);
    L_Ang->setCaption(c.ang);
    L_Pol->setCaption(c.pol);
    L_L_Mnoga->setVisible(c.pluralShown);
    E_L_Mnoga->setVisible(c.pluralShown);
    L_Synonimy->setCaption(c.synonyms);
    L_Synonimy->setVisible(c.synonymsShown);
    E_Synonimy->setVisible(c.synonymsShown);
    L_podpowiedz_R->setCaption(c.hintR);
    L_podpowiedz_R->setVisible(c.hintRShown);
    E_Podpowiedz_R->setVisible(c.hintRShown);
    L_podp_W->setVisible(c.hintWShown);
    E_Podpowiedz_W->setVisible(c.hintWShown);
    controls::TakeNationalLetters(E_Synonimy, c.synonymsForeign);
    controls::TakeNationalLetters(E_Podpowiedz_R, c.hintRForeign);
}

// Reads the whole form into EditorFields for storing; sound is the name shown in L_Wav_Ang, which
// is empty after "Usuń".
itemeditor::EditorFields TForm13::formFields() const
{
    itemeditor::EditorFields f;
    f.kind = kind();
    f.ang = E_Ang->text();
    f.pol = E_Pol->text();
    f.plural = E_L_Mnoga->text();
    f.synonyms = E_Synonimy->text();
    f.comment = E_Komentarz->text();
    f.hintR = E_Podpowiedz_R->text();
    f.meaning2 = E_Tlumaczenie_2->text();
    f.hintW = E_Podpowiedz_W->text();
    f.sound = L_Wav_Ang->Caption();
    const int g = CB_Gr_Tem->currentIndex();
    // An index outside the codes keeps the loaded group: a unit loaded with code 7, which the box
    // lacks, shows index -1 and is stored with 7 again.
    f.groupCode = g >= 0 && g < m_groupCodes.size() ? m_groupCodes[g] : m_loaded.groupCode;
    // Adding 1 turns the box indices back into a 1-based level and part of speech.
    f.level = CB_Poziom->currentIndex() + 1;
    f.partOfSpeech = CB_Rodzaj->currentIndex() + 1;
    return f;
}

void TForm13::markChanged()
{
    m_pending = true;
    updateStoreButtons();
}

void TForm13::updateStoreButtons()
{
    // A store button shows only when there are unsaved changes and both the foreign and the Polish
    // text hold more than whitespace.
    const bool filled = !E_Ang->text().trimmed().isEmpty() && !E_Pol->text().trimmed().isEmpty();
    const bool show = m_pending && filled;
    K_Dodaj->setVisible(!m_session.editMode && show);
    K_OK->setVisible(m_session.editMode && show);
}

bool TForm13::StoreEditedItem()
{
    // Stores through the session and shows every message the store returns, even when it fails.
    const itemeditor::StoreOutcome out = itemeditor::StoreEditedItem(m_session, formFields());
    for (const QString &message : out.messages)
        core::messages().info(message);
    if (out.result != itemeditor::StoreResult::Stored)
        return false;
    m_pending = false;
    m_storedAny = true;
    // -1 lies outside 1..ItemCount, so a later prepareForm adds rather than edits; m_storedAny
    // makes done write the units to disk.
    EditedItemIndex = -1;
    // Saving as an exercise is offered once the session's editorCount is above 0.
    if (m_session.editorCount > 0)
        K_Zapisz_Cw->show();
    return true;
}

void TForm13::addOrOk()
{
    // A running take is stopped first; recordingMade then puts its file name in L_Wav_Ang, so
    // formFields stores it with the unit.
    if (m_recording)
        StopEditorRecording();
    // The mode is read before storing and decides what follows: editing closes the dialog, while
    // adding reloads an empty form for the next unit.
    const bool editing = m_session.editMode;
    if (!StoreEditedItem())
        return;
    if (editing) {
        accept();
        return;
    }
    EditedItemIndex = 0;
    prepareForm();
    L_Status->setCaption(QStringLiteral("Zapisano!"));
    E_Ang->setFocus();
}

void TForm13::cancel()
{
    // The question comes only when there are unsaved changes; if the learner says yes and the
    // store fails, the dialog stays open.
    if (m_pending && core::messages().yesNo(QStringLiteral("Nie zapisano zmian. Czy zapisać przed wyjściem?"))) {
        if (!StoreEditedItem())
            return;
    }
    // EditedItemIndex 0 makes the next showing start in add mode.
    EditedItemIndex = 0;
    reject();
}

// Every way of closing the dialog ends here. A recording started with the button blocks closing
// until it is stopped; a hold recording, or an open MCI recording, is stopped and kept.
void TForm13::done(int result)
{
    if (m_recording && !m_holdRecording) {
        core::messages().info(QStringLiteral("Trwa nagrywanie! Zakończ nagrywanie!"));
        return;
    }
    if (m_holdRecording || sound::MciRecordingOpen)
        StopEditorRecording();
    holdTimer->stop();
    // The units live in memory until their files are written; the editor writes them as it
    // closes, so a unit stored here is never lost with a crash or a missed save later on.
    if (m_storedAny) {
        const bool own = wordbase::SaveUserItems().ok;
        // Changed items are saved only when comments changed; otherwise that part counts as done.
        const bool changed = !wordbase::CommentsChanged || wordbase::SaveChangedItems().ok;
        // The saver has named the file. The editor stays open unless the learner leaves it
        // knowingly, so that a save can be tried again once there is room.
        if (!(own && changed)
            && !core::messages().yesNo(QStringLiteral("Jednostek nie zapisano na dysku. Czy mimo to zamknąć okno? "
                                                      "Bez zapisu zostaną utracone po zamknięciu programu.")))
            return;
        m_storedAny = false;
    }
    TExDialog::done(result);
}

bool TForm13::previewKey(QKeyEvent *event)
{
    // Enter stores only when a store button is visible, yet it is consumed either way; Escape goes
    // through cancel, so unsaved changes are asked about.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (K_Dodaj->isVisible() || K_OK->isVisible())
            addOrOk();
        return true;
    case Qt::Key_Escape:
        cancel();
        return true;
    default:
        return TExDialog::previewKey(event);
    }
}

// --- recording --------------------------------------------------------------------------------

void TForm13::StartRecording()
{
    // m_recording blocks closing and any new hold press until StopRecording clears it.
    m_recording = true;
    sound::StartMciRecording();
}

bool TForm13::StopRecording(const QString &FileName)
{
    // The flag is cleared before the stop call, so a failed save still ends the recording state.
    m_recording = false;
    m_lastRecordingFile = FileName;
    return sound::StopMciRecording(FileName);
}

// The label shows only the file name, and play rebuilds the full path from the recordings folder.
void TForm13::recordingMade()
{
    NewRecordingMade = 1;
    K_Odtworz->show();
    K_Usun_Wav->show();
    L_Wav_Ang->setCaption(QFileInfo(m_pendingRecordingPath).fileName());
    markChanged();
}

void TForm13::recordClick()
{
    if (m_pendingRecordingPath.isEmpty())
        return;
    // Tag 0 means idle and 1 means recording: the same button starts and stops, and its caption
    // switches to STOP.
    if (K_Nagraj->Tag() == 0) {
        K_Nagraj->setCaption(QStringLiteral("STOP"));
        K_Nagraj->setTag(1);
        StartRecording();
        return;
    }
    K_Nagraj->setCaption(QStringLiteral("Nagraj własne"));
    K_Nagraj->setTag(0);
    // A take that could not be saved leaves the unit's recording as it was.
    if (StopRecording(m_pendingRecordingPath))
        recordingMade();
}

// Runs once the press has lasted HoldMs: it lights the microphone and starts a hold recording,
// which the release then stops.
void TForm13::holdFired()
{
    if (m_pendingRecordingPath.isEmpty())
        return;
    imgNagraj->setPixmap(QPixmap::fromImage(micPicture(true)));
    m_holdRecording = true;
    StartRecording();
}

// Stops either kind of recording and resets both the picture and the button, so the two ways of
// recording end in the same state.
void TForm13::StopEditorRecording()
{
    holdTimer->stop();
    m_holdRecording = false;
    imgNagraj->setPixmap(QPixmap::fromImage(micPicture(false)));
    K_Nagraj->setCaption(QStringLiteral("Nagraj własne"));
    K_Nagraj->setTag(0);
    if (StopRecording(m_pendingRecordingPath))
        recordingMade();
}

// A press starts the hold timer unless a recording is already running. A release before the timer
// fires cancels and tells the learner to hold longer; a release after it stops the hold recording.
bool TForm13::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == imgNagraj && (press || event->type() == QEvent::MouseButtonRelease)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (press && mouse->button() == Qt::LeftButton && !m_recording) {
            holdTimer->start();
            return true;
        }
        if (!press && mouse->button() == Qt::LeftButton) {
            if (holdTimer->isActive()) {
                holdTimer->stop();
                // A short click also clears NewRecordingMade, so play falls back to the name shown
                // in L_Wav_Ang.
                NewRecordingMade = 0;
                core::messages().info(
                    QStringLiteral("Aby rozpocząć nagrywanie, musisz przytrzymać dłużej lewy klawisz myszki."));
            } else if (m_holdRecording) {
                StopEditorRecording();
            }
            return true;
        }
        // Other mouse buttons on the picture are consumed as well, so the label never passes them
        // on.
        return true;
    }
    return TExDialog::eventFilter(watched, event);
}

// With a new take, the pending file's name is played; otherwise the name shown in the form is
// played. Both are looked up in the recordings folder, and nothing plays when the name is empty.
void TForm13::play()
{
    const QString folder = itemeditor::RecordingsFolder();
    const QString name = NewRecordingMade ? QFileInfo(m_pendingRecordingPath).fileName() : L_Wav_Ang->Caption();
    if (!name.isEmpty())
        sound::PlaySoundFile(folder + name, false);
}

// Removes the sound from the form only: formFields then reads an empty name, and no file is
// touched here.
void TForm13::deleteRecording()
{
    NewRecordingMade = 0;
    L_Wav_Ang->setCaption(QString());
    K_Odtworz->hide();
    K_Usun_Wav->hide();
    markChanged();
}

void TForm13::importWav()
{
    // Qt's own dialog: it speaks Polish with the program, a desktop's may not.
    const QString source = chooseWavFile
                               ? chooseWavFile()
                               : QFileDialog::getOpenFileName(this, QStringLiteral("Wczytaj z pliku"), QString(),
                                                              QStringLiteral("Pliki WAV (*.wav *.WAV)"), nullptr,
                                                              QFileDialog::DontUseNativeDialog);
    // A cancelled dialog gives an empty name.
    if (source.isEmpty())
        return;
    // ImportWavFile asks its questions through yesNo and is given freeBytes; a non-empty fileName
    // becomes the unit's sound.
    const itemeditor::ImportOutcome out = itemeditor::ImportWavFile(
        source, [](const QString &q) { return core::messages().yesNo(q); }, freeBytes);
    if (!out.fileName.isEmpty()) {
        // NewRecordingMade is cleared so play uses the imported name rather than the pending
        // recording path.
        NewRecordingMade = 0;
        L_Wav_Ang->setCaption(out.fileName);
        K_Odtworz->show();
        K_Usun_Wav->show();
        markChanged();
    }
    if (!out.message.isEmpty())
        core::messages().info(out.message);
}

// --- groups, exercise, options ------------------------------------------------------------------

void TForm13::addGroup()
{
    // The new group is the last one in the table, at index GroupCount; it is added to both the box
    // and m_groupCodes to keep them parallel, and then selected.
    if (const int code = AskNewThematicGroup(); code > 0) {
        CB_Gr_Tem->addItem(wordbase::GroupNames[wordbase::GroupCount]);
        m_groupCodes.append(code);
        CB_Gr_Tem->setCurrentIndex(CB_Gr_Tem->count() - 1);
    }
}

void TForm13::saveExercise()
{
    // An exercise needs at least one unit counted in the session.
    if (m_session.editorCount < 1)
        return;
    QString name;
    int group = 0;
    int level = 1;
    if (askExerciseParams) {
        if (!askExerciseParams(name, group, level))
            return;
    } else {
        name = AskOneLine(QStringLiteral("Nazwa ćwiczenia:"), 16);
        // Without askExerciseParams, the group and level are taken from the form as it stands.
        const itemeditor::EditorFields f = formFields();
        group = f.groupCode;
        level = f.level;
    }
    name = name.trimmed();
    // A blank or whitespace-only name stops here, the same as a cancelled question.
    if (name.isEmpty())
        return;
    bool ok = false;
    const QString message = itemeditor::SaveItemsAsExercise(m_session, name, group, level, ok,
                                                           [](const QString &q) { return core::messages().yesNo(q); });
    if (!message.isEmpty())
        core::messages().info(message);
}

void TForm13::toggleOptions()
{
    // Switching the state first lets fitSize pick the matching height before the captions change.
    m_optionsShown = !m_optionsShown;
    fitSize();
    K_Wiecej->setCaption(m_optionsShown ? QStringLiteral("Ukryj") : QStringLiteral("Więcej"));
    L_Opcje->setCaption(m_optionsShown ? QStringLiteral("Ukryj opcje") : QStringLiteral("Pokaż opcje"));
}

void TForm13::keyboardKey(int symbolIndex)
{
    const QString symbols = klawiaturka->Symbole();
    // symbolIndex is 1-based into the keyboard's symbols: 3 inserts symbols[2], and 0 or anything
    // past the end inserts nothing.
    if (symbolIndex < 1 || symbolIndex > symbols.size())
        return;
    auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // Only a focused field from fields() receives the letter, which is inserted at the caret.
    if (!edit || !fields().contains(edit))
        return;
    text::InsertAtCaret(QString(symbols[symbolIndex - 1]), edit);
    markChanged();
}

// Opens an editor for an item from 1 to ItemCount: sound kind 1 goes to this editor and any other
// kind to Form36, and a form that is not there opens nothing. EditedItemIndex is set first because
// prepareForm reads it when the form is shown.
void EditItemFromExercise(int item)
{
    if (item < 1 || item > wordbase::ItemCount)
        return;
    EditedItemIndex = item;
    if (wordbase::ItemSoundKind[item] == 1) {
        if (Form13)
            Form13->exec();
    } else if (Form36) {
        Form36->exec();
    }
}
