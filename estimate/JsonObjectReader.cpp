#include "JsonObjectReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "InputRefusal.h"
#include "InputValueReader.h"

namespace estimate {

namespace {

using nlohmann::json;

// Containers opened at a lower depth are kept with their values.
constexpr std::size_t KeptLevels = 2;
// The array of an estimate's wall groups: the objects in it are kept with
// their values too, a level deeper than any other.
constexpr std::string_view GroupsKey = "groups";
// A number beyond range may have thousands of digits; a refusal quotes its start.
constexpr std::size_t MaxQuotedNumberBytes = 40;

// Where a byte stands, counted from 1: its column, after its line when the
// text has lines before it.
std::string PositionText(std::string_view text, std::size_t byte) {
    const std::string_view before = text.substr(0, std::min(byte - 1, text.size()));
    const auto lineStart = before.rfind('\n');
    const std::string column = "column " + std::to_string(lineStart == std::string_view::npos ? byte : byte - lineStart - 1);
    if (lineStart == std::string_view::npos) return column;
    return "line " + std::to_string(std::count(before.begin(), before.end(), '\n') + 1) + ", " + column;
}

// The library's messages read "[json.exception.parse_error.101] parse error
// at line 1, column 11: syntax error ...; last read: '...'". The part after
// "last read" quotes the text's bytes, which need not be UTF-8.
std::string ParseErrorText(std::string_view text, const json::parse_error& error) {
    std::string reason = error.what();
    if (const auto position = reason.find(": ", reason.find("] ")); position != std::string::npos)
        reason.erase(0, position + 2);
    if (const auto lastRead = reason.find("; last read"); lastRead != std::string::npos) reason.erase(lastRead);
    return "not valid JSON at " + PositionText(text, error.byte) + ": " + reason;
}

std::string NumberOutOfRangeText(std::string number) {
    if (number.size() > MaxQuotedNumberBytes) number = number.substr(0, MaxQuotedNumberBytes) + "...";
    return "number out of range: " + number;
}

// The library's message reads "[json.exception.out_of_range.406] number
// overflow parsing '1e400'".
std::string OutOfRangeText(const json::out_of_range& error) {
    const std::string message = error.what();
    const auto quote = message.find('\'');
    std::string number = quote == std::string::npos ? "" : message.substr(quote + 1);
    if (!number.empty() && number.back() == '\'') number.pop_back();
    return NumberOutOfRangeText(number);
}

// Whether a number written in JSON's decimal form came out below the
// doubles' normal range although its digits are not all zero: "1e-400" is
// parsed as 0 and "1e-310" loses its digits, as silently as "1e400" would
// become infinite.
bool Underflows(double value, std::string_view written) {
    if (std::fabs(value) >= std::numeric_limits<double>::min()) return false;
    const std::string_view digits = written.substr(0, written.find_first_of("eE"));
    return digits.find_first_of("123456789") != std::string_view::npos;
}

// Builds the object from the parser's events: bounds the nesting, refuses a
// number that underflows at once, and notes the first key an object repeats,
// refused once the whole text has parsed, since bad JSON is the plainer fault.
class ObjectBuilder {
public:
    bool null() { return Store(nullptr); }
    bool boolean(bool value) { return Store(value); }
    bool number_integer(json::number_integer_t value) { return Store(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Store(value); }
    bool number_float(json::number_float_t value, const json::string_t& written) {
        if (Underflows(value, written)) throw InputRefusal(NumberOutOfRangeText(written));
        return Store(value);
    }
    bool string(json::string_t& value) { return Store(std::move(value)); }
    bool binary(json::binary_t& value) { return Store(std::move(value)); }
    bool start_object(std::size_t) { return Open(json::object()); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(json::string_t& key) {
        if (!Filling()) return true;
        if (filled_.back()->contains(key) && !repeatedKey_) repeatedKey_ = key;
        key_ = std::move(key);
        return true;
    }
    // As a parsed tree does: the parser's own exception, thrown.
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

    json Object() &&;

private:
    // Whether a container about to open is an object of the top level's
    // "groups" array.
    bool IsGroup(const json& empty) const { return depth_ == KeptLevels && inGroups_ && empty.is_object() && Filling(); }
    // Whether the innermost open container is one kept with its values.
    bool Filling() const { return filled_.size() == depth_; }
    bool Store(json value) {
        Place(std::move(value));
        return true;
    }
    // Where value was put, or null where it is not kept.
    json* Place(json value) {
        if (depth_ == 0) return &(root_ = std::move(value));
        if (!Filling()) return nullptr;
        json& container = *filled_.back();
        if (container.is_object()) return &(container[key_] = std::move(value));
        container.push_back(std::move(value));
        return &container.back();
    }
    bool Open(json empty) {
        if (depth_ >= MaxJsonNesting)
            throw InputRefusal("arrays and objects nested deeper than " + std::to_string(MaxJsonNesting));
        // Anything but an object is refused whole, unread.
        const bool kept = (depth_ < KeptLevels && (depth_ > 0 || empty.is_object())) || IsGroup(empty);
        if (depth_ == 1) inGroups_ = key_ == GroupsKey && empty.is_array();
        json* placed = Place(std::move(empty));
        if (placed && kept) filled_.push_back(placed);
        ++depth_;
        return true;
    }
    bool Close() {
        if (Filling()) filled_.pop_back();
        --depth_;
        return true;
    }

    std::size_t depth_ = 0;
    json root_;
    // The open containers kept with their values, outermost first; only the
    // innermost changes, so the others stay where they are.
    std::vector<json*> filled_;
    std::string key_;
    // Whether the container open at depth 1 is the top level's "groups" array.
    bool inGroups_ = false;
    std::optional<std::string> repeatedKey_;
};

json ObjectBuilder::Object() && {
    if (!root_.is_object()) throw InputRefusal("not a JSON object");
    if (repeatedKey_) throw InputRefusal(InputValueReader::Quoted(*repeatedKey_) + " is given twice");
    return std::move(root_);
}

}  // namespace

json ReadJsonObject(std::string_view text) {
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        throw InputRefusal("NUL byte at " + PositionText(text, nul + 1));
    ObjectBuilder builder;
    try {
        json::sax_parse(text, &builder);
    } catch (const json::parse_error& error) {
        throw InputRefusal(ParseErrorText(text, error));
    } catch (const json::out_of_range& error) {
        throw InputRefusal(OutOfRangeText(error));
    }
    return std::move(builder).Object();
}

}  // namespace estimate
