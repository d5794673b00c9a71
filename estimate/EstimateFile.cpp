/*
 * Turns an estimate into JSON text and back, and reads such text from disk. Load takes the bytes
 * through LoadText and ReadRegularFile. Read then checks their size and parses them, and
 * FromObject checks the marker, then the version, and only then chooses how the groups are read.
 * Write ends by passing its own text through Read, so a rule added for reading also limits what
 * can be saved. Refusals are thrown: those raised here are EstimateFileErrors already, and Read
 * turns the other InputRefusals into that type.
 */
#include "EstimateFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "EstimateFileError.h"
#include "InputValueReader.h"
#include "JsonObjectReader.h"
#include "calc/CalcInputFields.h"
#include "calc/OrderSettingFields.h"

#include "PlanObject.h"
#include "ThermalObject.h"
#include "WallGroupsArray.h"

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace estimate {

namespace {

using nlohmann::json;

constexpr const char* FormatKey = "format";
constexpr const char* VersionKey = "version";
constexpr const char* OrderKey = "order";

[[noreturn]] void Refuse(const std::string& reason) { throw EstimateFileError(reason); }

std::string Quoted(std::string_view text) { return InputValueReader::Quoted(text); }

// Runs before any other check, so that some other JSON object is refused for its marker and not
// for a stray key. The type is tested before get, which throws the JSON library's own error on a
// value that is not a string, and Read does not catch that one.
void CheckFormat(const json& object) {
    constexpr std::string_view marked = EstimateFile::FormatMarker;
    const auto marker = object.find(FormatKey);
    if (marker == object.end()) Refuse("\"format\" is missing: not an estimate file");
    if (!marker->is_string() || marker->get<std::string>() != marked)
        Refuse(InputValueReader::Refusal(FormatKey, *marker, "not " + Quoted(marked)));
}

// The version a file says it is, once known to be one this program reads.
std::int64_t ReadVersion(const json& object) {
    const auto version = object.find(VersionKey);
    if (version == object.end()) Refuse("\"version\" is missing");
    // A version written as 2.0 is a floating-point number to the parser, so it is refused here
    // although its value is whole.
    if (!version->is_number_integer()) Refuse(InputValueReader::Refusal(VersionKey, *version, "not a whole number"));
    // Integers above the int64 range arrive unsigned: newer than any version.
    constexpr auto Largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // An unsigned number is capped before the cast. 18446744073709551615 becomes
    // 9223372036854775807 and is refused below as newer; cast directly it would turn into -1 and
    // be called older than the first. The refusal shows the number as the file has it, not the
    // capped one.
    const std::int64_t number = version->is_number_unsigned()
                                    ? static_cast<std::int64_t>(std::min(version->get<std::uint64_t>(), Largest))
                                    : version->get<std::int64_t>();
    if (number > EstimateFile::Version)
        Refuse(InputValueReader::Refusal(
            VersionKey, *version, "newer than this program reads (" + std::to_string(EstimateFile::Version) + ")"));
    if (number < EstimateFile::FirstVersion)
        Refuse(InputValueReader::Refusal(
            VersionKey, *version, "below the first (" + std::to_string(EstimateFile::FirstVersion) + ")"));
    // Only 1 or 2 gets this far, which is why FromObject can take whatever is not the first
    // version as the second.
    return number;
}

// Defined by exclusion: an unknown key counts as an input, so that it reaches a check and is not
// skipped silently. A new object at the top of the file needs its key here, or CheckHouseKeys
// refuses every version 2 file that has it. "groups" is not excluded, so both versions deal with
// it themselves.
bool IsInputKey(const std::string& key) {
    return key != FormatKey && key != VersionKey && key != OrderKey && key != ThermalKey && key != PlanKey;
}

// Decides only which refusal CheckHouseKeys gives: a known input in the wrong place, or a key
// nobody knows.
bool IsInputName(std::string_view key) {
    return std::any_of(calc::CalcInputFields.begin(), calc::CalcInputFields.end(),
                       [key](const calc::CalcInputField& field) { return field.inputName == key; });
}

// A version 2 file holds the house's keys at the top and each group's
// inputs in the group's object.
void CheckHouseKeys(const json& object) {
    for (const auto& [key, value] : object.items()) {
        if (!IsInputKey(key) || key == GroupsKey) continue;
        if (IsInputName(key)) Refuse("input " + Quoted(key) + " at the top of a version 2 file, outside \"groups\"");
        Refuse("unknown key " + Quoted(key));
    }
}

// Files are complete: a missing input is not filled with its start value,
// since the estimate would silently change.
calc::CalcInput ReadInputs(const json& object, InputValueReader& reader) {
    // The first loop walks the file's keys and the second the program's fields. The first alone
    // would not notice a field the file lacks.
    calc::CalcInput input;
    for (const auto& [key, value] : object.items())
        if (IsInputKey(key)) reader.SetInput(input, key, value);
    for (const calc::CalcInputField& field : calc::CalcInputFields)
        if (!object.contains(field.inputName)) Refuse("input " + Quoted(field.inputName) + " is missing");
    return input;
}

// The one group a version 1 file holds, its inputs at the top.
std::vector<calc::WallGroup> ReadFirstVersionGroup(const json& object, InputValueReader& reader) {
    // Without this check "groups" would pass IsInputKey and be handed to the reader as if it were
    // an input.
    if (object.contains(GroupsKey)) Refuse("\"groups\" in a version 1 file (a house of wall groups is version 2)");
    // Name, floor, kind, gable shape and ring beam come from WallGroup's start values, the same
    // ones FirstVersionHolds compares with. Changing a start value there changes what existing
    // version 1 files mean.
    std::vector<calc::WallGroup> groups(1);
    groups.front().input = ReadInputs(object, reader);
    return groups;
}

// No "order" at all gives the start values, but an "order" that is present must be complete, save
// for the settings MayBeMissingFromFile lets through.
calc::OrderSettings ReadOrderSettings(const json& object, InputValueReader& reader) {
    calc::OrderSettings settings;
    const auto order = object.find(OrderKey);
    if (order == object.end()) return settings;
    if (!order->is_object()) Refuse(InputValueReader::Refusal(OrderKey, *order, "not an object"));
    for (const auto& [key, value] : order->items()) reader.SetOrderSetting(settings, key, value);
    // Saved before a setting was added, a file lacks it: it keeps its start value.
    for (const calc::OrderSettingField& field : calc::OrderSettingFields)
        if (!order->contains(field.name) && !calc::MayBeMissingFromFile(field))
            Refuse("order setting " + Quoted(field.name) + " is missing");
    return settings;
}

// Each field carries a pointer to its member in a variant, and the visitor writes the member with
// its own type. An empty optional is written as null and not left out, since ReadOrderSettings
// looks for the key.
nlohmann::ordered_json OrderObject(const calc::OrderSettings& settings) {
    auto order = nlohmann::ordered_json::object();
    for (const calc::OrderSettingField& field : calc::OrderSettingFields)
        std::visit(
            [&](auto member) {
                const auto& value = settings.*member;
                using Value = std::remove_cvref_t<decltype(value)>;
                auto& written = order[std::string(field.name)];
                // Chosen at compile time, because dereferencing the value would not compile for a
                // plain number or bool.
                if constexpr (std::is_same_v<Value, std::optional<double>>)
                    written = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
                else
                    written = value;
            },
            field.member);
    return order;
}

// Takes an errno value. Callers pass it before anything else can run that might overwrite errno.
[[noreturn]] void RefuseUnreadable(int error) {
    Refuse("cannot be read: " + std::generic_category().message(error));
}

[[noreturn]] void RefuseNotAFile() { Refuse("cannot be read: not a regular file"); }

// A FIFO, a device or a socket is refused before it is read: reading one
// could wait for ever, on the window's thread too.
void RefuseAllButFiles(const std::filesystem::file_status& status) {
    // A directory gets the system's own wording for EISDIR; whatever else is not a regular file
    // shares one reason.
    if (std::filesystem::is_directory(status)) RefuseUnreadable(EISDIR);
    if (!std::filesystem::is_regular_file(status)) RefuseNotAFile();
}

#ifdef _WIN32

std::string ReadRegularFile(const std::filesystem::path& path) {
    std::error_code statusError;
    const std::filesystem::file_status status = std::filesystem::status(path, statusError);
    // When the status cannot be had, nothing is refused yet: opening the file below gives the
    // reason.
    if (!statusError) RefuseAllButFiles(status);
    // The stream need not set errno when it fails. Clearing it first keeps an old error from being
    // reported, and EIO stands in when none was set.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) RefuseUnreadable(errno != 0 ? errno : EIO);
    // One byte beyond the limit tells a larger file without reading all of it.
    std::string text(EstimateFile::MaxFileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Only bad() counts as a failure: a file shorter than the buffer, the usual case, sets the end
    // and fail bits too. The count read then trims the buffer.
    if (file.bad()) RefuseUnreadable(errno != 0 ? errno : EIO);
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

#else

// Owns the descriptor, so that it is closed on every way out, a thrown refusal included. A copy
// would close it twice. After a failed open it holds -1, on which close merely fails.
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

// Asks about the opened file itself, whatever its path names by now. Just the kinds
// RefuseAllButFiles tells apart are mapped; the rest become unknown and are refused.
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
    // O_NOCTTY keeps a terminal from becoming the process's controlling one, and O_CLOEXEC keeps
    // the descriptor out of programs started meanwhile.
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Descriptor() < 0) RefuseUnreadable(errno);
    RefuseAllButFiles(StatusOf(file.Descriptor()));
    // One byte beyond the limit tells a larger file without reading all of it.
    std::string text(EstimateFile::MaxFileBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        // One read may return fewer bytes than asked for, so the loop goes on until the end of the
        // file (0) or a full buffer. A call interrupted by a signal is repeated.
        const ssize_t got = ::read(file.Descriptor(), text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) RefuseUnreadable(errno);
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    // A file over the limit leaves 4194305 bytes here, one more than the 4194304 that Read
    // accepts.
    text.resize(filled);
    return text;
}

#endif

}  // namespace

// The sizes are compared as typed: a top width of "0.0" equals "0" in value but not in text, so
// that estimate is written as version 2. Thermal and plan settings do not matter here, since both
// versions carry them.
bool EstimateFile::FirstVersionHolds(const calc::Estimate& estimate) {
    const calc::WallGroup start;
    if (estimate.groups.size() != 1) return false;
    const calc::WallGroup& group = estimate.groups.front();
    return group.kind == calc::WallGroupKind::Outline && group.gableShape == calc::GableShape::Triangle &&
           group.name == start.name && group.floor == start.floor && group.ringBeam == start.ringBeam &&
           group.gableTopWidth == start.gableTopWidth && group.gableBreakHeight == start.gableBreakHeight;
}

std::string EstimateFile::Write(const calc::Estimate& estimate) {
    // The ordered kind keeps keys as they are added; plain json would sort them by name.
    nlohmann::ordered_json object;
    object[FormatKey] = std::string(FormatMarker);
    if (FirstVersionHolds(estimate)) {
        object[VersionKey] = FirstVersion;
        for (const calc::CalcInputField& field : calc::CalcInputFields)
            std::visit([&](auto member) { object[field.inputName] = estimate.groups.front().input.*member; }, field.member);
    } else {
        object[VersionKey] = Version;
        object[GroupsKey] = WallGroupsArray(estimate.groups);
    }
    object[OrderKey] = OrderObject(estimate.order);
    if (KeepsThermalObject(estimate.thermal)) object[ThermalKey] = ThermalObject(estimate.thermal);
    if (KeepsPlanObject(estimate.plan)) object[PlanKey] = PlanObject(estimate.plan);
    std::string text;
    try {
        // dump throws a type_error on text that is not UTF-8, which is turned into a refusal like
        // the others.
        text = object.dump(2) + '\n';
    } catch (const json::type_error&) {
        Refuse("a text is not valid UTF-8");
    }
    // What is written must open again.
    Read(text);
    return text;
}

calc::Estimate EstimateFile::Read(std::string_view text) {
    if (text.size() > MaxFileBytes)
        Refuse("larger than " + std::to_string(MaxFileBytes / (1024 * 1024)) + " MiB (" + std::to_string(MaxFileBytes) + " bytes)");
    try {
        return FromObject(ReadJsonObject(text));
    } catch (const EstimateFileError&) {
        // EstimateFileError derives from InputRefusal, so it has to be caught first to pass
        // through unchanged.
        throw;
    } catch (const InputRefusal& refusal) {
        throw EstimateFileError(refusal.what());
    }
}

// Marker and version come first because the version decides which keys may stand at the top.
// Called directly, without Read, it lets the reader's InputRefusals out as they are.
calc::Estimate EstimateFile::FromObject(const nlohmann::json& object) {
    CheckFormat(object);
    const std::int64_t version = ReadVersion(object);
    InputValueReader reader(EstimateFileRules);
    calc::Estimate estimate;
    if (version == FirstVersion) {
        estimate.groups = ReadFirstVersionGroup(object, reader);
    } else {
        CheckHouseKeys(object);
        estimate.groups = ReadWallGroups(object);
    }
    estimate.order = ReadOrderSettings(object, reader);
    estimate.thermal = ReadThermalSettings(object, reader);
    estimate.plan = ReadPlanSettings(object);
    return estimate;
}

calc::Estimate EstimateFile::Load(const std::filesystem::path& path) { return Read(LoadText(path)); }

std::string EstimateFile::LoadText(const std::filesystem::path& path) { return ReadRegularFile(path); }

}  // namespace estimate
