#include "stress/task.hpp"

namespace stress {

namespace {

int longest_script(Size size) { return size == Size::small ? 40 : size == Size::medium ? 2000 : 200000; }

// Comment text: any characters but the eight commands; a tab, a carriage
// return or a two-byte letter now and then.
std::string comment(Random& random) {
    static const std::vector<std::string> pieces = {"a", "x", "loop", "0",  "9",  "!",        "#",   "/",
                                                    "(", "=", ":",    "\t", "\r", "\xC3\xA9", "a b", "  "};
    std::string text = "c";
    for (int k = static_cast<int>(random.between(0, 4)); k > 0; --k) text += random.pick(pieces);
    return text;
}

}  // namespace

Test tape_test(Random& random, Size size) {
    const std::size_t length = static_cast<std::size_t>(random.between(1, longest_script(size)));
    const int comments = static_cast<int>(random.between(0, 30));  // chance of text after a command
    // The first character is a command, and every ']' closes an earlier '['.
    std::string script(1, "+-,.<>["[random.between(0, 6)]);
    int open = script[0] == '[';
    while (script.size() < length) {
        if (random.chance(comments)) script += comment(random);
        if (random.chance(15)) script += std::string(static_cast<std::size_t>(random.between(1, 3)), ' ');
        const int pick = static_cast<int>(random.between(0, 9));
        if (pick < 6) script += "+-,.<>"[pick];
        else if (pick < 8 || open == 0) script += '[', ++open;
        else script += ']', --open;
    }
    // Only the first L characters count; a shorter L cuts the script anywhere.
    const std::size_t used =
        random.chance(20) ? static_cast<std::size_t>(random.between(0, script.size())) : script.size();
    const std::string layout = random.pick(std::vector<std::string>{"\n", " ", "\n\n  ", "\t"});
    const std::string end = random.pick(std::vector<std::string>{"\n", "\n", "\n", "", "\n+[x]\n"});
    return {std::to_string(used) + layout + script + end, {}, {}};
}

}  // namespace stress
