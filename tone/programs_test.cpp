// The eight waveform programs end to end: exact samples at the marked phases,
// the index range in both forms, and the errors outside the constraints.
#include <sstream>
#include <string>
#include <vector>

#include "testing/run_program.hpp"
#include "tone/kit/kit.hpp"

using testing_suite::Case;
using tone::kit::Form;
using tone::kit::Rounding;

namespace {

using Forms = std::vector<Form>;
using Roundings = std::vector<Rounding>;

// Rows with a fractional start, such as 0.5, list the current form alone, because the legacy
// programs read 32-bit integers and would stop at the point.
const Forms current = {Form::current};
const Forms legacy = {Form::legacy};
const Forms both = {Form::current, Form::legacy};
// With both forms, this list spreads a row over all eight programs, so it suits only rows whose
// samples or error do not depend on the rounding.
const Roundings every_rounding = {Rounding::nearest, Rounding::down, Rounding::up, Rounding::zero};
constexpr Rounding nearest = Rounding::nearest, down = Rounding::down, up = Rounding::up, zero = Rounding::zero;

// One row of the table: an input, the programs it is run against (every
// rounding listed of every form listed) and the samples each of them prints,
// or the error each of them reports.
struct Row {
    // Joined with the program's name to make the test name, so two rows of one table may share a
    // name, as the empty_input rows do, only while they run different programs.
    std::string name;
    std::string input;
    Forms forms;
    Roundings roundings;
    std::string samples;  // space-separated; printed one a line
    // The message without the part that error_line adds for the program; left empty, the row
    // expects nothing on standard error.
    std::string error = "";
    // Not derived from the error, so a row that expects a failure has to set both.
    int status = 0;
};

// Splitting on whitespace turns "-1 2052" into "-1\n2052\n", and an empty string stays empty,
// which is how a row says that no sample is printed.
std::string as_lines(const std::string& samples) {
    std::istringstream words(samples);
    std::string word, lines;
    while (words >> word) lines += word + "\n";
    return lines;
}

// The row's name and the program's, which test names spell with '_' for '-'.
std::string case_name(const std::string& row, const std::string& program) {
    // GoogleTest accepts only letters, digits and underscores in a parameter's name, and the
    // programs' names hold dashes.
    std::string name = row + "_" + program;
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

struct ProgramCase {
    std::string program;
    Case c;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ProgramCase; without it a failure would dump the parameter as raw bytes.
void PrintTo(const ProgramCase& pc, std::ostream* os) { *os << pc.c.name; }

// Expands each row into one case for every pair of a listed form and a listed rounding: {up, zero}
// with both forms gives four cases that share the same expected samples.
std::vector<ProgramCase> cases(const std::vector<Row>& rows) {
    std::vector<ProgramCase> all;
    for (const Row& row : rows)
        for (Form form : row.forms)
            for (Rounding rounding : row.roundings) {
                const std::string& program = tone::kit::roster().name_of({form, rounding});
                const std::string err = row.error.empty() ? "" : testing_suite::error_line(program, row.error);
                // The newline is added even to an empty input, so the empty_input rows send a
                // blank line and fail at the first read.
                all.push_back({program, Case{case_name(row.name, program), row.input + "\n", as_lines(row.samples), err,
                                             row.status}});
            }
    return all;
}

// At 11025 Hz a sample is a quarter turn, and a wave value of 0 scales to y = -0.5. Index 4 gives
// 0, not -1, because the residue lifts y just above the half.
const std::string sine_quarters_nearest = "-1 32767 -1 -32768 0 32767 -1 -32768";
// The legacy phase is exactly 0 at index 4: 11025 / 44100 * 4 = 1, doubled and shifted 3,
// remainder 1, which scales to pi - pi. So y is -0.5 again and the half goes away from zero, to
// -1.
const std::string sine_quarters_nearest_legacy = "-1 32767 -1 -32768 -1 32767 -1 -32768";
// The floor of -0.5 and of a value just above it are both -1, so the residue does not show and
// both forms share this string.
const std::string sine_quarters_down = "-1 32767 -1 -32768 -1 32767 -1 -32768";
// Ceiling and truncation both take -0.5 to 0, and the peaks are already whole, so these two
// roundings share one string.
const std::string sine_quarters_up = "0 32767 0 -32768 0 32767 0 -32768";

// A sawtooth quarter shows the roundings apart: y is 16383.25 at pi/2, giving 16384 only when
// rounded up, and -16384.25 at -pi/2, giving -16385 only when rounded down. Negative indices can
// leave [-pi, pi) because fmod keeps the sign of its dividend: at index -3 the shifted phase -pi/2
// is not wrapped, the result is -3pi/2, and the sample is -49152.
const std::vector<Row> samples = {
    // Quarter periods: phases 0, pi/2, -pi, -pi/2, ...; the current form's
    // residue of 2^-62 at index 4 shows only when rounding to nearest.
    {"sine_quarters_residue_rounds_up", "S 11025 0 8", current, {nearest}, sine_quarters_nearest},
    {"sine_quarters_exact_half_rounds_away", "S 11025 0 8", legacy, {nearest}, sine_quarters_nearest_legacy},
    {"sine_quarters_down", "S 11025 0 8", both, {down}, sine_quarters_down},
    {"sine_quarters_up_and_zero", "S 11025 0 8", both, {up, zero}, sine_quarters_up},
    {"triangle_quarters_residue_rounds_up", "T 11025 0 8", current, {nearest}, sine_quarters_nearest},
    {"triangle_quarters_exact_half_rounds_away", "T 11025 0 8", legacy, {nearest}, sine_quarters_nearest_legacy},
    {"triangle_quarters_down", "T 11025 0 8", both, {down}, sine_quarters_down},
    {"triangle_quarters_up_and_zero", "T 11025 0 8", both, {up, zero}, sine_quarters_up},
    {"sawtooth_quarters_residue_rounds_up",
     "W 11025 0 8",
     current,
     {nearest},
     "-1 16383 -32768 -16384 0 16383 -32768 -16384"},
    {"sawtooth_quarters_exact_half_rounds_away",
     "W 11025 0 8",
     legacy,
     {nearest},
     "-1 16383 -32768 -16384 -1 16383 -32768 -16384"},
    {"sawtooth_quarters_down", "W 11025 0 8", both, {down}, "-1 16383 -32768 -16385 -1 16383 -32768 -16385"},
    {"sawtooth_quarters_up", "W 11025 0 8", both, {up}, "0 16384 -32768 -16384 0 16384 -32768 -16384"},
    {"sawtooth_quarters_zero", "W 11025 0 8", both, {zero}, "0 16383 -32768 -16384 0 16383 -32768 -16384"},
    {"sine_440_nearest", "S 440 0 10", both, {nearest}, "-1 2052 4097 6126 8130 10103 12036 13922 15753 17522"},
    {"sine_440_down", "S 440 0 10", both, {down}, "-1 2052 4097 6125 8130 10103 12035 13921 15752 17521"},
    {"sine_440_zero", "S 440 0 10", both, {zero}, "0 2052 4097 6125 8130 10103 12035 13921 15752 17521"},
    {"sine_440_up", "S 440 0 10", both, {up}, "0 2053 4098 6126 8131 10104 12036 13922 15753 17522"},
    {"square_quarters", "Q 11025 0 4", both, every_rounding, "32767 32767 -32768 -32768"},
    // Phase 0 through a zero frequency: y is exactly -0.5.
    {"sine_phase_zero_rounds_to_minus_one", "S 0 0 2", both, {nearest, down}, "-1 -1"},
    {"triangle_phase_zero_rounds_to_zero", "T 0 0 2", both, {up, zero}, "0 0"},
    {"sawtooth_phase_zero_rounds_to_minus_one", "W 0 5 7", both, {nearest, down}, "-1 -1"},
    {"sawtooth_phase_zero_rounds_to_zero", "W 0 5 7", both, {up, zero}, "0 0"},
    {"square_phase_zero_is_high", "Q 0 5 7", both, every_rounding, "32767 32767"},
    // Range and index forms.
    {"fractional_range_runs_from_truncated_start", "W 11025 0.5 3.5", current, {nearest}, "-1 16383 -32768 -16384"},
    {"negative_fractional_start_truncates_up", "Q 11025 -1.5 1", current, {nearest}, "-32768 32767"},
    {"negative_product_wraps_below_minus_pi", "W 11025 -3 -1", current, {nearest}, "-49152 -32768"},
    {"phase_minus_five_half_pi", "W 11025 -5 -4", both, {nearest}, "-81919"},
    {"start_at_end_is_empty", "S 440 5 5", both, every_rounding, ""},
    {"fractional_start_at_end_is_empty", "S 440 5.9 5", current, {nearest}, ""},
    {"end_below_start_is_empty", "S 440 5 -7", both, every_rounding, ""},
    {"legacy_end_exclusive", "S 440 0 3", legacy, {nearest, down}, "-1 2052 4097"},
    {"legacy_end_exclusive_zero", "S 440 0 3", legacy, {zero}, "0 2052 4097"},
    {"any_whitespace_between_items", "S\n440\n\t0   3", both, {up}, "0 2053 4098"},
    {"start_truncates_to_lowest_index", "Q 0 -2147483648.9 -2147483647", current, every_rounding, "32767"},
    {"range_ends_at_highest_index", "Q 0 2147483646 2147483647", both, every_rounding, "32767"},
    {"range_starts_at_lowest_index", "Q 0 -2147483648 -2147483647", legacy, every_rounding, "32767"},
};

// These two repeat the texts that read_reals and read_integers pass to fail, so a change of
// wording there has to be made here as well.
const std::string no_numbers = "expected a wave letter and three numbers: frequency, start and end";
const std::string no_integers = "expected a wave letter and three 32-bit integers: frequency, start and end";

// Not every row fails. An unknown letter is reported only when the range holds an index, so "X 440
// 3 3" prints nothing and exits with 0. Integer reading stops at a point: in "S 440 0 3.5" the
// rest is simply left over, while in "S 440.5 0 3" the start would have to begin at ".5", which
// fails. The reals' messages print the number in its shortest form, hence -3e+09 for -3e9.
const std::vector<Row> bad_input = {
    {"unknown_letter", "X 440 0 3", both, every_rounding, "", "unknown wave 'X' (expected Q, S, T or W)", 1},
    {"lower_case_letter", "s 440 0 3", both, every_rounding, "", "unknown wave 's' (expected Q, S, T or W)", 1},
    {"unknown_letter_empty_range_calls_no_wave", "X 440 3 3", both, every_rounding, ""},
    {"empty_input", "", current, every_rounding, "", no_numbers, 1},
    {"no_end", "S 440 0", current, every_rounding, "", no_numbers, 1},
    {"word_for_frequency", "S abc 0 3", current, every_rounding, "", no_numbers, 1},
    {"frequency_beyond_largest_real", "S 1e400 0 3", current, every_rounding, "", no_numbers, 1},
    {"start_above_32_bits", "S 440 2147483648 2147483649", current, every_rounding, "",
     "start 2147483648 is outside the 32-bit integer range", 1},
    {"start_below_32_bits", "S 440 -2147483649 0", current, every_rounding, "",
     "start -2147483649 is outside the 32-bit integer range", 1},
    {"end_fraction_above_32_bits", "S 440 0 2147483647.5", current, every_rounding, "",
     "end 2147483647.5 is outside the 32-bit integer range", 1},
    {"end_exponent_below_32_bits", "S 440 0 -3e9", current, every_rounding, "",
     "end -3e+09 is outside the 32-bit integer range", 1},
    {"empty_input", "", legacy, every_rounding, "", no_integers, 1},
    {"no_end", "S 440 0", legacy, every_rounding, "", no_integers, 1},
    {"fractional_frequency", "S 440.5 0 3", legacy, every_rounding, "", no_integers, 1},
    {"exponent_frequency", "S 4.4e2 0 3", legacy, every_rounding, "", no_integers, 1},
    {"end_above_32_bits", "S 440 0 2147483648", legacy, every_rounding, "", no_integers, 1},
    {"start_below_32_bits", "S 440 -2147483649 0", legacy, every_rounding, "", no_integers, 1},
    // Text after the last number is not read: the end is 3.
    {"fraction_of_the_end_unread", "S 440 0 3.5", legacy, {nearest}, "-1 2052 4097"},
};

// Holds no state of its own, since a case carries everything its run needs; both tables go through
// the one test below.
class ToneSamples : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ToneSamples, PrintsExactly) { testing_suite::expect_case(GetParam().program, GetParam().c); }

// The prefix, Listed or BadInput, becomes part of the full test name, so the two tables cannot
// clash even if they use the same row name.
INSTANTIATE_TEST_SUITE_P(Listed, ToneSamples, ::testing::ValuesIn(cases(samples)),
                         [](const auto& info) { return info.param.c.name; });
INSTANTIATE_TEST_SUITE_P(BadInput, ToneSamples, ::testing::ValuesIn(cases(bad_input)),
                         [](const auto& info) { return info.param.c.name; });

}  // namespace
