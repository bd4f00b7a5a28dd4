// The validator of one tape test: L, then the script line, streamed through counters.
#include "tape/kit/kit.hpp"

namespace tape::kit {

namespace {

// What the validator keeps of the script line: counts, never the line itself,
// however long it is.
class ScriptWalk {
public:
    ScriptWalk(suite::Reader& in, std::int64_t length) : in_(in), length_(length) {}

    void take(char c) {
        ++characters_;
        if (characters_ == 1 && !is_command(c))
            in_.fail("the script line starts with " + suite::shown(static_cast<unsigned char>(c)) + ", not a command");
        if (characters_ > length_ || !is_command(c)) return;
        if (++commands_ > command_capacity)
            in_.fail("the script holds more than " + std::to_string(command_capacity) +
                     " commands among its first L characters");
        if (c == '[') ++open_;
        if (c == ']' && open_-- == 0)
            in_.fail("']' at character " + std::to_string(characters_) + " of the script line closes no '['");
    }

    // An L past the end of the line is outside the task: the programs would then look at the whole line.
    void finish() const {
        if (characters_ < length_)
            in_.fail("the script line has " + std::to_string(characters_) + " characters, fewer than the length L of " +
                     std::to_string(length_));
    }

private:
    suite::Reader& in_;
    std::int64_t length_;
    std::int64_t characters_ = 0;
    std::int64_t commands_ = 0;
    std::int64_t open_ = 0;
};

}  // namespace

void read_test(suite::Reader& in) {
    const std::int64_t length = in.integer_in("the length L", 0, INT32_MAX);
    in.line_end();
    ScriptWalk walk(in, length);
    in.rest_of_line("the script line", [&](char c) { walk.take(c); });
    walk.finish();
    in.line_end();
}

}  // namespace tape::kit
