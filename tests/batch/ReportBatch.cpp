// Writes a batch of report-tool input lines (its --jsonl mode) to standard
// output: ordinary walls, faults of every kind, partial reports, extreme and
// unreadable number texts, and lines the tool must reject. The batch is the
// same on every run (a fixed seed and no library distributions), so the
// outputs of different builds of the tool can be compared byte for byte.
//
//   report_batch [COUNT]   (default 12000 lines)

#include <array>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace {

constexpr std::array<std::string_view, 21> TextFields = {
    "Edit_b", "Edit_a", "Edit_h", "Edit_S", "Edit_FrontWidth", "Edit_FrontLong", "Edit_FrontS",
    "Edit_WindowHeight", "Edit_WindowWidth", "Edit_WindowS", "Edit_DoorHeight", "Edit_DoorWidth",
    "Edit_DoorS", "ComboBox_WallThickness", "ComboBox_SolutionThickness", "Edit_BrickLong",
    "Edit_BrickWidth", "Edit_BrickHeight", "Edit_BrickWeight", "Edit_BrickPrice", "Edit_h"};
constexpr std::array<std::string_view, 3> CountFields = {
    "CSpinEdit_FrontCount", "CSpinEdit_WindowCount", "CSpinEdit_DoorCount"};
constexpr std::array<std::string_view, 4> BoxFields = {"CheckBox_S", "CheckBox_FrontS", "CheckBox_WindowS",
                                                       "CheckBox_DoorS"};

// Texts that read as special or extreme values, or as nothing at all.
constexpr std::array<std::string_view, 40> OddTexts = {
    "", "0", "-0", "+INF", "-INF", "+NAN", "-NAN", "INF", "+inf", "1e400", "-1e400", "1e-400",
    "9e4932", "1e4932", "1.18e4932", "1e-4932", "1e4933", "1e-4950", "4.9e-324", "2.4e-324",
    "1.7976931348623157e308", "1.797693134862316e308", "1e308", "2.2250738585072014e-308",
    "123456789012345678901234567890", "0.000000000000000000000000000001234567890123456789",
    "99999999999999999999e-20", "0x1A", "1,5,3", "1.000,5", " \t\n12", "\xC2\xA0" "5",
    "1\xD0\xB5" "5", "12abc", "абв", ".", "+", "2e", "2e+", "\xE2\x80\x8B" "7"};

constexpr std::array<std::string_view, 6> Thicknesses = {"0,5", "1", "1,5", "2", "0.5", "3"};
constexpr std::array<std::string_view, 5> Joints = {"10", "2", "3", "12", "0"};

class BatchWriter {
public:
    explicit BatchWriter(std::ostream& out) : out_(out) {}

    void Line(int index);

private:
    std::uint64_t Below(std::uint64_t n) { return random_() % n; }
    bool OneIn(std::uint64_t n) { return Below(n) == 0; }
    template <class Array>
    auto Pick(const Array& items) { return items[Below(items.size())]; }

    std::string Digits(int count);
    std::string Size();
    std::string AnyNumber();
    std::string Hostile();
    std::string FieldText();
    nlohmann::json Input(int index);
    std::string Malformed();

    std::ostream& out_;
    std::mt19937_64 random_{20261217};
};

std::string BatchWriter::Digits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + Below(10));
    return digits;
}

// A size as a person types it: metres or millimetres, comma or point.
std::string BatchWriter::Size() {
    std::string text = std::to_string(Below(OneIn(3) ? 1000 : 30));
    if (!OneIn(3)) text += (OneIn(2) ? "," : ".") + Digits(static_cast<int>(1 + Below(3)));
    return text;
}

// Any shape of number: long digit runs, exponents near the limits, signs.
std::string BatchWriter::AnyNumber() {
    std::string text = OneIn(4) ? "-" : (OneIn(8) ? "+" : "");
    text += Digits(static_cast<int>(1 + Below(25)));
    if (OneIn(2)) text += "." + Digits(static_cast<int>(Below(25)));
    if (OneIn(2)) {
        text += OneIn(2) ? "e" : "E";
        if (OneIn(2)) text += "-";
        text += std::to_string(OneIn(4) ? Below(5000) : Below(400));
    }
    return text;
}

// Texts no person would type: control characters, other scripts, long runs.
std::string BatchWriter::Hostile() {
    switch (Below(6)) {
    case 0: return std::string(1 + Below(3000), static_cast<char>('0' + Below(10)));
    case 1: return std::string("\0", 1) + Size();
    case 2: return "\xF0\x9F\xA7\xB1" + Size();
    case 3: return Size() + "\r\n\x7F" + Size();
    case 4: return std::string(Below(40), ' ') + Size() + std::string(Below(40), '\t');
    default: return "\"\\" + Size() + "</>";
    }
}

std::string BatchWriter::FieldText() {
    switch (Below(10)) {
    case 0: return std::string(Pick(OddTexts));
    case 1: return AnyNumber();
    case 2: return Hostile();
    default: return Size();
    }
}

// Most lines change a few fields of the window's start values; every tenth
// changes all of them.
nlohmann::json BatchWriter::Input(int index) {
    nlohmann::json input = nlohmann::json::object();
    bool all = index % 10 == 0;
    for (std::string_view field : TextFields) {
        if (all || OneIn(4)) input[std::string(field)] = FieldText();
    }
    for (std::string_view field : CountFields) {
        if (all || OneIn(3)) {
            input[std::string(field)] = OneIn(10) ? static_cast<std::int64_t>(Below(4294967296)) - 2147483648
                                                  : static_cast<std::int64_t>(Below(6)) - (OneIn(8) ? 3 : 0);
        }
    }
    for (std::string_view field : BoxFields) {
        if (all || OneIn(4)) input[std::string(field)] = OneIn(2);
    }
    if (all || OneIn(3)) input["ComboBox_WallThickness"] = std::string(Pick(Thicknesses));
    if (all || OneIn(3)) input["ComboBox_SolutionThickness"] = std::string(Pick(Joints));
    if (all || OneIn(4)) input["ComboBox_Masonrymesh"] = static_cast<std::int64_t>(Below(7)) - 1;
    return input;
}

// Lines the tool must answer with an input error.
std::string BatchWriter::Malformed() {
    switch (Below(7)) {
    case 0: return "";
    case 1: return "{\"Edit_b\": 5}";
    case 2: return "{\"Edit_x\": \"5\"}";
    case 3: return "{\"CSpinEdit_DoorCount\": 2147483648}";
    case 4: return "{\"CheckBox_S\": 1}";
    case 5: return "[1, 2]";
    default: return "{\"Edit_b\": \"5\"";
    }
}

void BatchWriter::Line(int index) {
    if (OneIn(40)) {
        out_ << Malformed() << '\n';
        return;
    }
    out_ << Input(index).dump() << '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
    int count = argc > 1 ? std::stoi(argv[1]) : 12000;
    std::ios::sync_with_stdio(false);
    BatchWriter writer(std::cout);
    for (int i = 0; i < count; ++i) writer.Line(i);
    return 0;
}
