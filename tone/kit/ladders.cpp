// The waveform task's size ladder: ranges of a growing number of samples.
#include <vector>

#include "tone/kit/kit.hpp"

namespace tone::kit {
namespace {

// A sine, the costliest wave per sample, at a whole frequency and from a whole
// start that both phase forms read alike, so that no program refuses it.
void write_samples(suite::Random& random, std::int64_t samples, std::ostream& out) {
    const std::int64_t start = random.between(-1000000, 1000000);
    out << "S " << random.between(1, 20000) << ' ' << start << ' ' << start + samples << '\n';
}

}  // namespace

std::vector<suite::Ladder> ladders() {
    std::vector<suite::Growth> growth;
    for (const std::string& program : roster().names())
        growth.push_back({program, 1, "a fixed amount of work and one line a sample"});
    return {{
        .name = "tone-samples",
        .parameter = "samples",
        .sizes = {51200, 128000, 320000, 800000, 2000000, 5000000},
        .write = write_samples,
        .growth = growth,
    }};
}

}  // namespace tone::kit
