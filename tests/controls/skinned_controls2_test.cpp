// The skinned controls of the gauge, panels, tiles and keyboard on the flat debug skin, where
// every picture is one solid colour: a pixel tells which picture covers it.
#include "controls/KeyboardLayout.h"
#include "controls/KvKlawiaturka.h"
#include "controls/KvKostkaPrezentacja.h"
#include "controls/KvProgress.h"
#include "controls/KvResButton.h"
#include "controls/KvZeszytStatystyki.h"
#include "controls/SkinManifest.h"
#include "controls/SkinModule.h"

#include <gtest/gtest.h>

namespace {

// Path of the flat debug skin module built next to the tests.
const QString FlatPack = QStringLiteral(SKOLITOR_BINARY_DIR "/skin_flat/resource.dll");

// Loads the module on construction and frees it on destruction, passing no form, so each test gets
// its own handle.
class FlatSkin
{
public:
    FlatSkin() { LoadSkinModule(FlatPack, module); }
    ~FlatSkin() { FreeSkinModule(nullptr, module); }
    TSkinModule module;
};

// Grabs the whole widget for each pixel asked, so the result reflects the state after the latest
// setter.
QColor at(QWidget &w, int x, int y)
{
    return w.grab().toImage().pixelColor(x, y);
}

} // namespace

TEST(SkinnedControls2, GaugeDrawsBackgroundAndTheDialOfTheScore)
{
    FlatSkin skin;
    // A zero handle means the module did not load, and every colour check below would be
    // meaningless.
    ASSERT_NE(skin.module.Handle, 0u);
    QWidget form;
    auto *gauge = new TKvProgress(&form);
    // Applying the skin to the form reaches the gauge as its child, as the handle check shows.
    ApplySkinModule(&form, skin.module);
    ASSERT_EQ(gauge->SkinHandle(), skin.module.Handle);
    for (int score : {0, 3, 57, 100}) {
        gauge->setWynik(score);
        // The point 115,82 lies in the dial, so its colour names the picture chosen for that
        // score.
        EXPECT_EQ(at(*gauge, 113 + 2, 2 + 80), FlatSkinColour(TKvProgress::DialPictureName(score)))
            << score;
    }
    EXPECT_EQ(at(*gauge, 3, 85), FlatSkinColour(QStringLiteral("WYKRES_BG")));
    // Freeing with the form clears the gauge's handle again.
    FreeSkinModule(&form, skin.module);
    EXPECT_EQ(gauge->SkinHandle(), 0u);
}

TEST(SkinnedControls2, StatisticsPanelPicturesAndOutlinesWithoutSkin)
{
    FlatSkin skin;
    QWidget form;
    auto *panel = new TKvZeszytStatystyki(&form);
    ApplySkinModule(&form, skin.module);
    // The three figure icons sit at x 51 and at y 34, 64 and 94, 30 pixels apart.
    EXPECT_EQ(at(*panel, 51 + 9, 34 + 9), FlatSkinColour(QStringLiteral("ZESZYT_OK")));
    EXPECT_EQ(at(*panel, 51 + 9, 64 + 9), FlatSkinColour(QStringLiteral("ZESZYT_BAD")));
    EXPECT_EQ(at(*panel, 51 + 9, 94 + 9), FlatSkinColour(QStringLiteral("ZESZYT_XFA")));
    EXPECT_EQ(at(*panel, 100, 21), FlatSkinColour(QStringLiteral("ZESZYT_SEP")));
}

TEST(SkinnedControls2, PresentationTilePieces)
{
    FlatSkin skin;
    QWidget form;
    auto *tile = new TKvKostkaPrezentacja(&form);
    tile->setTypKostki(TKvKostkaPrezentacja::ktKostkaIn);
    ApplySkinModule(&form, skin.module);
    // The left edge, top middle and right edge of the incoming tile each come from a separate
    // picture.
    EXPECT_EQ(at(*tile, 2, 13), FlatSkinColour(QStringLiteral("PREZ_KOSTKA1_01_VAR")));
    EXPECT_EQ(at(*tile, 60, 3), FlatSkinColour(QStringLiteral("PREZ_KOSTKA1_02_VAR")));
    EXPECT_EQ(at(*tile, 122, 13), FlatSkinColour(QStringLiteral("PREZ_KOSTKA1_03_VAR")));
    tile->setTypKostki(TKvKostkaPrezentacja::ktSlowko);
    EXPECT_EQ(at(*tile, 10, 2), FlatSkinColour(QStringLiteral("PREZ_RAMKA_WPISANY_01")));
    EXPECT_EQ(at(*tile, 140, 2), FlatSkinColour(QStringLiteral("PREZ_RAMKA_WPISANY_02")));
    tile->setTypKostki(TKvKostkaPrezentacja::ktKostkaInDuzyKurs);
    EXPECT_EQ(at(*tile, 20, 20), FlatSkinColour(QStringLiteral("PREZ_KOSTKA1_04")));
}

TEST(SkinnedControls2, KeyboardFrameKeysAndCloseButtonFromTheSkin)
{
    FlatSkin skin;
    QWidget form;
    auto *kb = new TKvKlawiaturka(&form);
    kb->setZestawZnakow(controls::TZestaw::zNiemiecki);
    ApplySkinModule(&form, skin.module);
    // Applying the skin also sets the keyboard's own instance handle, and the close button
    // receives its three glyphs.
    EXPECT_EQ(kb->Instancja(), skin.module.Handle);
    EXPECT_FALSE(kb->CloseButton()->Glyph().isNull());
    EXPECT_FALSE(kb->CloseButton()->GlyphHot().isNull());
    EXPECT_FALSE(kb->CloseButton()->GlyphDown().isNull());
    EXPECT_EQ(kb->CloseButton()->SkinHandle(), 0u); // its own pictures only, no face
    const QImage img = kb->grab().toImage();
    EXPECT_EQ(img.pixelColor(2, 2), FlatSkinColour(QStringLiteral("KLAW_01")));
    EXPECT_EQ(img.pixelColor(2, 40), FlatSkinColour(QStringLiteral("KLAW_04")));
    EXPECT_EQ(img.pixelColor(kb->width() - 2, kb->height() - 2), FlatSkinColour(QStringLiteral("KLAW_09")));
    // The gap right of key 1 shows the body; the key face its own picture.
    EXPECT_EQ(img.pixelColor(31, 40), FlatSkinColour(QStringLiteral("KLAW_05")));
    const QRect face = controls::keyFace(1);
    // keyFace(1) gives key 1's face rectangle, and its bottom edge shows the normal key picture.
    EXPECT_EQ(img.pixelColor(face.left() + 1, face.bottom()), FlatSkinColour(QStringLiteral("KLAW_B_N")));
    kb->setInstancja(0); // ignored
    EXPECT_EQ(kb->Instancja(), skin.module.Handle);
}
