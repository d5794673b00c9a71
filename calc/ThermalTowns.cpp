#include "ThermalTowns.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

namespace calc {

namespace {

// Made at build time from data/thermal/towns.csv, one {name, days,
// temperature} row per town.
constexpr ThermalTown TownTable[] = {
#include "calc/ThermalTownRows.inc"
};

// Letters as code points, so that a Cyrillic letter is one step of the edit
// distance, not two bytes.
using Letters = std::u32string;

// A byte that does not start a sequence of valid UTF-8 stands for itself,
// moved out of the range of letters so that it matches no town.
constexpr char32_t StrayByte = 0xDC00;

std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

Letters Decoded(std::string_view text) {
    Letters letters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = SequenceLength(lead);
        bool whole = length != 0 && at + length <= text.size();
        for (std::size_t i = 1; whole && i < length; ++i)
            whole = (static_cast<unsigned char>(text[at + i]) & 0xC0) == 0x80;
        if (!whole) {
            letters.push_back(StrayByte + lead);
            ++at;
            continue;
        }
        char32_t letter = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) letter = (letter << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        letters.push_back(letter);
        at += length;
    }
    return letters;
}

// One letter as names are compared: small, and ё as е. The table's names are
// Cyrillic; a Latin letter typed is folded too, so that it is compared as
// a letter, not as a case.
char32_t FoldedLetter(char32_t letter) {
    if (letter >= U'A' && letter <= U'Z') return letter + (U'a' - U'A');
    if (letter >= U'А' && letter <= U'Я') return letter + (U'а' - U'А');
    if (letter == U'Ё' || letter == U'ё') return U'е';
    return letter;
}

bool IsSpace(char32_t letter) { return letter == U' ' || letter == U'\t'; }

// A name as it is compared: without the spaces before and after it, every
// letter folded.
Letters Folded(std::string_view name) {
    Letters letters = Decoded(name);
    const auto first = std::find_if_not(letters.begin(), letters.end(), IsSpace);
    const auto last = std::find_if_not(letters.rbegin(), letters.rend(), IsSpace).base();
    Letters folded;
    if (first < last) std::transform(first, last, std::back_inserter(folded), FoldedLetter);
    return folded;
}

const std::vector<Letters>& FoldedTownNames() {
    static const std::vector<Letters> names = [] {
        std::vector<Letters> folded;
        for (const ThermalTown& town : TownTable) folded.push_back(Folded(town.name));
        return folded;
    }();
    return names;
}

// Levenshtein's distance, one row of the table at a time.
std::size_t EditDistance(const Letters& from, const Letters& to) {
    std::vector<std::size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= from.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t changed = diagonal + (from[i - 1] == to[j - 1] ? 0 : 1);
            diagonal = row[j];
            row[j] = std::min({changed, row[j] + 1, row[j - 1] + 1});
        }
    }
    return row[to.size()];
}

// The distance grows with the length of a name typed, and a text as long as
// a file would take long to compare: beyond this many letters a name is
// compared by its start, which still finds the town it begins with.
constexpr std::size_t LettersCompared = 64;

}  // namespace

std::span<const ThermalTown> ThermalTowns() { return TownTable; }

const ThermalTown* ThermalTownNamed(std::string_view name) {
    const Letters wanted = Folded(name);
    const std::vector<Letters>& names = FoldedTownNames();
    const auto found = std::find(names.begin(), names.end(), wanted);
    return found == names.end() ? nullptr : &TownTable[found - names.begin()];
}

std::vector<const ThermalTown*> ThermalTownsNearest(std::string_view name, std::size_t count) {
    Letters typed = Folded(name);
    typed.resize(std::min(typed.size(), LettersCompared));
    const std::vector<Letters>& names = FoldedTownNames();
    std::vector<std::pair<std::size_t, std::size_t>> byDistance;  // distance, the town's row
    for (std::size_t row = 0; row < names.size(); ++row) byDistance.emplace_back(EditDistance(typed, names[row]), row);
    std::stable_sort(byDistance.begin(), byDistance.end());
    std::vector<const ThermalTown*> nearest;
    for (std::size_t i = 0; i < std::min(count, byDistance.size()); ++i)
        nearest.push_back(&TownTable[byDistance[i].second]);
    return nearest;
}

bool IsNoTown(std::string_view name) { return Folded(name).empty(); }

}  // namespace calc
