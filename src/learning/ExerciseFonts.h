#pragma once
// The font of the course's texts in the exercise window: the base's font face, bold.
#include <QFont>

namespace exercise {

QFont MainTextFont(int points);

} // namespace exercise
