#include "ReportFigures.h"

#include <algorithm>
#include <stdexcept>

namespace calc {

namespace {

// The labels and units are the report's own literals; a line's label is
// never the start of another line's label, so the label alone finds the line.
const FigureLine Lines[] = {
    {"Периметр ограждающих конструкций: ", {"perimeter_m"}, " м"},
    {"Площадь стен: ", {"wall_area_m2"}, " м2"},
    {"Фронтоны: ", {"gable_count"}, " шт"},
    {"Площадь фронтона: ", {"gable_area_m2"}, " м2"},
    {"Общая площадь фронтонов: ", {"gables_total_area_m2"}, " м2"},
    {"Окна: ", {"window_count"}, " шт"},
    {"Площадь окна: ", {"window_area_m2"}, " м2"},
    {"Общая площадь окон: ", {"windows_total_area_m2"}, " м2"},
    {"Двери: ", {"door_count"}, " шт"},
    {"Площадь двери: ", {"door_area_m2"}, " м2"},
    {"Общая площадь дверей: ", {"doors_total_area_m2"}, " м2"},
    {"Общая площадь стен: ", {"net_wall_area_m2"}, " м2"},
    {"Размер блока: ", {"block_length_m", "block_width_m", "block_height_m"}, " м"},
    {"Толщина стен: ", {"wall_thickness_blocks"}, " бл."},
    {"Толщина раствора в кладке: ", {"mortar_joint_m"}, " м"},
    {"Общее количество блоков: ", {"block_count"}, " шт"},
    {"Общий вес блоков: ", {"blocks_weight_kg"}, " кг"},
    {"Общий объем блоков: ", {"blocks_volume_m3"}, " м3"},
    {"Количество блоков в 1 м3: ", {"blocks_per_m3"}, " шт"},
    {"Вес 1 м3 блоков: ", {"blocks_weight_per_m3_kg"}, " кг"},
    {"Общая цена блоков: ", {"blocks_price_rub"}, " р"},
    {"Общее количество раствора: ", {"mortar_volume_m3"}, " м3"},
    {"Общий вес раствора: ", {"mortar_weight_kg"}, " кг"},
    {"Общий вес: ", {"total_weight_kg"}, " кг"},
    {"Толщина стены: ", {"wall_thickness_mm"}, " мм"},
    {"Количество рядов с учетом швов: ", {"row_count"}, " шт"},
    {"Количество кладочной сетки: ", {"mesh_length_m"}, " м"},
    {"Оптимальная высота стен: ", {"optimal_wall_height_mm"}, " мм"},
    {"Нагрузка на фундамент от стен: ", {"foundation_load_kg_cm2"}, " кг/см2"},
};

const FigureLine* FindLine(std::string_view text) {
    for (const FigureLine& line : Lines)
        if (text.starts_with(line.label) && text.ends_with(line.unit) &&
            text.size() >= line.label.size() + line.unit.size())
            return &line;
    return nullptr;
}

// The numbers between label and unit, split at the separator.
std::vector<std::string_view> NumberTexts(std::string_view numbers) {
    std::vector<std::string_view> texts;
    for (std::size_t separator; (separator = numbers.find(FigureSeparator)) != std::string_view::npos;) {
        texts.push_back(numbers.substr(0, separator));
        numbers.remove_prefix(separator + FigureSeparator.size());
    }
    texts.push_back(numbers);
    return texts;
}

[[noreturn]] void Unreadable(std::string_view text) {
    throw std::logic_error("report line without figures: " + std::string(text));
}

}  // namespace

std::size_t FigureLine::NumberCount() const {
    return static_cast<std::size_t>(
        std::count_if(names.begin(), names.end(), [](std::string_view name) { return !name.empty(); }));
}

std::span<const FigureLine> FigureLines() { return Lines; }

std::vector<std::string_view> FigureNames() {
    std::vector<std::string_view> names;
    for (const FigureLine& line : Lines)
        for (std::size_t i = 0; i < line.NumberCount(); ++i) names.push_back(line.names[i]);
    return names;
}

std::string FigureLinePattern(const FigureLine& line) {
    std::string pattern(line.label);
    for (std::size_t i = 0; i < line.NumberCount(); ++i) {
        if (i > 0) pattern += FigureSeparator;
        pattern += "{";
        pattern += line.names[i];
        pattern += "}";
    }
    pattern += line.unit;
    return pattern;
}

std::vector<Figure> ReadFigures(std::span<const std::string> lines) {
    std::vector<Figure> figures;
    for (const std::string& text : lines) {
        if (text.empty()) continue;
        const FigureLine* line = FindLine(text);
        if (line == nullptr) Unreadable(text);
        std::string_view numbers(text);
        numbers.remove_prefix(line->label.size());
        numbers.remove_suffix(line->unit.size());
        const std::vector<std::string_view> texts = NumberTexts(numbers);
        if (texts.size() != line->NumberCount()) Unreadable(text);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i].empty()) Unreadable(text);
            figures.push_back({line->names[i], std::string(texts[i])});
        }
    }
    return figures;
}

}  // namespace calc
