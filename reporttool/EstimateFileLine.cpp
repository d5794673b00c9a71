/*
 * Passes a line to the estimate file reader and rethrows its refusal as an InputError with the
 * message unchanged.
 */
#include "EstimateFileLine.h"

#include "estimate/EstimateFile.h"
#include "estimate/EstimateFileError.h"

#include "InputError.h"

namespace reporttool {

calc::Estimate ReadEstimateFileLine(std::string_view line) {
    try {
        return calc::EstimateFile::Read(line);
    } catch (const calc::EstimateFileError& error) {
        throw InputError(error.what());
    }
}

}  // namespace reporttool
