// Report lines read as named figures.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/ReportFigures.h"

namespace {

using calc::Figure;

std::vector<std::pair<std::string, std::string>> Read(const std::vector<std::string>& lines) {
    std::vector<std::pair<std::string, std::string>> named;
    for (const Figure& figure : calc::ReadFigures(lines)) named.emplace_back(figure.name, figure.number);
    return named;
}

TEST(ReportFigures, TakeTheNumbersAsPrinted) {
    EXPECT_EQ(Read({"Общий вес блоков: 3433.5 кг", "", "Общий вес: -4113.047 кг",
                    "Размер блока: 1E17х0.075хINF м", "Количество блоков в 1 м3: 1.5E-7 шт"}),
              (std::vector<std::pair<std::string, std::string>>{
                  {"blocks_weight_kg", "3433.5"},
                  {"total_weight_kg", "-4113.047"},
                  {"block_length_m", "1E17"},
                  {"block_width_m", "0.075"},
                  {"block_height_m", "INF"},
                  {"blocks_per_m3", "1.5E-7"}}));
}

// A line the table does not describe would silently lose figures; it is
// refused instead.
TEST(ReportFigures, RefuseLinesWithoutTheirFigures) {
    const std::vector<std::string> unreadable[] = {
        {"Общий вес блоков 3433.5 кг"},  // no ": " after the label
        {"Общий вес блоков: 3433.5 т"},  // another unit
        {"Общий вес блоков:  кг"},       // no number
        {"Размер блока: 0.625х0.075 м"},  // a size missing
        {"Размер блока: 0.625хх0.25 м"},
    };
    for (const auto& lines : unreadable) EXPECT_THROW(calc::ReadFigures(lines), std::logic_error) << lines[0];
}

TEST(ReportFigures, NamesAreUniqueSnakeCase) {
    const auto names = calc::FigureNames();
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
    for (std::string_view name : names)
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"), std::string_view::npos) << name;
}

}  // namespace
