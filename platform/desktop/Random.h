#pragma once
// The program's pseudo-random numbers: the C library's generator.

// Seeds the generator from the current time in whole seconds.
void Randomize();

// Tests make Randomize use a fixed seed instead of the clock; a negative seed
// goes back to the clock.
void SetRandomizeSeedForTesting(long long seed);

// A value from 0 to n - 1: the generator's next value (never negative)
// modulo n; 0 when n is 0 or less, without drawing.
int RandomBelow(int n);
