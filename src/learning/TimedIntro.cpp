/*
 * Runs a full-screen timed presentation of the lesson's slot items. For each item it shows the
 * foreign text, plays its recording, shows the translation after one delay and moves on after
 * another. A repeating Timer1 drives the steps: m_cycle holds the position and whether a
 * translation is pending, and the timer's interval is switched between the two delays. Because
 * showItem can wait inside a sound call that runs the event loop, m_generation and a QPointer let
 * a stale showItem see that the learner moved on or closed. The options panel pauses the timer and
 * writes the two timing choices back to settings.
 */
#include "learning/TimedIntro.h"

#include "controls/AALabel.h"
#include "controls/ComboBox.h"
#include "controls/FontFaces.h"
#include "controls/GdiText.h"
#include "controls/KvBelka.h"
#include "controls/KvResButton.h"
#include "controls/SkinButton.h"
#include "controls/TextFit.h"
#include "core/DatabaseParams.h"
#include "core/Paths.h"
#include "core/TextRoutines.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "learning/engine/ExerciseTable.h"
#include "learning/ItemRecording.h"
#include "learning/LessonRoad.h"
#include "learning/LessonRoadHooks.h"
#include "learning/RoadControls.h"
#include "platform/FilePath.h"
#include "sound/WordSound.h"

#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <algorithm>

TForm33 *Form33 = nullptr;

namespace {

QString recordingOf(int item)
{
    // The recording is looked up under the sound path the lesson road supplies.
    return ItemRecordingPath(item, RoadHooks.soundPath);
}

// The two texts share the light panel of the background (112..912 x 200..560) with ">>>":
// the foreign text grows upwards from just above the translation, the translation downwards,
// so that a short pair stands together in the middle and a long one still shows whole.
const QRect ForeignBox(128, 212, 768, 150);
// This box spans y 372 to 492, below ForeignBox (212 to 362) and above ">>>" at y 506.
const QRect MeaningBox(128, 372, 768, 120);

QFont foreignFont()
{
    return SkinFont(dbparams::FontName.isEmpty() ? QStringLiteral("Arial") : dbparams::FontName, 28, true);
}

QFont meaningFont()
{
    return SkinFont(QStringLiteral("Verdana"), 18);
}

// Shows `text` whole in `box` (wrapped, smaller down to the readable size, and only then the
// lines that fit ending in "…"), the label as high as its lines, at the box's top or bottom.
void showFitted(TAALabel *label, const QRect &box, const QFont &font, const QString &text, bool fromBottom)
{
    const controls::FittedText fitted = controls::FitWrapped(font, text, box.size());
    label->setFont(fitted.font);
    label->setCaption(fitted.text);
    // Empty text keeps the full box height; otherwise the label is only as tall as its wrapped
    // lines, at most the box height.
    const int height = text.isEmpty() ? box.height()
        : std::min(box.height(), WideCalcTextRect(fitted.font, QRect(QPoint(0, 0), box.size()), fitted.text,
                                                  DT_WORDBREAK | DT_CALCRECT).height());
    // With fromBottom and a measured height of 60, y = 212 + 150 - 60 = 302, so the foreign text
    // ends at 362, just above the translation.
    label->setGeometry(box.x(), fromBottom ? box.y() + box.height() - height : box.y(), box.width(), height);
}

} // namespace

TForm33::TForm33(QWidget *parent) : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    road::SetUpFullScreenWindow(this, QStringLiteral("Form33"), QStringLiteral("Wprowadzenie"), Image1, Belka);

    L_Ang = road::MakeLabel(this, ForeignBox, foreignFont(), QStringLiteral("..."));
    L_Ang->setAlignment(TAALabel::taCenter);
    L_Ang->setWordWrap(true);
    L_Ang->setCursor(Qt::PointingHandCursor);
    l_pol = road::MakeLabel(this, MeaningBox, meaningFont(), QString());
    l_pol->setAlignment(TAALabel::taCenter);
    l_pol->setWordWrap(true);
    l_pol->setFontColor(QColor(0x1f, 0x4e, 0x79));
    l_pol->setCursor(Qt::PointingHandCursor);

    K_Next = road::MakeButton(this, QStringLiteral(">>>"), QRect(452, 506, 120, 32));

    k_opcje = road::MakeButton(this, QStringLiteral("Opcje"), QRect(40, 686, 130, 32));
    l1 = road::MakeLabel(this, QRect(190, 660, 150, 20), SkinFont(QStringLiteral("Tahoma"), 9), QStringLiteral("Pokaż kolejne:"));
    CB_Nast = new controls::ComboBox(this);
    CB_Nast->setGeometry(190, 684, 130, 24);
    CB_Nast->addItems({QStringLiteral("1 sek."), QStringLiteral("2 sek."), QStringLiteral("3 sek."),
                       QStringLiteral("4 sek."), QStringLiteral("5 sek.")});
    l2 = road::MakeLabel(this, QRect(350, 660, 170, 20), SkinFont(QStringLiteral("Tahoma"), 9),
                   QStringLiteral("Pokaż tłumaczenie:"));
    cb_tlum = new controls::ComboBox(this);
    cb_tlum->setGeometry(350, 684, 130, 24);
    cb_tlum->addItems({QStringLiteral("po chwili"), QStringLiteral("1 sek."), QStringLiteral("2 sek."),
                       QStringLiteral("3 sek."), QStringLiteral("4 sek.")});
    // The timing options stay hidden until k_opcje opens them.
    for (QWidget *w : {static_cast<QWidget *>(l1), static_cast<QWidget *>(l2), static_cast<QWidget *>(CB_Nast),
                       static_cast<QWidget *>(cb_tlum)})
        w->hide();

    btn_Anuluj = road::MakeButton(this, QStringLiteral("Zakończ"), QRect(820, 646, 170, 32));
    KvResButton4 = road::MakeButton(this, QStringLiteral("Wróć"), QRect(820, 686, 170, 32));
    KvResButton5 = road::MakeButton(this, QStringLiteral("Pomoc"), QRect(820, 726, 170, 32));
    KvResButton3 = controls::NewMinimiseButton(this);
    B_Zamknij = controls::NewCloseButton(this, controls::WindowBand::FullScreen);

    Timer1 = new QTimer(this);
    // The timer repeats: after the translation is shown, the next timeout moves on without a
    // restart.
    Timer1->setSingleShot(false);

    connect(Timer1, &QTimer::timeout, this, &TForm33::Timer1Timer);
    connect(K_Next, &TKvResButton::clicked, this, &TForm33::MoveOn);
    connect(l_pol, &TAALabel::clicked, this, &TForm33::MoveOn);
    // Clicking the foreign text replays the current slot's recording, through the hook when one is
    // set; positions outside the slots do nothing.
    connect(L_Ang, &TAALabel::clicked, this, [this] {
        const int p = m_cycle.position();
        if (p >= 1 && p <= lesson::SlotCount && RoadHooks.playSound)
            RoadHooks.playSound(recordingOf(lesson::SlotItems[p]), false);
        else if (p >= 1 && p <= lesson::SlotCount)
            sound::PlaySoundFile(recordingOf(lesson::SlotItems[p]), false);
    });
    connect(k_opcje, &TKvResButton::clicked, this, &TForm33::k_opcjeClick);
    connect(KvResButton5, &TKvResButton::clicked, this, &TForm33::HelpClick);
    connect(btn_Anuluj, &TKvResButton::clicked, this, [this] { reject(); });
    connect(KvResButton4, &TKvResButton::clicked, this, [this] { reject(); });
    connect(KvResButton3, &TKvResButton::clicked, this, [] {
        if (RoadHooks.minimise)
            RoadHooks.minimise();
    });
    connect(B_Zamknij, &TKvResButton::clicked, this, &TForm33::B_ZamknijClick);

    if (RoadHooks.skin.Handle)
        ApplySkinModule(this, RoadHooks.skin);
}

TForm33::~TForm33()
{
    // The timer is stopped so no timeout reaches a destroyed dialog, and the global pointer is
    // cleared only when it still points here.
    Timer1->stop();
    if (Form33 == this)
        Form33 = nullptr;
}

void TForm33::showEvent(QShowEvent *event)
{
    // Raising the generation makes any showItem still waiting from an earlier showing return
    // without touching the timer.
    ++m_generation;
    if (RoadHooks.fillHeaderBar)
        RoadHooks.fillHeaderBar(Belka);
    showFitted(L_Ang, ForeignBox, foreignFont(), QStringLiteral("..."), true);
    showFitted(l_pol, MeaningBox, meaningFont(), QString(), false);
    m_cycle.reset(lesson::SlotCount);
    m_optionsOpen = false;
    k_opcje->setCaption(QStringLiteral("Opcje"));
    for (QWidget *w : {static_cast<QWidget *>(l1), static_cast<QWidget *>(l2), static_cast<QWidget *>(CB_Nast),
                       static_cast<QWidget *>(cb_tlum)})
        w->hide();
    // Both stored timings are clamped before they are used as indices into the two five-entry
    // combo boxes.
    settings::OptIntroTiming1 = intro::ClampedTiming(settings::OptIntroTiming1);
    settings::OptIntroTiming2 = intro::ClampedTiming(settings::OptIntroTiming2);
    CB_Nast->setCurrentIndex(settings::OptIntroTiming1);
    cb_tlum->setCurrentIndex(settings::OptIntroTiming2);
    const QString bg = platform::resolveCase(platform::joinPath(paths::ExeDir, u"Gfx\\wprowadzenie_tlo.png"));
    Image1->setPixmap(QFileInfo::exists(bg) ? QPixmap(bg) : QPixmap());
    // No item appears until the first timeout; that timeout goes to MoveOn when no translation is
    // pending.
    Timer1->setInterval(intro::FirstDelayMs);
    Timer1->start();
    QDialog::showEvent(event);
}

void TForm33::setBackground()
{
    const QString name = intro::ItemBackgroundName(settings::OptPresentationBackground);
    // No name clears the picture. A missing file instead keeps whatever was shown before, such as
    // the intro background set in showEvent.
    if (name.isEmpty()) {
        Image1->setPixmap(QPixmap());
        return;
    }
    const QString path = platform::resolveCase(platform::joinPath(paths::LangDir, QStringLiteral("Gfx_s\\") + name));
    if (QFileInfo::exists(path))
        Image1->setPixmap(QPixmap(path));
}

void TForm33::showItem()
{
    const int p = m_cycle.position();
    // A position outside the slots returns with the timer already stopped by MoveOn.
    if (p < 1 || p > lesson::SlotCount)
        return;
    const int item = lesson::SlotItems[p];
    // An item outside the base or the tables shows empty text and plays nothing, but the cycle
    // still advances.
    const bool valid = item >= 1 && item <= wordbase::ItemCount && item <= wordbase::MaxItems;
    showFitted(L_Ang, ForeignBox, foreignFont(), valid ? text::SearchKey(wordbase::ItemText[item]) : QString(), true);
    showFitted(l_pol, MeaningBox, meaningFont(), QString(), false);
    const QString path = valid ? recordingOf(item) : QString();
    if (!path.isEmpty())
        sound::PreReadFile(path);
    setBackground();
    if (!isActiveWindow())
        raise();
    // The generation and a guarded pointer are taken before playback, so the check below can tell
    // that the dialog was closed or moved on during the wait.
    const quint64 generation = m_generation;
    QPointer<TForm33> self(this);
    if (!path.isEmpty()) {
        if (RoadHooks.playSound)
            RoadHooks.playSound(path, true);
        else
            sound::PlaySoundFile(path, true);
    }
    // The wait above runs the event loop: the learner may have moved on or closed meanwhile.
    if (!self || generation != m_generation || !isVisible() || m_cycle.position() != p)
        return;
    // The timer now waits for the translation delay. While the options are open it stays stopped,
    // and k_opcjeClick starts it again.
    m_cycle.itemShown();
    Timer1->setInterval(intro::TranslationDelayMs(settings::OptIntroTiming2));
    if (!m_optionsOpen)
        Timer1->start();
}

void TForm33::showTranslation()
{
    const int p = m_cycle.position();
    if (p >= 1 && p <= lesson::SlotCount) {
        const int item = lesson::SlotItems[p];
        // A sentence shows its sentence synonyms, any other unit its meaning.
        if (item >= 1 && item <= wordbase::ItemCount && item <= wordbase::MaxItems)
            showFitted(l_pol, MeaningBox, meaningFont(),
                       wordbase::ItemType[item] == wordbase::TypeSentence ? wordbase::ItemSentSynonyms[item]
                                                                          : wordbase::ItemMeaning[item],
                       false);
    }
    // The timer keeps running, so its next timeout, after this delay, moves on to the next item.
    Timer1->setInterval(intro::NextItemDelayMs(settings::OptIntroTiming1));
}

void TForm33::Timer1Timer()
{
    // A hidden dialog stops the timer instead of stepping through items unseen.
    if (!isVisible()) {
        Timer1->stop();
        return;
    }
    if (m_cycle.translationPending()) {
        m_cycle.tick();
        showTranslation();
        return;
    }
    MoveOn();
}

void TForm33::MoveOn()
{
    if (!isVisible())
        return;
    // The timer is stopped first so that no timeout fires during showItem's blocking playback, and
    // the generation is raised so that any earlier showItem still waiting gives up.
    Timer1->stop();
    Timer1->setInterval(intro::NextItemDelayMs(settings::OptIntroTiming1));
    ++m_generation;
    // When the cycle has run out it closes the dialog instead of showing another item.
    if (m_cycle.moveOn() == intro::IntroCycle::Step::Close) {
        reject();
        return;
    }
    // The timer starts again once the item's recording has been played.
    showItem();
}

void TForm33::k_opcjeClick()
{
    const QList<QWidget *> options = {l1, l2, CB_Nast, cb_tlum};
    // The first click pauses the timer and shows the options. The second click stores the chosen
    // timings and starts the timer again with the interval it had.
    if (!m_optionsOpen) {
        m_optionsOpen = true;
        Timer1->stop();
        k_opcje->setCaption(QStringLiteral("Kontynuuj"));
        for (QWidget *w : options)
            w->show();
        return;
    }
    m_optionsOpen = false;
    k_opcje->setCaption(QStringLiteral("Opcje"));
    settings::OptIntroTiming1 = intro::ClampedTiming(CB_Nast->currentIndex());
    settings::OptIntroTiming2 = intro::ClampedTiming(cb_tlum->currentIndex());
    for (QWidget *w : options)
        w->hide();
    Timer1->start();
}

void TForm33::HelpClick()
{
    // The timer restarts after help only if it was running and the dialog is still visible.
    const bool wasRunning = Timer1->isActive();
    Timer1->stop();
    ShowLearningHelp(QStringLiteral("wprow.html"));
    if (wasRunning && isVisible())
        Timer1->start();
}

void TForm33::B_ZamknijClick()
{
    Timer1->stop();
    // When LeaveProgramFromLesson returns true, the method returns without restarting the timer.
    if (LeaveProgramFromLesson(this))
        return;
    if (!m_optionsOpen && isVisible())
        Timer1->start();
}

void TForm33::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape closes like "Zakończ", and F1 opens the same help as "Pomoc".
        reject();
        return;
    case Qt::Key_F1:
        HelpClick();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TForm33::done(int result)
{
    // Every way of closing passes through here, so the timer stops and the generation is raised
    // before the dialog goes away; a showItem still waiting then returns early.
    Timer1->stop();
    ++m_generation;
    QDialog::done(result);
}
