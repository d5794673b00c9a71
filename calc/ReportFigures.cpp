/*
 * Pairs the names in each line form with the numbers of a report line, position by position; the
 * name list and the patterns come from the same forms, so they use the same names.
 */
#include "ReportFigures.h"

#include "Calculation.h"

namespace calc {

std::span<const LineForm* const> FigureLines() {
    // Joined on the first call and kept from then on, so the returned span stays valid; area forms
    // come before masonry forms.
    static const std::vector<const LineForm*> forms = [] {
        std::vector<const LineForm*> all;
        for (auto section : {AreaLineForms(), MasonryLineForms()}) all.insert(all.end(), section.begin(), section.end());
        return all;
    }();
    return forms;
}

std::vector<std::string_view> FigureNames() {
    std::vector<std::string_view> names;
    for (const LineForm* form : FigureLines())
        for (std::size_t i = 0; i < form->NumberCount(); ++i) names.push_back(form->names[i]);
    return names;
}

std::string FigureLinePattern(const LineForm& form) {
    std::string pattern(form.label);
    for (std::size_t i = 0; i < form.NumberCount(); ++i) {
        if (i > 0) pattern += NumberSeparator;
        pattern += "{";
        pattern += form.names[i];
        pattern += "}";
    }
    pattern += form.unit;
    return pattern;
}

// Each Figure refers to a number inside lines, so lines must outlive the result.
std::vector<Figure> Figures(std::span<const ReportLine> lines) {
    std::vector<Figure> figures;
    for (const ReportLine& line : lines)
        for (std::size_t i = 0; i < line.numbers.size(); ++i)
            figures.push_back({line.form->names[i], line.numbers[i]});
    return figures;
}

}  // namespace calc
