#pragma once
#include <QString>

// Puts a wide text on the clipboard as Unicode text.
void CopyToClipboard(const QString &text);
