#pragma once

#include <algorithm>
#include <string>
#include <vector>

// The report of the window's start values, line by line.
inline const std::vector<std::string> DefaultReport = {
    "Периметр ограждающих конструкций: 30 м",
    "Площадь стен: 90 м2",
    "",
    "Общая площадь стен: 90 м2",
    "",
    "Размер блока: 0.625х0.075х0.25 м",
    "Толщина стен: 0.5 бл.",
    "Толщина раствора в кладке: 0.01 м",
    "",
    "Общее количество блоков: 545 шт",
    "Общий вес блоков: 3433.5 кг",
    "Общий объем блоков: 6.387 м3",
    "Количество блоков в 1 м3: 85 шт",
    "Вес 1 м3 блоков: 535.5 кг",
    "Общая цена блоков: 0 р",
    "",
    "Общее количество раствора: 0.358 м3",
    "Общий вес раствора: 679.547 кг",
    "",
    "Общий вес: 4113.047 кг",
    "",
    "Толщина стены: 75 мм",
    "Количество рядов с учетом швов: 12 шт",
    "Количество кладочной сетки: 57.69 м",
    "Оптимальная высота стен: 3000 мм",
    "Нагрузка на фундамент от стен: 0.183 кг/см2",
    "",
};

// The area section alone of the start values: what stays when a fault ends
// the calculation in the masonry section.
inline const std::vector<std::string> DefaultAreaSection(DefaultReport.begin(), DefaultReport.begin() + 5);

// The area section of a building with no length and no width.
inline const std::vector<std::string> EmptyOutlineAreaSection = {
    "Периметр ограждающих конструкций: 0 м",
    "Площадь стен: 0 м2",
    "",
    "Общая площадь стен: 0 м2",
    "",
};

// True when every line of wanted occurs in lines, in the same order.
inline bool ContainsInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    auto next = lines.begin();
    for (const std::string& line : wanted) {
        next = std::find(next, lines.end(), line);
        if (next == lines.end()) return false;
        ++next;
    }
    return true;
}
