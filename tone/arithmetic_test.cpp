// The wave functions, the scaling and the two phase functions on exact values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tone/constants.hpp"
#include "tone/phase.hpp"
#include "tone/waves.hpp"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Checks one wave value; a zero must carry the expected sign too.
void expect_value(double expected, double actual) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << actual;
        return;
    }
    EXPECT_EQ(expected, actual);
    EXPECT_EQ(std::signbit(expected), std::signbit(actual)) << actual;
}

TEST(tone_waves, ExactValuesAtTheMarkedPhases) {
    struct Row {
        double phase, square, sine, triangle, sawtooth;
    };
    const Row rows[] = {
        {0.0, 1, 0.0, 0.0, 0.0},       {-0.0, 1, -0.0, -0.0, -0.0}, {pi_D / 2, 1, 1, 1, 0.5},
        {-pi_D / 2, -1, -1, -1, -0.5}, {nan, -1, nan, nan, nan},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.phase);
        expect_value(r.square, square_wave(r.phase));
        expect_value(r.sine, sin_wave(r.phase));
        expect_value(r.triangle, triangle_wave(r.phase));
        expect_value(r.sawtooth, sawtooth_wave(r.phase));
    }
}

// At the double nearest -pi the sine and the triangle are slightly negative, so
// the scaled value falls just below -0.5; the sawtooth rounds to -1.
TEST(tone_waves, JustBelowZeroAtMinusPi) {
    EXPECT_EQ(square_wave(-pi_D), -1);
    EXPECT_NEAR(sin_wave(-pi_D), -1.2246467991473532e-16, 1e-20);
    const double gap = static_cast<double>(pi_E - pi_D);  // exact in extended
    // 1 - 2 (pi_D - pi_E / 2) / pi_E, within one extended unit below 1
    EXPECT_NEAR(triangle_wave(-pi_D), -2 * gap / pi_D, 0x1p-64);
    EXPECT_EQ(sawtooth_wave(-pi_D), -1);
    EXPECT_LT(expand_32bit(sin_wave(-pi_D)), -0.5L);
    EXPECT_LT(expand_32bit(triangle_wave(-pi_D)), -0.5L);
}

TEST(tone_waves, TriangleFallsPastItsPeakAndMirrors) {
    EXPECT_NEAR(triangle_wave(pi_D / 4), 0.5, 1e-15);
    EXPECT_NEAR(triangle_wave(3 * pi_D / 4), 0.5, 1e-15);
    EXPECT_NEAR(triangle_wave(2.5), 1 - 2 * (2.5 - pi_D / 2) / pi_D, 1e-15);
    for (double a : {0.3, 1.0, 2.0, 3.0}) EXPECT_EQ(triangle_wave(-a), -triangle_wave(a)) << a;
}

TEST(tone_waves, SelectedByLetter) {
    EXPECT_EQ(tone::select_wave('Q')(-1.0), -1);
    EXPECT_EQ(tone::select_wave('S')(pi_D / 2), 1);
    EXPECT_EQ(tone::select_wave('T')(pi_D / 4), 0.5);
    EXPECT_EQ(tone::select_wave('W')(pi_D / 2), 0.5);
    for (char other : {'q', 's', 'X', ' ', '\0'}) EXPECT_FALSE(tone::select_wave(other)) << int(other);
}

TEST(tone_expand, EndsAndMiddleAreExact) {
    EXPECT_EQ(expand_32bit(-1), -32768.0L);
    EXPECT_EQ(expand_32bit(0), -0.5L);
    EXPECT_EQ(expand_32bit(1), 32767.0L);
    EXPECT_EQ(expand_32bit(0.5), 16383.25L);
    EXPECT_TRUE(std::isnan(expand_32bit(nan)));
}

// Quarter-period steps land on the double nearest a multiple of pi/2; only the
// current form leaves a residue of one extended unit at a full period.
TEST(tone_phase, QuarterPeriodSteps) {
    struct Row {
        double i, f, current, legacy;
    };
    const double three_halves_pi = 0x1.2d97c7f3321d2p+2;
    const Row rows[] = {
        {0, 440, 0, 0},
        {7, 0, 0, 0},
        {1, 11025, pi_D / 2, pi_D / 2},
        {2, 11025, -pi_D, -pi_D},
        {3, 11025, -pi_D / 2, -pi_D / 2},
        {4, 11025, 0x1p-62, 0},
        {-1, 11025, -pi_D / 2, -pi_D / 2},
        {-3, 11025, -three_halves_pi, -three_halves_pi},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "i=" << r.i << " f=" << r.f);
        EXPECT_EQ(tone::current::ft(r.i, r.f), r.current);
        EXPECT_EQ(tone::legacy::ft(r.i, r.f), r.legacy);
    }
}

// The legacy form rounds to double before the wrap, so its error grows with
// i times f; the current form keeps the extended remainder.
TEST(tone_phase, FormsDriftApartOnLongRuns) {
    const double i = 2000000000, f = 19999;
    EXPECT_NE(tone::current::ft(i, f), tone::legacy::ft(i, f));
    EXPECT_NEAR(tone::current::ft(i, f), tone::legacy::ft(i, f), 1e-5);
}

// The remainder keeps the sign of a negative dividend: phases reach down to -3 pi.
TEST(tone_phase, NegativeProductsWrapBelowMinusPi) {
    EXPECT_NEAR(tone::current::ft(-5, 11025), -5 * pi_D / 2, 1e-15);
    EXPECT_NEAR(tone::legacy::ft(-5, 11025), -5 * pi_D / 2, 1e-15);
    for (double f : {22050.5, 44099.0, 1e9, 7e300}) {
        SCOPED_TRACE(f);
        EXPECT_GT(tone::current::ft(-1, f), -3 * pi_D - 1e-15);
        EXPECT_LE(tone::current::ft(-1, f), -pi_D + 1e-15);
    }
}

}  // namespace
