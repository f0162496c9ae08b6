#pragma once
#include <QString>

// The date (TDateTime: days since 1899-12-30) as "dd-MM-yyyy" text, e.g. 05-03-2009.
QString FormatDateDMY(double Date);
