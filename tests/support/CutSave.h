#pragma once
// A save cut off in the middle, as a kill or a power failure cuts it, made by the program's
// own save routine: the current test runs again in a child process, which limits its files to
// 4 KB and saves more than that, and the system ends it in the middle of the write (SIGXFSZ).
// What it leaves on the disk is what such a save leaves.
//
// The test begins with
//     if (const QString target = testsupport::cutSaveTarget(); !target.isEmpty()) {
//         platform::writeFileAtomically(target, testsupport::cutSaveBytes());
//         std::_Exit(0); // not reached
//     }
// and calls cutSave(target) where it wants the leftover.
#include <QByteArray>
#include <QString>

namespace testsupport {

// In the child: the file to save, with the limit in force; empty in the test itself.
QString cutSaveTarget();
// More bytes than the child may write.
QByteArray cutSaveBytes();
// Runs the child that saves `target`; true when the system ended it in the write.
bool cutSave(const QString &target);

} // namespace testsupport
