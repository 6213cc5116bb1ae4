// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/support_reactions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tolver {
namespace {

bool IsMast(int supportType) { return supportType == 3 || supportType == 5; }

// Which ends hold a moment: types 2, 3, 4, 5 the foot, type 4 the far end too.
void KeepEndMoments(int supportType, ReactionValues& v) {
  if (supportType == 1) v[kM1] = 0;
  if (supportType != 4) v[kM2] = 0;
  if (IsMast(supportType)) v[kR2] = 0;
}

}  // namespace

ReactionValues TransverseReactions(const SectionForces& f, const StationLayout& layout,
                                   int supportType, const std::vector<double>& load,
                                   const std::vector<double>& at,
                                   const std::array<double, 2>& onSupports) {
  ReactionValues v{};
  const int n = SafeStationCount(layout);
  if (n < 1 || f.V.size() <= static_cast<std::size_t>(n) || load.size() < 2 || at.size() < 2)
    return v;
  const double x1 = layout.x[1];
  const double span = f.V[1] + load[1];  // the shear just right of the support
  v[kR1] = span + onSupports[0];
  v[kR2] = -f.V[static_cast<std::size_t>(n)] + onSupports[1];
  v[kM1] = f.M[1] - span * x1 + load[1] * (x1 - at[1]);
  v[kM2] = f.M[static_cast<std::size_t>(n)];
  KeepEndMoments(supportType, v);
  return v;
}

ReactionValues AxialReactions(const AxialComponent& c, const StationLayout& layout,
                              int supportType, double axialForce, double extraFoot) {
  ReactionValues v{};
  const int n = SafeStationCount(layout);
  if (n < 1 || c.V.size() <= static_cast<std::size_t>(n) || c.M.size() <= static_cast<std::size_t>(n))
    return v;
  v[kR1] = c.V[1];
  v[kR2] = -c.V[static_cast<std::size_t>(n)];
  v[kM1] = c.M[1] - c.V[1] * layout.x[1];
  v[kM2] = c.M[static_cast<std::size_t>(n)];
  v[kNFoot] = 1000 * axialForce + extraFoot;
  KeepEndMoments(supportType, v);
  return v;
}

void AddUniformLoad(double g, const StationLayout& layout, std::vector<double>& load,
                    std::vector<double>& at) {
  const int n = std::min({SafeStationCount(layout), static_cast<int>(load.size()) - 1,
                          static_cast<int>(at.size()) - 1});
  if (g == 0) return;
  for (int j = 1; j <= n; ++j) {
    const double length = layout.x[j] - layout.x[j - 1];
    const double weight = g * length;
    const double middle = layout.x[j - 1] + length / 2;
    const double total = load[j] + weight;
    // A load of the other sign could put the centroid anywhere: keep it
    // within the segment.
    const double mean = load[j] == 0 || total == 0 ? middle : (load[j] * at[j] + weight * middle) / total;
    at[j] = std::clamp(mean, layout.x[j - 1], layout.x[j]);
    load[j] = total;
  }
}

void AddColumnWeight(double g, const StationLayout& layout, double L, std::vector<double>& N) {
  const int n = std::min(SafeStationCount(layout), static_cast<int>(N.size()) - 1);
  for (int j = 1; j <= n; ++j) N[j] += g * (L - layout.x[j]) / 1000;
}

}  // namespace tolver
