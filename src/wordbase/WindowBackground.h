#pragma once
#include <QString>

class QLabel;

// The picture `relativePath` of the program folder (letter case of its name aside) as the
// window's background; left as it is when the file is missing.
void LoadWindowBackground(QLabel *image, const QString &relativePath);
