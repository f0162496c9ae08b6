#include "learning/ExerciseGroup.h"

namespace exchoice {

namespace {

// `text` is the decimal writing of `code`, without leading zeros. Called for every record of
// the results table and every group, so it allocates nothing.
bool isDecimalOf(QStringView text, int code)
{
    if (text.isEmpty() || code < 0 || (text.size() > 1 && text[0] == u'0') || text.size() > 9)
        return false;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value == code;
}

} // namespace

bool GroupFieldMatches(const QString &groupField, int groupCode)
{
    const QStringView field(groupField);
    return isDecimalOf(field, groupCode) || (field.size() >= 2 && field[0] == u'0' && isDecimalOf(field.mid(1), groupCode));
}

} // namespace exchoice
