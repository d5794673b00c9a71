// The x87 path and the software model must give the same result, bit for
// bit, and the same fault for every operation the engine uses. Built where
// long double is the x87 format, so both paths live in one program.

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include "calc/BasicExtendedArithmetic.h"
#include "calc/MathErrors.h"

namespace {

using calc::BasicExtended;
using X87 = BasicExtended<long double>;
using Software = BasicExtended<boost::multiprecision::cpp_bin_float_double_extended>;

// A value given the same way to both paths.
struct Operand {
    enum Kind { Finite, Zero, NegativeZero, Infinity, NegativeInfinity, NaN } kind = Finite;
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;

    template <class Ext>
    Ext Make() const {
        switch (kind) {
        case Zero: return Ext(0.0);
        case NegativeZero: return Ext(-0.0);
        case Infinity: return Ext(std::numeric_limits<double>::infinity());
        case NegativeInfinity: return Ext(-std::numeric_limits<double>::infinity());
        case NaN: return Ext(std::numeric_limits<double>::quiet_NaN());
        case Finite: break;
        }
        Ext magnitude = Ext::FromBinary(significand, exponent);
        return negative ? Ext(0.0) - magnitude : magnitude;
    }
};

// What an operation gave: a fault, or a value described exactly.
struct Outcome {
    std::string fault;
    bool nan = false;
    bool infinite = false;
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;

    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    if (!o.fault.empty()) return out << "fault " << o.fault;
    if (o.nan) return out << "NaN";
    out << (o.negative ? "-" : "+");
    if (o.infinite) return out << "inf";
    return out << o.significand << " x 2^" << o.exponent;
}

template <class Ext>
Outcome Describe(const std::function<Ext()>& operation) {
    Outcome o;
    try {
        Ext value = operation();
        o.nan = value.IsNaN();
        if (o.nan) return o;
        o.negative = value.IsBelowZero() || (value.IsZero() && std::signbit(value.ToDouble()));
        o.infinite = value.IsInfinite();
        if (!o.infinite && !value.IsZero()) value.Decompose(o.significand, o.exponent);
    } catch (const calc::EMathError& e) {
        o.fault = e.what();
    }
    return o;
}

// The extended format's smallest normal magnitude is 2^-16382. Below it the
// x87 keeps denormals (down to 2^-16445) and the software model goes to 0;
// the engine never forms such values (every quantity starts as a double and
// no expression multiplies more than a few), so they are left out: results
// below that magnitude, and zeros that a product or quotient of non-zero
// finite operands underflowed to.
constexpr int SmallestNormalExponent = -16382;

bool BelowNormalRange(const Outcome& o) {
    return o.fault.empty() && !o.nan && !o.infinite && o.significand != 0 && o.exponent + 63 < SmallestNormalExponent;
}

bool UnderflowedToZero(const Outcome& o, const Operand& a, const Operand& b) {
    return o.fault.empty() && !o.nan && !o.infinite && o.significand == 0 && a.kind == Operand::Finite &&
           b.kind == Operand::Finite;
}

class RandomOperands {
public:
    explicit RandomOperands(int largestExponent)
        : exponents_(std::max(-largestExponent, SmallestNormalExponent), largestExponent) {}

    // Mostly finite values; now and then a zero, an infinity or a NaN; some
    // with short significands (like doubles and small integers), so that
    // exact results, ties and cancellations come up too.
    Operand Next() {
        Operand a;
        int pick = static_cast<int>(random_() % 64);
        if (pick < 6) {
            a.kind = static_cast<Operand::Kind>(pick);
            if (a.kind != Operand::Finite) return a;
        }
        a.negative = random_() % 2 == 1;
        a.significand = random_() | (std::uint64_t{1} << 63);
        if (pick % 4 == 1) a.significand &= ~std::uint64_t{0} << 11;  // a double's significand
        if (pick % 8 == 2) a.significand &= ~std::uint64_t{0} << 54;  // a short decimal
        a.exponent = exponents_(random_) - 63;
        return a;
    }

    // An operand near another in magnitude, for cancellations.
    Operand Near(Operand a) {
        if (a.kind != Operand::Finite) return a;
        a.exponent += static_cast<int>(random_() % 5) - 2;
        a.significand ^= random_() % 256;
        a.significand |= std::uint64_t{1} << 63;
        return a;
    }

private:
    std::mt19937_64 random_{20261217};
    std::uniform_int_distribution<int> exponents_;
};

template <class Ext>
using Operation = std::function<Ext(Ext, Ext)>;

struct NamedOperation {
    const char* name;
    bool scales;  // a product or quotient, which can underflow
    Operation<X87> x87;
    Operation<Software> software;
};

template <class Ext>
Ext HoldBoth(Ext a, Ext b) { return Hold(a + b); }

template <class Ext>
Ext Truncated(Ext a, Ext) { return Ext::FromInteger(a.TruncateToInt64()); }

template <class Ext>
Ext Compared(Ext a, Ext b) { return Ext(a < b ? 1.0 : (a >= b ? 2.0 : 3.0)); }

const NamedOperation Operations[] = {
    {"+", false, [](X87 a, X87 b) { return a + b; }, [](Software a, Software b) { return a + b; }},
    {"-", false, [](X87 a, X87 b) { return a - b; }, [](Software a, Software b) { return a - b; }},
    {"*", true, [](X87 a, X87 b) { return a * b; }, [](Software a, Software b) { return a * b; }},
    {"/", true, [](X87 a, X87 b) { return a / b; }, [](Software a, Software b) { return a / b; }},
    {"hold (a + b)", false, HoldBoth<X87>, HoldBoth<Software>},
    {"truncate a", false, Truncated<X87>, Truncated<Software>},
    {"compare", false, Compared<X87>, Compared<Software>},
};

void ExpectSameOutcomes(RandomOperands& operands, int count, bool nearOperands) {
    for (int i = 0; i < count; ++i) {
        Operand a = operands.Next();
        Operand b = nearOperands ? operands.Near(a) : operands.Next();
        for (const NamedOperation& op : Operations) {
            Outcome x87 = Describe<X87>([&] { return op.x87(a.Make<X87>(), b.Make<X87>()); });
            if (BelowNormalRange(x87) || (op.scales && UnderflowedToZero(x87, a, b))) continue;
            Outcome software = Describe<Software>([&] { return op.software(a.Make<Software>(), b.Make<Software>()); });
            ASSERT_EQ(x87, software) << "operation " << op.name << " on " << static_cast<double>(a.Make<X87>().Value())
                                     << " (" << a.significand << " x 2^" << a.exponent << ") and "
                                     << static_cast<double>(b.Make<X87>().Value()) << " (" << b.significand
                                     << " x 2^" << b.exponent << ")";
        }
    }
}

TEST(ExtendedPaths, AgreeOnTheEngineRangeOfMagnitudes) {
    RandomOperands operands(2100);  // doubles and the products of a few of them
    ExpectSameOutcomes(operands, 200000, false);
    ExpectSameOutcomes(operands, 100000, true);
}

TEST(ExtendedPaths, AgreeAtTheEdgesOfTheExtendedRange) {
    RandomOperands operands(16383);  // overflow and the largest magnitudes
    ExpectSameOutcomes(operands, 100000, false);
}

TEST(ExtendedPaths, AgreeOnHoldingNearTheDoubleLimits) {
    const double edges[] = {DBL_MAX, DBL_MIN, std::numeric_limits<double>::denorm_min(), 1.0, 0.1};
    RandomOperands operands(8);
    for (double edge : edges) {
        for (int i = 0; i < 20000; ++i) {
            Operand nudge = operands.Next();
            nudge.exponent -= 60 - std::ilogb(edge);  // a few units of the double's last place
            auto x87 = Describe<X87>([&] { return Hold(X87(edge) + nudge.Make<X87>()); });
            auto software = Describe<Software>([&] { return Hold(Software(edge) + nudge.Make<Software>()); });
            ASSERT_EQ(x87, software) << "near " << edge;
        }
    }
}

// The software model takes doubles in and rounds to doubles through the
// integer significand; the x87 conversions are the reference. Random bit
// patterns cover subnormals, the largest doubles, infinities and NaNs;
// extended values from below the smallest subnormal to beyond the largest
// double cover every rounding to a double, ties included.
TEST(ExtendedPaths, AgreeOnConversionsToAndFromDouble) {
    std::mt19937_64 random(20261218);
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t bits = random();
        if (i % 4 == 0) bits &= 0x800FFFFFFFFFFFFFULL;  // a subnormal or a zero
        const double value = std::bit_cast<double>(bits);
        ASSERT_EQ(Describe<X87>([&] { return X87(value); }), Describe<Software>([&] { return Software(value); }))
            << "taking in " << value;
        ASSERT_EQ(Describe<X87>([&] { return X87(static_cast<long double>(value)); }),
                  Describe<Software>([&] { return Software(static_cast<long double>(value)); }))
            << "taking in " << value << " as a long double";
    }
    RandomOperands operands(1030);
    for (int i = 0; i < 200000; ++i) {
        Operand a = operands.Next();
        if (i % 2 == 0) a.exponent = static_cast<int>(random() % 140) - 1140;  // near and below the subnormals
        const double x87 = a.Make<X87>().ToDouble();
        const double software = a.Make<Software>().ToDouble();
        ASSERT_EQ(std::bit_cast<std::uint64_t>(x87), std::bit_cast<std::uint64_t>(software))
            << a.significand << " x 2^" << a.exponent << ": " << x87 << " and " << software;
    }
}

}  // namespace
