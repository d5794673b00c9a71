#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "NumberText.h"

namespace calc {

namespace {

constexpr int LeadingDigits = 18;  // exact decimal digits taken from the value
constexpr int PrintedDigits = 15;  // digits left after rounding for print
constexpr int SmallestPlainExponent = -3;
constexpr int LargestPlainExponent = 15;

// |value| ~ 0.d1 d2 ... dn x 10^exponent, with dn not 0.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// The 18 leading digits of |value|, correctly rounded (the C library prints
// long doubles exactly, ties to even); a carry into a 19th digit shows as a
// larger exponent.
DecimalDigits LeadingDigitsOf(long double magnitude) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*Le", LeadingDigits - 1, magnitude);
    DecimalDigits result;
    result.digits.reserve(LeadingDigits);
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p != '.') result.digits.push_back(*p);
    }
    result.exponent = std::atoi(p + 1) + 1;
    return result;
}

// Rounds half up to 15 digits and drops trailing zeros.
void RoundToPrintedDigits(DecimalDigits& number) {
    std::string& d = number.digits;
    bool roundUp = d[PrintedDigits] >= '5';
    d.resize(PrintedDigits);
    if (roundUp) {
        int i = PrintedDigits - 1;
        while (i >= 0 && d[i] == '9') d[i--] = '0';
        if (i >= 0) {
            ++d[i];
        } else {
            d = "1";
            ++number.exponent;
        }
    }
    d.erase(d.find_last_not_of('0') + 1);
}

std::string PlainNotation(const DecimalDigits& number) {
    const std::string& d = number.digits;
    const int e = number.exponent;
    if (e <= 0) return "0." + std::string(-e, '0') + d;
    if (static_cast<int>(d.size()) <= e) return d + std::string(e - d.size(), '0');
    return d.substr(0, e) + "." + d.substr(e);
}

std::string ScientificNotation(const DecimalDigits& number) {
    const std::string& d = number.digits;
    std::string text(1, d[0]);
    if (d.size() > 1) text += "." + d.substr(1);
    return text + "E" + std::to_string(number.exponent - 1);
}

}  // namespace

std::string FormatNumber(Extended value) {
    long double v = value.Value();
    if (v == 0) return "0";
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";

    DecimalDigits number = LeadingDigitsOf(std::fabs(v));
    RoundToPrintedDigits(number);
    std::string sign = v < 0 ? "-" : "";
    bool plain = number.exponent >= SmallestPlainExponent && number.exponent <= LargestPlainExponent;
    return sign + (plain ? PlainNotation(number) : ScientificNotation(number));
}

}  // namespace calc
