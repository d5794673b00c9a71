#include <cfloat>
#include <cstdint>
#include <limits>

#include "MathErrors.h"
#include "NumberText.h"
#include "PowerOfTen.h"

namespace calc {

namespace {

// The largest written exponent the extended format can reach.
constexpr int LargestDecimalExponent = 4932;
// Digits beyond these are dropped (not rounded) but still place the point.
constexpr int SignificantDigits = 19;
// M x 10^P with 1 <= M < 10^19 lies inside the double range for these P,
// even once rounded: 10^-323 is above the smallest double (4.9 x 10^-324),
// 10^(289 + 19) below the largest. Nearly every field's number does, and
// needs no comparison with the range's bounds.
constexpr int SmallestInRangePower = -323;
constexpr int LargestInRangePower = std::numeric_limits<double>::max_exponent10 - SignificantDigits;

// Number text is read byte by byte. The texts are UTF-8: every byte of a
// non-ASCII character is 128 or above, and such a byte is neither white
// space nor part of a number, just as in an 8-bit code page.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : text_(text) {}

    double Read();

private:
    char Peek() const { return pos_ < text_.size() ? Comma(text_[pos_]) : '\0'; }
    static char Comma(char c) { return c == ',' ? '.' : c; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    bool Accept(char c);
    bool AcceptWord(std::string_view word);
    void SkipWhiteSpace();
    bool ReadSign();
    bool ReadMantissa();
    void ReadExponent();
    Extended Magnitude(int power) const;
    double Value() const;

    std::string_view text_;
    std::size_t pos_ = 0;
    bool negative_ = false;
    std::uint64_t significand_ = 0;  // M: the leading significant digits
    int significandDigits_ = 0;
    int pointShift_ = 0;             // digits of M after the point, less dropped digits
    int writtenExponent_ = 0;        // clamped beyond the extended range
};

bool NumberReader::Accept(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
}

bool NumberReader::AcceptWord(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
}

void NumberReader::SkipWhiteSpace() {
    while (Peek() == ' ' || (Peek() >= '\t' && Peek() <= '\r')) ++pos_;
}

bool NumberReader::ReadSign() {
    if (Accept('-')) return negative_ = true;
    return Accept('+');
}

// A run of digits with at most one point; at least one digit.
bool NumberReader::ReadMantissa() {
    bool anyDigit = false;
    bool afterPoint = false;
    for (;; ++pos_) {
        char c = Peek();
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!IsDigit(c)) break;
        anyDigit = true;
        if (c == '0' && significandDigits_ == 0) {
            if (afterPoint) ++pointShift_;
            continue;
        }
        if (significandDigits_ < SignificantDigits) {
            significand_ = significand_ * 10 + static_cast<unsigned>(c - '0');
            ++significandDigits_;
            if (afterPoint) ++pointShift_;
        } else if (!afterPoint) {
            --pointShift_;
        }
    }
    return anyDigit;
}

// "e" with no digits after it, or after its sign, counts as exponent 0.
void NumberReader::ReadExponent() {
    if (!Accept('e') && !Accept('E')) return;
    bool negative = Accept('-');
    if (!negative) Accept('+');
    int exponent = 0;
    while (IsDigit(Peek())) {
        if (exponent <= LargestDecimalExponent) exponent = exponent * 10 + (Peek() - '0');
        ++pos_;
    }
    writtenExponent_ = negative ? -exponent : exponent;
}

// The bounds of the double range in the extended format, made once.
struct DoubleRange {
    Extended infinite = Extended::FromBinary(1, 1024);  // and above: an infinity
    Extended largest = DBL_MAX;
    Extended smallest = std::numeric_limits<double>::denorm_min();
};

const DoubleRange& Doubles() {
    static const DoubleRange range;
    return range;
}

// M x 10^P formed once in extended precision: 10^P is exact up to 10^27 and
// a negative P divides, so that 0.1 is rounded only once.
Extended NumberReader::Magnitude(int power) const {
    const Extended significand = Extended::FromBinary(significand_, 0);
    return power >= 0 ? significand * PowerOfTen(power)  // EOverflow beyond the extended range
                      : significand / PowerOfTen(-power);
}

// The magnitude brought into the double range: 2^1024 and above is an
// infinity, the rest above the largest double is the largest double, and
// below the smallest positive double is 0.
double NumberReader::Value() const {
    if (significand_ == 0) return 0.0;

    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const int power = writtenExponent_ - pointShift_;
    const bool writtenInRange = writtenExponent_ >= -LargestDecimalExponent && writtenExponent_ <= LargestDecimalExponent;
    if (writtenInRange && power >= SmallestInRangePower && power <= LargestInRangePower) {
        const double result = Magnitude(power).ToDouble();
        return negative_ ? -result : result;
    }
    if (writtenExponent_ > LargestDecimalExponent || power > LargestDecimalExponent) {
        return negative_ ? -Infinity : Infinity;
    }
    if (writtenExponent_ < -LargestDecimalExponent || power < -LargestDecimalExponent) return 0.0;

    const Extended magnitude = Magnitude(power);
    const DoubleRange& doubles = Doubles();
    double result;
    if (magnitude >= doubles.infinite) {
        result = Infinity;
    } else if (magnitude > doubles.largest) {
        result = DBL_MAX;
    } else if (magnitude < doubles.smallest) {
        return 0.0;  // a zero keeps no sign, even from "-1e-400"
    } else {
        result = magnitude.ToDouble();
    }
    return negative_ ? -result : result;
}

double NumberReader::Read() {
    SkipWhiteSpace();
    bool signWritten = ReadSign();
    if (signWritten && AcceptWord("INF")) {
        return negative_ ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
    }
    if (signWritten && AcceptWord("NAN")) return std::numeric_limits<double>::quiet_NaN();
    if (!ReadMantissa()) return 0.0;
    ReadExponent();
    return Value();
}

}  // namespace

double ParseNumber(std::string_view text) {
    return NumberReader(text).Read();
}

}  // namespace calc
