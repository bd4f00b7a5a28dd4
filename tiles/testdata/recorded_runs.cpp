// Reading the recorded runs: the files' fields, escaping and argument lists.
#include "tiles/testdata/recorded_runs.hpp"

#include <fstream>
#include <sstream>

namespace tiles {

namespace {

// The escaping of the recorded files: \\, \n, \t, \r and \xHH.
std::string unescape(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        const char kind = text[++i];
        if (kind == 'n') bytes += '\n';
        else if (kind == 't') bytes += '\t';
        else if (kind == 'r') bytes += '\r';
        else if (kind == 'x') {
            // Two hex digits follow the x: "0b" gives byte 11. Skipping them here leaves the
            // loop's own increment to pass the second digit.
            bytes += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else bytes += kind;
    }
    return bytes;
}

}  // namespace

std::vector<std::vector<std::string>> records(const std::string& file) {
    std::ifstream in(std::string(MAKER_TESTDATA_DIR) + "/" + file);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        // getline yields no field after a final tab, so an empty last column, such as an empty
        // standard error, has to be added by hand.
        if (line.back() == '\t') fields.emplace_back();
        rows.push_back(fields);
    }
    return rows;
}

std::vector<std::string> arguments(const std::string& field) {
    std::vector<std::string> args;
    // Quotes are taken in pairs and text between pairs is ignored. The search stops at the next
    // quote even after a backslash, so a quote inside an argument has to be written as \x22.
    for (std::size_t open = field.find('"'); open != std::string::npos; open = field.find('"', open + 1)) {
        const std::size_t close = field.find('"', open + 1);
        args.push_back(unescape(field.substr(open + 1, close - open - 1)));
        open = close;
    }
    return args;
}

// id, group, args, status, stdout, stderr.
std::vector<RecordedRun> recorded_runs() {
    // at() throws on a record with fewer than six fields, so a short line stops the tests instead
    // of being read out of bounds.
    std::vector<RecordedRun> runs;
    for (const auto& f : records("vectors.tsv"))
        runs.push_back(
            {f.at(0), f.at(1), arguments(f.at(2)), std::stoi(f.at(3)), unescape(f.at(4)), unescape(f.at(5))});
    return runs;
}

}  // namespace tiles
