// The four waves, the scaling of their values and the choice of a wave by its letter.
#include "tone/waves.hpp"

#include "tone/constants.hpp"

namespace {

// The processor's extended-precision sine. Phases stay within a few pi, far
// inside the instruction's argument range of 2^63.
long double x87_sine(long double a) {
    long double s;
    asm("fsin" : "=t"(s) : "0"(a));
    return s;
}

}  // namespace

double square_wave(double a) { return a >= 0 ? 1.0 : -1.0; }

double sin_wave(double a) { return static_cast<double>(x87_sine(a)); }

double triangle_wave(double a) {
    if (a < 0) return -triangle_wave(-a);
    const long double x = a;
    const long double half_pi = pi_E / 2;
    if (x < half_pi) {
        const long double rising = 2 * x / pi_E;
        return static_cast<double>(rising);
    }
    const long double past_peak = x - half_pi;
    const long double fallen = 2 * past_peak / pi_E;
    const long double falling = 1 - fallen;
    return static_cast<double>(falling);
}

double sawtooth_wave(double a) {
    const long double ratio = a / pi_E;
    return static_cast<double>(ratio);
}

long double expand_32bit(double v) {
    const long double lifted = v + 1.0L;
    const long double stretched = lifted * 32767.5L;
    const long double y = stretched - 32768.0L;
    return y;
}

tone::Wave tone::select_wave(char letter) {
    switch (letter) {
        case 'Q': return square_wave;
        case 'S': return sin_wave;
        case 'T': return triangle_wave;
        case 'W': return sawtooth_wave;
        default: return nullptr;
    }
}
