/*
 * Left-pads 0..99 with zeros to three digits; negatives and 100 upward keep their plain decimal
 * form, so -5 stays "-5".
 */
#include "controls/PadInt3.h"

QString PadInt3(int Value)
{
    if (Value >= 0 && Value <= 9)
        return QStringLiteral("00") + QString::number(Value);
    if (Value >= 10 && Value <= 99)
        return QStringLiteral("0") + QString::number(Value);
    return QString::number(Value);
}
