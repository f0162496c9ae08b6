#pragma once
// The short sounds of the skin pack ("d_s_1", "d_m_2", "d_ok", "wynik", ...) played without
// waiting, as the games give their feedback.
#include <QString>

namespace games {

void PlaySkinSound(const QString &name);

} // namespace games
