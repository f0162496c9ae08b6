#pragma once
// The random orders of the bonus exercises: shuffled columns, chips, rows and words.
#include <QVector>

namespace bonus {

// 1..n (index 0 unused) mixed by `swaps` exchanges of two different places.
QVector<int> ShuffledOrder(int n, int swaps);
// A random permutation of 1..n (index 0 unused), every order equally likely.
QVector<int> RandomPermutation(int n);

} // namespace bonus
