// Exact answers and failures, the same for all four solvers.
#include <string>

#include "beams/kit/kit.hpp"
#include "testing/run_program.hpp"

namespace {

struct Answer {
    std::string name;
    std::string input;
    std::string out;
    // Left out in the rows that must succeed; a row that sets it leaves `out` empty, as a refused
    // grid prints no answer.
    std::string error = "";  // after "<program>: error: "
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Answer; without it a failure would show the struct as raw bytes.
void PrintTo(const Answer& answer, std::ostream* os) { *os << answer.name; }

class BeamAnswers : public ::testing::TestWithParam<Answer> {};

TEST_P(BeamAnswers, AllFourPrintExactly) {
    const Answer& answer = GetParam();
    for (const suite::Program<beam_grid::kit::Role>& solver : beam_grid::kit::roster().programs()) {
        const std::string& program = solver.name;
        SCOPED_TRACE(program);
        // The error line carries the solver's own name, so it is built inside the loop. With no
        // error the case expects empty error output and status 0, otherwise status 1.
        const std::string err = answer.error.empty() ? "" : testing_suite::error_line(program, answer.error);
        testing_suite::expect_case(program, {answer.name, answer.input, answer.out, err, err.empty() ? 0 : 1});
    }
}

// Values only, without a size line, so that the 5 by 5 case can reuse these twenty ones and add
// five more; line breaks mean no more than blanks to the solvers. ones_3x3 does include its sizes
// and lacks only the bounds.
const std::string ones_5x4 = "1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n";
const std::string ones_3x3 = "3 3\n1 1 1\n1 1 1\n1 1 1\n";

std::string too_large(const std::string& rows, const std::string& columns) {
    return "a grid of " + rows + " rows and " + columns +
           " columns fits neither 5 rows and 4 columns nor 4 rows and 5 columns";
}

// Expected values can be worked out by hand. square_every_order counts 4 + 12 + 24 + 24 = 64
// patterns of 1 to 4 dots. tall_pairs would be 262 if opposite corners were joined. In
// remainder_truncates the two starts give -998244349 and -998244347, negative because remainders
// keep the dividend's sign; in sum_not_reduced they give 998244338 and 998244345, whose sum stays
// above the modulus. The last argument turns each name into a test name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    beams, BeamAnswers,
    ::testing::ValuesIn(std::vector<Answer>{
        Answer{"square_every_order", "2 2\n1 1\n1 1\n1 4\n", "64\n"},
        Answer{"square_pairs", "2 2\n1 1\n1 1\n2 2\n", "12\n"},
        // The end dots are joined only over a used middle dot.
        Answer{"row_jumps_used_dot", "1 3\n1 1 1\n1 3\n", "11\n"},
        Answer{"weighted_two_dots", "1 2\n2 3\n1 2\n", "17\n"},
        Answer{"weighted_pairs_only", "1 2\n2 3\n2 2\n", "12\n"},
        // A pattern of b dots counts even below the lower bound.
        Answer{"stop_below_lower_bound", "1 2\n2 3\n2 1\n", "5\n"},
        Answer{"stop_beyond_dot_count", "1 2\n2 3\n1 5\n", "17\n"},
        Answer{"one_dot", "1 1\n7\n1 2\n", "7\n"},
        Answer{"one_dot_too_short", "1 1\n7\n2 3\n", "0\n"},
        Answer{"square_grid_4_to_9", ones_3x3 + "4 9\n", "389112\n"},
        Answer{"square_grid_stop_at_all", ones_3x3 + "1 9\n", "389497\n"},
        Answer{"square_grid_no_stop", ones_3x3 + "1 0\n", "389497\n"},
        Answer{"square_grid_stop_beyond", ones_3x3 + "1 10\n", "389497\n"},
        // No move joins opposite corners of a 5 by 4 grid.
        Answer{"tall_pairs", "5 4\n" + ones_5x4 + "2 2\n", "258\n"},
        Answer{"wide_pairs", "4 5\n1 1 1 1 1\n1 1 1 1 1\n1 1 1 1 1\n1 1 1 1 1\n2 2\n", "258\n"},
        Answer{"row_of_five", "1 5\n1 1 1 1 1\n1 5\n", "57\n"},
        Answer{"column_of_five", "5 1\n1\n1\n1\n1\n1\n1 5\n", "57\n"},
        // Stored as a column, whose slots take the step down before the step up.
        Answer{"row_of_five_slot_order", "1 5\n4 1 -998244354 0 0\n1 2\n", "10\n"},
        Answer{"remainder_truncates", "1 2\n-998244352 3\n1 0\n", "-1996488696\n"},
        Answer{"sum_not_reduced", "1 2\n998244350 998244357\n1 3\n", "1996488683\n"},
        Answer{"single_dots_sum_plainly", "2 2\n2147483647 2147483647\n2147483647 2147483647\n5 1\n", "8589934588\n"},
        Answer{"no_rows", "0 4\n1 1\n", "0\n"},
        Answer{"no_columns", "3 0\n1 1\n", "0\n"},
        Answer{"no_rows_of_five", "0 5\n", "0\n"},
        Answer{"negative_sizes", "-1 -1\n5 1 1\n", "0\n"},
        Answer{"zero_beside_huge", "0 2147483647\n", "0\n"},
        Answer{"huge_beside_zero", "2147483647 0\n", "0\n"},
        Answer{"huge_beside_negative", "2147483647 -1\n", "0\n"},
        // Numbers missing at the end read as 0.
        Answer{"input_ends_early", "3 3\n1\n", "1\n"},
        Answer{"six_rows", "6 1\n", "", too_large("6", "1")},
        Answer{"six_columns", "1 6\n", "", too_large("1", "6")},
        Answer{"five_rows_of_five", "5 5\n" + ones_5x4 + "1 1 1 1 1\n1 0\n", "", too_large("5", "5")},
        Answer{"huge_rows_of_five", "2147483647 5\n", "", too_large("2147483647", "5")},
    }),
    [](const auto& info) { return info.param.name; });

}  // namespace
