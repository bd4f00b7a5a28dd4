// The waveform programs by form and rounding, and the kit's record.
#include "tone/kit/kit.hpp"

namespace tone::kit {

const std::vector<Program>& programs() {
    static const std::vector<Program> list = {
        {"tone-nearest", Form::current, Rounding::nearest},
        {"tone-down", Form::current, Rounding::down},
        {"tone-up", Form::current, Rounding::up},
        {"tone-zero", Form::current, Rounding::zero},
        {"tone-nearest-legacy", Form::legacy, Rounding::nearest},
        {"tone-down-legacy", Form::legacy, Rounding::down},
        {"tone-up-legacy", Form::legacy, Rounding::up},
        {"tone-zero-legacy", Form::legacy, Rounding::zero},
    };
    return list;
}

const std::string& program(Form form, Rounding rounding) {
    return suite::name_where(programs(), [&](const Program& p) { return p.form == form && p.rounding == rounding; });
}

std::vector<std::string> programs_of(Form form) {
    std::vector<std::string> names;
    for (const Program& p : programs())
        if (p.form == form) names.push_back(p.name);
    return names;
}

const suite::Kit& record() {
    static const suite::Kit kit{"tone",    suite::names_of(programs()),     {}, generate, agree,
                                read_test, {"S 440 0 4\n", "S 11025 0 8\n"}};
    return kit;
}

}  // namespace tone::kit
