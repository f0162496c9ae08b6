/*
 * Holds balloon-hint settings and hides a given balloon window, also when destroyed.
 */
#include "controls/XBaloon.h"

#include "controls/FontFaces.h"

TXBaloon::TXBaloon(QObject *parent) : QObject(parent)
{
    Font = SkinFont(QStringLiteral("MS Sans Serif"), 8);
}

TXBaloon::~TXBaloon()
{
    Hide();
}

void TXBaloon::Hide()
{
    if (m_window)
        m_window->hide();
}
