#include "word/kit/kit.hpp"

namespace word::kit {

const suite::Kit& record() {
    static const suite::Kit kit{
        "word", {tail}, {}, generate, suite::identical_outputs, read_test, {"4 bees\n", "5 apple\n"}};
    return kit;
}

}  // namespace word::kit
