#pragma once
// The JSON reports of a campaign's shards, read back and joined into the
// results of the whole campaign, as one machine would have found them.

#include <filesystem>
#include <vector>

#include "judge/results.hpp"

namespace judge {

// Throws std::runtime_error with one line naming the cause: a file that is
// not a shard's report of suite-judge, reports of different campaigns (task,
// tests, limits, measure or solutions), or a shard missing or given twice.
Results merge_reports(const std::vector<std::filesystem::path>& files);

}  // namespace judge
