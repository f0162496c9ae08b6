#pragma once
#include <QString>

// The date (TDateTime: days since 1899-12-30) in the program's short date format,
// "yyyy-MM-dd", e.g. 2009-03-05.
QString FormatShortDate(double Date);
// The same date as "dd-MM-yyyy" text, e.g. 05-03-2009.
QString FormatDateDMY(double Date);
