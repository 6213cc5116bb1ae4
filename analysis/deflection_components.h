// SPDX-License-Identifier: GPL-3.0-or-later
// Unit-stiffness deflections (deflection × EI, N·mm³) of the load groups.
#pragma once

#include <array>
#include <vector>

#include "analysis/statics.h"

namespace tolver {

enum DeflectionComponentId {
  kwG = 0, kwQ1, kwQ2, kwNG, kwNQ1, kwNQ2, kwNG2, kwNQ3, kwNQ4
};
constexpr int kDeflectionComponentCount = 9;

// Per component, w[1..n] in N·mm³, positive in the load direction.
using DeflectionComponentSet = std::array<std::vector<double>, kDeflectionComponentCount>;

struct DeflectionInput {
  const StationLayout* layout = nullptr;
  const StationLoads* loads = nullptr;
  double L = 0;
  int supportType = 1;
  bool startFixed = false;
  bool endFixed = false;
  // Characteristic moments of the groups G, Q1, Q2 at stations 1 and n.
  std::array<double, 3> startMoment{};
  std::array<double, 3> endMoment{};
  // Tie forces of the groups G, Q1, Q2 (N) for a tied mast.
  std::array<double, 3> groupTieForce{};
  AxialInput axial;
  std::array<double, kAxialComponentCount> axialTieForce{};  // kN
};

void DeflectionComponents(const DeflectionInput& in, DeflectionComponentSet& out);

// The shear deflections × GAs (N·mm) of the same components by the unit-load
// method on the released system (Timoshenko): a beam's end moments and the
// couples of eccentric axial forces carry a constant shear that does no work
// against the unit load, so a beam deflects in shear as simply supported
// (P·x·(L − a)/L) and a mast as a cantilever (P·min(x, a)); a tied mast's
// tie force F adds F·x. Divided by G·A/κ of the section.
void ShearDeflectionComponents(const DeflectionInput& in, DeflectionComponentSet& out);

}  // namespace tolver
