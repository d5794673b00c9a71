#include <cstdio>

#include "InputChoicesJson.h"

// Writes the page's form, lists and start values (InputChoicesJson) to
// standard output, as one line (the runtime writes a line at its end). The page's build runs it once and serves the text as
// choices.json: formed at start in the page, the description cost the
// page's first report tens of milliseconds.
int main() {
    return std::puts(webmodule::InputChoicesJson().c_str()) < 0 ? 1 : 0;
}
