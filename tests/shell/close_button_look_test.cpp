// The small close button of every window: one look, its "×" centred on the face and clearly
// seen against it.
#include "ShellTestSupport.h"

#include "controls/SkinModule.h"
#include "games/BonusControls.h"
#include "learning/CommentDialog.h"
#include "shell/SettingsDialog.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <memory>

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

QImage drawn(TKvResButton *b)
{
    QImage img(b->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    b->render(&img);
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

} // namespace

TEST(CloseButton, OneLookWithTheSignCentredAndClearlySeen)
{
    TSkinModule skin;
    LoadSkinModule(QStringLiteral(SKOLITOR_BINARY_DIR "/app/resource.dll"), skin);
    ASSERT_NE(skin.Handle, 0u);
    TForm20 info;            // the shell's message boxes
    TForm12 settings;        // "Ustawienia"
    TForm27 comment;         // "Komentarz" and the other dialogs of the exercise window
    QWidget bonus;           // the bonus windows' title bar
    TKvResButton *bonusClose = bonus::MakeSmallButton(&bonus, QStringLiteral("×"), 0, 0);
    const std::pair<const char *, TKvResButton *> buttons[] = {
        {"message box", info.B_ok}, {"Ustawienia", settings.B_close}, {"Komentarz", comment.B_close},
        {"bonus title bar", bonusClose}};
    for (QWidget *w : std::initializer_list<QWidget *>{&info, &settings, &comment, &bonus})
        ApplySkinModule(w, skin);
    QImage first;
    for (const auto &[name, button] : buttons) {
        SCOPED_TRACE(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->size(), QSize(22, 22));
        const QImage img = drawn(button);
        const QString file = QString::fromLatin1(name).replace(u' ', u'_');
        button->window()->grab().save(QStringLiteral(SKOLITOR_BINARY_DIR "/test-output/shell/close_button_%1.png").arg(file));
        const Sign sign = signOf(img);
        ASSERT_FALSE(sign.box.isNull());
        EXPECT_GE(contrast(sign.ink, sign.face), 7.0);
        const QPointF centre = QRectF(sign.box).center();
        EXPECT_NEAR(centre.x(), img.width() / 2.0, 1.0) << "sign columns " << sign.box.left() << "-" << sign.box.right();
        EXPECT_NEAR(centre.y(), img.height() / 2.0, 1.0) << "sign rows " << sign.box.top() << "-" << sign.box.bottom();
        if (first.isNull())
            first = img;
        else
            EXPECT_EQ(img, first) << "a look of its own";
    }
    FreeSkinModule(nullptr, skin);
}
