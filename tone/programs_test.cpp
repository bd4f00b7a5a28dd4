#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "testing/run_program.hpp"

using testing_suite::Case;

namespace {

using Programs = std::vector<std::string>;

const Programs current_form = {"tone-nearest", "tone-down", "tone-up", "tone-zero"};
const Programs legacy_form = {"tone-nearest-legacy", "tone-down-legacy", "tone-up-legacy", "tone-zero-legacy"};
const Programs every_program = {"tone-nearest",        "tone-down",        "tone-up",        "tone-zero",
                                "tone-nearest-legacy", "tone-down-legacy", "tone-up-legacy", "tone-zero-legacy"};

// One row of the table: an input, the programs it is run against and the
// samples each of them prints, or the error each of them reports.
struct Row {
    std::string input;
    Programs programs;
    std::string samples;  // space-separated; printed one a line
    std::string error = "";
    int status = 0;
};

std::string as_lines(const std::string& samples) {
    std::istringstream words(samples);
    std::string word, lines;
    while (words >> word) lines += word + "\n";
    return lines;
}

std::string case_name(const std::string& program, const std::string& input) {
    std::string name = program + "_" + input;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

struct ProgramCase {
    std::string program;
    Case c;
};

void PrintTo(const ProgramCase& pc, std::ostream* os) { *os << pc.c.name; }

std::vector<ProgramCase> cases(const std::vector<Row>& rows) {
    std::vector<ProgramCase> all;
    for (const Row& row : rows)
        for (const std::string& program : row.programs) {
            const std::string err = row.error.empty() ? "" : program + ": error: " + row.error + "\n";
            all.push_back({program, Case{case_name(program, row.input), row.input + "\n", as_lines(row.samples), err,
                                         row.status}});
        }
    return all;
}

const std::string sine_quarters_nearest = "-1 32767 -1 -32768 0 32767 -1 -32768";
const std::string sine_quarters_nearest_legacy = "-1 32767 -1 -32768 -1 32767 -1 -32768";
const std::string sine_quarters_down = "-1 32767 -1 -32768 -1 32767 -1 -32768";
const std::string sine_quarters_up = "0 32767 0 -32768 0 32767 0 -32768";

const std::vector<Row> samples = {
    // Quarter periods: phases 0, pi/2, -pi, -pi/2, ...; the current form's
    // residue of 2^-62 at index 4 shows only when rounding to nearest.
    {"S 11025 0 8", {"tone-nearest"}, sine_quarters_nearest},
    {"S 11025 0 8", {"tone-nearest-legacy"}, sine_quarters_nearest_legacy},
    {"S 11025 0 8", {"tone-down", "tone-down-legacy"}, sine_quarters_down},
    {"S 11025 0 8", {"tone-up", "tone-up-legacy", "tone-zero", "tone-zero-legacy"}, sine_quarters_up},
    {"T 11025 0 8", {"tone-nearest"}, sine_quarters_nearest},
    {"T 11025 0 8", {"tone-nearest-legacy"}, sine_quarters_nearest_legacy},
    {"T 11025 0 8", {"tone-down", "tone-down-legacy"}, sine_quarters_down},
    {"T 11025 0 8", {"tone-up", "tone-up-legacy", "tone-zero", "tone-zero-legacy"}, sine_quarters_up},
    {"W 11025 0 8", {"tone-nearest"}, "-1 16383 -32768 -16384 0 16383 -32768 -16384"},
    {"W 11025 0 8", {"tone-nearest-legacy"}, "-1 16383 -32768 -16384 -1 16383 -32768 -16384"},
    {"W 11025 0 8", {"tone-down", "tone-down-legacy"}, "-1 16383 -32768 -16385 -1 16383 -32768 -16385"},
    {"W 11025 0 8", {"tone-up", "tone-up-legacy"}, "0 16384 -32768 -16384 0 16384 -32768 -16384"},
    {"W 11025 0 8", {"tone-zero", "tone-zero-legacy"}, "0 16383 -32768 -16384 0 16383 -32768 -16384"},
    {"S 440 0 10", {"tone-nearest", "tone-nearest-legacy"}, "-1 2052 4097 6126 8130 10103 12036 13922 15753 17522"},
    {"S 440 0 10", {"tone-down", "tone-down-legacy"}, "-1 2052 4097 6125 8130 10103 12035 13921 15752 17521"},
    {"S 440 0 10", {"tone-zero", "tone-zero-legacy"}, "0 2052 4097 6125 8130 10103 12035 13921 15752 17521"},
    {"S 440 0 10", {"tone-up", "tone-up-legacy"}, "0 2053 4098 6126 8131 10104 12036 13922 15753 17522"},
    {"Q 11025 0 4", every_program, "32767 32767 -32768 -32768"},
    // Phase 0 through a zero frequency: y is exactly -0.5.
    {"S 0 0 2", {"tone-nearest", "tone-down", "tone-nearest-legacy", "tone-down-legacy"}, "-1 -1"},
    {"T 0 0 2", {"tone-up", "tone-zero", "tone-up-legacy", "tone-zero-legacy"}, "0 0"},
    {"W 0 5 7", {"tone-nearest", "tone-down", "tone-nearest-legacy", "tone-down-legacy"}, "-1 -1"},
    {"W 0 5 7", {"tone-up", "tone-zero", "tone-up-legacy", "tone-zero-legacy"}, "0 0"},
    {"Q 0 5 7", every_program, "32767 32767"},
    // Range and index forms.
    {"W 11025 0.5 3.5", {"tone-nearest"}, "-1 16383 -32768 -16384"},
    {"Q 11025 -1.5 1", {"tone-nearest"}, "-32768 32767"},
    {"W 11025 -3 -1", {"tone-nearest"}, "-49152 -32768"},
    {"W 11025 -5 -4", {"tone-nearest", "tone-nearest-legacy"}, "-81919"},  // phase -5 pi / 2
    {"S 440 5 5", every_program, ""},
    {"S 440 5.9 5", {"tone-nearest"}, ""},
    {"S 440 5 -7", every_program, ""},
    {"S 440 0 3", {"tone-nearest-legacy", "tone-down-legacy"}, "-1 2052 4097"},
    {"S 440 0 3", {"tone-zero-legacy"}, "0 2052 4097"},
    {"S\n440\n\t0   3", {"tone-up-legacy", "tone-up"}, "0 2053 4098"},
    {"Q 0 -2147483648.9 -2147483647", current_form, "32767"},
    {"Q 0 2147483646 2147483647", every_program, "32767"},
    {"Q 0 -2147483648 -2147483647", legacy_form, "32767"},
};

const std::string no_numbers = "expected a wave letter and three numbers: frequency, start and end";
const std::string no_integers = "expected a wave letter and three 32-bit integers: frequency, start and end";

const std::vector<Row> bad_input = {
    {"X 440 0 3", every_program, "", "unknown wave 'X' (expected Q, S, T or W)", 1},
    {"s 440 0 3", every_program, "", "unknown wave 's' (expected Q, S, T or W)", 1},
    {"X 440 3 3", every_program, ""},  // an empty range calls no wave
    {"", current_form, "", no_numbers, 1},
    {"S 440 0", current_form, "", no_numbers, 1},
    {"S abc 0 3", current_form, "", no_numbers, 1},
    {"S 1e400 0 3", current_form, "", no_numbers, 1},
    {"S 440 2147483648 2147483649", current_form, "", "start 2147483648 is outside the 32-bit integer range", 1},
    {"S 440 -2147483649 0", current_form, "", "start -2147483649 is outside the 32-bit integer range", 1},
    {"S 440 0 2147483647.5", current_form, "", "end 2147483647.5 is outside the 32-bit integer range", 1},
    {"S 440 0 -3e9", current_form, "", "end -3e+09 is outside the 32-bit integer range", 1},
    {"", legacy_form, "", no_integers, 1},
    {"S 440 0", legacy_form, "", no_integers, 1},
    {"S 440.5 0 3", legacy_form, "", no_integers, 1},
    {"S 4.4e2 0 3", legacy_form, "", no_integers, 1},
    {"S 440 0 2147483648", legacy_form, "", no_integers, 1},
    {"S 440 -2147483649 0", legacy_form, "", no_integers, 1},
    // Text after the last number is not read: the end is 3.
    {"S 440 0 3.5", {"tone-nearest-legacy"}, "-1 2052 4097"},
};

class tone_samples : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(tone_samples, PrintsExactly) { testing_suite::expect_case(GetParam().program, GetParam().c); }

INSTANTIATE_TEST_SUITE_P(Listed, tone_samples, ::testing::ValuesIn(cases(samples)),
                         [](const auto& info) { return info.param.c.name; });
INSTANTIATE_TEST_SUITE_P(BadInput, tone_samples, ::testing::ValuesIn(cases(bad_input)),
                         [](const auto& info) { return info.param.c.name; });

}  // namespace
