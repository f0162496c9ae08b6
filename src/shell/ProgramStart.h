#pragma once
// The start of the program, step by step: one running copy, the title, the screens created
// once in their fixed order, the display checks, the backdrop, the modal login and the main
// loop.
#include <QString>
#include <QStringList>

namespace shell {

// The whole program; the return value is the process's exit code.
int runProgram(int argc, char **argv);

// The sequence after the single-instance check, in an application that exists: screens,
// display checks, backdrop, modal login, main loop. `programFile` names the program file
// whose folder is the installation (the running program's when empty). The main window, the
// backdrop and the login are made first; the other screens follow, in their order, as soon
// as the login is drawn and before anything can reach them, and then the scratch folders of
// prints killed in earlier runs are cleared.
int RunStartSequence(const QString &programFile = QString());

enum class CreateResult { Ok, InstallBroken, SkinMissing };

// Settles the folders (from programFile, or the running program's file when empty), then
// creates every screen in creation order; the first is the main window. Missing install
// files or a missing skin pack stop it (the learner has been told).
CreateResult CreateScreens(const QString &programFile = QString());
// Frees the screens in the reverse order (the main window last).
void DestroyScreens();
// Names of the screens that CreateScreens creates, in their order.
QStringList ScreenCreationOrder();

inline constexpr char ApplicationTitle[] = "Skolitor 6.0 - Vokabarium";

} // namespace shell
