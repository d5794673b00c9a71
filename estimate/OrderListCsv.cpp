/*
 * Pairs the figure names of the order line forms with the figures of the order's lines and returns
 * the two CSV records.
 */
#include "OrderListCsv.h"

#include <string_view>
#include <vector>

#include "CsvRecord.h"
#include "calc/CalculateOrder.h"
#include "calc/ReportFigures.h"

namespace estimate {

std::string OrderListCsv(const calc::MaterialOrder& order) {
    std::vector<std::string> header;
    for (std::string_view name : calc::FigureNames(calc::OrderLineForms())) header.emplace_back(name);
    header.emplace_back("order_refusal");
    std::vector<std::string> row;
    for (const calc::Figure& figure : calc::Figures(order.lines)) row.push_back(figure.number.text);
    // Padding with empty cells keeps the refusal in the last column.
    row.resize(header.size() - 1);
    row.push_back(order.refusal);
    return CsvRecord(header) + CsvRecord(row);
}

}  // namespace estimate
