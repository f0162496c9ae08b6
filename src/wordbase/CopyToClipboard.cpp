/*
 * Puts the given text on the system clipboard, and does nothing when the application has no
 * clipboard.
 */
#include "wordbase/CopyToClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void CopyToClipboard(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}
