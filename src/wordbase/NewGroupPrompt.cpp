/*
 * Asks for a group name in a one-line input of at most 30 characters, hands it to the item
 * editor's group routine, and turns each result into either the new group's code or an info
 * message for the learner.
 */
#include "wordbase/NewGroupPrompt.h"

#include "core/UserMessages.h"
#include "learning/CommentDialog.h"
#include "wordbase/ItemEditorLogic.h"

int AskNewThematicGroup()
{
    int code = 0;
    const QString name =
        AskOneLine(QStringLiteral("Podaj nazwę nowej grupy tematycznej:"), 30, itemeditor::GroupNameRefusal);
    // The code is filled through the reference and returned only on Added; every other result
    // falls through to return 0.
    switch (itemeditor::AddThematicGroup(name, code)) {
    case itemeditor::GroupResult::Added:
        return code;
    case itemeditor::GroupResult::Exists:
        core::messages().info(QStringLiteral("Grupa o takiej nazwie już istnieje!"));
        break;
    case itemeditor::GroupResult::NoCode:
    case itemeditor::GroupResult::Full:
        core::messages().info(QStringLiteral("Nie można dodać więcej grup tematycznych!"));
        break;
    // The same refusal routine given to the input above words the message here.
    case itemeditor::GroupResult::Refused:
        core::messages().info(itemeditor::GroupNameRefusal(name));
        break;
    case itemeditor::GroupResult::SaveFailed:  // the learner has been told the file was not written
    // Empty is passed over silently, like SaveFailed.
    case itemeditor::GroupResult::Empty:
        break;
    }
    return 0;
}
