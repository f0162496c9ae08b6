#include "learning/ExerciseGroup.h"

namespace exchoice {

namespace {

// The decimal number written as `text` without leading zeros (a lone "0" is 0), -1 for any
// other text. Called for every record of the results table, so it allocates nothing.
int decimalValue(QStringView text)
{
    if (text.isEmpty() || (text.size() > 1 && text[0] == u'0') || text.size() > 9)
        return -1;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

int GroupFieldCode(const QString &groupField)
{
    // A field with a leading zero is never a number of its own, so at most one form matches.
    const QStringView field(groupField);
    if (field.size() >= 2 && field[0] == u'0')
        return decimalValue(field.mid(1));
    return decimalValue(field);
}

bool GroupFieldMatches(const QString &groupField, int groupCode)
{
    return groupCode >= 0 && GroupFieldCode(groupField) == groupCode;
}

} // namespace exchoice
