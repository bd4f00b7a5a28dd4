#include "bench/inputs.hpp"

#include <random>
#include <string>
#include <vector>

namespace bench {
namespace {

// std::mt19937_64 and this draw are fully specified, so every machine makes the
// same bytes.
struct Draw {
    std::mt19937_64 engine;
    explicit Draw(unsigned long long seed) : engine(seed) {}
    int operator()(int from, int to) {
        return from + static_cast<int>(engine() % static_cast<unsigned long long>(to - from + 1));
    }
};

// A full 40 by 40 grid with the letters as a chessboard, so every side
// neighbour is a link, and 1 or 2 bridges drawn on each link: every tile needs
// 2 to 8 bridges and the answer is YES. With `trap` the top-left 2 by 2 block
// is 1a2a/2b1b, fenced off by its letters and by an empty cell below 2b: the
// 2b tile's one link (to 1a) can carry only 1 bridge, so the answer is NO,
// while the letter totals agree and no tile needs more than its links carry.
void tiles_dense(std::ostream& os, bool trap) {
    constexpr int size = 40;
    Draw draw(trap ? 2 : 1);
    constexpr std::size_t cells = std::size_t{size} * size;
    std::vector<int> number(cells, 0);
    std::vector<char> letter(cells);
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) letter[i * size + j] = (i + j) % 2 == 0 ? 'a' : 'b';
    const auto in_trap = [&](int i, int j) { return trap && i < 2 && j < 2; };
    if (trap) {
        const int fixed[4] = {1, 2, 2, 1};
        const char fixed_letter[4] = {'a', 'a', 'b', 'b'};
        for (int c = 0; c < 4; ++c) {
            number[(c / 2) * size + c % 2] = fixed[c];
            letter[(c / 2) * size + c % 2] = fixed_letter[c];
        }
        letter[std::size_t{2} * size] = '.';
    }
    // Only the chessboard's own pairs are drawn on: none touches the block,
    // the empty cell or a same-letter pair.
    const auto bridge = [&](int i1, int j1, int i2, int j2) {
        if (in_trap(i1, j1) || in_trap(i2, j2)) return;
        const char l1 = letter[i1 * size + j1];
        const char l2 = letter[i2 * size + j2];
        if (l1 == '.' || l2 == '.' || l1 == l2) return;
        const int count = draw(1, 2);
        number[i1 * size + j1] += count;
        number[i2 * size + j2] += count;
    };
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) {
            if (j + 1 < size) bridge(i, j, i, j + 1);
            if (i + 1 < size) bridge(i, j, i + 1, j);
        }
    os << size << ' ' << size << '\n';
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            const int c = i * size + j;
            if (letter[c] == '.') os << "..";
            else os << number[c] << letter[c];
        }
        os << '\n';
    }
}

void beams_ones(std::ostream& os, int b) {
    os << "5 4\n";
    for (int r = 0; r < 5; ++r) os << "1 1 1 1\n";
    os << "1 " << b << "\n";
}

void pieces_board(std::ostream& os, Draw& draw) {
    os << "1000 1000\n";
    std::string row(1000, '0');
    for (int r = 0; r < 1000; ++r) {
        for (char& c : row) c = static_cast<char>('0' + draw(0, 3));
        os << row << '\n';
    }
}

void piece(std::ostream& os, const char cells[9]) {
    for (std::ptrdiff_t r = 0; r < 3; ++r) os.write(cells + 3 * r, 3) << '\n';
}

void pieces_mixed(std::ostream& os) {
    Draw draw(4);
    pieces_board(os, draw);
    os << 10000 << '\n';
    for (int p = 0; p < 10000; ++p) {
        char cells[9];
        int filled = draw(1, 9);  // from a single cell to a full piece
        for (int c = 0; c < 9; ++c) cells[c] = draw(1, 9) <= filled ? static_cast<char>('0' + draw(1, 4)) : '0';
        if (p % 10 == 0) cells[0] = cells[1] = cells[2] = cells[3] = cells[6] = '0';  // away from the corner
        if (p % 25 == 0) std::fill(cells, cells + 9, '0');
        piece(os, cells);
    }
}

void pieces_empty(std::ostream& os) {
    Draw draw(5);
    pieces_board(os, draw);
    os << 100 << '\n';
    for (int p = 0; p < 100; ++p) piece(os, "000000000");
}

// Every piece leaves row 0 and column 0 empty, so none is typed at the corner.
void pieces_away(std::ostream& os) {
    Draw draw(6);
    pieces_board(os, draw);
    os << 10000 << '\n';
    for (int p = 0; p < 10000; ++p) {
        char cells[9] = {'0', '0', '0', '0', '0', '0', '0', '0', '0'};
        for (int c : {4, 5, 7, 8}) cells[c] = static_cast<char>('0' + draw(0, 3));
        cells[4 + draw(0, 1)] = static_cast<char>('1' + draw(0, 2));
        piece(os, cells);
    }
}

// About a million commands: a nest of 10^5 pairs with comments here and there.
void tape_script(std::ostream& os) {
    Draw draw(7);
    const char plain[] = "+-<>.,";
    std::string script;
    auto commands = [&](int count) {
        for (int c = 0; c < count; ++c) {
            script += plain[draw(0, 5)];
            if (draw(0, 999) == 0) script += " note " + std::to_string(c) + " ";
        }
    };
    script += '+';
    for (int p = 0; p < 100000; ++p) {
        script += '[';
        commands(3);
    }
    for (int p = 0; p < 100000; ++p) {
        commands(2);
        script += ']';
    }
    commands(1000015 - 1 - 700000 - 15);
    os << script.size() << '\n' << script << '\n';
}

void family_random(std::ostream& os) {
    Draw draw(8);
    os << "1000 1000\n";
    std::vector<int> elements(1000);
    for (int e = 0; e < 1000; ++e) elements[e] = e + 1;
    for (int s = 0; s < 1000; ++s) {
        int k = draw(10, 500);
        for (int e = 0; e < k; ++e) std::swap(elements[e], elements[draw(e, 999)]);
        os << k;
        for (int e = 0; e < k; ++e) os << ' ' << elements[e];
        os << '\n';
    }
}

void family_equal(std::ostream& os) {
    os << "1000 1000\n";
    for (int s = 0; s < 1000; ++s) {
        os << 500;
        for (int e = 1; e <= 500; ++e) os << ' ' << e;
        os << '\n';
    }
}

// Set s holds 1..s+1; listed largest first, so every set contains all later ones.
void family_chain(std::ostream& os) {
    os << "1015 1015\n";
    for (int s = 1015; s >= 1; --s) {
        os << s;
        for (int e = 1; e <= s; ++e) os << ' ' << e;
        os << '\n';
    }
}

void word_long(std::ostream& os) {
    Draw draw(9);
    std::string word(1000000, 'a');
    for (char& c : word) c = static_cast<char>('a' + draw(0, 25));
    word.back() = 's';
    os << word.size() << ' ' << word << '\n';
}

}  // namespace

const std::vector<Input>& inputs() {
    static const std::vector<Input> all = {
        {"tiles-dense-yes", "tiles", [](std::ostream& os) { tiles_dense(os, false); }},
        {"tiles-dense-no", "tiles", [](std::ostream& os) { tiles_dense(os, true); }},
        {"tiles-maker-40x40", "tiles", nullptr, suite::Command{"tiles-maker", {"bench", "40", "40", "1000"}}},
        {"beams-5x4-b0", "beams", [](std::ostream& os) { beams_ones(os, 0); }},
        {"beams-5x4-b10", "beams", [](std::ostream& os) { beams_ones(os, 10); }},
        {"pieces-1000x1000-mixed", "pieces", pieces_mixed},
        {"pieces-1000x1000-empty", "pieces", pieces_empty},
        {"pieces-1000x1000-away", "pieces", pieces_away},
        {"tape-million", "tape", tape_script},
        {"family-random-1000", "family", family_random},
        {"family-equal-1000", "family", family_equal},
        {"family-chain-1015", "family", family_chain},
        {"tone-sine-1e7", "tone", [](std::ostream& os) { os << "S 440 0 10000000\n"; }},
        {"tone-square-1e7", "tone", [](std::ostream& os) { os << "Q 440 0 10000000\n"; }},
        {"word-1e6", "word", word_long},
    };
    return all;
}

}  // namespace bench
