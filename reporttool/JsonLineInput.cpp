#include "JsonLineInput.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "EstimateFileLine.h"
#include "FieldByName.h"
#include "InputError.h"
#include "calc/JsonValueChecks.h"
#include "calc/OrderSettingFields.h"

namespace reporttool {

namespace {

using nlohmann::json;

// Deeper nesting is an input error: no field takes an array or object, and
// the bound keeps the parser's work per line small.
constexpr int MaxNesting = 64;
// A number beyond range may have thousands of digits; its answer quotes its start.
constexpr std::size_t MaxQuotedNumberBytes = 40;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

// The library's messages read "[json.exception.parse_error.101] parse error
// at line 1, column 11: syntax error ...". Within one input line the column
// is the byte position, and the tool numbers the lines itself.
std::string ParseErrorText(const json::parse_error& error) {
    const std::string message = error.what();
    const auto columnEnd = message.find(": ", message.find("] "));
    const std::string reason = columnEnd == std::string::npos ? message : message.substr(columnEnd + 2);
    return "not valid JSON at column " + std::to_string(error.byte) + ": " + reason;
}

// A number beyond range may have thousands of digits: its start is quoted.
std::string NumberOutOfRangeText(std::string number) {
    if (number.size() > MaxQuotedNumberBytes) number = number.substr(0, MaxQuotedNumberBytes) + "...";
    return "number out of range: " + number;
}

// The library's message reads "[json.exception.out_of_range.406] number
// overflow parsing '1e400'"; the number may be thousands of digits long.
std::string OutOfRangeText(const json::out_of_range& error) {
    const std::string message = error.what();
    const auto quote = message.find('\'');
    std::string number = quote == std::string::npos ? "" : message.substr(quote + 1);
    if (!number.empty() && number.back() == '\'') number.pop_back();
    return NumberOutOfRangeText(number);
}

// The parser would take a NUL byte for the end of the text and would skip a
// byte-order mark at the start of every line, not just of the input.
void RejectBytesTheParserSkips(std::string_view line) {
    if (const auto nul = line.find('\0'); nul != std::string_view::npos)
        throw InputError("NUL byte at column " + std::to_string(nul + 1));
    if (line.starts_with(ByteOrderMark)) throw InputError("byte-order mark not at the start of the input");
}

// One member of the outermost object. A value no field takes, an array or an
// object, is kept as an empty one: only its kind is read.
struct Member {
    std::string key;
    json value;
};

// Takes the members of the outermost object from the parser's events, in the
// order given, without building the rest of the line's tree, and bounds the
// nesting. Every key is kept, so that one the object repeats, of which a
// parsed tree would silently keep the last value, is refused.
class OuterMembers {
public:
    bool null() { return Value(nullptr); }
    bool boolean(bool value) { return Value(value); }
    bool number_integer(json::number_integer_t value) { return Value(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Value(value); }
    // The parser refuses a number above the doubles' range and takes one
    // below it for 0; both are out of range.
    bool number_float(json::number_float_t value, const json::string_t& written) {
        if (calc::Underflows(value, written)) throw InputError(NumberOutOfRangeText(written));
        return Value(value);
    }
    bool string(json::string_t& value) { return Value(value); }
    bool binary(json::binary_t& value) { return Value(value); }
    bool start_object(std::size_t) { return Open(json::object()); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(json::string_t& key) {
        if (depth_ == 1) members_.push_back({key, nullptr});
        return true;
    }
    // As a parsed tree does: the parser's own exception, thrown.
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

    bool IsObject() const { return outerIsObject_; }
    // Only once the whole line has parsed: bad JSON is the plainer fault.
    void RejectRepeatedKey() const;
    // The members by their keys, in byte order, as a parsed tree holds them.
    std::vector<Member> SortedMembers() &&;

private:
    bool Value(json value) {
        if (depth_ == 1 && outerIsObject_) members_.back().value = std::move(value);
        return true;
    }
    bool Open(json emptyValue) {
        if (depth_ >= MaxNesting)
            throw InputError("arrays and objects nested deeper than " + std::to_string(MaxNesting));
        if (depth_ == 0) outerIsObject_ = emptyValue.is_object();
        Value(std::move(emptyValue));
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    bool outerIsObject_ = false;
    std::vector<Member> members_;
};

void OuterMembers::RejectRepeatedKey() const {
    std::set<std::string_view> keys;
    for (const Member& member : members_)
        if (!keys.insert(member.key).second) throw InputError(Quoted(member.key) + " is given twice");
}

std::vector<Member> OuterMembers::SortedMembers() && {
    std::sort(members_.begin(), members_.end(), [](const Member& a, const Member& b) { return a.key < b.key; });
    return std::move(members_);
}

std::vector<Member> ParseObject(std::string_view line) {
    if (IsBlank(line)) throw InputError("empty line");
    RejectBytesTheParserSkips(line);
    OuterMembers members;
    try {
        json::sax_parse(line, &members);
    } catch (const json::parse_error& error) {
        throw InputError(ParseErrorText(error));
    } catch (const json::out_of_range& error) {
        throw InputError(OutOfRangeText(error));
    }
    if (!members.IsObject()) throw InputError("not a JSON object");
    members.RejectRepeatedKey();
    return std::move(members).SortedMembers();
}

// JSON integers arrive as int64 or, when above its range, uint64; numbers
// with a fraction or exponent ("1.0", "1e3") are not integers.
bool FitsRange(const json& value, const WholeNumberRange& range) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::uint64_t(range.highest);
    return value.is_number_integer() && range.Holds(value.get<std::int64_t>());
}

std::int32_t ReadWholeNumber(const std::string& key, const calc::CalcInputField& field, const json& value) {
    const WholeNumberRange range = WholeNumberRangeOf(field);
    if (!FitsRange(value, range)) throw InputError(Quoted(key) + " must be an integer from " + range.Text());
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

bool ReadCheckState(const std::string& key, const json& value) {
    if (!value.is_boolean()) throw InputError(Quoted(key) + " must be true or false");
    return value.get<bool>();
}

std::string ReadText(const std::string& key, const json& value) {
    if (!value.is_string()) throw InputError(Quoted(key) + " must be a string");
    std::string text = value.get<std::string>();
    if (calc::HasControlCharacter(text)) throw InputError(Quoted(key) + " must be a string without control characters");
    return text;
}

void SetField(calc::CalcInput& input, const calc::CalcInputField& field, const std::string& key,
              const json& value) {
    calc::SetField(
        input, field, [&] { return ReadText(key, value); }, [&] { return ReadCheckState(key, value); },
        [&] { return ReadWholeNumber(key, field, value); });
}

double ReadSettingNumber(const std::string& key, const json& value) {
    if (!value.is_number()) throw InputError(Quoted(key) + " must be a number");
    return value.get<double>();
}

void SetOrderSetting(calc::OrderSettings& order, const calc::OrderSettingField& field, const json& value) {
    const std::string key(field.name);
    calc::SetOrderSetting(
        order, field, [&] { return ReadSettingNumber(key, value); }, [&] { return ReadCheckState(key, value); });
}

// An estimate file's object: its inputs, and its order settings when the
// order is asked for.
calc::CalcInput EstimateOfLine(std::string_view line, calc::OrderSettings* order) {
    calc::Estimate estimate = ReadEstimateFileLine(line);
    if (order) *order = estimate.order;
    return std::move(estimate.input);
}

bool IsEstimateFileKey(const Member& member) {
    return std::find(std::begin(EstimateFileKeys), std::end(EstimateFileKeys), member.key) != std::end(EstimateFileKeys);
}

}  // namespace

// Keys are taken in byte order, each checked as it comes, so that of several
// faults in a line the same one is always named.
calc::CalcInput ReadJsonLineInput(std::string_view line, calc::OrderSettings* order) {
    const std::vector<Member> members = ParseObject(line);
    if (std::any_of(members.begin(), members.end(), IsEstimateFileKey)) return EstimateOfLine(line, order);
    calc::CalcInput input;
    std::map<const calc::CalcInputField*, std::string> keyOfField;
    for (const auto& [key, value] : members) {
        if (const calc::OrderSettingField* setting = order ? calc::OrderSettingByName(key) : nullptr) {
            SetOrderSetting(*order, *setting, value);
            continue;
        }
        const calc::CalcInputField& field = FieldByName(key);
        const auto [earlier, first] = keyOfField.emplace(&field, key);
        if (!first) throw InputError(Quoted(earlier->second) + " and " + Quoted(key) + " name the same input");
        SetField(input, field, key, value);
    }
    return input;
}

}  // namespace reporttool
