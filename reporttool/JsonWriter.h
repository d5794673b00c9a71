#pragma once

#include <string>
#include <string_view>

namespace reporttool {

// Writes JSON text on one line at the end of a string, without building a
// tree of values first, byte for byte as nlohmann-json's dump() writes the
// same value with no indent and UTF-8 kept as it is: in a string only the
// quote, the backslash and control characters are escaped (\b \t \n \f \r,
// others as \u00XX), and a string that is not valid UTF-8 is written as that
// library writes it, its faulty bytes replaced by U+FFFD.
//
// Members and elements are separated by the writer: a comma goes before any
// value or key that follows another one at the same level.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);
    void String(std::string_view text);
    // The member key: an array of the items, each written by writeItem(item).
    template <class Items, class WriteItem>
    void Array(std::string_view key, const Items& items, WriteItem writeItem) {
        Key(key);
        BeginArray();
        for (const auto& item : items) writeItem(item);
        EndArray();
    }
    // A string whose text write(out) appends to the output string out, from
    // pieces the caller has found plain one by one: plain texts joined are
    // plain, so the text is written without a copy or another look.
    template <class Write>
    void PlainStringFormedBy(Write write) {
        BeforeValue();
        out_ += '"';
        write(out_);
        out_ += '"';
        afterValue_ = true;
    }
    // text is written as it is: the caller vouches that it is a JSON number.
    void Number(std::string_view text);

    // Whether text goes between the quotes as it is: well-formed UTF-8 with
    // no byte to escape.
    static bool IsPlain(std::string_view text);

private:
    void BeforeValue() {
        if (afterValue_) out_ += ',';
        afterValue_ = false;
    }

    std::string& out_;
    bool afterValue_ = false;  // a value ended last, so the next one needs a comma
};

}  // namespace reporttool
