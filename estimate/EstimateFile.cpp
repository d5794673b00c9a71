#include "EstimateFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <span>
#include <system_error>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "EstimateFileError.h"
#include "calc/CalcInputFields.h"
#include "calc/InputChoices.h"
#include "calc/JsonValueChecks.h"
#include "calc/OrderSettingFields.h"

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace calc {

namespace {

using nlohmann::json;

constexpr const char* FormatKey = "format";
constexpr const char* VersionKey = "version";
constexpr const char* OrderKey = "order";
// Quoted values longer than this are cut in messages.
constexpr std::size_t MaxQuotedBytes = 40;

// The range of a whole-number input: a count field's range, or the items of
// the mesh list.
struct WholeNumberRange {
    std::int32_t CalcInput::*member;
    std::int64_t lowest;
    std::int64_t highest;
};

const WholeNumberRange WholeNumberRanges[] = {
    {&CalcInput::CSpinEdit_FrontCount, CountMin, CountMax},
    {&CalcInput::CSpinEdit_WindowCount, CountMin, CountMax},
    {&CalcInput::CSpinEdit_DoorCount, CountMin, CountMax},
    {&CalcInput::ComboBox_Masonrymesh, 0, std::ssize(MasonrymeshItems) - 1},
};

// The texts a fixed list can show.
struct ListTexts {
    std::string CalcInput::*member;
    std::span<const char* const> items;
};

const ListTexts ListTextsOf[] = {
    {&CalcInput::ComboBox_WallThickness, WallThicknessItems},
    {&CalcInput::ComboBox_SolutionThickness, SolutionThicknessItems},
};

[[noreturn]] void Refuse(const std::string& reason) { throw EstimateFileError(reason); }

// A value as it would be written in JSON, ASCII only, cut when long, so that
// any message can be shown and written as it stands.
std::string QuotedValue(const json& value) {
    std::string text = value.dump(-1, ' ', true, json::error_handler_t::replace);
    if (text.size() > MaxQuotedBytes) text = text.substr(0, MaxQuotedBytes) + "...";
    return text;
}

std::string Quoted(std::string_view text) { return QuotedValue(json(std::string(text))); }

// The library's messages read "[json.exception.parse_error.101] parse error
// at line 1, column 11: syntax error ...; last read: '...'". The part after
// "last read" quotes the file's bytes, which need not be UTF-8.
std::string JsonErrorText(const json::exception& error) {
    std::string message = error.what();
    if (const auto tag = message.find("] "); tag != std::string::npos) message.erase(0, tag + 2);
    if (const auto lastRead = message.find("; last read"); lastRead != std::string::npos) message.erase(lastRead);
    return "not valid UTF-8 JSON: " + message;
}

// Finds the first number that underflows, which a parsed tree no longer
// tells from a written 0. Run on text that parsed already.
class UnderflowFinder : public json::json_sax_t {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t value, const string_t& written) override {
        if (Underflows(value, written)) found = written;
        return !found;
    }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const json::exception&) override { return false; }

    std::optional<std::string> found;
};

void RefuseUnderflow(std::string_view text) {
    UnderflowFinder finder;
    json::sax_parse(text, &finder);
    if (finder.found) {
        std::string number = *finder.found;
        if (number.size() > MaxQuotedBytes) number = number.substr(0, MaxQuotedBytes) + "...";
        Refuse("number out of range: " + number);
    }
}

// Parses the text, refusing a repeated key of the top object or of the
// order object, and values nested more than one level (the order is an
// object of plain values; no input or setting takes an array or object).
json ParseObject(std::string_view text) {
    std::set<std::string> keys;
    std::set<std::string> innerKeys;  // of the object a value opened last
    const auto check = [&keys, &innerKeys](int depth, json::parse_event_t event, json& parsed) {
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth > 1) Refuse("arrays or objects nested inside a value");
        if (opens && depth == 1) innerKeys.clear();
        std::set<std::string>& seen = depth == 1 ? keys : innerKeys;
        if (event == json::parse_event_t::key && !seen.insert(parsed.get<std::string>()).second)
            Refuse("key " + QuotedValue(parsed) + " given twice");
        return true;
    };
    json object;
    try {
        object = json::parse(text, check);
    } catch (const json::exception& error) {
        Refuse(JsonErrorText(error));
    }
    if (!object.is_object()) Refuse("not a JSON object");
    RefuseUnderflow(text);
    return object;
}

void CheckFormat(const json& object) {
    constexpr std::string_view marked = EstimateFile::FormatMarker;
    const auto marker = object.find(FormatKey);
    if (marker == object.end()) Refuse("no \"format\": " + Quoted(marked) + ", not an estimate file");
    if (!marker->is_string() || marker->get<std::string>() != marked)
        Refuse("format " + QuotedValue(*marker) + " is not " + Quoted(marked));
}

// A JSON integer's value, those beyond the int64 range taken as its
// largest; nothing for any other value ("1", 1.0).
std::optional<std::int64_t> WholeNumber(const json& value) {
    constexpr auto Largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (value.is_number_unsigned())
        return static_cast<std::int64_t>(std::min(value.get<std::uint64_t>(), Largest));
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

void CheckVersion(const json& object) {
    const auto version = object.find(VersionKey);
    if (version == object.end()) Refuse("no \"version\"");
    const std::optional<std::int64_t> number = WholeNumber(*version);
    if (!number) Refuse("version " + QuotedValue(*version) + " is not a whole number");
    if (*number > EstimateFile::Version)
        Refuse("version " + QuotedValue(*version) + " is newer than this program reads (" +
               std::to_string(EstimateFile::Version) + ")");
    if (*number < 1) Refuse("version " + QuotedValue(*version) + " does not exist");
}

const CalcInputField* FieldNamed(std::string_view name) {
    const auto found = std::find_if(CalcInputFields.begin(), CalcInputFields.end(), [name](const CalcInputField& field) {
        return field.inputName == name;
    });
    return found == CalcInputFields.end() ? nullptr : &*found;
}

void CheckKeysKnown(const json& object) {
    for (const auto& [key, value] : object.items())
        if (key != FormatKey && key != VersionKey && key != OrderKey && FieldNamed(key) == nullptr)
            Refuse("unknown input " + Quoted(key));
}

// UTF-16 units of UTF-8 text: one per character, two for those beyond
// the Basic Multilingual Plane (four-byte sequences).
std::size_t Utf16Units(const std::string& text) {
    const auto units = [&text](auto counts) { return std::count_if(text.begin(), text.end(), counts); };
    return units([](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }) +
           units([](char c) { return static_cast<unsigned char>(c) >= 0xF0; });
}

std::string ReadText(const CalcInputField& field, const json& value) {
    if (!value.is_string()) Refuse(Quoted(field.inputName) + " is " + QuotedValue(value) + ", not a text");
    std::string text = value.get<std::string>();
    if (HasControlCharacter(text))
        Refuse(Quoted(field.inputName) + " is " + QuotedValue(value) + ", a text with a control character");
    if (Utf16Units(text) > EstimateFile::MaxTextUnits)
        Refuse(Quoted(field.inputName) + " is longer than " + std::to_string(EstimateFile::MaxTextUnits) +
               " characters");
    for (const ListTexts& list : ListTextsOf)
        if (std::get<std::string CalcInput::*>(field.member) == list.member &&
            std::find(list.items.begin(), list.items.end(), text) == list.items.end())
            Refuse(Quoted(field.inputName) + " is " + QuotedValue(value) + ", not an item of its list");
    return text;
}

bool ReadCheckState(const CalcInputField& field, const json& value) {
    if (!value.is_boolean()) Refuse(Quoted(field.inputName) + " is " + QuotedValue(value) + ", not true or false");
    return value.get<bool>();
}

std::int32_t ReadWholeNumber(const CalcInputField& field, const json& value) {
    const auto range = std::find_if(std::begin(WholeNumberRanges), std::end(WholeNumberRanges), [&field](const WholeNumberRange& range) {
        return std::get<std::int32_t CalcInput::*>(field.member) == range.member;
    });
    const std::string allowed = std::to_string(range->lowest) + " to " + std::to_string(range->highest);
    const std::optional<std::int64_t> number = WholeNumber(value);
    if (!number) Refuse(Quoted(field.inputName) + " is " + QuotedValue(value) + ", not a whole number from " + allowed);
    if (*number < range->lowest || *number > range->highest)
        Refuse(Quoted(field.inputName) + " is " + QuotedValue(value) + ", outside " + allowed);
    return static_cast<std::int32_t>(*number);
}

CalcInput ReadInputs(const json& object) {
    CalcInput input;
    for (const CalcInputField& field : CalcInputFields) {
        const auto value = object.find(field.inputName);
        if (value == object.end()) Refuse("input " + Quoted(field.inputName) + " is missing");
        SetField(
            input, field, [&] { return ReadText(field, *value); }, [&] { return ReadCheckState(field, *value); },
            [&] { return ReadWholeNumber(field, *value); });
    }
    return input;
}

// A bound of a setting's range as the window's box shows it: 0.001, 1000000.
// The C++ library of the browser's build (emscripten's libc++ 13) converts
// no floating-point numbers with to_chars; there the bound is the shortest
// fixed text that reads back as it, the same for the bounds of the table.
std::string RangeBound(double bound) {
    std::array<char, 64> digits{};
#if defined(__cpp_lib_to_chars)
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), bound, std::chars_format::fixed).ptr;
    return std::string(digits.data(), end);
#else
    for (int decimals = 0;; ++decimals) {
        std::snprintf(digits.data(), digits.size(), "%.*f", decimals, bound);
        if (std::strtod(digits.data(), nullptr) == bound) return digits.data();
    }
#endif
}

// A number the setting's box shows as it is: within its range, with no
// more decimals than the box has.
void CheckSettingRange(const OrderSettingField& field, const json& value) {
    const double number = value.get<double>();
    if (!(number >= field.lowest && number <= field.highest))
        Refuse(Quoted(field.name) + " is " + QuotedValue(value) + ", outside " + RangeBound(field.lowest) + " to " +
               RangeBound(field.highest));
    const double scale = std::pow(10.0, field.decimals);
    if (std::round(number * scale) / scale != number)
        Refuse(Quoted(field.name) + " is " + QuotedValue(value) +
               (field.decimals == 0 ? ", not a whole number"
                                    : ", more than " + std::to_string(field.decimals) + " decimals"));
}

double ReadSettingNumber(const OrderSettingField& field, const json& value) {
    if (!value.is_number())
        Refuse(Quoted(field.name) + " is " + QuotedValue(value) +
               (MayBeAbsent(field) ? ", not a number or null" : ", not a number"));
    CheckSettingRange(field, value);
    return value.get<double>();
}

bool ReadSettingFlag(const OrderSettingField& field, const json& value) {
    if (!value.is_boolean()) Refuse(Quoted(field.name) + " is " + QuotedValue(value) + ", not true or false");
    return value.get<bool>();
}

OrderSettings ReadOrderSettings(const json& object) {
    OrderSettings settings;
    const auto order = object.find(OrderKey);
    if (order == object.end()) return settings;
    if (!order->is_object()) Refuse("\"order\" is " + QuotedValue(*order) + ", not an object");
    for (const auto& [key, value] : order->items())
        if (OrderSettingByName(key) == nullptr) Refuse("unknown order setting " + Quoted(key));
    for (const OrderSettingField& field : OrderSettingFields) {
        const auto value = order->find(field.name);
        if (value == order->end()) {
            // Saved before the setting was added: it keeps its start value.
            if (MayBeMissingFromFile(field)) continue;
            Refuse("order setting " + Quoted(field.name) + " is missing");
        }
        // null: not typed, as the setting starts.
        if (value->is_null() && MayBeAbsent(field)) continue;
        SetOrderSetting(
            settings, field, [&] { return ReadSettingNumber(field, *value); },
            [&] { return ReadSettingFlag(field, *value); });
    }
    return settings;
}

nlohmann::ordered_json OrderObject(const OrderSettings& settings) {
    auto order = nlohmann::ordered_json::object();
    for (const OrderSettingField& field : OrderSettingFields)
        std::visit(
            [&](auto member) {
                const auto& value = settings.*member;
                using Value = std::remove_cvref_t<decltype(value)>;
                auto& written = order[std::string(field.name)];
                if constexpr (std::is_same_v<Value, std::optional<double>>)
                    written = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
                else
                    written = value;
            },
            field.member);
    return order;
}

[[noreturn]] void RefuseUnreadable(int error) {
    Refuse("cannot be read: " + std::generic_category().message(error));
}

[[noreturn]] void RefuseNotAFile() { Refuse("cannot be read: not a regular file"); }

// A FIFO, a device or a socket is refused before it is read: reading one
// could wait for ever, on the window's thread too.
void RefuseAllButFiles(const std::filesystem::file_status& status) {
    if (std::filesystem::is_directory(status)) RefuseUnreadable(EISDIR);
    if (!std::filesystem::is_regular_file(status)) RefuseNotAFile();
}

#ifdef _WIN32

std::string ReadRegularFile(const std::filesystem::path& path) {
    std::error_code statusError;
    const std::filesystem::file_status status = std::filesystem::status(path, statusError);
    if (!statusError) RefuseAllButFiles(status);
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) RefuseUnreadable(errno != 0 ? errno : EIO);
    // One byte beyond the limit tells a larger file without reading all of it.
    std::string text(EstimateFile::MaxFileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad()) RefuseUnreadable(errno != 0 ? errno : EIO);
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

#else

class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor_); }
    int Descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

std::filesystem::file_status StatusOf(int descriptor) {
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) RefuseUnreadable(errno);
    if (S_ISDIR(info.st_mode)) return std::filesystem::file_status(std::filesystem::file_type::directory);
    if (S_ISREG(info.st_mode)) return std::filesystem::file_status(std::filesystem::file_type::regular);
    return std::filesystem::file_status(std::filesystem::file_type::unknown);
}

// The path is checked first, so that a device is not even opened; the
// opened file again, since the path may have changed in between, and opening
// does not wait, even for a FIFO without a writer.
std::string ReadRegularFile(const std::filesystem::path& path) {
    std::error_code statusError;
    const std::filesystem::file_status status = std::filesystem::status(path, statusError);
    if (!statusError) RefuseAllButFiles(status);
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Descriptor() < 0) RefuseUnreadable(errno);
    RefuseAllButFiles(StatusOf(file.Descriptor()));
    // One byte beyond the limit tells a larger file without reading all of it.
    std::string text(EstimateFile::MaxFileBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t got = ::read(file.Descriptor(), text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) RefuseUnreadable(errno);
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    text.resize(filled);
    return text;
}

#endif

}  // namespace

std::string EstimateFile::Write(const Estimate& estimate) {
    nlohmann::ordered_json object;
    object[FormatKey] = std::string(FormatMarker);
    object[VersionKey] = Version;
    for (const CalcInputField& field : CalcInputFields)
        std::visit([&](auto member) { object[field.inputName] = estimate.input.*member; }, field.member);
    object[OrderKey] = OrderObject(estimate.order);
    std::string text;
    try {
        text = object.dump(2) + '\n';
    } catch (const json::type_error&) {
        Refuse("a text is not valid UTF-8");
    }
    // What is written must open again.
    Read(text);
    return text;
}

Estimate EstimateFile::Read(std::string_view text) {
    if (text.size() > MaxFileBytes) Refuse("larger than 1 MiB (" + std::to_string(MaxFileBytes) + " bytes)");
    const json object = ParseObject(text);
    CheckFormat(object);
    CheckVersion(object);
    CheckKeysKnown(object);
    CalcInput input = ReadInputs(object);
    return {std::move(input), ReadOrderSettings(object)};
}

Estimate EstimateFile::Load(const std::filesystem::path& path) { return Read(ReadRegularFile(path)); }

}  // namespace calc
