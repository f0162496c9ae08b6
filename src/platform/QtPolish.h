#pragma once
// Qt's own dialogs and menus (the file and font dialogs, the message boxes' buttons, the context
// menus of the edit fields) speak Polish through Qt's Polish translations, which come with the
// system's Qt (Debian: qt6-translations-l10n).
#include <QString>

namespace platform {

// The folder of Qt's translations of the system's Qt.
QString QtTranslationsFolder();

// Installs Qt's Polish translations ("qtbase_pl.qm" of `folder`) in the running application,
// once per application. False when the file cannot be loaded: Qt's texts then stay English and
// nothing else changes.
bool InstallQtPolishTranslations(const QString &folder = QtTranslationsFolder());

} // namespace platform
