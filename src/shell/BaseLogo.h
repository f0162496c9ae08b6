#pragma once
// The logo the login screen and the main window show: the course's own gfx/logo.png when a
// base is chosen and has one, otherwise the program's gfx/logo.png.
#include <QPixmap>
#include <QString>

// The file of that logo (which may be missing).
QString BaseLogoPath();

// Null when neither picture is there (each window then writes its own text instead).
QPixmap LoadBaseLogo();
