#pragma once
// JSON as the judge's reports hold it, read back to merge the reports of a
// campaign's shards: a strict reader that refuses what is not JSON, nesting
// deeper than a report's, and numbers that do not fit a double.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace judge {

struct Json {
    enum class Kind { null, boolean, number, string, array, object };
    Kind kind = Kind::null;
    bool boolean = false;
    double number = 0;
    std::string text = {};                                  // a string's
    std::vector<Json> items = {};                           // an array's
    std::vector<std::pair<std::string, Json>> fields = {};  // an object's, in their order

    // The object's field `name`, or nothing when this is not an object or has no such field.
    const Json* find(std::string_view name) const;
    // The object's field `name`. Throws std::runtime_error naming it when
    // this is not an object, the field is missing, or it is not of `kind`.
    const Json& at(std::string_view name, Kind kind) const;
};

// Throws std::runtime_error saying where the text stops being JSON.
Json parse_json(std::string_view text);

}  // namespace judge
