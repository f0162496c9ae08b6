#pragma once
// Which thematic group a results-table entry belongs to. Course entries carry the group as
// two digits ("01"), bonus entries as the number their file gives ("1"): both forms match, in
// both choosers.
#include <QString>

namespace exchoice {

bool GroupFieldMatches(const QString &groupField, int groupCode);
// The one group code a field can match, -1 when it matches none: a table read once per list
// then needs no comparison per group and entry.
int GroupFieldCode(const QString &groupField);

} // namespace exchoice
