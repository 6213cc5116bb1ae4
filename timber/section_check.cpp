// SPDX-License-Identifier: GPL-3.0-or-later
#include "timber/section_check.h"

#include <cmath>
#include <optional>

#include "member/section_deflections.h"
#include "member/verdict.h"
#include "model/numbers.h"

namespace tolver {

TimberCheckContext CheckContextOf(const TimberMemberInput& in) {
  TimberCheckContext ctx;
  ctx.in = in;
  ctx.deflectionLength = in.L;
  ctx.deflectionKind = DeflectionLengthOf(in.column, in.supportType);
  for (int c = 0; c < kDurationClassCount; ++c)
    if (in.active[c]) ctx.scans[c] = ClassScanOf(in, static_cast<DurationClass>(c));
  return ctx;
}

double ClassUtilisation(const ClassCheck& c, bool column, double knownVdz) {
  const double m = c.res.MRd > 0 ? c.res.maxM / 1e6 / c.res.MRd : 0;
  const double v = c.res.VRd > 0 ? c.res.maxV / 1000 / c.res.VRd : 0;
  if (!column) return WorseUtilisation(WorseUtilisation(m, v), c.ltb.uLT);
  const double vz = c.res.VRd > 0 ? std::fabs(knownVdz) / 1000 / c.res.VRd : 0;
  double ka = WorseUtilisation(v, vz);
  for (double u : {c.comb.uNy, c.comb.uNz, c.comb.u623, c.comb.u619, c.comb.u620, c.comb.u624,
                   c.ltb.uLT, c.ltb.uLTN})
    ka = WorseUtilisation(ka, u);
  return ka;
}

ClassUtilisations UtilisationsOf(const ClassCheck& c) {
  ClassUtilisations u;
  u.bending = c.res.MRd > 0 ? c.res.maxM / 1e6 / c.res.MRd : 0;
  u.shear = c.res.VRd > 0 ? c.res.maxV / 1000 / c.res.VRd : 0;
  u.combinedY = c.comb.uy();
  u.combinedZ = c.comb.uz();
  u.ltb = c.ltb.uLT;
  u.ltbWithN = c.ltb.uLTN;
  u.governing = c.KA;
  return u;
}

int GoverningCombinedClass(const SectionCheck& s) {
  int governing = -1;
  for (int c = 0; c < kDurationClassCount; ++c) {
    if (!s.classes[c].active) continue;
    if (governing < 0 || s.classes[c].comb.u623 > s.classes[governing].comb.u623) governing = c;
  }
  return governing;
}

std::string CheckVerdict(double utilisation, bool column, const BucklingResult& k) {
  const bool tooSlender = column && !(k.lambdaY <= 200 && k.lambdaZ <= 200);
  return tooSlender ? std::string(kVerdictOver) : VerdictOf(utilisation);
}

void GoverningUtilisation(SectionCheck& s, const TimberMemberInput& in) {
  s.strengthUtilisation = 0;
  for (ClassCheck& c : s.classes) {
    if (!c.active) continue;
    c.KA = ClassUtilisation(c, in.column, in.known ? in.knownVdz : 0.0);
    s.strengthUtilisation = WorseUtilisation(s.strengthUtilisation, c.KA);
  }
  s.utilisation = s.strengthUtilisation;
  for (const DeflectionCheck* d : {&s.wfin, &s.winst, &s.wnetFin})
    if (d->checked) s.utilisation = WorseUtilisation(s.utilisation, d->utilisation);
  if (s.bearing.checked) s.utilisation = WorseUtilisation(s.utilisation, s.bearing.utilisation);
  if (s.floor.checked) s.utilisation = WorseUtilisation(s.utilisation, s.floor.utilisation);
  s.verdict = CheckVerdict(s.utilisation, in.column, s.buckling);
  if (s.floor.checked && s.floor.fault != FloorFault::None) s.verdict = std::string(kVerdictOver);
}

void CheckDeflections(SectionCheck& s, const TimberDesignValues& v, const TimberCheckContext& ctx) {
  s.wfin = s.winst = s.wnetFin = DeflectionCheck{};
  if (ctx.in.known || !ctx.in.results) return;
  const double b = s.section.b, h = s.section.h;
  const double EI = v.E0mean * b * h * h * h / 12;
  const double GAs = RectangleShearStiffness(v.Gmean, b, h);
  const AnalysisResults& r = *ctx.in.results;
  const ResolvedDeflectionLimits limits = ResolveDeflectionLimits(
      ctx.deflectionLimit, ctx.deflection, ctx.deflectionKind == DeflectionLength::MastColumn);
  const auto check = [&](double w, const ResolvedLimit& limit) {
    DeflectionCheck c =
        CheckSeparateDeflection(w, ctx.deflectionLength, limit.N, ctx.deflectionKind);
    c.withShear = true;
    c.height = limit.height;
    return c;
  };
  const DeflectionRun fin = FinalDeflectionRun(v.kdef);
  s.wfin = check(LargestDeflection(r, fin, EI, GAs), limits.wfin);
  s.winst = check(LargestDeflection(r, DeflectionRun::pinst, EI, GAs), limits.winst);
  s.wnetFin = check(NetFinalDeflection(r, fin, EI, GAs, ctx.deflection.precamber), limits.wnetFin);
}

void CheckFloor(SectionCheck& s, const TimberDesignValues& v, const TimberCheckContext& ctx) {
  s.floor = FloorVibrationCheck{};
  if (!ctx.floorChecked || ctx.in.column) return;
  FloorInput f = ctx.floor;
  const double h = s.section.h;
  f.joistEI = v.E0mean * s.section.b * h * h * h / 12;
  s.floor = CheckFloorVibration(f);
}

SectionCheck CheckSection(TimberDesignValues& v, const TimberCheckContext& ctx,
                          const TimberSection& s, bool stopEarly) {
  const TimberMemberInput& in = ctx.in;
  SectionCheck out;
  out.section = s;
  out.kh = SizeFactor(v, s.h);
  PerClassStrengths(v);
  out.buckling = BucklingFactors(s, in.LcrY, in.LcZ, v);
  for (int c = 0; c < kDurationClassCount; ++c) {
    ClassCheck& cc = out.classes[c];
    cc.active = in.active[c];
    if (!cc.active) continue;
    const auto cls = static_cast<DurationClass>(c);
    cc.res = ClassResistances(s, v, cls, in.Maxima(cls));
    cc.comb = CombinedChecks(s, v, out.buckling, in, cls, ctx.scans[c], stopEarly);
  }
  std::optional<TimberEigenMcr> eigen;
  if (ctx.ltb.eigen && !in.known && in.results)
    eigen.emplace(in, ctx.ltb, RectangleLtbStiffness(v.E005, v.G005, s.memberB(), s.h), s.h);
  for (int c = 0; c < kDurationClassCount; ++c) {
    ClassCheck& cc = out.classes[c];
    if (!cc.active) continue;
    const auto cls = static_cast<DurationClass>(c);
    if (!in.known) cc.ltb = LtbCheck(s, v, out.buckling, in, cls, ctx.scans[c], eigen ? &*eigen : nullptr);
    else if (cls == in.knownClass) cc.ltb = KnownForcesLtbCheck(s, v, out.buckling, in);
  }
  out.governingClass = GoverningCombinedClass(out);
  CheckDeflections(out, v, ctx);
  CheckFloor(out, v, ctx);
  GoverningUtilisation(out, in);
  return out;
}

}  // namespace tolver
