#pragma once
// What a stress run works with: a generated test, the solvers' outcomes on it,
// and a task's agreement rule over those outcomes.

#include "common/child_process.hpp"
#include "kit/random.hpp"
#include "stress/size.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stress {

using suite::Random;
using suite::run_seed;

struct Test {
    std::string input;                    // standard input of every solver
    std::vector<std::string> maker_args;  // when not empty, the input is what tiles-maker writes for these arguments
    std::vector<std::string> excluded;    // solvers whose own limits the input exceeds
};

// One solver's run: what it wrote, how it ended, how long it took.
struct Outcome : ChildRun {
    std::string solver;
};

// A disagreement is described in one phrase that names the solvers at odds.
using Disagreement = std::optional<std::string>;
using Agreement = Disagreement (*)(const std::string& input, const std::vector<Outcome>& outcomes);

struct Task {
    std::string_view name;
    std::vector<std::string> solvers;
    Test (*generate)(Random& random, Size size);
    Agreement agree;
};

const std::vector<Task>& tasks();
const Task* task_named(std::string_view name);

// The rule of most tasks: every solver prints the same standard output.
Disagreement identical_outputs(const std::string& input, const std::vector<Outcome>& outcomes);
// The tile solvers' verdict relations and pictures.
Disagreement tiles_agreement(const std::string& input, const std::vector<Outcome>& outcomes);
// The rounding relations of the waveform programs.
Disagreement tone_agreement(const std::string& input, const std::vector<Outcome>& outcomes);

Test tiles_test(Random& random, Size size);
Test beams_test(Random& random, Size size);
Test pieces_test(Random& random, Size size);
Test tape_test(Random& random, Size size);
Test family_test(Random& random, Size size);
Test tone_test(Random& random, Size size);

}  // namespace stress
