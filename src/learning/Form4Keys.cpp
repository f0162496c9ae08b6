// The exercise window's keys: the key table over what is on screen, the answer list's clicks,
// the hold-down "Nagraj", and the answer fields that hand the window's keys on.
#include "Form4.h"

#include "controls/KvOdpList.h"
#include "controls/KvResButton.h"
#include "LessonRoadHooks.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

using exercise::WindowKey;

// Builds the snapshot that exercise::DecideWindowKey judges a key against. Without a session it
// returns the default-constructed conditions. Visibility is read with isVisibleTo(this), so a
// control counts as shown by its own state inside the window, even while the window itself is
// hidden.
exercise::KeyConditions TForm4::keyConditions() const
{
    exercise::KeyConditions c;
    if (!m_session)
        return c;
    c.listShown = ListaODP->isVisibleTo(this);
    // A revealed answer counts as given, so keys that act after an answer also work once "Sprawdź"
    // has shown it.
    c.answerGiven = m_session->answerGiven() || m_session->revealed();
    // Copies only answers 1..4, and index 0 is left untouched, matching the 1-based numbering
    // ListaODPClick receives.
    for (int i = 1; i <= 4; ++i)
        c.answers[i] = m_session->choice().answers[i];
    c.knowShown = B_Umiesz->isVisibleTo(this);
    c.dontKnowShown = B_Nie_umiesz->isVisibleTo(this);
    c.okShown = B_OK->isVisibleTo(this);
    c.checkShown = B_Sprawdz->isVisibleTo(this);
    c.acceptShown = K_Zaakceptuj->isVisibleTo(this);
    c.playExampleShown = k_graj->isVisibleTo(this);
    c.fullTranslationShown = k_tlum_zdanie->isVisibleTo(this);
    c.inPolishShown = k_tlum->isVisibleTo(this);
    // The tool keys count as enabled only when their button is enabled and the end screen is not
    // up, the same pair of checks the click handlers repeat.
    c.kindsEnabled = LParametry_GRUPA->isEnabled() && !endScreen();
    c.trashEnabled = KDoKosza_GRUPA->isEnabled() && !endScreen();
    c.forgetEnabled = Kzapomnij_GRUPA->isEnabled() && !endScreen();
    c.foreignLanguage = m_options.foreignLanguage;
    return c;
}

// Maps a key through DecideWindowKey and runs the same handler its button or click would run. It
// returns false only for WindowKey::None, so callers can pass an unmapped key on to the field or
// dialog.
bool TForm4::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const exercise::KeyDecision d = exercise::DecideWindowKey(key, modifiers, keyConditions());
    switch (d.action) {
    case WindowKey::None: return false;
    case WindowKey::Choose: ListaODPClick(d.index); break;
    case WindowKey::Know: B_UmieszClick(); break;
    case WindowKey::DontKnow: B_Nie_umieszClick(); break;
    case WindowKey::Close: close(); break;
    case WindowKey::PlayItem: TransparentButton1Click(); break;
    case WindowKey::PlayExample: K_grajClick(); break;
    case WindowKey::Confirm: B_OKClick(); break;
    case WindowKey::Reveal: B_SprawdzClick(); break;
    case WindowKey::Accept: K_ZaakceptujClick(); break;
    case WindowKey::Help:
        ShowLearningHelp(QStringLiteral("jak.html"));
        break;
    case WindowKey::ToggleCategory:
        // The flag survives later screens, but the label stays hidden on the end screen whatever
        // the flag says.
        m_showCategory = !m_showCategory;
        L_grupa_tem->setVisible(m_showCategory && !endScreen());
        break;
    case WindowKey::NewBackground: takeBackground(); break;
    case WindowKey::ShowAnswer:
        showAnswerWindow();
        break;
    case WindowKey::ToggleId:
        m_showId = !m_showId;
        L_pokaz_id->setVisible(m_showId && !endScreen());
        break;
    case WindowKey::Kinds: LParametry_GRUPAClick(); break;
    case WindowKey::FullTranslation: k_tlum_zdanieClick(); break;
    case WindowKey::InPolish: K_tlumClick(); break;
    case WindowKey::Comment: kdodajkomentarz_GRUPAClick(); break;
    case WindowKey::Trash: KDoKosza_GRUPAClick(); break;
    case WindowKey::Forget: Kzapomnij_GRUPAClick(); break;
    case WindowKey::Known: Kumiem_GRUPAClick(); break;
    }
    return true;
}

void TForm4::keyPressEvent(QKeyEvent *event)
{
    // An unmapped Esc is swallowed instead of reaching QDialog::keyPressEvent, whose default for
    // Esc would reject and close the dialog.
    if (FormKeyDown(event->key(), event->modifiers()))
        event->accept();
    else if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

// Serves three kinds of watched object: the answer list's clicks, the press and release of
// "Nagraj", and the line edits whose keys may belong to the window.
bool TForm4::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListaODP && event->type() == QEvent::MouseButtonRelease) {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() == Qt::LeftButton) {
            const QPoint pos = m->position().toPoint();
            const auto laid = ListaODP->Layout();
            // Hit-tests the release point against the boxes from Layout(), looking only at the
            // first four and only at shown ones. A release inside laid[2].box, for example,
            // chooses answer 3.
            for (int i = 0; i < laid.size() && i < 4; ++i)
                if (laid[i].shown && laid[i].box.contains(pos)) {
                    ListaODPClick(i + 1);
                    // The release is consumed so the list does not handle the same click itself.
                    return true;
                }
        }
        return false;
    }
    if (watched == K_nagraj) {
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && K_nagraj->isEnabled()) {
            // A take starts only on a left press while the button is enabled, but any left release
            // goes on to finishTake, which returns early when m_take.StartEnding() refuses.
            K_nagrajMouseDown();
        } else if (event->type() == QEvent::MouseButtonRelease
                   && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            K_nagrajMouseUp();
        }
        // False lets the button still see its own press and release.
        return false;
    }
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (!field)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        auto *k = static_cast<QKeyEvent *>(event);
        // The field must not claim the window's combinations for its own editing commands.
        if (exercise::IsWindowCtrlShortcut(k->key(), k->modifiers())) {
            // Accepting the override makes Qt deliver the combination as a KeyPress to the field,
            // where the branch below hands it to the window.
            event->accept();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *k = static_cast<QKeyEvent *>(event);
    if (exercise::IsWindowCtrlShortcut(k->key(), k->modifiers())) {
        FormKeyDown(k->key(), k->modifiers());
        return true;  // never cut, undo or anything else in the field
    }
    if (field == Edit_Kor || field == Edit_Kor_podp) {
        // Correction notes take every key but the window's function keys and Esc.
        if (k->key() == Qt::Key_Escape || (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F12))
            return FormKeyDown(k->key(), k->modifiers());
        return false;
    }
    // In the answer fields a key the window does not map returns false and reaches the field as
    // typing.
    return FormKeyDown(k->key(), k->modifiers());
}
