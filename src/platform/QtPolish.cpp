#include "platform/QtPolish.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace platform {

QString QtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool InstallQtPolishTranslations(const QString &folder)
{
    // The translator belongs to the application, so a later application (a test's) loads anew.
    static QPointer<QTranslator> installed;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    if (installed && installed->parent() == app)
        return true;
    auto *translator = new QTranslator(app);
    // By its name, not by the system's locale: the program speaks Polish whatever the desktop's
    // language.
    if (!translator->load(QStringLiteral("qtbase_pl"), folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}

} // namespace platform
