// Writes the report tool's manual page from its template, with the lists
// and numbers of the tables the tool itself reads (reporttool/ManualPage.h);
// run when the project is built, not installed.
//   blockcalc-man-page TEMPLATE PAGE
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "reporttool/ManualPage.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: blockcalc-man-page TEMPLATE PAGE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string pageTemplate{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    try {
        const std::string page = reporttool::ManualPage(pageTemplate);
        std::ofstream out(argv[2], std::ios::binary);
        out << page;
        if (!out.flush()) throw std::runtime_error(std::string(argv[2]) + ": cannot be written");
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
