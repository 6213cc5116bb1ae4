// SPDX-License-Identifier: GPL-3.0-or-later
#include "steel/eigen_critical_moment.h"

#include "analysis/ltb_pattern_diagram.h"

namespace tolver {
namespace {

constexpr double kE = 210000;
constexpr double kG = 81000;

LtbLoadDiagram PatternDiagram(const SteelLoading& l, int k, double L) {
  return PatternLoadDiagram(*l.table, l.x, l.n, k, L);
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
