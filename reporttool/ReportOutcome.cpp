/*
 * Runs the report calculation and gathers its lines, any arithmetic fault and the optional answers
 * in one outcome. The order and the thermal check are formed from the lines the report has just
 * produced, so the report runs first. The masonry plan is added in a separate step, which reads
 * the outcome's lines and fault and so needs a calculated outcome.
 */
#include "ReportOutcome.h"

#include "calc/CalculateOrder.h"
#include "calc/Calculation.h"
#include "calc/FormMasonryPlan.h"
#include "calc/FullStop.h"
#include "calc/NamedFigures.h"
#include "calc/MathErrors.h"
#include "calc/ReportLines.h"
#include "calc/ThermalCheck.h"

namespace reporttool {

namespace {

ReportOutcome CalculateReportOutcome(const calc::CalcInput& input) {
    // Declared outside the try block so that lines appended before a fault are still there for the
    // handler to return.
    calc::ReportLines report;
    try {
        calc::CalculateReport(input, report);
        return {.lines = std::move(report.lines)};
    } catch (const calc::EMathError& error) {
        return {.lines = std::move(report.lines), .fault = calc::WithFullStop(error.what())};
    }
}

}  // namespace

ReportOutcome CalculateOutcome(const calc::CalcInput& input, const calc::OrderSettings* order,
                               const calc::ThermalSettings* thermal, const calc::PlanSettings& plan) {
    ReportOutcome outcome = CalculateReportOutcome(input);
    if (order) outcome.order = calc::CalculateOrder(outcome.lines, input, *order, plan);
    if (thermal) outcome.thermal = calc::CalculateThermal(outcome.lines, input, *thermal);
    return outcome;
}

void AddPlan(ReportOutcome& outcome, const calc::CalcInput& input, const calc::PlanSettings& settings,
             const calc::OrderSettings& order) {
    calc::WallGroup group;
    group.input = input;
    // After a fault the lines may break off early, so no block count is taken from them and the
    // plan is formed without one.
    const std::optional<calc::Extended> count =
        outcome.fault ? std::nullopt : calc::named_figures::ValueNamed(calc::Figures(outcome.lines), "block_count");
    outcome.plan = calc::FormMasonryPlan(group, settings, order, count);
}

}  // namespace reporttool
