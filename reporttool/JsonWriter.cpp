#include "JsonWriter.h"

#include <nlohmann/json.hpp>

namespace reporttool {

namespace {

// The well-formed UTF-8 sequences of two to four bytes, by their first byte:
// the second byte's narrower range excludes overlong forms, surrogates and
// code points beyond U+10FFFF; every later byte is 0x80 to 0xBF.
struct Utf8Lead {
    unsigned char first, last;  // the first bytes this row covers
    std::size_t length;
    unsigned char secondLowest, secondHighest;
};

constexpr Utf8Lead Utf8Leads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

unsigned char Byte(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

bool Between(unsigned char byte, unsigned char lowest, unsigned char highest) {
    return byte >= lowest && byte <= highest;
}

// The length of the well-formed sequence text starts with, its first byte
// not ASCII; 0 when there is none there.
std::size_t Utf8SequenceLength(std::string_view text) {
    for (const Utf8Lead& lead : Utf8Leads) {
        if (!Between(Byte(text, 0), lead.first, lead.last)) continue;
        if (text.size() < lead.length || !Between(Byte(text, 1), lead.secondLowest, lead.secondHighest)) return 0;
        for (std::size_t i = 2; i < lead.length; ++i)
            if (!Between(Byte(text, i), 0x80, 0xBF)) return 0;
        return lead.length;
    }
    return 0;
}

bool NeedsEscape(unsigned char byte) { return byte < 0x20 || byte == '"' || byte == '\\'; }

struct ShortEscape {
    char byte;
    char letter;  // after the backslash
};

constexpr ShortEscape ShortEscapes[] = {
    {'\b', 'b'}, {'\t', 't'}, {'\n', 'n'}, {'\f', 'f'}, {'\r', 'r'}, {'"', '"'}, {'\\', '\\'},
};

void AppendEscape(std::string& out, unsigned char byte) {
    for (const ShortEscape& escape : ShortEscapes) {
        if (escape.byte != static_cast<char>(byte)) continue;
        out += '\\';
        out += escape.letter;
        return;
    }
    constexpr std::string_view HexDigits = "0123456789abcdef";
    out += "\\u00";
    out += HexDigits[byte >> 4];
    out += HexDigits[byte & 0xF];
}

std::string ReplacedString(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The JSON string of a text that is not plain, quotes included. A byte that
// does not start a well-formed UTF-8 sequence hands the whole text over to
// the library, which decides what its replacement looks like.
std::string EscapedString(std::string_view text) {
    std::string escaped = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char byte = Byte(text, i);
        if (byte < 0x80) {
            if (NeedsEscape(byte))
                AppendEscape(escaped, byte);
            else
                escaped += static_cast<char>(byte);
            ++i;
        } else if (const std::size_t length = Utf8SequenceLength(text.substr(i))) {
            escaped += text.substr(i, length);
            i += length;
        } else {
            return ReplacedString(text);
        }
    }
    return escaped + '"';
}

}  // namespace

bool JsonWriter::IsPlain(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char byte = Byte(text, i);
        if (byte < 0x80) {
            if (NeedsEscape(byte)) return false;
            ++i;
        } else if (const std::size_t length = Utf8SequenceLength(text.substr(i))) {
            i += length;
        } else {
            return false;
        }
    }
    return true;
}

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
    if (IsPlain(text)) return PlainStringFormedBy([text](std::string& out) { out += text; });
    BeforeValue();
    out_ += EscapedString(text);
    afterValue_ = true;
}

void JsonWriter::Number(std::string_view text) {
    BeforeValue();
    out_ += text;
    afterValue_ = true;
}

}  // namespace reporttool
