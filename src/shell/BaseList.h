#pragma once
// The word bases of a program folder: the sub-folders of db/ whose name has at least four
// characters and whose skol_s.txt opens with a non-empty line (the base's display name).
#include <QList>
#include <QString>

namespace shell {

struct BaseListEntry
{
    QString folder; // the base id
    QString name;   // first line of skol_s.txt
};

QList<BaseListEntry> ListBases(const QString &programFolder);

} // namespace shell
