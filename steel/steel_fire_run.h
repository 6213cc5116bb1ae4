// SPDX-License-Identifier: GPL-3.0-or-later
// The fire check of a steel design run (EN 1993-1-2 4.2): the effects of the
// accidental combination in fire, the member as checked cold, and the
// outcome with its results line.
#pragma once

#include <optional>
#include <string>

#include "analysis/results.h"
#include "member/design_outcome.h"
#include "member/fire_choices.h"
#include "model/design_case.h"
#include "steel/fire_design.h"
#include "steel/flexural_buckling.h"
#include "steel/lateral_torsional_buckling.h"

namespace tolver {

// What stays the same for every section of a design run with a fire check.
struct SteelFireContext {
  FireChoices choices;
  int exposedSides = 4;
  FireExposure exposure = FireExposure::FourSides;
  FireEffects effects;  // the largest N, |M| and |V| of the fire combination
  double etaFi = 0;     // shown only: the effects are the fire combination's own
  std::optional<FireProtectionProduct> product;
  int governingPattern = 1;  // of the largest |M| (beam) or N (column) in fire
  // Three sides: the top flange lies against a slab, which holds it against
  // lateral-torsional buckling while no moment in fire hogs.
  bool heldBySlab = false;
};

SteelFireContext PrepareSteelFire(const FireChoices& choices, const AnalysisResults& results, bool column);

// The product of the choice. Its thickness as given, or searched: boards and
// sprays 10, 15 … 100 mm, intumescent coatings 0.5, 1.0 … 10 mm.
FireProtectionProduct ProductOf(const SteelProtectionChoice& p);

// The member in fire as it was checked cold: the buckling lengths of a
// column, the lateral-torsional buckling stretch (Lcr, C1, C2, load level)
// when one was checked and no slab holds the beam; κ2 = 1.0 and βM = 1.1
// (uniform moment), the values that never give less.
FireMember FireMemberOf(const FlexuralBucklingResult& buckling, const LateralTorsionalResult& ltb,
                        bool column, bool heldBySlab);

struct SteelFireRun {
  SteelFireInput input;
  SteelFireResult result;
};

SteelFireRun SteelFireCheck(const SteelFireContext& f, const FireSection& s, double fy, const FireMember& m);

// The outcome with its results line and the governing combination in words.
FireOutcome SteelFireOutcome(const SteelFireContext& f, const SteelFireRun& r, const DesignCase& dc);

// A section the fire check cannot read: failed, with `why` on its line.
FireOutcome SteelFireRefused(const SteelFireContext& f, const CheckName& why, bool english);

}  // namespace tolver
