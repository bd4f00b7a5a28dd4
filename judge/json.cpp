/*
 * Parses JSON text into a tree of Json values, and lets callers fetch fields by name and kind. The
 * Reader descends recursively with one position, at_, that its methods share: read() chooses by
 * the first character, and object() and array() call it again one level deeper. The first error
 * throws std::runtime_error with its place, so no partial tree is returned.
 */
#include "judge/json.hpp"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace judge {

namespace {

// A report nests three levels deep; a file nested deeper is not one, and a
// recursive reader must not follow it down without end.
constexpr int deepest = 16;

// Holds only a view, so the text must outlive the reader. object(), array() and string() expect
// at_ on their opening character, and leave it just past their closing one.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    Json document() {
        Json value = read(0);
        blanks();
        // Blanks may follow the value, but a second value may not: "1 2" fails at byte 3.
        if (at_ < text_.size()) wrong("text after the JSON value");
        return value;
    }

private:
    [[noreturn]] void wrong(const std::string& what) const {
        // at_ counts from 0, the message from 1.
        throw std::runtime_error(what + " at byte " + std::to_string(at_ + 1));
    }

    void blanks() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }

    // Skips blanks in either case, but steps over the character only when it matches, so a failed
    // test leaves it for the next one.
    bool next_is(char c) {
        blanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void expect(char c) {
        if (!next_is(c)) wrong(std::string("expected '") + c + "'");
    }

    // Skips no blanks, which code_point() relies on to find a low half directly after the high
    // one. Near the end substr() gives a shorter piece, which cannot match. What follows the word
    // is left to the caller: in "truex", document() refuses the x.
    bool word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }

    Json read(int depth) {
        // The outermost value has depth 0, so a value inside 16 containers is still read and one
        // inside 17 is refused.
        if (depth > deepest) wrong("nesting deeper than a report's");
        blanks();
        if (at_ == text_.size()) wrong("the text ends before a value");
        Json value;
        const char c = text_[at_];
        // Numbers come last as the fallback, so a stray character is reported by number() as
        // "expected a value".
        if (c == '{') object(value, depth);
        else if (c == '[') array(value, depth);
        else if (c == '"') value = {.kind = Json::Kind::string, .text = string()};
        else if (word("true")) value = {.kind = Json::Kind::boolean, .boolean = true};
        else if (word("false")) value = {.kind = Json::Kind::boolean};
        else if (word("null")) value = {};
        else value = {.kind = Json::Kind::number, .number = number()};
        return value;
    }

    void object(Json& value, int depth) {
        value.kind = Json::Kind::object;
        ++at_;
        // An empty object is recognised only here, before the first field; after a comma a name
        // must follow, so {"a":1,} is refused.
        if (next_is('}')) return;
        do {
            blanks();
            if (at_ == text_.size() || text_[at_] != '"') wrong("expected a field name");
            std::string name = string();
            expect(':');
            // Repeated names are all kept, in the order of the text; find() returns the first.
            value.fields.emplace_back(std::move(name), read(depth + 1));
        } while (next_is(','));
        expect('}');
    }

    void array(Json& value, int depth) {
        value.kind = Json::Kind::array;
        ++at_;
        if (next_is(']')) return;
        // After a comma read() must find a value, so "[1,]" fails at the bracket.
        do value.items.push_back(read(depth + 1));
        while (next_is(','));
        expect(']');
    }

    unsigned hex4() {
        unsigned code = 0;
        // at_ moves with k, so an error names the offending digit. "00e9" builds 0, 0, 14 and then
        // 14 * 16 + 9 = 233.
        for (int k = 0; k < 4; ++k, ++at_) {
            if (at_ == text_.size()) wrong("the text ends inside a \\u escape");
            const char c = text_[at_];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) wrong("a \\u escape that is not four hex digits");
            code = code * 16 + static_cast<unsigned>(digit);
        }
        return code;
    }

    // The first byte tells the length and each later one carries six bits: 0xE9 becomes C3 A9, and
    // 0x20AC becomes E2 82 AC. code_point() passes no surrogates and nothing above 0x10FFFF, so
    // four bytes are enough.
    static void append_utf8(std::string& out, unsigned code) {
        if (code < 0x80) out += static_cast<char>(code);
        else if (code < 0x800) {
            out += static_cast<char>(0xC0 | code >> 6);
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | code >> 12);
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | code >> 18);
            out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // A \u escape, with the low half that follows a high surrogate.
    unsigned code_point() {
        const unsigned high = hex4();
        if (high < 0xD800 || high > 0xDFFF) return high;
        // Past the first test the code is a surrogate: above 0xDBFF it is a low half with no high
        // one before it, otherwise a second escape must follow at once.
        if (high > 0xDBFF || !word("\\u")) wrong("a lone surrogate in a \\u escape");
        const unsigned low = hex4();
        if (low < 0xDC00 || low > 0xDFFF) wrong("a lone surrogate in a \\u escape");
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
    }

    std::string string() {
        ++at_;
        std::string out;
        while (true) {
            if (at_ == text_.size()) wrong("the text ends inside a string");
            const char c = text_[at_++];
            if (c == '"') return out;
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // and pass for control characters. They are copied unchanged.
            if (static_cast<unsigned char>(c) < 0x20) wrong("a control character inside a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ == text_.size()) wrong("the text ends inside a string");
            const char e = text_[at_++];
            switch (e) {
                case '"':
                case '\\':
                case '/': out += e; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': append_utf8(out, code_point()); break;
                // Steps back so that the error names the escape's letter, not the byte after it.
                default: --at_; wrong("an unknown escape in a string");
            }
        }
    }

    double number() {
        const std::size_t start = at_;
        // Takes a run of digits and tells whether there was at least one, as is required before
        // the point, after it and in the exponent.
        const auto digits = [&] {
            const std::size_t first = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
            return at_ > first;
        };
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        if (!digits()) wrong("expected a value");
        // The comma operator steps over the point before the digits are read, and only when there
        // is a point.
        if (at_ < text_.size() && text_[at_] == '.' && (++at_, !digits())) wrong("a number without digits after '.'");
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (!digits()) wrong("a number without digits in its exponent");
        }
        // strtod needs a terminating NUL, which a view does not promise. It sees only the
        // characters checked above, so its other forms, such as "inf" or hexadecimal, cannot get
        // in.
        const std::string written(text_.substr(start, at_ - start));
        const double value = std::strtod(written.c_str(), nullptr);
        // "1e999" overflows to infinity and is refused.
        if (!std::isfinite(value)) wrong("a number beyond a double");
        return value;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

std::string_view kind_name(Json::Kind kind) {
    constexpr std::string_view names[] = {"null", "true or false", "a number", "a string", "an array", "an object"};
    // The kind's value is the index, so the names must keep the order of Json::Kind.
    return names[static_cast<int>(kind)];
}

}  // namespace

// Searches in order and returns the first match, or nullptr. The pointer leads into this value's
// own fields, so it is good only while they stay in place.
const Json* Json::find(std::string_view name) const {
    for (const auto& [field, value] : fields)
        if (field == name) return &value;
    return nullptr;
}

const Json& Json::at(std::string_view name, Kind wanted) const {
    if (kind != Kind::object) throw std::runtime_error("expected an object holding \"" + std::string(name) + "\"");
    const Json* value = find(name);
    if (!value) throw std::runtime_error("no \"" + std::string(name) + "\"");
    // A field that holds null counts as present, so it fails here with the wrong kind, not above
    // as missing.
    if (value->kind != wanted)
        throw std::runtime_error("\"" + std::string(name) + "\" is not " + std::string(kind_name(wanted)));
    return *value;
}

Json parse_json(std::string_view text) { return Reader(text).document(); }

}  // namespace judge
