#pragma once

#include <array>
#include <string>

namespace calc {

// A ready-made aerated-concrete block: the texts written into the block
// size, weight and price fields when it is picked, and its density grade.
// Sizes are millimetres, weight kilograms, price roubles; the texts are
// copied into the fields exactly as stored.
struct BlockCatalogueEntry {
    const char* density;
    const char* length;
    const char* width;
    const char* height;
    const char* weight;
    const char* price;
};

// The blocks of the block list, in list order: entry k-1 belongs to list
// item k (item 0 is "Свои размеры", the user's own sizes).
inline constexpr std::array<BlockCatalogueEntry, 32> BlockCatalogue = {{
    {"D400", "625", "75", "250", "6.3", "0"},
    {"D500", "625", "75", "250", "7.9", "0"},
    {"D400", "625", "100", "250", "8.4", "0"},
    {"D500", "625", "100", "250", "10.5", "0"},
    {"D400", "625", "125", "250", "10.5", "0"},
    {"D500", "625", "125", "250", "13.2", "0"},
    {"D400", "625", "150", "250", "12.7", "0"},
    {"D500", "625", "150", "250", "15.8", "0"},
    {"D400", "625", "200", "250", "16.9", "0"},
    {"D500", "625", "200", "250", "21.1", "0"},
    {"D600", "625", "200", "250", "25.3", "0"},
    {"D400", "625", "250", "250", "21.1", "0"},
    {"D500", "625", "250", "250", "26.4", "0"},
    {"D600", "625", "250", "250", "31.5", "0"},
    {"D400", "625", "300", "250", "25.3", "0"},
    {"D500", "625", "300", "250", "31.6", "0"},
    {"D600", "625", "300", "250", "38", "0"},
    {"D400", "625", "350", "250", "29.5", "0"},
    {"D500", "625", "350", "250", "36.9", "0"},
    {"D600", "625", "350", "250", "44.3", "0"},
    {"D400", "625", "375", "250", "31.6", "0"},
    {"D500", "625", "375", "250", "39.6", "0"},
    {"D600", "625", "375", "250", "47.5", "0"},
    {"D400", "625", "400", "250", "33.8", "0"},
    {"D500", "625", "400", "250", "42.2", "0"},
    {"D600", "625", "400", "250", "50.6", "0"},
    {"D400", "625", "450", "250", "38", "0"},
    {"D500", "625", "450", "250", "47.5", "0"},
    {"D600", "625", "450", "250", "57", "0"},
    {"D400", "625", "500", "250", "42.2", "0"},
    {"D500", "625", "500", "250", "52.7", "0"},
    {"D600", "625", "500", "250", "63.3", "0"},
}};

// A block's list text: its sizes joined by "*", then its density grade in
// brackets ("625*75*250 (D400)").
inline std::string BlockCaption(const BlockCatalogueEntry& block) {
    return std::string(block.length) + "*" + block.width + "*" + block.height + " (" + block.density + ")";
}

}  // namespace calc
