#pragma once
// The recorded runs of tiles-maker in this folder, as the tests read them.

#include <string>
#include <vector>

namespace tiles {

// The fields of every record line of a file in this folder (lines that are empty
// or start with '#' are no records), split at tabs.
std::vector<std::vector<std::string>> records(const std::string& file);

// `"a" "" "b"`: each argument escaped inside double quotes.
std::vector<std::string> arguments(const std::string& field);

// One reference run of vectors.tsv: a command line and what it wrote.
struct RecordedRun {
    std::string id;
    std::string group;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
};

std::vector<RecordedRun> recorded_runs();

}  // namespace tiles
