/*
 * Answers one line of batch input with one record. The line is read into an input and its
 * settings, calculated, and written to the caller's reply; an InputError on the way leads to the
 * catch block, which writes an error record instead. The return value tells refused lines from
 * answered ones.
 */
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

std::string InputErrorRecord(const std::string& message, OutputFormat format, AnswerParts parts) {
    return format == OutputFormat::Csv ? CsvErrorRow(message, parts.order, parts.thermal)
                                       : InputErrorJson(message) + '\n';
}

}  // namespace

bool ReplyToJsonLine(const InputLine& line, std::size_t lineNumber, OutputFormat format, AnswerParts parts,
                     std::string& reply) {
    reply.clear();
    try {
        // Thrown inside the try block so that an overlong line gets the same numbered error record
        // as a refusal by the reader.
        if (line.tooLong) throw InputError("longer than " + std::to_string(LineReader::MaxLineBytes) + " bytes");
        calc::OrderSettings order;
        // The same pointer steers reading and calculating: null means the part was not asked for.
        calc::OrderSettings* orderSettings = parts.order ? &order : nullptr;
        calc::ThermalSettings thermal;
        calc::ThermalSettings* thermalSettings = parts.thermal ? &thermal : nullptr;
        calc::PlanSettings plan;
        const calc::CalcInput input = ReadJsonLineInput(line.text, orderSettings, thermalSettings, &plan);
        AppendEstimateRecord(reply, CalculateOutcome(input, orderSettings, thermalSettings, plan), format);
        return false;
    } catch (const InputError& error) {
        const std::string message = "line " + std::to_string(lineNumber) + ": " + error.what();
        // Assigning, not appending, drops whatever part of an estimate's record was already in
        // reply.
        reply = InputErrorRecord(message, format, parts);
        return true;
    }
}

}  // namespace reporttool
