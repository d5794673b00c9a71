/*
 * Reads the "groups" array of an estimate into wall groups and writes them back, with both
 * directions taking their keys and key order from the same per-kind lists built from the calc
 * tables. A group's name, kind and floor are read first, because the kind decides which other keys
 * the object must hold; only after that check are the remaining values read one by one. The names
 * read are shared by the groups of one call, to refuse duplicates. The first refusal ends the
 * read, so no partial list is returned.
 */
#include "WallGroupsArray.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "InputRefusal.h"
#include "InputRules.h"
#include "InputValueReader.h"
#include "calc/CalcInputFields.h"
#include "calc/WallGroupFields.h"

namespace estimate {

namespace {

using calc::WallGroup;
using calc::WallGroupKind;
using nlohmann::json;

constexpr const char* NameKey = "name";
constexpr const char* KindKey = "kind";
constexpr const char* FloorKey = "floor";
constexpr const char* GableShapeKey = "gable_shape";
constexpr const char* RingBeamKey = "ring_beam";

struct KindName {
    WallGroupKind kind;
    const char* name;
    const char* groupOfKind;  // as a refusal names such a group
};

// Reading, writing and refusals all look kinds up here. A kind without a row would leave the
// lookups by kind with nothing to dereference.
constexpr KindName KindNames[] = {
    {WallGroupKind::Outline, "outline", "an outline group"},
    {WallGroupKind::Walls, "walls", "a walls group"},
};

using calc::GableShapeName;
using calc::GableShapeNames;
using calc::OutlineInputNames;
using calc::WallGroupText;

bool IsOutlineInput(std::string_view name) {
    return std::find(OutlineInputNames.begin(), OutlineInputNames.end(), name) != OutlineInputNames.end();
}

// The keys a group of the kind holds after its name, kind and floor, in the
// order they are written.
std::vector<std::string_view> FormKeysOf(WallGroupKind kind) {
    // For a walls group the outline inputs are dropped, and the walls texts take the place of the
    // first name in OutlineInputNames. That name must therefore stand in CalcInputFields, once, or
    // the walls texts would be left out or repeated.
    std::vector<std::string_view> keys;
    for (const calc::CalcInputField& field : calc::CalcInputFields) {
        if (kind == WallGroupKind::Walls && IsOutlineInput(field.inputName)) {
            if (field.inputName == OutlineInputNames[0])
                for (const WallGroupText& text : calc::WallsTexts) keys.push_back(text.key);
            continue;
        }
        keys.push_back(field.inputName);
    }
    keys.push_back(GableShapeKey);
    for (const WallGroupText& text : calc::GableTexts) keys.push_back(text.key);
    if (kind == WallGroupKind::Outline) keys.push_back(RingBeamKey);
    return keys;
}

// Each list is built on first use and then kept, so the returned reference stays valid. The views
// point at the text of the calc tables.
const std::vector<std::string_view>& KeysOf(WallGroupKind kind) {
    static const std::vector<std::string_view> outline = FormKeysOf(WallGroupKind::Outline);
    static const std::vector<std::string_view> walls = FormKeysOf(WallGroupKind::Walls);
    return kind == WallGroupKind::Outline ? outline : walls;
}

// Name, kind and floor are compared apart because KeysOf leaves them out.
bool HasKey(WallGroupKind kind, std::string_view key) {
    const std::vector<std::string_view>& keys = KeysOf(kind);
    return key == NameKey || key == KindKey || key == FloorKey || std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Null means that the key is not one of the texts; the callers then treat it as a calculation
// input.
const WallGroupText* GroupTextNamed(std::string_view key) {
    for (const auto* texts : {&calc::WallsTexts, &calc::GableTexts})
        for (const WallGroupText& text : *texts)
            if (text.key == key) return &text;
    return nullptr;
}

// The key must be an input name, since the search result is dereferenced without a check.
// GroupKeyValue gets here only after ruling out the shape, the ring beam and the texts.
const calc::CalcInputField& InputNamed(std::string_view key) {
    return *std::find_if(calc::CalcInputFields.begin(), calc::CalcInputFields.end(),
                         [key](const calc::CalcInputField& field) { return field.inputName == key; });
}

[[noreturn]] void Refuse(const std::string& reason) { throw InputRefusal(reason); }

std::string Quoted(std::string_view text) { return InputValueReader::Quoted(text); }

// Code points of UTF-8 text, which a parsed JSON string always is.
std::size_t Characters(const std::string& text) {
    // Continuation bytes have the form 10xxxxxx and are not counted. A Cyrillic letter stored as
    // 0xD0 0x96 counts once: 0xD0 & 0xC0 is 0xC0, while 0x96 & 0xC0 is 0x80.
    return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// The reference points into the group, so it must not outlive it.
const json& Member(const json& group, const char* key) {
    const auto found = group.find(key);
    if (found == group.end()) Refuse(Quoted(key) + " is missing");
    return *found;
}

std::string ReadName(const json& group) {
    const json& value = Member(group, NameKey);
    std::string name = InputValueReader::ReadFieldText(NameKey, value);
    if (name.empty()) Refuse(InputValueReader::Refusal(NameKey, value, "empty"));
    // The limit is in characters, not bytes: 100 Cyrillic letters take 200 bytes and still pass.
    if (Characters(name) > MaxGroupNameCharacters)
        Refuse(InputValueReader::Refusal(NameKey, value,
                                         "longer than " + std::to_string(MaxGroupNameCharacters) + " characters"));
    return name;
}

WallGroupKind ReadKind(const json& group) {
    const json& value = Member(group, KindKey);
    // The kind of value is tested first, since get<std::string>() on a number or null would throw
    // the JSON library's own type error instead of a refusal. Names match exactly, so "Walls" is
    // refused.
    for (const KindName& kind : KindNames)
        if (value.is_string() && value.get<std::string>() == kind.name) return kind.kind;
    Refuse(InputValueReader::Refusal(KindKey, value, "not \"outline\" or \"walls\""));
}

calc::GableShape ReadGableShape(const json& value) {
    for (const GableShapeName& shape : GableShapeNames)
        if (value.is_string() && value.get<std::string>() == shape.name) return shape.shape;
    Refuse(InputValueReader::Refusal(GableShapeKey, value, "not \"triangle\", \"trapezoid\" or \"mansard\""));
}

const char* GroupOfKind(WallGroupKind kind) {
    return std::find_if(std::begin(KindNames), std::end(KindNames), [kind](const KindName& name) { return name.kind == kind; })
        ->groupOfKind;
}

// Every key of the kind and no other; a key of the other kind is named as
// such, since a group's kind may be what is wrong.
void CheckKeys(const json& group, WallGroupKind kind) {
    // The first pass refuses keys that do not belong, the second those that are missing. In a
    // walls group "ring_beam" is reported as not a key of a walls group, while a key that neither
    // kind has is reported as unknown.
    const WallGroupKind other = kind == WallGroupKind::Outline ? WallGroupKind::Walls : WallGroupKind::Outline;
    for (const auto& [key, value] : group.items()) {
        if (HasKey(kind, key)) continue;
        if (HasKey(other, key)) Refuse(Quoted(key) + " is not a key of " + GroupOfKind(kind));
        Refuse("unknown key " + Quoted(key));
    }
    for (std::string_view key : KeysOf(kind))
        if (!group.contains(key)) Refuse(Quoted(key) + " is missing");
}

// The last branch takes whatever the others leave as a calculation input, so a new key that is not
// an input needs its own branch before it, here and in GroupKeyValue.
void ReadGroupKey(WallGroup& group, std::string_view key, const json& value, InputValueReader& reader) {
    if (key == GableShapeKey)
        group.gableShape = ReadGableShape(value);
    else if (key == RingBeamKey)
        group.ringBeam = InputValueReader::ReadFlag(key, value);
    else if (const WallGroupText* text = GroupTextNamed(key))
        group.*text->member = InputValueReader::ReadFieldText(key, value);
    else
        reader.SetInput(group.input, key, value);
}

// A group's name as a refusal shows it: as JSON writes it, in the group's
// own characters, since a name read holds no control character.
std::string ShownName(const std::string& name) { return json(name).dump(); }

// The names read so far and the index of the group each names.
using NamesRead = std::map<std::string, std::size_t>;

WallGroup ReadGroup(const json& object, std::size_t index, NamesRead& names) {
    const std::string place = std::string(GroupsKey) + "[" + std::to_string(index) + "]";
    // Thrown outside the try block, since this message already starts with the place and would
    // otherwise get it twice.
    if (!object.is_object()) Refuse(place + " is " + InputValueReader::ShownValue(object) + ", not an object");
    std::string label = place;
    try {
        WallGroup group;
        group.name = ReadName(object);
        // From here on refusals show the name too, as in groups[2] ("Garage"), including the one
        // for a duplicate name just below.
        label += " (" + ShownName(group.name) + ")";
        // emplace leaves the map as it was when the name is already there, so the entry still
        // holds the earlier index. If groups 0 and 2 share a name, group 2 is refused and the
        // message points to groups[0].
        if (const auto [earlier, first] = names.emplace(group.name, index); !first)
            Refuse(Quoted(NameKey) + " is given to " + GroupsKey + "[" + std::to_string(earlier->second) + "] too");
        group.kind = ReadKind(object);
        group.floor = InputValueReader::ReadWholeNumber(FloorKey, Member(object, FloorKey), LowestFloor, HighestFloor);
        // Must come before the loop below, whose object.at(key) would throw the library's own
        // exception for a missing key.
        CheckKeys(object, group.kind);
        // A reader of its own: every group names each input once.
        InputValueReader reader(EstimateFileRules);
        // Values are read in the order of the key list, not of the file, so of several bad values
        // the first in that order is reported.
        for (std::string_view key : KeysOf(group.kind)) ReadGroupKey(group, key, object.at(key), reader);
        return group;
    } catch (const InputRefusal& refusal) {
        Refuse(label + ": " + refusal.what());
    }
}

nlohmann::ordered_json GroupKeyValue(const WallGroup& group, std::string_view key) {
    if (key == GableShapeKey)
        return std::string(std::find_if(GableShapeNames.begin(), GableShapeNames.end(),
                                        [&group](const GableShapeName& shape) { return shape.shape == group.gableShape; })
                               ->name);
    if (key == RingBeamKey) return group.ringBeam;
    if (const WallGroupText* text = GroupTextNamed(key)) return group.*text->member;
    // The members differ in type, but a visitor must return one type for all of them, hence the
    // explicit conversion to JSON.
    return std::visit([&group](auto member) { return nlohmann::ordered_json(group.input.*member); },
                      InputNamed(key).member);
}

nlohmann::ordered_json GroupObject(const WallGroup& group) {
    // ordered_json keeps keys in the order they are inserted, so the order of these statements is
    // the order in the file.
    nlohmann::ordered_json object;
    object[NameKey] = group.name;
    object[KindKey] = std::find_if(std::begin(KindNames), std::end(KindNames),
                                   [&group](const KindName& kind) { return kind.kind == group.kind; })
                          ->name;
    object[FloorKey] = group.floor;
    for (std::string_view key : KeysOf(group.kind)) object[std::string(key)] = GroupKeyValue(group, key);
    return object;
}

}  // namespace

std::vector<WallGroup> ReadWallGroups(const json& estimate) {
    const json& array = Member(estimate, GroupsKey);
    if (!array.is_array()) Refuse(InputValueReader::Refusal(GroupsKey, array, "not an array"));
    if (array.empty()) Refuse(InputValueReader::Refusal(GroupsKey, array, "no group"));
    // Checked before a group is read: 1000 groups pass, 1001 are refused. The message gives the
    // count alone, not the array.
    if (array.size() > MaxWallGroups)
        Refuse(Quoted(GroupsKey) + " holds " + std::to_string(array.size()) + " groups, more than " +
               std::to_string(MaxWallGroups));
    std::vector<WallGroup> groups;
    NamesRead names;
    for (std::size_t index = 0; index < array.size(); ++index) groups.push_back(ReadGroup(array[index], index, names));
    return groups;
}

nlohmann::ordered_json WallGroupsArray(const std::vector<WallGroup>& groups) {
    // Made an array explicitly, so that no groups give [] and not null; ReadWallGroups refuses
    // such an empty array.
    auto array = nlohmann::ordered_json::array();
    for (const WallGroup& group : groups) array.push_back(GroupObject(group));
    return array;
}

}  // namespace estimate
