// word-tail-plain: word-tail's algorithm written out in one file, the
// yardstick its time is held against (bench/NOTES.md). The same reading
// through the standard streams in their default, synchronised set-up, the
// same one or two characters printed; it checks nothing.
#include <iostream>
#include <string>

int main() {
    int L;
    std::string w;
    std::cin >> L >> w;
    if (w[L - 1] == 's' && L >= 2) std::cout << w[L - 2];
    std::cout << w[L - 1] << "\n";
}
