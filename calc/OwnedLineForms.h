#pragma once

#include <deque>
#include <string>

#include "LineForm.h"

namespace calc {

// Forms of lines whose text is made while an answer is formed (a note that
// names its wall group), kept for as long as the answer whose lines point
// to them. A form stays where it was made as more are added.
class OwnedLineForms {
public:
    // A line of this text and no figure.
    const LineForm& AddText(std::string text) {
        Owned& owned = forms_.emplace_back();
        owned.text = std::move(text);
        owned.form = LineForm{owned.text, {}, ""};
        return owned.form;
    }

private:
    struct Owned {
        std::string text;
        LineForm form;
    };
    std::deque<Owned> forms_;
};

}  // namespace calc
