// SPDX-License-Identifier: GPL-3.0-or-later
#include "steel/eigen_critical_moment.h"

namespace tolver {
namespace {

constexpr double kE = 210000;
constexpr double kG = 81000;
constexpr double kPointLoadInterval = 1.0;  // mm

LtbLoadDiagram PatternDiagram(const SteelLoading& l, int k, double L) {
  LtbLoadDiagram d;
  d.x.push_back(0);
  d.M.push_back(l.M(1, k));
  for (int j = 1; j <= l.n; ++j) {
    const double x = l.x[static_cast<std::size_t>(j)];
    if (x <= d.x.back() || x >= L) continue;
    d.x.push_back(x);
    d.M.push_back(l.M(j, k));
  }
  d.x.push_back(L);
  d.M.push_back(l.M(l.n, k));
  for (int j = 1; j < l.n; ++j) {
    const double x0 = l.x[static_cast<std::size_t>(j)], s = l.x[static_cast<std::size_t>(j + 1)] - x0;
    const double drop = l.V(j, k) - l.V(j + 1, k);  // N, downwards
    if (s < kPointLoadInterval && drop != 0) d.pointLoads.push_back({x0 + s / 2, drop});
  }
  d.q.assign(d.x.size() - 1, 0.0);
  for (std::size_t i = 0; i + 1 < d.x.size(); ++i) {
    const double s = d.x[i + 1] - d.x[i];
    if (s < kPointLoadInterval) continue;
    // The stations bounding the interval: V just right of x[i], just left of x[i+1].
    const double mid = (d.x[i] + d.x[i + 1]) / 2;
    for (int j = 1; j < l.n; ++j) {
      const double a = l.x[static_cast<std::size_t>(j)], b = l.x[static_cast<std::size_t>(j + 1)];
      if (a <= mid && mid <= b && b - a >= kPointLoadInterval) {
        d.q[i] = (l.V(j, k) - l.V(j + 1, k)) / (b - a);
        break;
      }
    }
  }
  return d;
}

// The member without its loading.
LtbMemberModel MemberModel(const CriticalMomentSection& s, const SteelMember& member, const SteelLoading& loading) {
  LtbMemberModel m;
  const double L = loading.n >= 1 ? loading.x[static_cast<std::size_t>(loading.n)] : member.spanLength;
  m.length = L;
  m.h = s.H;
  m.elements = kLtbDesignElements;
  m.stiffness = {kE * s.Iz * 1e4, kG * s.It * 1e4, kE * s.Iw * 1e6, 0};
  m.loadHeight = member.loadLevel;
  m.start = member.mastTopFree ? FixedEnd() : ForkEnd();
  m.end = member.mastTopFree ? FreeEnd() : ForkEnd();
  const int n = member.lateralSupportCount;
  if (!member.mastTopFree)
    for (int i = 1; i <= n; ++i) m.lateral.push_back({L * i / (n + 1), member.supportFlange});
  return m;
}

}  // namespace

LtbMemberModel PatternLtbModel(const CriticalMomentSection& s, const SteelMember& member,
                               const SteelLoading& loading, int k) {
  LtbMemberModel m = MemberModel(s, member, loading);
  m.loading = PatternDiagram(loading, k, m.length);
  return m;
}

LtbEigenProblem MemberLtbProblem(const CriticalMomentSection& s, const SteelMember& member,
                                 const SteelLoading& loading) {
  return LtbEigenProblem(MemberModel(s, member, loading));
}

double PatternEigenMcr(const LtbEigenProblem& problem, const SteelMember& member, const SteelLoading& loading,
                       int k, double* alphaCr) {
  if (alphaCr) *alphaCr = 0;
  if (loading.n < 2) return 0;
  const double L = loading.x[static_cast<std::size_t>(loading.n)];
  const LtbEigenResult r = problem.Solve(PatternDiagram(loading, k, L), member.loadLevel);
  if (alphaCr) *alphaCr = r.ok ? r.alphaCr : 0;
  return r.ok ? r.Mcr : 0;
}

double PatternEigenMcr(const CriticalMomentSection& s, const SteelMember& member, const SteelLoading& loading,
                       int k, double* alphaCr) {
  if (alphaCr) *alphaCr = 0;
  if (loading.n < 2 || s.Iz <= 0) return 0;
  return PatternEigenMcr(MemberLtbProblem(s, member, loading), member, loading, k, alphaCr);
}

LtbShape PatternLtbShape(const CriticalMomentSection& s, const SteelMember& member,
                         const SteelLoading& loading, int k) {
  LtbShape shape;
  shape.model = PatternLtbModel(s, member, loading, k);
  if (loading.n >= 2) shape.result = SolveLtbEigen(shape.model, true);
  return shape;
}

}  // namespace tolver
