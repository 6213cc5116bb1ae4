#include "steel/lateral_torsional_buckling.h"

#include <cmath>

#include "steel/flexural_buckling.h"

namespace tolver {
namespace {

std::string LtbLine(const LateralTorsionalResult& r, const SteelLoading& loading, double Lcr) {
  const auto k = static_cast<std::size_t>(r.governing);
  return "Kiepahdus: C1=" + Mag(loading.moments.C1[k]) + "  C2=" + Mag(loading.moments.C2[k]) +
         "  Lcr=" + Plain(Lcr) + "  Mcr= " + Mag(RoundTo(r.Mcr, 1)) + "  MEd= " +
         Mag(RoundTo(r.MEd, 1)) + "  Mb,Rd=" + Mag(RoundTo(r.MbRdGoverning, 1)) +
         "  KA=" + Plain(r.check.utilisation);
}

}  // namespace

double RolledAlphaLT(double H, double b) { return b > 0 && H / b <= 2 ? 0.21 : 0.34; }

double TubeAlphaLT(double H, double B) {
  const double ratio = B > 0 ? H / B : 0;
  return ratio > 2 && ratio < 3.1 ? 0.76 : 0.49;
}

LateralTorsionalResult LateralTorsionalBuckling(const LtbSection& s, double fy, const SteelMember& member,
                                   const SecondOrder& so, const SteelLoading& loading) {
  LateralTorsionalResult r = NoLateralTorsionalBuckling(loading.patterns);
  const double Lcr = member.spanLength;
  const double resistance = 1000 * s.W * fy;  // N mm
  double best = 0, bestMcr = 0;
  for (int k = 1; k <= loading.patterns; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (!(loading.Mmax(k) > 0)) continue;
    const double Mcr = CriticalMoment(s.mcr, loading.moments.C1[i], loading.moments.C2[i],
                                      loading.moments.loadLevel[i], Lcr);
    const double chi =
        Mcr > 0 ? RoundTo(BucklingReduction(std::sqrt(resistance / Mcr), s.alphaLT), 2) : 0;
    r.chiLT[i] = static_cast<float>(chi);
    r.MbRd[i] = static_cast<float>(chi * s.W * fy / 1000);
    const double MEd = std::fabs(loading.Mmax(k)) * so.a[i] / 1e6;
    const double MbRd = r.MbRd[i] > 0 ? r.MbRd[i] : 1e-6;  // no resistance: a clear failure
    const double u = MEd / MbRd;
    if (u > best) {
      best = u;
      bestMcr = Mcr;
      r.governing = k;
      r.MEd = MEd;
    }
  }
  r.u = best;
  r.Mcr = bestMcr / 1e6;
  const auto g = static_cast<std::size_t>(r.governing);
  r.MbRdGoverning = g < r.MbRd.size() ? r.MbRd[g] : 0;
  r.check.utilisation = RoundByMagnitude(RoundTo(best, 2));
  r.check.text = r.check.utilisation != 0 ? LtbLine(r, loading, Lcr) : " ";
  return r;
}

LateralTorsionalResult NoLateralTorsionalBuckling(int patterns) {
  LateralTorsionalResult r;
  r.chiLT.assign(static_cast<std::size_t>(patterns + 1), 1.0f);
  r.MbRd.assign(static_cast<std::size_t>(patterns + 1), 0.0f);
  r.check.text = " ";
  return r;
}

}  // namespace tolver
