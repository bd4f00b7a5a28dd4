#pragma once
// A shard of a campaign: the K-th of N pieces that together do exactly the
// work of the whole campaign on one machine, each piece of work once. The
// work's items (a stress run, a cell of a judging table) are dealt out in
// turn, so each shard gets a similar share of every stretch of them.

#include <unistd.h>

#include <cstdint>
#include <string>

namespace tools {

struct Shard {
    std::int64_t index;  // K, from 1
    std::int64_t count;  // N

    // Whether the item numbered `item` (from 0) falls to this shard.
    bool holds(std::int64_t item) const { return item % count == index - 1; }
};

// This machine's name, which a shard's runs and findings record.
inline std::string host_name() {
    char name[256] = {};
    return gethostname(name, sizeof name - 1) == 0 ? name : "localhost";
}

}  // namespace tools
