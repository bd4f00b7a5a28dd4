#pragma once
// The four waves, the scaling of a wave value to the 16-bit sample range, and
// the choice of a wave by its letter.

double square_wave(double a);
double sin_wave(double a);
double triangle_wave(double a);
double sawtooth_wave(double a);

// Returns the scaled value unrounded: the rounding programs differ in whether
// it passes through double before becoming an integer.
long double expand_32bit(double v);

namespace tone {

// A plain pointer: called once a sample, a std::function's call costs more
// than the square wave itself.
using Wave = double (*)(double);

// 'Q', 'S', 'T' or 'W'; any other letter gives none.
Wave select_wave(char letter);

}  // namespace tone
