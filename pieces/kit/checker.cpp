// The piece task's checker: one count a piece, as many as the input has
// pieces, each at most the four orientations at every offset.
#include <sstream>

#include "kit/checker.hpp"
#include "pieces/kit/kit.hpp"

namespace pieces::kit {

namespace {

struct Sizes {
    std::int64_t offsets;  // (n + 2) * (m + 2)
    std::int64_t pieces;
};

// The input is valid, so the walk reads it as the solvers do.
Sizes sizes_of(const std::string& input) {
    std::istringstream in(input);
    suite::Reader reader(in, suite::Layout::any_whitespace);
    const std::int64_t n = reader.integer("n"), m = reader.integer("m");
    for (std::int64_t cell = 0; cell < n * m; ++cell) reader.character("a board cell");
    return {.offsets = (n + 2) * (m + 2), .pieces = reader.integer("q")};
}

}  // namespace

suite::Check check(const std::string& input, const std::string& output, const std::string& answer) {
    if (auto invalid = suite::invalid_input(record(), input)) return *invalid;
    const Sizes sizes = sizes_of(input);
    const std::int64_t most = 4 * sizes.offsets;
    return suite::compare_list(output, answer, suite::integer64, sizes.pieces,
                               [&](std::string_view item, std::string_view) -> std::optional<std::string> {
                                   const std::int64_t count = *suite::integer_of(item, suite::Width::bits64);
                                   if (count >= 0 && count <= most) return std::nullopt;
                                   return std::string(item) + " is outside 0 to " + std::to_string(most);
                               });
}

}  // namespace pieces::kit
