#include "JsonLineAnswer.h"

#include "EstimateCsv.h"
#include "EstimateJson.h"
#include "InputError.h"
#include "JsonLineInput.h"
#include "ReportOutcome.h"

namespace reporttool {

namespace {

// In text format the answer is the JSON line of the report alone; json adds
// the figures.
void AppendEstimateRecord(std::string& reply, const ReportOutcome& outcome, OutputFormat format) {
    if (format == OutputFormat::Csv) {
        reply += CsvRow(outcome);
        return;
    }
    AppendEstimateJson(reply, outcome, format == OutputFormat::Json);
    reply += '\n';
}

std::string InputErrorRecord(const std::string& message, OutputFormat format, bool withOrder) {
    return format == OutputFormat::Csv ? CsvErrorRow(message, withOrder) : InputErrorJson(message) + '\n';
}

}  // namespace

bool ReplyToJsonLine(const InputLine& line, std::size_t lineNumber, OutputFormat format, bool withOrder,
                     std::string& reply) {
    reply.clear();
    try {
        if (line.tooLong) throw InputError("longer than " + std::to_string(LineReader::MaxLineBytes) + " bytes");
        calc::OrderSettings order;
        calc::OrderSettings* settings = withOrder ? &order : nullptr;
        const calc::CalcInput input = ReadJsonLineInput(line.text, settings);
        AppendEstimateRecord(reply, CalculateOutcome(input, settings), format);
        return false;
    } catch (const InputError& error) {
        const std::string message = "line " + std::to_string(lineNumber) + ": " + error.what();
        reply = InputErrorRecord(message, format, withOrder);
        return true;
    }
}

}  // namespace reporttool
