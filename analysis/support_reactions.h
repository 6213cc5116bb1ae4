// SPDX-License-Identifier: GPL-3.0-or-later
// Support reactions for the design of what carries the member: each load's
// characteristic reactions and, per duration class, the extremes of the
// design values over the load patterns (EN 1990 6.10a, 6.10b).
#pragma once

#include <array>
#include <vector>

#include "analysis/stations.h"
#include "analysis/statics.h"

namespace tolver {

// What a support passes on, in the member's directions: the reaction across
// the member at supports 1 and 2 (N, positive against positive loads), the
// bending moment of the member at each support (N·mm, the sign of the moment
// diagram, 0 at a pinned end) and the axial force the foot carries down (N,
// positive in compression; columns).
enum ReactionValue { kR1 = 0, kR2, kM1, kM2, kNFoot };
constexpr int kReactionValueCount = 5;
using ReactionValues = std::array<double, kReactionValueCount>;

// The loads whose characteristic reactions are listed, in this order.
enum class ReactionLoad { G = 0, SelfWeight, Q1, Q2, NG, NQ1, NQ2, NG2, NQ3, NQ4 };
constexpr int kReactionLoadCount = 10;

// The extremes of the design values of one run (index by ReactionValue).
struct ReactionEnvelope {
  ReactionValues max{}, min{};
  bool made = false;
};

// A transverse load group solved on the layout: its stations' loads (N) at
// their positions (mm) and the point loads standing on the two supports.
// Station 1's own load lies left of station 1 and the last station is x = L,
// so R1 = V(x1) + P1 and R2 = −V(L) exactly; the moment at x = 0 comes back
// from station 1 by the same statics.
// Support type 1..5 sets which ends hold a moment and whether there is a
// second support (not on a mast, types 3 and 5).
ReactionValues TransverseReactions(const SectionForces& f, const StationLayout& layout,
                                   int supportType, const std::vector<double>& load,
                                   const std::vector<double>& at,
                                   const std::array<double, 2>& onSupports);

// An axial component: its couples' end reactions and the force it brings to
// the foot (kN given, N returned); `extraFoot` (N) adds the member's own
// weight to the permanent top load.
ReactionValues AxialReactions(const AxialComponent& c, const StationLayout& layout,
                              int supportType, double axialForce, double extraFoot);

// The member's own weight g (N/mm) as a uniform load lumped on the stations
// of the layout: each station carries g over its own segment at the
// segment's middle. Adds to `load` and moves `at` to the centroid.
void AddUniformLoad(double g, const StationLayout& layout, std::vector<double>& load,
                    std::vector<double>& at);

// Adds a column's own weight to the axial force N (kN) of the stations:
// g·(L − x), growing towards the foot at x = 0.
void AddColumnWeight(double g, const StationLayout& layout, double L, std::vector<double>& N);

}  // namespace tolver
