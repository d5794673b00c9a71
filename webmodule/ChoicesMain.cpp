#include <cstdio>
#include <stdexcept>

#include "PageMarkup.h"

// Writes the page's index.html, given as the one argument, with what the
// page would otherwise form at each start (which cost its first report tens
// of milliseconds) in place of its placeholders: the form's and the order
// settings' markup, and the rules and start values the page applies
// (PageMarkup.h). The page is written to standard output with a line feed
// at its end: the runtime writes out whole lines only, and the shell's
// $(cat) drops the file's own.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: blockcalc-choices INDEX_HTML_TEXT\n", stderr);
        return 2;
    }
    try {
        return std::puts(webmodule::FilledPage(argv[1]).c_str()) < 0 ? 1 : 0;
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "blockcalc-choices: %s\n", error.what());
        return 1;
    }
}
