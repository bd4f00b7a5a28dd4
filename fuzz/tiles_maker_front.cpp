// The fuzzing front of tiles-maker: standard input split at NUL bytes into the
// arguments after the program name, then tiles-maker's own main, built from
// its source under another name. It runs a process per input, since
// tiles-maker ends through testlib's own exits; under AFL++ the fork server
// starts each one here, after the process is set up.
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

int maker_main(int argc, char* argv[]);

int main() {
#ifdef __AFL_HAVE_MANUAL_CONTROL
    __AFL_INIT();
#endif
    const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    std::vector<std::string> words;
    if (!input.empty()) {
        std::size_t start = 0;
        for (std::size_t end; (end = input.find('\0', start)) != std::string::npos; start = end + 1)
            words.push_back(input.substr(start, end - start));
        words.push_back(input.substr(start));
    }
    std::string name = "tiles-maker";
    std::vector<char*> argv{name.data()};
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return maker_main(static_cast<int>(argv.size()) - 1, argv.data());
}
