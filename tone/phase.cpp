// The two phase functions, one rounded step a statement.
#include "tone/phase.hpp"

#include <cmath>

#include "tone/constants.hpp"

// Each step is a statement of its own, rounded once to its format: the samples
// depend on the order and the precision of every one of them.

double tone::current::ft(double i, double f) {
    const long double turn = 2 * pi_E;
    const long double a1 = turn * i;
    const long double a2 = a1 * f;
    const long double a3 = a2 / 44100.0L;
    const long double a4 = a3 + pi_E;
    const long double r = std::fmod(a4, turn);
    const long double centred = r - pi_E;
    return static_cast<double>(centred);
}

double tone::legacy::ft(double i, double f) {
    const long double q = f / 44100.0L;
    const long double p = q * i;
    const long double x = 2 * p;
    const double s = static_cast<double>(x + 1);
    const double r = std::fmod(s, 2.0);
    const long double u = r - 1.0L;
    const long double w = u + 1;
    const long double turned = w * static_cast<long double>(pi_D);
    const long double centred = turned - pi_D;
    return static_cast<double>(centred);
}
