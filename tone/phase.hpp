#pragma once
// The phase of sample i of a wave of frequency f, at 44100 samples per second,
// in its two forms. Both return a phase near [-pi, pi).

namespace tone::current {
// Radians first: 2 pi i, times f, over 44100, shifted by pi, wrapped by an
// exact extended remainder.
double ft(double i, double f);
}  // namespace tone::current

namespace tone::legacy {
// Half turns first: f over 44100, times i, doubled, shifted by one and rounded
// to double before an exact double remainder, then scaled by pi as a double.
double ft(double i, double f);
}  // namespace tone::legacy
