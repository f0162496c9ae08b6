#pragma once
#include <QChar>
#include <QString>

// The N-th field (from 1) of a Sep-delimited text. Empty when S is empty, N < 1 or S has
// fewer fields; an empty field (two separators in a row) gives an empty text; a trailing
// separator makes no extra field. (The data core's GetFieldUni gives the last field instead.)
QString GetField(int N, const QString &S, QChar Sep);
