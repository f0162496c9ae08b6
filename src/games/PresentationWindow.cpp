/*
 * Runs one picture presentation in a single window. The constructor builds every control once,
 * including a word tile (Wyr) and a spot marker (IMG) for each possible word. LoadPresentation
 * finds the file, and readFile parses it and loads the picture. SetupPresentationMode then hides
 * everything through HidePresentationMode, starts m_attempt for the mode and lays out that mode's
 * controls. The learner's drops, clicks, typed answers and listening buttons feed m_attempt. When
 * it reports all done, or on "Sprawdź" or on closing after a touch, ShowPresentationResult scores
 * and records the attempt once. Words are numbered from 1, so word n uses Words[n-1], Wyr[n-1] and
 * IMG[n-1].
 */
#include "games/PresentationWindow.h"

#include "controls/FontFaces.h"
#include "controls/InsertAtCaret.h"
#include "controls/KvBelka.h"
#include "controls/KvKlawiaturka.h"
#include "controls/KvKostkaPrezentacja.h"
#include "controls/KvProgress.h"
#include "controls/KvResButton.h"
#include "controls/NationalLetterFilter.h"
#include "controls/TakingInput.h"
#include "core/DatabaseParams.h"
#include "core/Paths.h"
#include "core/Results.h"
#include "core/TextRoutines.h"
#include "games/BonusShuffle.h"
#include "games/BonusControls.h"
#include "games/BonusDrag.h"
#include "games/BonusFileFields.h"
#include "games/BonusFiles.h"
#include "games/BonusForm.h"
#include "games/BonusResult.h"
#include "games/BonusWindowHooks.h"
#include "platform/FilePath.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

// Set elsewhere; the destructor clears it only when it still points to this window.
TPrezentacje_Form *Prezentacje_Form = nullptr;

namespace {
constexpr int W = 1024;
const QPoint PictureAt(24, 64);
constexpr int PanelLeft = 760, PanelTop = 64;
// The result gauge sits centred under the row of mode buttons, above "Wróć": the right column
// keeps the listening buttons, "Klawiatura" and the keyboard, which stay in use after checking.
const QPoint ResultAt(222, 610);
using Kind = TKvKostkaPrezentacja::TKostkaTyp;

// Languages 2, 3 and 4 each pick their own letter set for the on-screen keyboard; every other
// number falls back to zInny.
controls::TZestaw letterSet(int language)
{
    switch (language) {
    case 2: return controls::TZestaw::zNiemiecki;
    case 3: return controls::TZestaw::zFrancuski;
    case 4: return controls::TZestaw::zHiszpanski;
    default: return controls::TZestaw::zInny;
    }
}

// The help anchor follows the running mode; presentation mode, and any other value such as
// ModeNone, opens the general page.
QString helpPage(int mode)
{
    switch (mode) {
    case bonus::ModeMatching: return QStringLiteral("cwiczenia.html#cwp_dopas");
    case bonus::ModeTyping: return QStringLiteral("cwiczenia.html#cwp_wpisyw");
    case bonus::ModeRecognition: return QStringLiteral("cwiczenia.html#cwp_rozpoz");
    default: return QStringLiteral("cwiczenia.html#cwp_prez");
    }
}
} // namespace

TPresentationModeButton::TPresentationModeButton(QWidget *parent, const QString &caption)
    : QWidget(parent), Caption(caption)
{
    // With the 166-pixel step used when the buttons are placed, this width leaves 10 pixels
    // between buttons.
    setFixedSize(156, 40);
    setCursor(Qt::PointingHandCursor);
}

void TPresentationModeButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, Highlighted ? QColor(0xff, 0xd1, 0x66) : QColor(0xf7, 0xfb, 0xff));
    g.setColorAt(1, Highlighted ? QColor(0xf4, 0xa2, 0x61) : QColor(0xc9, 0xde, 0xf1));
    p.setPen(QPen(QColor(0x1f, 0x4e, 0x79), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 10, 10);
    p.setFont(SkinFont(QStringLiteral("Tahoma"), 10, true));
    p.setPen(QColor(0x10, 0x30, 0x4a));
    p.drawText(rect(), Qt::AlignCenter, Caption);
}

void TPresentationModeButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The click fires only if the button is released over the button itself, so pressing and
    // moving off cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
        onClick();
}

TPrezentacje_Form::TPrezentacje_Form(QWidget *parent) : QWidget(parent)
{
    const bonus::FullScreenParts parts = bonus::SetUpBonusWindow(this, QStringLiteral("Prezentacje_Form"), QStringLiteral("Prezentacje"));
    m_background = parts.background;
    belka = parts.belka;

    img_cwicz = new QLabel(this);
    img_cwicz->setObjectName(QStringLiteral("img_cwicz"));
    img_cwicz->move(PictureAt);
    img_cwicz->installEventFilter(this);
    img_panel = new QLabel(this);
    img_panel->setObjectName(QStringLiteral("img_panel"));
    img_panel->setGeometry(PanelLeft, PanelTop, 230, 59);
    img_panel->setStyleSheet(QStringLiteral("QLabel { background: rgba(255,255,255,150); border: 1px solid #8aa4bd; border-radius: 10px; }"));

    m_drag = new BonusDrag(this);
    m_drag->centreOnPointer = true;
    // Returns true only in matching, for a word not yet answered, while the attempt is unfinished;
    // any other press goes to clickWord instead and returns false.
    m_drag->onPress = [this](QWidget *piece, const QPoint &) {
        const int word = piece->property("word").toInt();
        if (m_attempt.mode() == bonus::ModeMatching && !m_attempt.answered(word) && !m_attempt.finished())
            return true;
        clickWord(word);
        return false;
    };
    m_drag->onDrop = [this](QWidget *piece, const QPoint &at) { dropWord(piece->property("word").toInt(), at); };
    m_drag->onHover = [this](QWidget *piece, bool inside) { hoverWord(piece->property("word").toInt(), inside); };
    // The "word" property ties each widget back to its 1-based word. Tiles take the pointer
    // through the drag helper, while markers take it through this window's event filter.
    for (int i = 1; i <= bonus::MaxPresentationWords; ++i) {
        auto *tile = new TKvKostkaPrezentacja(this);
        tile->setObjectName(i == 1 ? QStringLiteral("Wyr_1") : QStringLiteral("wyr_%1").arg(i));
        tile->setProperty("word", i);
        m_drag->attach(tile);
        tile->hide();
        Wyr.append(tile);
        auto *mark = new TKvKostkaPrezentacja(this);
        mark->setObjectName(QStringLiteral("IMG_%1").arg(i));
        mark->setProperty("word", i);
        mark->installEventFilter(this);
        mark->setCursor(Qt::PointingHandCursor);
        mark->hide();
        IMG.append(mark);
    }

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedSize(170, 26);
    Edit1->setFont(SkinFont(QStringLiteral("Tahoma"), 11));
    // Filtered so that Enter checks the typed word and Tab moves to the next word.
    Edit1->installEventFilter(this);
    controls::TakeNationalLetters(Edit1);
    Edit1->hide();

    Karteczka = new QLabel(this);
    Karteczka->setObjectName(QStringLiteral("Karteczka"));
    // The note lies over the area near a tile, so it passes mouse events through to the widgets
    // beneath.
    Karteczka->setAttribute(Qt::WA_TransparentForMouseEvents);
    Karteczka->hide();

    const QStringList captions = {QStringLiteral("Prezentacja"), QStringLiteral("Rozpoznawanie"),
                                  QStringLiteral("Dopasowywanie"), QStringLiteral("Wpisywanie")};
    // The order must match the captions, and the same list in SetupPresentationMode decides which
    // button is highlighted; change all three together.
    const int modes[] = {bonus::ModePresentation, bonus::ModeRecognition, bonus::ModeMatching, bonus::ModeTyping};
    for (int i = 0; i < 4; ++i) {
        auto *b = new TPresentationModeButton(this, captions[i]);
        b->setObjectName(QStringLiteral("Image%1").arg(5 + i));
        b->move(24 + i * 166, 560);
        const int mode = modes[i];
        // If readFile fails, it has already cleared and hidden the window and shown the error, so
        // nothing is set up. Other modes reuse m_data as it stands, including a word order left by
        // "Dopasowywanie".
        b->onClick = [this, mode] {
            HidePresentationMode(m_attempt.mode());
            if (mode == bonus::ModePresentation) {
                // "Prezentacja" reads the file again: the words come back in their own order.
                if (!readFile())
                    return;
            }
            SetupPresentationMode(mode);
        };
        ModeButtons.append(b);
    }

    // "Czytaj wszystkie" and "START" share one rectangle; each mode shows at most one of them.
    btn_prez_All = bonus::MakeButton(this, QStringLiteral("Czytaj wszystkie"), QRect(PanelLeft, 560, 230, 32));
    Sluch_start = bonus::MakeButton(this, QStringLiteral("START"), QRect(PanelLeft, 560, 230, 32));
    Sluch_powtorz = bonus::MakeButton(this, QStringLiteral("Czytaj"), QRect(PanelLeft, 560, 110, 32));
    Sluch_Nast = bonus::MakeButton(this, QStringLiteral("Następne"), QRect(PanelLeft + 120, 560, 110, 32));
    btnKlawiaturka = bonus::MakeButton(this, QStringLiteral("Klawiatura"), QRect(PanelLeft, 600, 130, 32));
    klawiaturka = new TKvKlawiaturka(this);
    klawiaturka->setObjectName(QStringLiteral("klawiaturka"));
    klawiaturka->move(PanelLeft, 640);
    klawiaturka->hide();
    Panel_wynik = new TKvProgress(this);
    Panel_wynik->setObjectName(QStringLiteral("Panel_wynik"));
    Panel_wynik->move(ResultAt);
    Panel_wynik->hide();
    btnSprawdz = bonus::MakeButton(this, QStringLiteral("Sprawdź"), QRect(864, 712, 130, 32));
    btnSprawdz->setObjectName(QStringLiteral("btnSprawdz"));
    KvResButton4 = bonus::MakeButton(this, QStringLiteral("Wróć"), QRect(30, 712, 110, 32));
    bonus::WireTitleBar(this, parts, [this] { return helpPage(m_attempt.mode()); }, true);

    connect(btn_prez_All, &TKvResButton::clicked, this, &TPrezentacje_Form::readAllWords);
    connect(Sluch_start, &TKvResButton::clicked, this, &TPrezentacje_Form::startListening);
    connect(Sluch_powtorz, &TKvResButton::clicked, this, &TPrezentacje_Form::repeatWord);
    connect(Sluch_Nast, &TKvResButton::clicked, this, &TPrezentacje_Form::nextWord);
    connect(btnSprawdz, &TKvResButton::clicked, this, &TPrezentacje_Form::btnSprawdzClick);
    connect(btnKlawiaturka, &TKvResButton::clicked, this, [this] { klawiaturka->setVisible(!klawiaturka->isVisible()); });
    // The index is 1-based into Symbole(): index 1 inserts symbols[0]. Presses are ignored while
    // Edit1 is hidden, and focus goes back to the field after each insert.
    connect(klawiaturka, &TKvKlawiaturka::buttonClick, this, [this](int index) {
        const QString symbols = klawiaturka->Symbole();
        if (index < 1 || index > symbols.size() || !Edit1->isVisible())
            return;
        text::InsertAtCaret(QString(symbols.at(index - 1)), Edit1);
        Edit1->setFocus();
    });
    connect(KvResButton4, &TKvResButton::clicked, this, [this] {
        if (BonusForm)
            BonusForm->StopBonusSound();
        close();
    });
    // The window starts with every mode control hidden until a presentation loads.
    HidePresentationMode(0);
    if (BonusHooks.skin.Handle)
        ApplySkinModule(this, BonusHooks.skin);
}

// The BonusForm callbacks set in readAllWords capture this, so they are cleared before the window
// goes away.
TPrezentacje_Form::~TPrezentacje_Form()
{
    if (BonusForm) {
        BonusForm->WordSoundName = nullptr;
        BonusForm->ColourWord = nullptr;
    }
    if (Prezentacje_Form == this)
        Prezentacje_Form = nullptr;
}

QPoint TPrezentacje_Form::pictureOrigin() const
{
    return img_cwicz->pos();
}

void TPrezentacje_Form::clearWindow()
{
    HidePresentationMode(0);
    m_data = bonus::PresentationData();
    // ModeNone with no words, so nothing is scored until a presentation is set up again.
    m_attempt.start(bonus::ModeNone, 0);
    img_cwicz->clear();
    m_score = -1;
}

bool TPrezentacje_Form::LoadPresentation(const QString &FileName, const QString &EntryName)
{
    // Without an entry name, the entry is "pre_" plus the file name (for example "pre_a.pre") and
    // the result key is results::CurrentExerciseKey; with one, the entry name serves as both.
    const QString entry = EntryName.isEmpty() ? QStringLiteral("pre_") + FileName : EntryName;
    m_key = EntryName.isEmpty() ? results::CurrentExerciseKey : EntryName;
    m_fileName = bonus::FileOfEntry(bonus::BonusKind::Presentation, entry);
    if (m_fileName.isEmpty()) {
        clearWindow();
        hide();
        bonus::ShowErrorBox(QStringLiteral("Nie można odnaleźć pliku: \"") + FileName + QLatin1Char('"'));
        return false;
    }
    if (!readFile())
        return false;
    // The background is set only after a successful read, so a failed load leaves it untouched.
    m_background->setPixmap(QPixmap(platform::joinPath(paths::ExeDir, u"Gfx\\prezentacja_tlo.png")));
    if (BonusHooks.fillHeaderBar)
        BonusHooks.fillHeaderBar(belka);
    SetupPresentationMode(bonus::ModePresentation);
    controls::ShowTakingInput(this);
    return true;
}

bool TPrezentacje_Form::readFile()
{
    // The text encoding depends on the presentation kind and the foreign language in use.
    const bool ansi = bonus::IsAnsiBonusFile(bonus::BonusKind::Presentation, dbparams::ForeignLanguage);
    const std::optional<QStringList> lines = bonus::ReadBonusLines(m_fileName, ansi);
    std::optional<bonus::PresentationData> data = lines ? bonus::ParsePresentation(*lines, dbparams::ForeignLanguage) : std::nullopt;
    QImage picture;
    if (data)
        picture.load(platform::joinPath(bonus::BonusFolderPath(bonus::BonusKind::Presentation), data->Picture));
    // A picture that fails to load counts as a damaged file, just like a parse failure. The
    // unreadable-file message is kept for a file whose lines could not be read at all.
    if (!data || picture.isNull()) {
        clearWindow();
        hide();
        bonus::ShowErrorBox(lines ? bonus::DamagedFileMessage(m_fileName) : bonus::UnreadableBonusFileMessage(m_fileName));
        return false;
    }
    // Old controls are hidden before m_data is replaced, so no tile keeps a place from the
    // previous words.
    HidePresentationMode(0);
    m_data = *data;
    img_cwicz->setPixmap(QPixmap::fromImage(picture));
    img_cwicz->resize(picture.size());
    // The panel grows 30 pixels per word from a 59-pixel base; for example, 15 words give a height
    // of 509.
    img_panel->resize(img_panel->width(), int(m_data.Words.size()) * 30 + 59);
    return true;
}

// The argument is ignored. Controls of every mode are hidden, the typed word and the listening
// flag are reset, and only a sound playing in "Wyrazy" play mode is stopped.
void TPrezentacje_Form::HidePresentationMode(int)
{
    // Every mode's controls go; the one that starts shows its own.
    for (TKvKostkaPrezentacja *t : Wyr)
        t->hide();
    for (TKvKostkaPrezentacja *m : IMG)
        m->hide();
    Edit1->hide();
    Karteczka->hide();
    Sluch_start->hide();
    Sluch_powtorz->hide();
    Sluch_Nast->hide();
    btn_prez_All->hide();
    btnSprawdz->hide();
    btnKlawiaturka->hide();
    klawiaturka->hide();
    Panel_wynik->hide();
    img_panel->hide();
    m_typingWord = 0;
    m_listening = false;
    if (BonusForm && BonusForm->BonusPlayMode == QLatin1String("Wyrazy"))
        BonusForm->StopBonusSound();
}

void TPrezentacje_Form::placeOnPicture(TKvKostkaPrezentacja *tile, int word, int dx, int dy)
{
    // The spot is in picture coordinates, so it is shifted by the picture's place in the window,
    // and dx and dy offset the widget from the spot.
    const bonus::PresentationWord &w = m_data.Words[word - 1];
    tile->move(pictureOrigin() + QPoint(w.X + dx, w.Y + dy));
}

QPoint TPrezentacje_Form::listPlace(int i) const
{
    // This works out to panel top + 28 + 30·i: word 1 sits at top+58, word 2 at top+88, matching
    // the 30 pixels per word in the panel height.
    return QPoint(img_panel->x() - 45, img_panel->y() + 59 + (i - 1) * 29 + (i - 2));
}

void TPrezentacje_Form::SetupPresentationMode(int Mode)
{
    HidePresentationMode(0);
    const int count = int(m_data.Words.size());
    // A fresh attempt on every setup, so "Jeszcze raz" and the mode buttons always start over with
    // no answers.
    m_attempt.start(Mode, count);
    m_score = -1;
    m_resultTag = 0;
    btnSprawdz->setCaption(QStringLiteral("Sprawdź"));
    // The keyboard button appears only in typing, and only when the character keyboard is enabled.
    btnKlawiaturka->setVisible(Mode == bonus::ModeTyping && dbparams::UseCharKeyboard);
    klawiaturka->setZestawZnakow(letterSet(dbparams::ForeignLanguage));
    for (int i = 0; i < ModeButtons.size(); ++i) {
        const int modes[] = {bonus::ModePresentation, bonus::ModeRecognition, bonus::ModeMatching, bonus::ModeTyping};
        ModeButtons[i]->Highlighted = modes[i] == Mode;
        ModeButtons[i]->update();
    }
    // Captions are refreshed for the loaded words only; tiles past the word count stay hidden.
    for (int i = 1; i <= count; ++i) {
        TKvKostkaPrezentacja *tile = Wyr[i - 1];
        tile->setCaption(m_data.Words[i - 1].Word);
        tile->setCursor(Qt::ArrowCursor);
    }
    switch (Mode) {
    case bonus::ModePresentation:
        for (int i = 1; i <= count; ++i) {
            TKvKostkaPrezentacja *tile = Wyr[i - 1];
            tile->setTypKostki(Kind::ktSlowko);
            placeOnPicture(tile, i, -24, -10);
            tile->setCursor(Qt::PointingHandCursor);
            // Tiles are still placed when ShowWords is off, so turning them on later needs no new
            // layout.
            tile->setVisible(m_data.ShowWords);
        }
        btn_prez_All->show();
        break;
    case bonus::ModeMatching: {
        // Five swaps of two different words mix the list; the words keep all their fields.
        const QVector<int> order = bonus::ShuffledOrder(count, 5);
        QList<bonus::PresentationWord> mixed;
        for (int k = 1; k <= count; ++k)
            mixed.append(m_data.Words[order[k] - 1]);
        // The mixed list replaces m_data.Words, so word numbers, tiles, list places and markers
        // all follow the new order. Marker i is numbered i at word i's spot, so tile i belongs at
        // marker i.
        m_data.Words = mixed;
        img_panel->show();
        for (int i = 1; i <= count; ++i) {
            TKvKostkaPrezentacja *tile = Wyr[i - 1];
            tile->setTypKostki(Kind::ktKostkaOut);
            tile->resize(190, tile->height());
            tile->setCaption(m_data.Words[i - 1].Word);
            tile->setCursor(Qt::OpenHandCursor);
            tile->move(listPlace(i));
            tile->show();
            tile->raise();
            // Numbered markers appear only when matching by marker; matching by area uses the
            // picture itself.
            if (m_data.MatchByMarker) {
                TKvKostkaPrezentacja *mark = IMG[i - 1];
                mark->setTypKostki(Kind::ktKostkaIn);
                mark->setCaption(QString::number(i));
                placeOnPicture(mark, i, -30, 0);
                mark->show();
            }
        }
        break;
    }
    case bonus::ModeTyping:
        // Tiles are placed but stay hidden until their word is typed correctly; the question
        // markers show the open spots.
        for (int i = 1; i <= count; ++i) {
            Wyr[i - 1]->setTypKostki(Kind::ktSlowko);
            placeOnPicture(Wyr[i - 1], i, -24, -10);
            TKvKostkaPrezentacja *mark = IMG[i - 1];
            mark->setTypKostki(Kind::ktZnakZapytaniaWpis);
            mark->setCaption(QString());
            placeOnPicture(mark, i, -12, -8);
            mark->show();
        }
        // Puts Edit1 on whatever word m_attempt.nextOpenWord(0) returns.
        offerWord(0);
        break;
    case bonus::ModeRecognition:
        for (int i = 1; i <= count; ++i) {
            Wyr[i - 1]->setTypKostki(Kind::ktSlowko);
            placeOnPicture(Wyr[i - 1], i, -24, -10);
            TKvKostkaPrezentacja *mark = IMG[i - 1];
            mark->setTypKostki(Kind::ktZnakZapytania);
            mark->setCaption(QString());
            // The marker sits on the spot itself and the tiles stay hidden; nothing is asked until
            // "START".
            placeOnPicture(mark, i, 0, 0);
            mark->show();
        }
        Sluch_start->show();
        break;
    default:
        break;
    }
}

void TPrezentacje_Form::playWord(int word)
{
    // Out-of-range numbers, including 0, play nothing; otherwise the current sound stops first so
    // words never overlap.
    if (BonusForm && word >= 1 && word <= m_data.Words.size()) {
        BonusForm->StopBonusSound();
        BonusForm->PlayBonusSound(m_data.Words[word - 1].Sound);
    }
}

void TPrezentacje_Form::playFeedback(bool ok)
{
    if (BonusForm)
        BonusForm->PlayBonusWav(ok ? QStringLiteral("Ok") : QStringLiteral("No"));
}

void TPrezentacje_Form::clickWord(int word)
{
    if (m_attempt.mode() == bonus::ModePresentation)
        playWord(word);
}

// The point is in picture coordinates. In presentation mode, any click stops the sound, and with
// MatchByArea the word whose area holds the point plays. In recognition, a click inside an area
// counts as clicking that word's marker, whether or not MatchByArea is on. Areas include their
// edges, and when they overlap the lowest-numbered word wins.
void TPrezentacje_Form::clickPicture(const QPoint &p)
{
    const int mode = m_attempt.mode();
    if (mode != bonus::ModePresentation && mode != bonus::ModeRecognition)
        return;
    if (mode == bonus::ModePresentation && BonusForm)
        BonusForm->StopBonusSound();
    if (mode == bonus::ModePresentation && !m_data.MatchByArea)
        return;
    for (int i = 1; i <= m_data.Words.size(); ++i)
        if (m_data.Words[i - 1].AreaContains(p.x(), p.y())) {
            if (mode == bonus::ModePresentation)
                playWord(i);
            else
                clickMarker(i);
            return;
        }
}

void TPrezentacje_Form::hoverWord(int word, bool inside)
{
    // Notes appear only in presentation mode with ShowNotes on; every other case hides any note
    // left showing.
    if (!inside || m_attempt.mode() != bonus::ModePresentation || !m_data.ShowNotes || word < 1 || word > m_data.Words.size()) {
        Karteczka->hide();
        return;
    }
    const QString translation = m_data.Words[word - 1].Translation;
    const QFont font = SkinFont(QStringLiteral("Trebuchet MS"), 10);
    // At least 120 pixels wide, otherwise text width plus 24: a 150-pixel translation gives a note
    // 174 wide.
    const int width = qMax(120, QFontMetrics(font).horizontalAdvance(translation) + 24);
    QImage note = bonus::NotePicture(width, 28);
    QPainter p(&note);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(QColor(0x1c, 0x2b, 0x39));
    p.drawText(QRect(0, 4, width, 24), Qt::AlignHCenter | Qt::AlignTop, translation);
    p.end();
    Karteczka->setPixmap(QPixmap::fromImage(note));
    Karteczka->resize(note.size());
    Karteczka->move(Wyr[word - 1]->pos() + QPoint(6, 26));
    Karteczka->show();
    Karteczka->raise();
}

void TPrezentacje_Form::readAllWords()
{
    if (!BonusForm || m_data.Words.isEmpty())
        return;
    // BonusForm asks for sounds and colours by 1-based word number and gets an empty name for
    // numbers out of range.
    BonusForm->WordSoundName = [this](int n) { return n >= 1 && n <= m_data.Words.size() ? m_data.Words[n - 1].Sound : QString(); };
    BonusForm->ColourWord = [this](int n, const QColor &c) {
        if (n >= 1 && n <= Wyr.size())
            Wyr[n - 1]->setFontColor(c);
    };
    BonusForm->ReadWordsAloud(int(m_data.Words.size()));
}

void TPrezentacje_Form::dropWord(int word, const QPoint &windowPos)
{
    // Ignored outside matching, after the attempt is finished, for an out-of-range number, or for
    // a word already answered.
    if (m_attempt.mode() != bonus::ModeMatching || m_attempt.finished() || word < 1 || word > m_data.Words.size()
        || m_attempt.answered(word))
        return;
    const bonus::PresentationWord &w = m_data.Words[word - 1];
    // The drop point is turned into picture coordinates to compare with the word's area and spot.
    const QPoint rel = windowPos - pictureOrigin();
    TKvKostkaPrezentacja *tile = Wyr[word - 1];
    TKvKostkaPrezentacja *mark = IMG[word - 1];
    const QSize markSize = TKvKostkaPrezentacja::KindSize(Kind::ktKostkaIn);
    if (m_data.MatchByArea || m_data.MatchByMarker)
        btnSprawdz->show();
    // The area rule is checked before the marker rule, so a drop satisfying both is counted
    // through the area.
    if (m_data.MatchByArea && w.AreaContains(rel.x(), rel.y())) {
        tile->move(pictureOrigin() + QPoint(w.X, w.Y));
        tile->setCursor(Qt::ArrowCursor);
        mark->hide();
        playFeedback(true);
        m_attempt.answerRight(word);
    } else if (m_data.MatchByMarker && rel.x() >= w.X && rel.x() <= w.X + markSize.width() && rel.y() >= w.Y
               && rel.y() <= w.Y + markSize.height()) {
        tile->hide();
        tile->move(pictureOrigin() + QPoint(w.X, w.Y));
        mark->setTypKostki(Kind::ktKostkaOut);
        mark->resize(190, mark->height());
        mark->setCaption(w.Word);
        playFeedback(true);
        m_attempt.answerRight(word);
    } else {
        // A wrong drop sends the tile back to its list place, so it can be tried again.
        tile->move(listPlace(word));
        playFeedback(false);
        m_attempt.answerWrong();
    }
    if (m_attempt.allDone())
        ShowPresentationResult();
}

void TPrezentacje_Form::offerWord(int from)
{
    // Does nothing outside typing, after the attempt is finished, or when nextOpenWord finds no
    // open word (returns 0).
    if (m_attempt.mode() != bonus::ModeTyping || m_attempt.finished())
        return;
    const int word = m_attempt.nextOpenWord(from);
    if (word == 0)
        return;
    // The word asked before, if still unanswered, gets its question marker back before the field
    // moves on.
    if (m_typingWord > 0 && !m_attempt.answered(m_typingWord))
        IMG[m_typingWord - 1]->show();
    m_typingWord = word;
    IMG[word - 1]->hide();
    const bonus::PresentationWord &w = m_data.Words[word - 1];
    Edit1->setProperty("word", word);
    Edit1->move(pictureOrigin() + QPoint(w.X, w.Y));
    Edit1->clear();
    Edit1->show();
    Edit1->raise();
    Edit1->setFocus();
}

void TPrezentacje_Form::clickMarker(int word)
{
    if (m_attempt.mode() == bonus::ModeTyping) {
        if (m_attempt.finished() || m_attempt.answered(word))
            return;
        // Non-blank text is first checked as the answer for the word being asked. Only if the
        // clicked word is still open afterwards is the search started one below it.
        if (!text::Trim(Edit1->text()).isEmpty())
            typeAnswer(Edit1->text());
        if (!m_attempt.finished() && !m_attempt.answered(word))
            offerWord(word - 1);
        return;
    }
    // Recognition clicks count only between "START" and the result.
    if (m_attempt.mode() != bonus::ModeRecognition || !m_listening || m_attempt.finished())
        return;
    // Touching the attempt lets "Sprawdź" or closing score it later.
    m_attempt.touch();
    if (word == m_attempt.currentWord()) {
        playFeedback(true);
        m_attempt.answerRight(word);
        IMG[word - 1]->hide();
        Wyr[word - 1]->show();
        Wyr[word - 1]->raise();
        if (m_attempt.allDone()) {
            ShowPresentationResult();
            Sluch_start->show();
            Sluch_powtorz->hide();
            Sluch_Nast->hide();
        } else {
            m_attempt.advance();
            // The next word plays after 150 ms; the check inside runs then, since the learner may
            // have stopped listening or finished in between.
            QTimer::singleShot(150, this, [this] {
                if (m_listening && !m_attempt.finished())
                    playWord(m_attempt.currentWord());
            });
        }
    } else {
        playFeedback(false);
        m_attempt.answerWrong();
    }
}

void TPrezentacje_Form::typeAnswer(const QString &typed)
{
    if (m_attempt.mode() != bonus::ModeTyping || m_attempt.finished() || m_typingWord == 0)
        return;
    m_attempt.touch();
    btnSprawdz->show();
    const int word = m_typingWord;
    // The trimmed text must equal the word exactly, letter case included.
    if (text::Trim(typed) == m_data.Words[word - 1].Word) {
        playFeedback(true);
        m_attempt.answerRight(word);
        Edit1->hide();
        Wyr[word - 1]->show();
        Wyr[word - 1]->raise();
        IMG[word - 1]->hide();
        if (m_attempt.allDone()) {
            m_typingWord = 0;
            ShowPresentationResult();
        } else {
            offerWord(word);
        }
    } else {
        // A wrong answer only clears the field; the same word stays asked.
        Edit1->clear();
        playFeedback(false);
        m_attempt.answerWrong();
    }
}

void TPrezentacje_Form::startListening()
{
    // Setting up the mode resets the attempt before the random order is applied.
    SetupPresentationMode(bonus::ModeRecognition);
    // Touched at once, so "Sprawdź" or closing scores the attempt even with no click.
    m_attempt.touch();
    Sluch_start->hide();
    Sluch_powtorz->show();
    Sluch_Nast->show();
    m_attempt.setOrder(bonus::RandomPermutation(int(m_data.Words.size())));
    m_listening = true;
    btnSprawdz->show();
    playWord(m_attempt.currentWord());
}

void TPrezentacje_Form::repeatWord()
{
    if (m_listening)
        playWord(m_attempt.currentWord());
}

void TPrezentacje_Form::nextWord()
{
    // The word plays only when advance() reports that it moved to another word.
    if (m_listening && !m_attempt.finished() && m_attempt.advance())
        playWord(m_attempt.currentWord());
}

void TPrezentacje_Form::ShowPresentationResult()
{
    const int mode = m_attempt.mode();
    // Presentation mode and ModeNone are never scored, and an attempt is scored at most once.
    if (mode <= bonus::ModePresentation || m_attempt.scored())
        return;
    m_score = m_attempt.finish();
    m_listening = false;
    // Each scored mode has its own result kind: the mode is added to KindPresentationFirst - 1.
    bonus::RecordBonusResult(m_score, m_key, bonus::KindPresentationFirst - 1 + mode);
    Panel_wynik->setWynik(m_score);
    Panel_wynik->show();
    Panel_wynik->raise();
    bonus::PlaySkinSound(QStringLiteral("wynik"));
    // Tag 1 makes the next "Sprawdź" press restart the mode instead of checking.
    m_resultTag = 1;
    btnSprawdz->setCaption(QStringLiteral("Jeszcze raz"));
    btnSprawdz->show();
}

void TPrezentacje_Form::btnSprawdzClick()
{
    if (m_resultTag == 1) {
        Panel_wynik->hide();
        SetupPresentationMode(m_attempt.mode());
        return;
    }
    // Ends the attempt early, but only for a scoring mode that was touched and not yet scored.
    if (!m_attempt.scored() && m_attempt.touched() && m_attempt.mode() > bonus::ModePresentation) {
        Edit1->hide();
        // The word that was being asked keeps its spot marked, as every other open word does.
        if (m_attempt.mode() == bonus::ModeTyping && m_typingWord > 0 && !m_attempt.answered(m_typingWord))
            IMG[m_typingWord - 1]->show();
        ShowPresentationResult();
    }
}

bool TPrezentacje_Form::eventFilter(QObject *watched, QEvent *event)
{
    // The label is sized to the picture, so a press position on it is already a picture
    // coordinate.
    if (watched == img_cwicz) {
        if (event->type() == QEvent::MouseButtonPress)
            clickPicture(static_cast<QMouseEvent *>(event)->position().toPoint());
        return QWidget::eventFilter(watched, event);
    }
    if (watched == Edit1) {
        if (event->type() == QEvent::KeyPress) {
            auto *e = static_cast<QKeyEvent *>(event);
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
                typeAnswer(Edit1->text());
                return true;
            }
            // Tab is consumed, so focus stays in the field while the next open word is offered.
            if (e->key() == Qt::Key_Tab) {
                offerWord(m_typingWord);
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    // Only markers reach here: the tiles are handled by the drag helper, not this filter.
    auto *mark = qobject_cast<TKvKostkaPrezentacja *>(watched);
    if (mark && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        clickMarker(mark->property("word").toInt());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TPrezentacje_Form::keyPressEvent(QKeyEvent *event)
{
    // Keys that HandleBonusKeys does not take go to the usual key handling; help follows the
    // running mode.
    if (!bonus::HandleBonusKeys(this, event, helpPage(m_attempt.mode())))
        QWidget::keyPressEvent(event);
}

void TPrezentacje_Form::closeEvent(QCloseEvent *event)
{
    // Closing during a touched, unscored attempt records its result before the window goes.
    if (!m_attempt.scored() && m_attempt.touched() && m_attempt.mode() > bonus::ModePresentation)
        ShowPresentationResult();
    Panel_wynik->hide();
    if (BonusForm)
        BonusForm->StopBonusSound();
    QWidget::closeEvent(event);
}
