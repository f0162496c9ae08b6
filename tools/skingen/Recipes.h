#pragma once
// Drawing routines of the skin generator, looked up by the RECIPE field of the manifest.
// Each file Recipes*.cpp registers its routines with a static SkinRecipe object, so a new
// group of pictures needs only a new file and manifest lines, no edit elsewhere.
#include "controls/SkinManifest.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

// Draws the picture of the entry; must return an image of exactly entry.size.
using PictureRecipe = std::function<QImage(const SkinManifestEntry &entry)>;
// Makes a sound as mono samples in -1..1 at SoundRate samples per second.
using SoundRecipe = std::function<std::vector<float>(const SkinManifestEntry &entry)>;

constexpr int SoundRate = 22050;

struct SkinRecipe
{
    SkinRecipe(const char *name, PictureRecipe fn);
    SkinRecipe(const char *name, SoundRecipe fn);
};

const PictureRecipe *FindPictureRecipe(const QString &name);
const SoundRecipe *FindSoundRecipe(const QString &name);

// Helpers for recipes.
QImage NewPicture(const SkinManifestEntry &e);          // transparent ARGB32 premultiplied of e.size
int ArgInt(const SkinManifestEntry &e, const char *key, int fallback);
QString Arg(const SkinManifestEntry &e, const char *key, const QString &fallback = {});
