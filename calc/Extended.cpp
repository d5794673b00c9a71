#include "Extended.h"
namespace calc {
Extended operator+(Extended a, Extended b) { return a.value_ + b.value_; }
Extended operator-(Extended a, Extended b) { return a.value_ - b.value_; }
Extended operator*(Extended a, Extended b) { return a.value_ * b.value_; }
Extended operator/(Extended a, Extended b) { return a.value_ / b.value_; }
Extended Hold(Extended v) { return static_cast<double>(v.Value()); }
}
