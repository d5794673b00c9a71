#pragma once

namespace estimate {

// Where the sources of an estimate's inputs are read differently, each a
// choice that their callers and documentation rely on; in everything else
// every source is read alike (InputValueReader).
struct InputRules {
    // An input named a second time. On a command line a later argument wins,
    // so that a script can append to arguments it was given; in a JSON object
    // a second name for the same input (building_length_m and Edit_b) is
    // refused, since taking one of them would be a silent choice.
    enum class Repeated { LaterWins, Refused };
    // The values taken. What the report reads: any count of 32 bits, the
    // mesh item index from -1 (none selected) to the list's last, any text,
    // any finite order setting, which the order then refuses if it makes
    // none. What the window shows: a count field's range, an item of the
    // mesh list, a text its field holds and, for a list, one of its items,
    // order settings within their boxes' ranges and decimals.
    enum class Values { ReportReads, WindowShows };
    // The names an input goes by: its input name or its window control's
    // name, or its input name alone.
    enum class Names { InputOrControl, InputOnly };

    Repeated repeated;
    Values values;
    Names names;
};

// FIELD=VALUE arguments of the report tool.
inline constexpr InputRules ArgumentRules{InputRules::Repeated::LaterWins, InputRules::Values::ReportReads,
                                          InputRules::Names::InputOrControl};
// The report tool's JSON lines.
inline constexpr InputRules JsonLineRules{InputRules::Repeated::Refused, InputRules::Values::ReportReads,
                                          InputRules::Names::InputOrControl};
// Estimate files: nothing the window could not show.
inline constexpr InputRules EstimateFileRules{InputRules::Repeated::Refused, InputRules::Values::WindowShows,
                                              InputRules::Names::InputOnly};

}  // namespace estimate
