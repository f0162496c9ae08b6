#include "wordbase/DictionaryLauncher.h"

#include "core/DatabaseParams.h"
#include "core/Paths.h"
#include "platform/FilePath.h"
#include "platform/ProcessList.h"
#include "platform/X11WindowTitle.h"

#include <QFileInfo>
#include <QProcess>

namespace dictionary {

namespace {
class ProcSystem : public DictionarySystem
{
public:
    QStringList runningPrograms() override { return platform::RunningProgramNames(); }
    bool start(const QString &program, const QString &folder) override
    {
        // An argument list and no shell: nothing in a path or a word can become a command.
        return QProcess::startDetached(program, {}, folder);
    }
    bool retitleWindow(const QString &title, const QString &newTitle) override
    {
        return platform::RetitleAndActivateWindow(title, newTitle);
    }
};
} // namespace

DictionarySystem &SystemDictionary()
{
    static ProcSystem system;
    return system;
}

QString DictionaryWord(const QString &wordIn)
{
    QString word = wordIn.trimmed();
    if (word.isEmpty())
        return word;
    const QChar last = word.back();
    if (last == u'.' || last == u'!' || last == u',' || last == u'?')
        word.chop(1);
    return QStringLiteral("xxx") + word;
}

QString DictionaryProgramPath(const QString &exeDir)
{
    if (exeDir.isEmpty())
        return QString();
    const QString path = platform::joinPath(exeDir, QStringView(ProgramName));
    const QFileInfo info(path);
    return info.isFile() && info.isAbsolute() ? info.absoluteFilePath() : QString();
}

void LaunchDictionary(const QString &word, DictionarySystem &system)
{
    const QString title = DictionaryWord(word);
    const QString name = QString::fromUtf16(ProgramName);
    bool running = false;
    for (const QString &program : system.runningPrograms())
        if (program.compare(name, Qt::CaseInsensitive) == 0)
            running = true;
    if (!running) {
        const QString program = DictionaryProgramPath(paths::ExeDir);
        if (program.isEmpty())
            return;  // not installed: the dictionary is simply not there
        system.start(program, paths::ExeDir);
    }
    // A program only just started has no window yet: then nothing happens, as the learner
    // would expect of a dictionary that is still opening.
    system.retitleWindow(dbparams::DictionaryParam, title);
}

} // namespace dictionary
