#include "JsonWriter.h"

#include <array>

#include <nlohmann/json.hpp>

namespace reporttool {

namespace {

// The well-formed UTF-8 sequences of three and four bytes, by their first
// byte: the second byte's narrower range excludes overlong forms, surrogates
// and code points beyond U+10FFFF; every later byte is 0x80 to 0xBF. Two-byte
// sequences (C2 to DF, then any continuation byte) are checked on their own,
// as they make up most non-ASCII text, Cyrillic included.
struct Utf8Lead {
    unsigned char first, last;  // the first bytes this row covers
    unsigned char length;
    unsigned char secondLowest, secondHighest;
};

constexpr Utf8Lead LongUtf8Leads[] = {
    {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},
};
constexpr unsigned char FirstTwoByteLead = 0xC2;
constexpr unsigned char LastTwoByteLead = 0xDF;

// What a byte where a character starts asks of the writer. A long lead's
// role is LongLeadRow plus its row of LongUtf8Leads.
enum ByteRole : unsigned char { Plain, Escape, NoSequence, TwoByteLead, LongLeadRow };

constexpr std::array<unsigned char, 256> ByteRoles = [] {
    std::array<unsigned char, 256> roles{};
    for (int byte = 0; byte < 0x100; ++byte) {
        if (byte < 0x20 || byte == '"' || byte == '\\')
            roles[byte] = Escape;
        else if (byte < 0x80)
            roles[byte] = Plain;
        else if (byte >= FirstTwoByteLead && byte <= LastTwoByteLead)
            roles[byte] = TwoByteLead;
        else
            roles[byte] = NoSequence;
    }
    for (std::size_t row = 0; row < std::size(LongUtf8Leads); ++row)
        for (int byte = LongUtf8Leads[row].first; byte <= LongUtf8Leads[row].last; ++byte)
            roles[byte] = static_cast<unsigned char>(LongLeadRow + row);
    return roles;
}();

unsigned char Byte(const char* at) { return static_cast<unsigned char>(*at); }

bool Between(unsigned char byte, unsigned char lowest, unsigned char highest) {
    return byte >= lowest && byte <= highest;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence starting at next, whose first
// byte is not ASCII; 0 when it is cut short by end or is not well-formed.
std::size_t Utf8SequenceLength(const char* next, const char* end) {
    const unsigned char role = ByteRoles[Byte(next)];
    if (role == TwoByteLead) return end - next >= 2 && IsContinuation(Byte(next + 1)) ? 2 : 0;
    if (role < LongLeadRow) return 0;
    const Utf8Lead& lead = LongUtf8Leads[role - LongLeadRow];
    if (end - next < lead.length || !Between(Byte(next + 1), lead.secondLowest, lead.secondHighest)) return 0;
    for (std::size_t i = 2; i < lead.length; ++i)
        if (!IsContinuation(Byte(next + i))) return 0;
    return lead.length;
}

// Whether text goes between the quotes unchanged: no byte to escape, and
// well-formed UTF-8 throughout. Most texts do, and are then copied whole.
// The two commonest kinds of character, ASCII and two-byte sequences, are
// looked at first.
bool IsWrittenUnchanged(std::string_view text) {
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next != end;) {
        const unsigned char role = ByteRoles[Byte(next)];
        if (role == Plain) {
            ++next;
        } else if (role == TwoByteLead && end - next >= 2 && IsContinuation(Byte(next + 1))) {
            next += 2;
        } else if (const std::size_t length = role == Escape ? 0 : Utf8SequenceLength(next, end)) {
            next += length;
        } else {
            return false;
        }
    }
    return true;
}

struct ShortEscape {
    char byte;
    char letter;  // after the backslash
};

constexpr ShortEscape ShortEscapes[] = {
    {'\b', 'b'}, {'\t', 't'}, {'\n', 'n'}, {'\f', 'f'}, {'\r', 'r'}, {'"', '"'}, {'\\', '\\'},
};

void AppendEscape(std::string& out, char byte) {
    for (const ShortEscape& escape : ShortEscapes) {
        if (escape.byte != byte) continue;
        out += '\\';
        out += escape.letter;
        return;
    }
    constexpr std::string_view HexDigits = "0123456789abcdef";
    out += "\\u00";
    out += HexDigits[Byte(&byte) >> 4];
    out += HexDigits[Byte(&byte) & 0xF];
}

}  // namespace

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
}

void JsonWriter::EndObject() {
    out_ += '}';
    afterValue_ = true;
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
}

void JsonWriter::EndArray() {
    out_ += ']';
    afterValue_ = true;
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    out_ += ':';
    afterValue_ = false;
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    if (IsWrittenUnchanged(text)) {
        out_ += '"';
        out_ += text;
        out_ += '"';
    } else {
        Escaped(text);
    }
    afterValue_ = true;
}

void JsonWriter::Number(std::string_view text) {
    BeforeValue();
    out_ += text;
    afterValue_ = true;
}

void JsonWriter::BeforeValue() {
    if (afterValue_) out_ += ',';
    afterValue_ = false;
}

// A byte that does not start a well-formed UTF-8 sequence hands the whole
// string over to the library, which decides what its replacement looks like.
void JsonWriter::Escaped(std::string_view text) {
    const char* const end = text.data() + text.size();
    std::string escaped = "\"";
    for (const char* next = text.data(); next != end;) {
        const unsigned char role = ByteRoles[Byte(next)];
        if (role == Plain) {
            escaped += *next++;
        } else if (role == Escape) {
            AppendEscape(escaped, *next++);
        } else if (const std::size_t length = Utf8SequenceLength(next, end)) {
            escaped.append(next, length);
            next += length;
        } else {
            return Replaced(text);
        }
    }
    out_ += escaped;
    out_ += '"';
}

void JsonWriter::Replaced(std::string_view text) {
    out_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace reporttool
