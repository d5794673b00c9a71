// Report lines formed as data: their text and their named figures.

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "calc/Calculation.h"
#include "calc/ReportFigures.h"
#include "calc/ReportLines.h"

namespace {

using calc::Extended;

// A report that reaches every numeric line: gables, windows and doors by
// count and size.
calc::ReportLines EveryLineReport() {
    calc::CalcInput input;
    input.CSpinEdit_FrontCount = 2;
    input.CSpinEdit_WindowCount = 3;
    input.CSpinEdit_DoorCount = 1;
    calc::ReportLines report;
    calc::CalculateReport(input, report);
    return report;
}

// The header of the CSV and the help list every figure: a line the
// calculation appends without listing its form would lose its figures.
TEST(ReportFigures, EveryLineTheReportPrintsIsListedInReportOrder) {
    const calc::ReportLines report = EveryLineReport();
    std::vector<std::string_view> printed;
    for (const calc::Figure& figure : calc::Figures(report.lines)) printed.push_back(figure.name);
    EXPECT_EQ(printed, calc::FigureNames());
}

TEST(ReportFigures, AreTheNumbersAsTheLinePrintsThem) {
    const calc::LineForm size{"Размер блока: ", {"block_length_m", "block_width_m", "block_height_m"}, " м"};
    const Extended values[] = {1e17, 0.075, std::numeric_limits<long double>::infinity()};
    const calc::ReportLine line = calc::UnroundedLine(size, values);
    EXPECT_EQ(line.Text(), "Размер блока: 1E17х0.075хINF м");
    const std::vector<calc::ReportLine> lines = {line, calc::BlankLine};
    const auto figures = calc::Figures(lines);
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_EQ(figures[0].name, "block_length_m");
    EXPECT_EQ(figures[0].number.text, "1E17");
    EXPECT_TRUE(figures[0].number.finite);
    EXPECT_EQ(figures[2].number.text, "INF");
    EXPECT_FALSE(figures[2].number.finite);
    EXPECT_EQ(calc::BlankLine.Text(), "");
}

TEST(ReportFigures, NamesAreUniqueSnakeCase) {
    const auto names = calc::FigureNames();
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
    for (std::string_view name : names)
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"), std::string_view::npos) << name;
}

}  // namespace
