// word-tail: prints the ending of a word, its last letter, or its last two
// letters when the last one is a lower-case 's'.
#include <iostream>
#include <string>

#include "common/fail.hpp"

int main() {
    // Streams stay in their default, synchronised mode.
    int L;
    std::string w;
    if (!(std::cin >> L >> w)) fail("expected a length and a word");
    if (L < 1 || static_cast<size_t>(L) > w.size())
        fail("length " + std::to_string(L) + " is not between 1 and the length of '" + w + "'");
    // Positions come from L, not from the word that was read.
    if (w[L - 1] == 's' && L >= 2) std::cout << w[L - 2];
    std::cout << w[L - 1] << "\n";
    return 0;
}
