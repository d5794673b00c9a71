#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "InputChoicesJson.h"
#include "PageMarkup.h"

// Forms, when the site is built, what the page would otherwise form at each
// start (which cost its first report tens of milliseconds):
//   blockcalc-choices             the rules, start values and limits the page
//                                 applies (InputChoicesJson), served as
//                                 choices.json;
//   blockcalc-choices page TEXT   TEXT, the page's index.html, with the form's
//                                 and the order settings' markup in place of
//                                 its placeholders (PageMarkup.h).
// Each is written to standard output with a line feed at its end (the
// runtime writes out only whole lines; the shell's $(cat) dropped the page's).
int main(int argc, char** argv) {
    if (argc == 1) return std::puts(webmodule::InputChoicesJson().c_str()) < 0 ? 1 : 0;
    if (argc != 3 || std::string_view(argv[1]) != "page") {
        std::fputs("usage: blockcalc-choices [page INDEX_HTML_TEXT]\n", stderr);
        return 2;
    }
    try {
        const std::string page = webmodule::FilledPage(argv[2], webmodule::InputValues(calc::CalcInput{}));
        return std::puts(page.c_str()) < 0 ? 1 : 0;
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "blockcalc-choices: %s\n", error.what());
        return 1;
    }
}
