// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ltb_pattern_diagram.h"

namespace tolver {
namespace {

constexpr double kPointLoadInterval = 1.0;  // mm

double At(const std::vector<double>& x, int j) { return x[static_cast<std::size_t>(j)]; }

}  // namespace

LtbLoadDiagram PatternLoadDiagram(const PatternTable& t, const std::vector<double>& x, int n, int k,
                                  double L) {
  LtbLoadDiagram d;
  d.x.push_back(0);
  d.M.push_back(t.Mat(1, k));
  for (int j = 1; j <= n; ++j) {
    if (At(x, j) <= d.x.back() || At(x, j) >= L) continue;
    d.x.push_back(At(x, j));
    d.M.push_back(t.Mat(j, k));
  }
  d.x.push_back(L);
  d.M.push_back(t.Mat(n, k));
  for (int j = 1; j < n; ++j) {
    const double x0 = At(x, j), s = At(x, j + 1) - x0;
    const double drop = t.Vat(j, k) - t.Vat(j + 1, k);  // N, downwards
    if (s < kPointLoadInterval && drop != 0) d.pointLoads.push_back({x0 + s / 2, drop});
  }
  d.q.assign(d.x.size() - 1, 0.0);
  for (std::size_t i = 0; i + 1 < d.x.size(); ++i) {
    if (d.x[i + 1] - d.x[i] < kPointLoadInterval) continue;
    // The stations bounding the interval: V just right of x[i], just left of x[i+1].
    const double mid = (d.x[i] + d.x[i + 1]) / 2;
    for (int j = 1; j < n; ++j) {
      const double a = At(x, j), b = At(x, j + 1);
      if (a <= mid && mid <= b && b - a >= kPointLoadInterval) {
        d.q[i] = (t.Vat(j, k) - t.Vat(j + 1, k)) / (b - a);
        break;
      }
    }
  }
  return d;
}

}  // namespace tolver
