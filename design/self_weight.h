// SPDX-License-Identifier: GPL-3.0-or-later
// The member's own weight ("Oma paino") as a permanent load.
#pragma once

#include <string>

#include "member/design_outcome.h"

namespace tolver {

// Standard gravity for a mass per metre in kN/m.
constexpr double kSelfWeightGravity = 9.81;  // m/s²

struct SelfWeight {
  bool included = false;  // the choice was on and the section is known
  double kNm = 0;         // g = m·9.81/1000 (kN/m = N/mm)
  double massPerMetre = 0;  // kg/m
  double rhoMean = 0;     // timber: kg/m³ (0 for steel)
  std::string source, sourceEnglish;  // where ρ or the mass comes from
};

// The own weight of the section of an outcome of the section code: timber
// ρmean·b·h, a rolled section the mass of its table row, a tube its steel
// area at 7850 kg/m³. Not included for another code or a section without
// size.
SelfWeight SelfWeightOf(const std::string& code, const DesignOutcome& o);

}  // namespace tolver
