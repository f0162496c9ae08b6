#pragma once
#include <QString>

class QLabel;
class QImage;

// A PNG picture of Folder (trailing '/') chosen at random. Only files are considered, letter
// case of ".png" ignored; folders named *.png are skipped. A folder with no PNG picture, or a
// picture that cannot be read, leaves the image unchanged and returns false.
bool LoadRandomPng(QImage &Image, const QString &Folder);
// The same into a picture label (the screens' image controls).
bool LoadRandomPng(QLabel *Image, const QString &Folder);
