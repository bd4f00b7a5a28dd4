// Both solvers against a direct count written here, on generated boards and
// piece lists: repeats, quarter turns and shifted copies of earlier pieces, the
// empty piece, and any whitespace between cells.
#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "testing/run_program.hpp"

namespace {

// A 3 by 3 piece as its nine characters in row-major order.
using Piece = std::string;

Piece turned(const Piece& p) {
    Piece t(9, '0');
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) t[3 * r + c] = p[3 * (2 - c) + r];
    return t;
}

// Moved by (dr, dc); cells leaving the frame are lost.
Piece shifted(const Piece& p, int dr, int dc) {
    Piece s(9, '0');
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (r + dr >= 0 && r + dr < 3 && c + dc >= 0 && c + dc < 3) s[3 * (r + dr) + c + dc] = p[3 * r + c];
    return s;
}

Piece to_corner(const Piece& p) {
    int top = 3, left = 3;
    for (int k = 0; k < 9; ++k)
        if (p[k] != '0') {
            top = std::min(top, k / 3);
            left = std::min(left, k % 3);
        }
    return top == 3 ? p : shifted(p, -top, -left);
}

struct Board {
    int n = 0, m = 0;
    std::vector<std::string> rows;
};

bool fits(const Board& b, const Piece& shape, int i, int j) {
    for (int k = 0; k < 9; ++k) {
        if (shape[k] == '0') continue;
        const int x = i + k / 3, y = j + k % 3;
        if (x < 0 || x >= b.n || y < 0 || y >= b.m || b.rows[x][y] != shape[k]) return false;
    }
    return true;
}

int64_t direct_count(const Board& b, const Piece& p) {
    std::set<Piece> shapes;
    Piece t = p;
    for (int k = 0; k < 4; ++k, t = turned(t)) shapes.insert(to_corner(t));
    int64_t count = 0;
    for (const Piece& s : shapes)
        for (int i = -2; i < b.n; ++i)
            for (int j = -2; j < b.m; ++j) count += fits(b, s, i, j);
    return count;
}

class Generator {
public:
    explicit Generator(uint32_t seed) : rng_(seed) {}

    int below(int k) { return static_cast<int>(rng_() % static_cast<uint32_t>(k)); }

    // Digits '0' up to '0' + alphabet - 1, so that small alphabets match often.
    Board board(int max_n, int max_m, int alphabet) {
        Board b;
        b.n = below(max_n + 1);
        b.m = below(max_m + 1);
        for (int r = 0; r < b.n; ++r) {
            std::string row;
            for (int c = 0; c < b.m; ++c) row += static_cast<char>('0' + below(alphabet));
            b.rows.push_back(row);
        }
        return b;
    }

    // Occupied cells range one digit beyond the board's, up to '4'.
    Piece piece(const std::vector<Piece>& earlier, int alphabet) {
        const int kind = below(10);
        if (!earlier.empty() && kind < 5) {
            const Piece& old = earlier[below(static_cast<int>(earlier.size()))];
            if (kind == 0) return old;
            if (kind == 1) return to_corner(old);
            Piece p = old;
            for (int k = below(4); k > 0; --k) p = turned(p);
            return kind == 2 ? p : to_corner_then_away(p);
        }
        if (kind == 5) return Piece(9, '0');
        Piece p(9, '0');
        const int occupied_in_10 = 1 + below(9);
        for (char& cell : p)
            if (below(10) < occupied_in_10) cell = static_cast<char>('1' + below(alphabet));
        return p;
    }

    // Whitespace of every kind, often none, between cells.
    std::string gap() {
        static const char* const gaps[] = {"", "", "", " ", "\n", "\t", " \n\r\v\f"};
        return gaps[below(7)];
    }

private:
    Piece to_corner_then_away(const Piece& p) {
        const Piece corner = to_corner(p);
        int height = 0, width = 0;
        for (int k = 0; k < 9; ++k)
            if (corner[k] != '0') {
                height = std::max(height, k / 3 + 1);
                width = std::max(width, k % 3 + 1);
            }
        return shifted(corner, below(4 - std::max(height, 1)), below(4 - std::max(width, 1)));
    }

    std::mt19937 rng_;
};

struct Test {
    std::string input;
    std::string answers;
};

Test generate(Generator& g, int max_n, int max_m, int pieces) {
    const int alphabet = 1 + g.below(4);
    const Board b = g.board(max_n, max_m, alphabet);
    Test t;
    t.input = std::to_string(b.n) + " " + std::to_string(b.m) + "\n";
    for (const auto& row : b.rows) {
        for (char cell : row) t.input += cell + g.gap();
        t.input += "\n";
    }
    t.input += std::to_string(pieces) + "\n";
    std::vector<Piece> earlier;
    for (int k = 0; k < pieces; ++k) {
        const Piece p = g.piece(earlier, alphabet);
        earlier.push_back(p);
        for (char cell : p) t.input += cell + g.gap();
        t.input += "\n";
        t.answers += std::to_string(direct_count(b, p)) + "\n";
    }
    return t;
}

void expect_both_agree(const Test& t) {
    for (const char* program : {"pieces-marks", "pieces-memo"}) {
        const auto run = testing_suite::run_program(program, t.input);
        EXPECT_EQ(run.status, 0) << program;
        EXPECT_EQ(run.err, "") << program;
        ASSERT_EQ(run.out, t.answers) << program << " on\n" << t.input;
    }
}

TEST(PiecesCross, SmallBoardsAgreeWithADirectCount) {
    Generator g(20261215);
    for (int round = 0; round < 40; ++round) expect_both_agree(generate(g, 7, 7, 50));
}

TEST(PiecesCross, LargerBoardsAgreeWithADirectCount) {
    Generator g(4242);
    for (int round = 0; round < 3; ++round) expect_both_agree(generate(g, 60, 80, 300));
}

}  // namespace
