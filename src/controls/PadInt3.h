#pragma once
#include <QString>

// At least three digits for 0..99 (7 -> "007", 42 -> "042"); other values as they are.
QString PadInt3(int Value);
