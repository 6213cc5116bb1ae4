// SPDX-License-Identifier: GPL-3.0-or-later
#include "timber/timber_eigen_mcr.h"

#include <algorithm>
#include <cmath>

#include "analysis/ltb_pattern_diagram.h"
#include "timber/lateral_buckling.h"

namespace tolver {
namespace {

constexpr double kSameShape = 0.005;

int StationCount(const TimberMemberInput& in, const PatternTable& t) {
  return in.results ? std::min(t.n, SafeStationCount(in.results->layout)) : 0;
}

double MemberLength(const TimberMemberInput& in) {
  if (!in.results) return in.L;
  const StationLayout& l = in.results->layout;
  const int n = SafeStationCount(l);
  return n >= 1 ? l.x[static_cast<std::size_t>(n)] : in.L;
}

// M at the stations scaled to |M|max = 1; empty when M is 0 throughout.
std::vector<double> ShapeOf(const PatternTable& t, int n, int p) {
  double largest = 0;
  for (int j = 1; j <= n; ++j) largest = std::max(largest, std::fabs(static_cast<double>(t.Mat(j, p))));
  std::vector<double> s;
  if (!(largest > 0)) return s;
  for (int j = 1; j <= n; ++j) s.push_back(t.Mat(j, p) / largest);
  return s;
}

bool Same(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::fabs(a[i] - b[i]) > kSameShape) return false;
  return true;
}

}  // namespace

double RectangleTorsionConstant(double b, double h) {
  const double a = std::max(b, h), c = std::min(b, h);
  if (!(c > 0)) return 0;
  const double r = c / a;
  return a * c * c * c / 3 * (1 - 0.63 * r * (1 - r * r * r * r / 12));
}

LtbStiffness RectangleLtbStiffness(double E005, double G005, double b, double h) {
  LtbStiffness k;
  k.EIz = E005 * h * b * b * b / 12;
  k.GIt = G005 * RectangleTorsionConstant(b, h);
  k.EIw = 0;
  k.ip2 = (b * b + h * h) / 12;
  return k;
}

LtbMemberModel TimberLtbMember(const TimberMemberInput& in, const TimberLtbChoice& c,
                               const LtbStiffness& k, double h) {
  LtbMemberModel m;
  m.length = MemberLength(in);
  m.h = h;
  m.elements = kTimberLtbElements;
  m.stiffness = k;
  m.loadHeight = c.loadLevel;
  m.start = in.mastTopFree ? FixedEnd() : ForkEnd();
  m.end = in.mastTopFree ? FreeEnd() : ForkEnd();
  const int n = in.lateralSupports;
  if (!in.mastTopFree)
    for (int i = 1; i <= n; ++i) m.lateral.push_back({m.length * i / (n + 1), c.supportFlange});
  return m;
}

TimberEigenMcr::TimberEigenMcr(const TimberMemberInput& in, const TimberLtbChoice& c,
                               const LtbStiffness& k, double h)
    : in_(in), loadLevel_(c.loadLevel), problem_(TimberLtbMember(in, c, k, h)) {}

double TimberEigenMcr::Mcr(const PatternTable& t, int p) {
  const int n = StationCount(in_, t);
  if (n < 2) return 0;
  std::vector<double> shape = ShapeOf(t, n, p);
  if (shape.empty()) return 0;
  for (const Solved& s : solved_)
    if (Same(s.shape, shape)) return s.Mcr;  // the same shape buckles at the same Mcr
  const LtbLoadDiagram d = PatternLoadDiagram(t, in_.results->layout.x, n, p, MemberLength(in_));
  const LtbEigenResult r = problem_.Solve(d, loadLevel_);
  const double Mcr = r.ok ? r.Mcr : 0;
  solved_.push_back({std::move(shape), Mcr});
  return Mcr;
}

double KcritOfMcr(double Mcr, double W, double fmk) {
  if (!(Mcr > 0) || !(W > 0)) return 1;
  return KcritOf(std::sqrt(fmk / (Mcr / W)));  // EN 1995-1-1 (6.30), σm,crit = Mcr / W
}

}  // namespace tolver
