/*
 * Packs the text of an estimate file into the fragment of a link and unpacks it again. Packing
 * compresses the text, writes the bytes in 64 URL characters and puts a version mark in front.
 * Unpacking goes the other way, checking mark and length before it decodes and capping the
 * inflated text at the largest file. The text is not read as an estimate here, so the caller still
 * has to do that. Failures are thrown as EstimateFileErrors, while HoldsEstimate and FragmentOf
 * look only at the form of the text and refuse nothing.
 */
#include "EstimateLink.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <zlib.h>

#include "EstimateFileError.h"

namespace estimate {
namespace {

// A character's place is its six-bit value, in both directions. Reordering them would make links
// already given out unreadable.
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// Lies above 63, the largest value a character can have.
constexpr std::uint8_t NotInAlphabet = 0xFF;
// zlib's largest window (32 KiB), negative for a raw stream without zlib's
// header and checksum: the file's own reader checks what it holds.
constexpr int RawWindowBits = -15;
constexpr int MostMemoryLevel = 9;

[[noreturn]] void Refuse(const std::string& reason) { throw EstimateFileError(reason); }

// The inverse of Alphabet, built at compile time. Indexing goes through unsigned char, since a
// plain char may be negative.
constexpr std::array<std::uint8_t, 256> AlphabetValues() {
    std::array<std::uint8_t, 256> values{};
    values.fill(NotInAlphabet);
    for (std::size_t i = 0; i < Alphabet.size(); ++i) values[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::uint8_t>(i);
    return values;
}
constexpr std::array<std::uint8_t, 256> Values = AlphabetValues();

// Collects bytes in bits and takes six at a time from the top of the held ones. The byte 0x4D
// (01001101) gives 010011, 19, "T"; the two bits left are padded with zeros to 010000, 16, "Q".
// Older bits stay in the word above the held ones, and the mask drops them.
std::string Base64Url(std::string_view bytes) {
    std::string text;
    // 4/3 of the size, rounded up: 1 byte takes 2 characters, 2 take 3 and 3 take 4.
    text.reserve((bytes.size() * 4 + 2) / 3);
    std::uint32_t bits = 0;
    int held = 0;
    for (const char byte : bytes) {
        bits = (bits << 8) | static_cast<unsigned char>(byte);
        held += 8;
        while (held >= 6) {
            held -= 6;
            text += Alphabet[(bits >> held) & 0x3F];
        }
    }
    if (held > 0) text += Alphabet[(bits << (6 - held)) & 0x3F];
    return text;
}

// No padding and no length that leaves a character of a partial byte. The
// bits after the last byte are not looked at: a link cut short then gets
// the inflater's more telling reason.
std::string FromBase64Url(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int held = 0;
    for (const char character : text) {
        const std::uint8_t value = Values[static_cast<unsigned char>(character)];
        if (value == NotInAlphabet) Refuse("в ссылке недопустимый знак (допустимы латинские буквы, цифры, \"-\" и \"_\")");
        bits = (bits << 6) | value;
        held += 6;
        // One test is enough: at most 6 bits are held before a character adds 6, so no character
        // completes more than one byte. "TQ" gives 0x4D back and leaves four bits unused.
        if (held >= 8) {
            held -= 8;
            bytes += static_cast<char>((bits >> held) & 0xFF);
        }
    }
    // Five characters hold 30 bits: three bytes and six bits that no encoder leaves over. Coming
    // after the loop, this gives way to the refusal of a wrong character.
    if (text.size() % 4 == 1) Refuse("ссылка обрезана или повреждена: неполный знак в конце");
    return bytes;
}

// Owns zlib's state from constructor to destructor; a copy would end it twice. The stream is
// finished and not reset, so one object serves one text.
class DeflateStream {
public:
    DeflateStream() {
        if (deflateInit2(&stream_, Z_BEST_COMPRESSION, Z_DEFLATED, RawWindowBits, MostMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
            Refuse("не удалось сжать расчет для ссылки");
    }
    DeflateStream(const DeflateStream&) = delete;
    DeflateStream& operator=(const DeflateStream&) = delete;
    ~DeflateStream() { deflateEnd(&stream_); }

    std::string Deflated(std::string_view bytes) {
        // With room for the largest possible result, a single call with Z_FINISH must reach the
        // end, and any other status is a failure.
        std::string out(deflateBound(&stream_, static_cast<uLong>(bytes.size())), '\0');
        // zlib declares its input pointer without const but does not write through it.
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream_.avail_in = static_cast<uInt>(bytes.size());
        stream_.next_out = reinterpret_cast<Bytef*>(out.data());
        stream_.avail_out = static_cast<uInt>(out.size());
        if (deflate(&stream_, Z_FINISH) != Z_STREAM_END) Refuse("не удалось сжать расчет для ссылки");
        out.resize(stream_.total_out);
        return out;
    }

private:
    z_stream stream_{};
};

class InflateStream {
public:
    InflateStream() {
        if (inflateInit2(&stream_, RawWindowBits) != Z_OK) Refuse("не удалось распаковать расчет из ссылки");
    }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;
    ~InflateStream() { inflateEnd(&stream_); }

    // Inflates in steps into a text that grows only up to one byte beyond
    // the largest file, so that a small stream of a huge text stops there.
    std::string Inflated(std::string_view bytes) {
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream_.avail_in = static_cast<uInt>(bytes.size());
        std::string text;
        int status = Z_OK;
        while (status != Z_STREAM_END) {
            if (text.size() > EstimateFile::MaxFileBytes) RefuseTooLarge();
            status = InflateStep(text);
        }
        // The last step can end the stream with one byte too many, and the loop then stops before
        // its own check.
        if (text.size() > EstimateFile::MaxFileBytes) RefuseTooLarge();
        if (stream_.avail_in != 0) Refuse("ссылка повреждена: после расчета лишние данные");
        return text;
    }

private:
    static constexpr std::size_t StepBytes = 64 * 1024;

    int InflateStep(std::string& text) {
        const std::size_t filled = text.size();
        // The caller has checked that filled is at most the limit, so room is at least 1. With no
        // room inflate could not go on, and a text too large would be reported as a link cut
        // short.
        const std::size_t room = std::min(StepBytes, EstimateFile::MaxFileBytes + 1 - filled);
        text.resize(filled + room);
        stream_.next_out = reinterpret_cast<Bytef*>(text.data() + filled);
        stream_.avail_out = static_cast<uInt>(room);
        const int status = inflate(&stream_, Z_NO_FLUSH);
        text.resize(filled + room - stream_.avail_out);
        if (status == Z_DATA_ERROR || status == Z_NEED_DICT) Refuse("ссылка повреждена: сжатый расчет не читается");
        // Input used up with output room left means that inflate wants more than the link holds.
        // If the output is full instead, it may still have text to give, so another step follows.
        if (status == Z_BUF_ERROR || (status == Z_OK && stream_.avail_in == 0 && stream_.avail_out != 0))
            Refuse("ссылка обрезана: сжатый расчет не закончен");
        if (status != Z_OK && status != Z_STREAM_END) Refuse("не удалось распаковать расчет из ссылки");
        return status;
    }

    [[noreturn]] static void RefuseTooLarge() {
        Refuse("расчет в ссылке больше " + std::to_string(EstimateFile::MaxFileBytes / (1024 * 1024)) + " МиБ (" +
               std::to_string(EstimateFile::MaxFileBytes) + " байт)");
    }

    z_stream stream_{};
};

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The length of a version mark "e<digits>." at the start, or 0.
std::size_t MarkLength(std::string_view fragment) {
    // "e1.abc" gives 3, while "e.abc" without digits and "e12" without a point give 0.
    if (!fragment.starts_with('e')) return 0;
    std::size_t end = 1;
    while (end < fragment.size() && fragment[end] >= '0' && fragment[end] <= '9') ++end;
    if (end == 1 || end >= fragment.size() || fragment[end] != '.') return 0;
    return end + 1;
}

}  // namespace

std::string EstimateLink::Fragment(std::string_view fileText) {
    return std::string(VersionMark) + Base64Url(DeflateStream().Deflated(fileText));
}

std::string EstimateLink::FileText(std::string_view fragment) {
    const std::size_t mark = MarkLength(fragment);
    if (mark == 0) Refuse("ссылка не содержит расчета");
    // MarkLength takes any digits, so a link of another version gets this reason and not the one
    // for no estimate at all.
    if (fragment.substr(0, mark) != VersionMark) Refuse("ссылка другой версии: ее открывает более новая программа");
    if (fragment.size() > MaxFragmentBytes)
        Refuse("ссылка длиннее, чем нужно для самого большого расчета (" + std::to_string(MaxFragmentBytes) + " знаков)");
    return InflateStream().Inflated(FromBase64Url(fragment.substr(mark)));
}

std::string EstimateLink::Link(std::string_view pageAddress, std::string_view fileText) {
    return std::string(pageAddress) + "#" + Fragment(fileText);
}

// Something must stand before the "#", so a bare fragment does not count. A mark of any version is
// enough, and FileText may still refuse the link.
bool EstimateLink::HoldsEstimate(std::string_view text) {
    text = Trimmed(text);
    const std::size_t hash = text.find('#');
    return hash != std::string_view::npos && hash > 0 && MarkLength(text.substr(hash + 1)) != 0;
}

// Text without a "#" is taken as the fragment itself. The result is a view into link's characters
// and is valid only as long as they are.
std::string_view EstimateLink::FragmentOf(std::string_view link) {
    link = Trimmed(link);
    const std::size_t hash = link.find('#');
    return hash == std::string_view::npos ? link : link.substr(hash + 1);
}

}  // namespace estimate
