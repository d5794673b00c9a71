#pragma once

#include <optional>
#include <span>
#include <string>

#include "AnswerRefusal.h"
#include "AnswerWords.h"
#include "ArithmeticModeGuard.h"
#include "MathErrors.h"
#include "NamedFigures.h"
#include "OrderArithmetic.h"
#include "ReportLine.h"

namespace calc {

// The frame of every answer formed from a report (the order, the
// heat-protection check): the figures the rows name are read from the
// report, and form(quantities) forms the answer from them. The answer is
// refused, with the answer's words, when a fault ended the report before
// one of the figures, when a step throws an AnswerRefusal, when a figure
// leaves the arithmetic's range, or when the arithmetic faults; after a
// fault the arithmetic mode is set again. Never raises a fault.
// Answer holds the lines and the refusal's text.
template <class Answer, class Quantities, std::size_t N, class Form>
Answer AnswerFromReport(std::span<const ReportLine> report, const AnswerWords& words,
                        const NamedFigure<Quantities> (&figures)[N], Form form) {
    const auto refused = [](const AnswerRefusal& refusal) { return Answer{{}, refusal.Text()}; };
    try {
        const ArithmeticModeGuard guard;
        const std::optional<Quantities> quantities = ReadNamedFigures(report, figures);
        if (!quantities) throw words.Refusal(NoCompleteReport);
        return form(*quantities);
    } catch (const AnswerRefusal& refusal) {
        return refused(refusal);
    } catch (const FigureOutOfRange& outside) {
        return refused(words.Refusal(outside.belowZero ? words.belowZero : words.tooLarge));
    } catch (const EMathError&) {
        return refused(words.Refusal(words.tooLarge));
    }
}

}  // namespace calc
