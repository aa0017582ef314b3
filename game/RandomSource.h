#pragma once
// Where the game's random choices come from: a value from 0 to n - 1, and 0
// when n is 0. The program passes its platform's generator; tests pass a
// seeded sequence of their own, so they know every outcome.

#include <functional>

using RandomSource = std::function<int(int n)>;
