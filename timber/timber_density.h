// SPDX-License-Identifier: GPL-3.0-or-later
// Mean densities of the timber materials, for the member's own weight.
#pragma once

#include <string_view>

namespace tolver {

struct TimberDensity {
  double rhoMean = 0;       // kg/m³
  std::string_view source, sourceEnglish;  // where the value comes from
};

// ρmean of the strength class: EN 338:2016 Table 1 (sawn timber), EN 14080:2013
// Tables 4 and 5 (glulam), the LVL product's declared value; 0 for a code
// that is none of them.
TimberDensity MeanDensity(std::string_view code);

}  // namespace tolver
