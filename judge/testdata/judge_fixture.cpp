// A solution that misbehaves on purpose, one way per mode, for suite-judge's
// tests. Its right answers come from the test folder named by the
// environment's JUDGE_FIXTURE_TESTS: the answer NAME.a of the test NAME.txt
// whose text is the standard input.
//   judge-fixture right | wrong-by-one | malformed | markup | busy | sleep | writer |
//                 exit-3 | segfault | fork PIDFILE | close-input | first-answer |
//                 memory MIB | recursion MIB
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

fs::path tests() {
    const char* folder = std::getenv("JUDGE_FIXTURE_TESTS");
    return folder ? folder : ".";
}

// The answer to the test on standard input.
std::string right_answer() {
    const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    for (const auto& entry : fs::directory_iterator(tests()))
        if (entry.path().extension() == ".txt" && read_file(entry.path()) == input)
            return read_file(fs::path(entry.path()).replace_extension(".a"));
    return "no such test\n";
}

// Each level holds a kibibyte of stack that the compiler cannot drop.
int descend(int levels) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(levels);
    return levels == 0 ? frame[0] : descend(levels - 1) + frame[0];
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const long mebibytes = argc > 2 ? std::atol(argv[2]) : 0;
    if (mode == "right") {
        std::cout << right_answer();
    } else if (mode == "wrong-by-one") {
        std::cout << std::stoll(right_answer()) + 1 << "\n";
    } else if (mode == "malformed") {
        std::cout << "x\n";
    } else if (mode == "markup") {
        // Markup, quotes and a byte that is no UTF-8, for the reports to carry.
        std::cout << "<b>\xff&\"'</b>\n";
    } else if (mode == "busy") {
        for (;;) asm volatile("");
    } else if (mode == "sleep") {
        sleep(600);
    } else if (mode == "writer") {
        const std::string line(4096, '7');
        for (;;) std::cout << line << '\n';
    } else if (mode == "exit-3") {
        std::cout << right_answer();
        return 3;
    } else if (mode == "segfault") {
        raise(SIGSEGV);
    } else if (mode == "fork") {
        if (fork() == 0) {
            std::ofstream(argv[2]) << getpid() << "\n";
            sleep(60);
            return 0;
        }
        // The child has written its number before the answer is given.
        while (read_file(argv[2]).empty()) usleep(1000);
        std::cout << right_answer();
    } else if (mode == "close-input") {
        close(STDIN_FILENO);
    } else if (mode == "first-answer") {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(tests()))
            if (entry.path().extension() == ".a") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        std::cout << read_file(files.at(0));
    } else if (mode == "memory") {
        std::vector<char> block(static_cast<std::size_t>(mebibytes) << 20);
        for (std::size_t k = 0; k < block.size(); k += 4096) block[k] = 1;
        std::cout << static_cast<int>(block[block.size() / 2]) << "\n";
    } else if (mode == "recursion") {
        const int levels = static_cast<int>(mebibytes * 1024);
        if (descend(levels) == -1) return 1;
        std::cout << right_answer();
    } else {
        std::cerr << "judge-fixture: unknown mode '" << mode << "'\n";
        return 2;
    }
}
