/*
 * Builds 1-based index orders with slot 0 left as 0. ShuffledOrder makes a set number of random
 * pair swaps, and RandomPermutation swaps each place from n down with a randomly drawn one.
 */
#include "games/BonusShuffle.h"

#include "core/Random.h"

#include <utility>

namespace bonus {

QVector<int> ShuffledOrder(int n, int swaps)
{
    QVector<int> order(n + 1);
    for (int i = 0; i <= n; ++i)
        order[i] = i;
    if (n < 2)
        return order;
    for (int made = 0; made < swaps; ++made) {
        // Two different places, drawn without a retry loop.
        const int a = 1 + core::randomInt(n);
        int b = 1 + core::randomInt(n - 1);
        // Stepping b past a keeps the two places different.
        if (b >= a)
            ++b;
        std::swap(order[a], order[b]);
    }
    return order;
}

QVector<int> RandomPermutation(int n)
{
    QVector<int> order(qMax(n, 0) + 1);
    for (int i = 0; i <= n; ++i)
        order[i] = i;
    for (int i = n; i >= 2; --i)
        std::swap(order[i], order[1 + core::randomInt(i)]);
    return order;
}

} // namespace bonus
