/*
 * Keeps two name-keyed registries, one of picture recipes and one of sound recipes, which
 * SkinRecipe constructors fill and the Find functions query. Also offers the helpers recipes use
 * to start a blank picture and to read manifest arguments.
 */
#include "Recipes.h"

#include <map>

namespace {
std::map<QString, PictureRecipe> &pictureRecipes()
{
    // A function-local static is built on first use, so static SkinRecipe objects in other files
    // can register into it whatever their initialisation order.
    static std::map<QString, PictureRecipe> m;
    return m;
}
std::map<QString, SoundRecipe> &soundRecipes()
{
    static std::map<QString, SoundRecipe> m;
    return m;
}
} // namespace

SkinRecipe::SkinRecipe(const char *name, PictureRecipe fn)
{
    // Registering a name twice keeps the later recipe.
    pictureRecipes()[QString::fromLatin1(name)] = std::move(fn);
}

SkinRecipe::SkinRecipe(const char *name, SoundRecipe fn)
{
    soundRecipes()[QString::fromLatin1(name)] = std::move(fn);
}

const PictureRecipe *FindPictureRecipe(const QString &name)
{
    auto it = pictureRecipes().find(name);
    // The pointer refers to the map's own element, and no shown code ever erases one.
    return it == pictureRecipes().end() ? nullptr : &it->second;
}

const SoundRecipe *FindSoundRecipe(const QString &name)
{
    auto it = soundRecipes().find(name);
    return it == soundRecipes().end() ? nullptr : &it->second;
}

QImage NewPicture(const SkinManifestEntry &e)
{
    QImage img(e.size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

int ArgInt(const SkinManifestEntry &e, const char *key, int fallback)
{
    bool ok = false;
    const int v = e.args.value(QString::fromLatin1(key)).toInt(&ok);
    // A missing or non-numeric argument gives the fallback, so "set=abc" gives fallback.
    return ok ? v : fallback;
}

QString Arg(const SkinManifestEntry &e, const char *key, const QString &fallback)
{
    return e.args.value(QString::fromLatin1(key), fallback);
}
