#include "EstimateSheet.h"

namespace calc {

// A first form: the title only, until the sections are formed.
EstimateSheet FormEstimateSheet(const Estimate&, const SheetTitle& title) {
    EstimateSheet sheet;
    sheet.name = title.name;
    sheet.titleLines = {"Смета", title.name, "Дата: " + title.date, "Версия программы: " + title.version};
    return sheet;
}

}  // namespace calc
