// Random tape scripts and the tests made of them: L, whitespace, the script line.
#include "tape/kit/kit.hpp"

#include "kit/whitespace.hpp"

namespace tape::kit {

namespace {

std::int64_t longest_script(suite::Size size) {
    return size == suite::Size::small ? 40 : size == suite::Size::medium ? 2000 : 200000;
}

// Comment text: any bytes but the commands and the line break. It may start or
// end with blanks, which the layout drops, or be blanks only, which vanish.
std::string comment(suite::Random& random) {
    using namespace std::string_literals;
    static const std::vector<std::string> pieces = {
        "a",   "x",  "loop", "0",  "9",  "!",   "#",    "/",    "(",    "=",        ":",
        "a b", "  ", " ",    "\t", "\r", "\0"s, "\x01", "\x7f", "\xff", "\xC3\xA9",
    };
    std::string text;
    for (auto k = random.between(1, 5); k > 0; --k) text += random.pick(pieces);
    return text;
}

// A command that keeps every ']' closing an earlier '[' and at most max_depth open.
char next_command(suite::Random& random, int& depth, int max_depth) {
    const auto pick = random.between(0, 9);
    const bool can_open = depth < max_depth;
    const bool can_close = depth > 0;
    if (pick >= 6 && can_open && (pick < 8 || !can_close)) {
        ++depth;
        return '[';
    }
    if (pick >= 6 && can_close) {
        --depth;
        return ']';
    }
    return "+,-.<>"[random.between(0, 5)];
}

}  // namespace

std::string random_script(suite::Random& random, const ScriptShape& shape) {
    std::string script;
    int depth = 0;
    for (std::int64_t k = 0; k < shape.commands; ++k) {
        script += next_command(random, depth, shape.max_depth);
        if (random.chance(shape.text_percent)) script += comment(random);
        if (random.chance(15)) script += std::string(static_cast<std::size_t>(random.between(1, 3)), ' ');
    }
    return script;
}

suite::Test generate(suite::Random& random, suite::Size size) {
    // A script of `length` characters: as many commands would be at least as
    // long, and any cut of a script keeps it within the task.
    const auto length = random.between(1, longest_script(size));
    const int max_depth = random.chance(50) ? static_cast<int>(random.between(1, 6)) : static_cast<int>(length);
    const int text_percent = static_cast<int>(random.between(0, 70));
    std::string script = random_script(random, {length, max_depth, text_percent});
    script.resize(static_cast<std::size_t>(length));
    // Only the first L characters count; a shorter L cuts the script anywhere.
    const auto used = random.chance(20) ? random.between(0, length) : length;
    // The blanks of the script line are its own: only the whitespace before L
    // and between L and the script is free.
    const std::string before = random.chance(90) ? "" : suite::whitespace_run(random);
    const std::string gap = random.chance(30) ? "\n" : suite::whitespace_run(random);
    const std::string after = random.chance(80) ? "\n" : "";
    return {before + std::to_string(used) + gap + script + after, std::nullopt};
}

}  // namespace tape::kit
