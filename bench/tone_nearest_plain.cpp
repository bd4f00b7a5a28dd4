// tone-nearest-plain: tone-nearest's algorithm written out in one file, the
// yardstick its time is held against (bench/NOTES.md). The same rounding steps
// in the same order and precision, one a statement (each long double step one
// x87 operation on the 80-bit format, each double step one IEEE double
// operation), the same sample loop and the same output on input within the
// task's limits; it checks nothing.
#include <cmath>
#include <cstdint>
#include <iostream>

namespace {

// pi rounded to extended: significand C90FDAA22168C235 times 2^-62.
constexpr long double pi_E = 0xC90FDAA22168C235p-62L;

// The phase of sample i at 44100 samples a second: radians first, shifted by
// pi and wrapped by an exact extended remainder.
double phase_of(double i, double f) {
    const long double turn = 2 * pi_E;
    const long double a1 = turn * i;
    const long double a2 = a1 * f;
    const long double a3 = a2 / 44100.0L;
    const long double a4 = a3 + pi_E;
    const long double r = std::fmod(a4, turn);
    const long double centred = r - pi_E;
    return static_cast<double>(centred);
}

// The processor's extended-precision sine, which the samples are made with: no
// standard function is bound to give its bits.
long double x87_sine(long double a) {
    long double s;
    asm("fsin" : "=t"(s) : "0"(a));
    return s;
}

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

using Wave = double (*)(double);

// 'W' and any other letter give the sawtooth: the rendering checks nothing.
Wave wave_named(char letter) {
    switch (letter) {
        case 'Q': return square_wave;
        case 'S': return sin_wave;
        case 'T': return triangle_wave;
        default: return sawtooth_wave;
    }
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    char letter = 0;
    double f = 0;
    double start = 0;
    double end = 0;
    std::cin >> letter >> f >> start >> end;
    const Wave wave = wave_named(letter);
    // The index is a 32-bit integer from the start truncated, compared with
    // the end as a real.
    for (auto i = static_cast<std::int32_t>(start); i < end; ++i) {
        const double v = wave(phase_of(i, f));
        // Scaled to the 16-bit range in extended, then rounded through double,
        // halves away from zero.
        const long double lifted = v + 1.0L;
        const long double stretched = lifted * 32767.5L;
        const long double y = stretched - 32768.0L;
        const double d = static_cast<double>(y);
        std::cout << static_cast<std::int32_t>(std::round(d)) << '\n';
    }
}
