#pragma once

#include <nlohmann/json.hpp>

#include "calc/ThermalSettings.h"

namespace estimate {

class InputValueReader;

// The heat-protection settings of an estimate file, an object under
// "thermal" with each setting under its name (see ThermalSettingFields):
//   "thermal": {"town": "Москва", "heating_mean_temp_c": null, "heating_days": null,
//               "indoor_temp_c": 20.0, "conditions": "B", "conductivity_w_mk": 0.12}
// The town a string, the conditions "A" or "B", the climate and the
// conductivity numbers or null (not given), the indoor temperature a number.
// A setting missing from the object keeps its start value; an unknown key or
// a value of another kind is refused by the reader (an InputRefusal). A file
// without the object has the start values.
calc::ThermalSettings ReadThermalSettings(const nlohmann::json& estimate, InputValueReader& reader);

// The object as a file keeps it, every setting in the table's order.
nlohmann::ordered_json ThermalObject(const calc::ThermalSettings& settings);

// Whether a file needs the object: not for the start values, so that the
// files of a builder who never checks the wall stay as they were.
inline bool KeepsThermalObject(const calc::ThermalSettings& settings) { return settings != calc::ThermalSettings{}; }

inline constexpr const char* ThermalKey = "thermal";

}  // namespace estimate
