// The waveform programs by form and rounding, and the kit's record.
#include "tone/kit/kit.hpp"

namespace tone::kit {

// Ties each program name to its form and rounding in one table, and derives the kit's record from
// it. Both are local statics built on first call, so record can rely on the table whichever of
// them is called first. The order of the table is also the order in which agree visits programs
// and names them in its findings.
const suite::Roster<Role>& roster() {
    static const suite::Roster<Role> all = {
        {"tone-nearest", {Form::current, Rounding::nearest}},
        {"tone-down", {Form::current, Rounding::down}},
        {"tone-up", {Form::current, Rounding::up}},
        {"tone-zero", {Form::current, Rounding::zero}},
        {"tone-nearest-legacy", {Form::legacy, Rounding::nearest}},
        {"tone-down-legacy", {Form::legacy, Rounding::down}},
        {"tone-up-legacy", {Form::legacy, Rounding::up}},
        {"tone-zero-legacy", {Form::legacy, Rounding::zero}},
    };
    return all;
}

std::vector<std::string> programs_of(Form form) {
    return roster().names_where([&](const Role& role) { return role.form == form; });
}

// The other roundings, and the legacy form's phase, differ from the main one's.
constexpr Role main_role{Form::current, Rounding::nearest};

// Every role but main_role goes into may_differ, which makes seven of the eight programs; a
// program added to the table joins solvers and may_differ by itself.
const suite::Kit& record() {
    static const suite::Kit kit{
        .task = "tone",
        .solvers = roster().names(),
        .generate = generate,
        .agree = agree,
        .read_test = read_test,
        .check = check,
        .main_solver = roster().name_of(main_role),
        .may_differ = roster().names_where([](const Role& role) { return role != main_role; }),
        .examples = {"S 440 0 4\n", "S 11025 0 8\n"},
        .benchmarks = benchmarks(),
        .ladders = ladders(),
    };
    return kit;
}

}  // namespace tone::kit
