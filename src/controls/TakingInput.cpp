#include "controls/TakingInput.h"

#include <QApplication>
#include <QWidget>

namespace controls {

void ShowTakingInput(QWidget *window)
{
    if (!window)
        return;
    if (!window->isVisible()) {
        // Modality can only change while the window is hidden.
        const QWidget *modal = QApplication::activeModalWidget();
        window->setWindowModality(modal && modal != window ? Qt::ApplicationModal : Qt::NonModal);
        window->show();
    }
    window->raise();
    window->activateWindow();
}

} // namespace controls
