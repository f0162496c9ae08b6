#pragma once
// The separate dictionary program of the installation, "lexa_4_s.exe" in the program folder:
// started (or found running) and handed a word through its main window's title. A build
// without it does nothing, quietly.
#include <QString>
#include <QStringList>

namespace dictionary {

inline constexpr char16_t ProgramName[] = u"lexa_4_s.exe";

// What the launcher needs of the system; the tests give a fake.
class DictionarySystem
{
public:
    virtual ~DictionarySystem() = default;
    // File names of the programs of the running processes.
    virtual QStringList runningPrograms() = 0;
    // Starts `program` (an absolute path) with no arguments in `folder`, without a shell.
    virtual bool start(const QString &program, const QString &folder) = 0;
    // Gives the top-level window titled `title` the title `newTitle` and brings it to the
    // front; false when there is no such window or the window system does not allow it.
    virtual bool retitleWindow(const QString &title, const QString &newTitle) = 0;
};

// The process list of /proc, QProcess for starting, and the X protocol for the window (under
// Wayland without an X server retitling reports false and nothing else happens).
DictionarySystem &SystemDictionary();

// The word as the dictionary reads it: trimmed; one trailing ".", "!", "," or "?" cut; then
// "xxx" in front. An empty word stays empty.
QString DictionaryWord(const QString &word);

// The dictionary program's path in the program folder, found whatever its letter case; empty
// when it is not installed.
QString DictionaryProgramPath(const QString &exeDir);

// Starts the dictionary when it is not running yet and hands it the word.
void LaunchDictionary(const QString &word, DictionarySystem &system = SystemDictionary());

} // namespace dictionary
