// The close button of every window: one button, drawn alike to the pixel in the dialogs, the
// full-screen windows and the exercise window, at the same place of its band, its "×" centred
// on the face and clearly seen against it; the minimise button beside it alike in every
// full-screen window.
#include "ShellTestSupport.h"

#include "controls/SkinModule.h"
#include "games/BonusControls.h"
#include "games/GameScreen.h"
#include "learning/CommentDialog.h"
#include "learning/Form4.h"
#include "learning/LessonPlanWindow.h"
#include "learning/MaterialChoice.h"
#include "learning/TimedIntro.h"
#include "shell/SettingsDialog.h"
#include "wordbase/Browser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

double luminance(QRgb c)
{
    const auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The button alone, drawn offscreen over one plain ground: neither its window's background nor
// the window's colour, which a rounded corner lets through, counts.
QImage drawn(TKvResButton *b)
{
    QImage img(b->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    b->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// The sign: pixels inside the face's outline that differ clearly from the face at the ends
// of their row.
struct Sign
{
    QRect box;
    QRgb ink = 0, face = 0;
};

Sign signOf(const QImage &img)
{
    Sign s;
    double strongest = 0;
    for (int y = 3; y < img.height() - 3; ++y) {
        const QRgb face = img.pixel(3, y);
        for (int x = 3; x < img.width() - 3; ++x) {
            const double c = contrast(img.pixel(x, y), face);
            if (c < 1.6)
                continue;
            s.box = s.box.isNull() ? QRect(x, y, 1, 1) : s.box.united(QRect(x, y, 1, 1));
            if (c > strongest) {
                strongest = c;
                s.ink = img.pixel(x, y);
                s.face = face;
            }
        }
    }
    return s;
}

QString outputFolder()
{
    const QString dir = QStringLiteral(SKOLITOR_BINARY_DIR "/test-output/shell/");
    QDir().mkpath(dir);
    return dir;
}

// The window's band around its buttons, enlarged four times, for a person to look at.
void saveCorner(QWidget *window, const QString &name)
{
    const QImage whole = window->grab().toImage();
    const QRect corner(window->width() - 120, 0, 120, 48);
    whole.copy(corner).scaled(corner.size() * 4).save(outputFolder() + QStringLiteral("corner_%1.png").arg(name));
}

struct Shown
{
    const char *name;
    TKvResButton *button;
    QPoint place;  // where it stands in its window
};

} // namespace

TEST(CloseButton, OneButtonDrawnAlikeInDialogsFullScreenWindowsAndTheExerciseWindow)
{
    ShellFixture shellWindows;
    shellWindows.createWindows();
    TSkinModule skin;
    LoadSkinModule(QStringLiteral(SKOLITOR_BINARY_DIR "/app/resource.dll"), skin);
    ASSERT_NE(skin.Handle, 0u);
    TForm12 settings;                  // "Ustawienia"
    TForm27 comment;                   // "Komentarz" and the other dialogs of the exercise window
    TForm8 plan;                       // the lesson plan: a dialog of the lesson road
    TfrmWyborMaterialu material;       // "Nowy materiał"
    TForm33 intro;                     // "Wprowadzenie"
    TForm2 browser;                    // the word base's browser
    TGameScreen game(QStringLiteral("Gra"), QStringLiteral("Gra"), QStringLiteral("gry.html"));
    TForm4 exercise;                   // the exercise window
    QWidget bonus;                     // what every bonus window sets up
    const bonus::FullScreenParts bonusParts = bonus::SetUpBonusWindow(&bonus, QStringLiteral("Bonus"), QStringLiteral("Bonus"));

    const auto dialog = [](QWidget *w) { return QPoint(w->width() - 36, 9); };
    const QPoint fullScreen(1024 - 36, 14);
    const std::vector<Shown> closes = {
        {"message_box", Form20->B_ok, dialog(Form20)},
        {"Ustawienia", settings.B_close, dialog(&settings)},
        {"Komentarz", comment.B_close, dialog(&comment)},
        {"plan_lekcji", plan.KvResButton1, dialog(&plan)},
        {"main_window", Form1->B_Zamknij, fullScreen},
        {"login", frmLogowanie->KvResButton7, fullScreen},
        {"help_viewer", Form28->btn_exit, fullScreen},
        {"Nowy_material", material.KvResButton4, fullScreen},
        {"Wprowadzenie", intro.B_Zamknij, fullScreen},
        {"browser", browser.K_Zamknij, fullScreen},
        {"game", game.btnExit, fullScreen},
        {"bonus", bonusParts.exit, fullScreen},
        {"exercise_window", exercise.KvResButton7, fullScreen},
    };
    const std::vector<Shown> minimises = {
        {"main_window", Form1->KvResButton3, fullScreen - QPoint(26, 0)},
        {"help_viewer", Form28->btnHelp, fullScreen - QPoint(26, 0)},
        {"Nowy_material", material.KvResButton3, fullScreen - QPoint(26, 0)},
        {"Wprowadzenie", intro.KvResButton3, fullScreen - QPoint(26, 0)},
        {"browser", browser.K_Minimalizuj, fullScreen - QPoint(26, 0)},
        {"game", game.btnMinimise, fullScreen - QPoint(26, 0)},
        {"bonus", bonusParts.minimise, fullScreen - QPoint(26, 0)},
        {"exercise_window", exercise.KvResButton8, fullScreen - QPoint(26, 0)},
    };
    for (const std::vector<Shown> *list : {&closes, &minimises})
        for (const Shown &s : *list) {
            ASSERT_NE(s.button, nullptr) << s.name;
            ApplySkinModule(s.button->window(), skin);
        }

    for (const auto &[list, what] : {std::pair{&closes, "close"}, std::pair{&minimises, "minimise"}}) {
        QImage first;
        for (const Shown &s : *list) {
            SCOPED_TRACE(testing::Message() << what << " button of " << s.name);
            EXPECT_EQ(s.button->geometry(), QRect(s.place, QSize(22, 22)));
            const QImage img = drawn(s.button);
            img.scaled(img.size() * 4).save(outputFolder() + QStringLiteral("%1_button_%2.png").arg(what, s.name));
            if (first.isNull())
                first = img;
            else
                EXPECT_EQ(img, first) << "a look of its own";
        }
    }

    for (const Shown &s : closes) {
        SCOPED_TRACE(s.name);
        saveCorner(s.button->window(), QString::fromLatin1(s.name));
        const QImage img = drawn(s.button);
        const Sign sign = signOf(img);
        ASSERT_FALSE(sign.box.isNull());
        EXPECT_GE(contrast(sign.ink, sign.face), 7.0);
        const QPointF centre = QRectF(sign.box).center();
        EXPECT_NEAR(centre.x(), img.width() / 2.0, 1.0) << "sign columns " << sign.box.left() << "-" << sign.box.right();
        EXPECT_NEAR(centre.y(), img.height() / 2.0, 1.0) << "sign rows " << sign.box.top() << "-" << sign.box.bottom();
    }
    FreeSkinModule(nullptr, skin);
}
