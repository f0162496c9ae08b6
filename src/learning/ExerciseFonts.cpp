/*
 * Gives the base's font face in bold at the given size, or Arial when the base names none.
 */
#include "ExerciseFonts.h"

#include "controls/FontFaces.h"
#include "core/DatabaseParams.h"

namespace exercise {

QFont MainTextFont(int points)
{
    return SkinFont(dbparams::FontName.isEmpty() ? QStringLiteral("Arial") : dbparams::FontName, points, true);
}

} // namespace exercise
