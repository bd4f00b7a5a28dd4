/*
 * Turns a problem folder on disk into the tests, validator command and time limit that a judge
 * needs. read_package requires data/, gathers sample tests and then secret ones through
 * stored_tests, and adds what output_validators/ and problem.yaml supply. stored_tests also works
 * alone on a flat folder, with the Naming value deciding which files are inputs and which are
 * answers. Absent optional parts become nullopt, while ambiguous or malformed ones throw
 * std::runtime_error. digest_of stands apart and hashes text.
 */
#include "judge/test_set.hpp"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace judge {

namespace fs = std::filesystem;

namespace {

bool is_answer(const fs::path& file, Naming naming) {
    return file.extension() == ".a" || (naming == Naming::own && file.extension() == ".ans");
}

bool is_input(const fs::path& file, Naming naming) {
    // Suite inputs need no particular extension, so whatever is not a .a file counts, even a .ans
    // file.
    if (naming == Naming::suite) return !is_answer(file, naming);
    return file.extension() == ".in" || file.extension() == ".txt";
}

// Under Naming::own, 1.in pairs with 1.ans and falls back to 1.a; under Naming::suite only .a is
// tried. A test without an answer file gives nullopt.
std::optional<fs::path> answer_of(const fs::path& test, Naming naming) {
    for (const char* extension : {".ans", ".a"}) {
        if (naming == Naming::suite && std::string_view(extension) == ".ans") continue;
        const fs::path answer = fs::path(test).replace_extension(extension);
        if (fs::exists(answer)) return answer;
    }
    return std::nullopt;
}

bool executable(const fs::path& path) {
    std::error_code error;
    // Directories usually carry the execute bit too, hence the regular-file check first.
    return fs::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

// The executable of output_validators/ (in it or one folder down), when there is one.
std::optional<std::vector<std::string>> validator_of(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return std::nullopt;
    std::vector<fs::path> found;
    bool any = false;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_directory() || error) continue;
        // Remembers non-executable files, so that an unbuilt validator throws below while an empty
        // folder just means there is none.
        any = true;
        if (executable(entry.path())) found.push_back(entry.path());
    }
    if (found.size() > 1)
        throw std::runtime_error(folder.string() + " holds " + std::to_string(found.size()) +
                                 " executables: which is the validator?");
    if (found.empty() && any)
        throw std::runtime_error(folder.string() + " holds no executable validator (build it first)");
    if (found.empty()) return std::nullopt;
    return std::vector<std::string>{fs::absolute(found.front()).string()};
}

// The time limit problem.yaml states, as `time_limit:` in its `limits:` map.
std::optional<double> time_limit_of(const fs::path& file) {
    std::ifstream yaml(file);
    bool in_limits = false;
    for (std::string line; std::getline(yaml, line);) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || line[indent] == '#') continue;
        if (indent == 0) {
            // Any other unindented key closes the map, so a time_limit: elsewhere is ignored.
            in_limits = line.starts_with("limits:");
            continue;
        }
        if (!in_limits || line.compare(indent, 11, "time_limit:") != 0) continue;
        std::string text = line.substr(indent + 11);
        text.erase(0, text.find_first_not_of(' '));
        // Cuts a trailing comment: "2.5 # s" becomes "2.5". Without the min, npos would make erase
        // throw when nothing follows the number.
        text.erase(std::min(text.find_first_of(" #"), text.size()));
        double seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // The whole text must parse, so "2s" and an empty value throw. Writing !(seconds > 0) also
        // rejects NaN.
        if (error != std::errc() || end != text.data() + text.size() || !(seconds > 0) || seconds > 86400)
            throw std::runtime_error(file.string() + ": time_limit is not a number of seconds: '" + text + "'");
        return seconds;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Test> stored_tests(const fs::path& folder, Naming naming, const std::string& prefix) {
    std::vector<Test> tests;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && is_input(entry.path(), naming))
            tests.push_back({prefix + entry.path().stem().string(), entry.path(), answer_of(entry.path(), naming)});
    if (error) throw std::runtime_error("cannot read the folder " + folder.string() + ": " + error.message());
    // Directory iteration has no specified order; sorting by path keeps runs repeatable.
    std::sort(tests.begin(), tests.end(), [](const Test& a, const Test& b) { return a.file < b.file; });
    return tests;
}

Package read_package(const fs::path& folder) {
    const fs::path data = folder / "data";
    if (!fs::is_directory(data)) throw std::runtime_error("the package " + folder.string() + " has no data/ folder");
    Package package{fs::absolute(folder).lexically_normal().filename().string(), {}, {}, {}, folder / "submissions"};
    // A path ending in a slash has an empty filename: "/p/sum/" gives "sum" through its parent.
    if (package.name.empty()) package.name = fs::absolute(folder).lexically_normal().parent_path().filename().string();
    // The prefix keeps sample/1 distinct from a secret test named 1.
    for (const auto& [part, prefix] : {std::pair{"sample", "sample/"}, {"secret", ""}})
        if (fs::is_directory(data / part)) {
            std::vector<Test> tests = stored_tests(data / part, Naming::own, prefix);
            package.tests.insert(package.tests.end(), tests.begin(), tests.end());
        }
    if (package.tests.empty()) throw std::runtime_error("no tests in " + data.string() + "/sample or /secret");
    package.validator = validator_of(folder / "output_validators");
    package.time_limit = time_limit_of(folder / "problem.yaml");
    return package;
}

// 64-bit FNV-1a, returned as 16 zero-padded hex digits; the buffer's 17th char holds the
// terminator.
std::string digest_of(std::string_view input) {
    std::uint64_t hash = 14695981039346656037ULL;
    // The cast stops bytes above 127 from sign-extending where char is signed, which would change
    // the digest between platforms.
    for (const char c : input) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace judge
