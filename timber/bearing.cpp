// SPDX-License-Identifier: GPL-3.0-or-later
#include "timber/bearing.h"

#include <algorithm>
#include <cmath>

#include "member/verdict.h"
#include "model/numbers.h"

namespace tolver {

double BearingFactor(TimberKind kind, double l, double l1, double h) {
  if (l1 < 2 * h) return 1.0;
  switch (kind) {
    case TimberKind::Sawn: return 1.5;
    case TimberKind::Glulam: return l <= 400 ? 1.75 : 1.0;
    case TimberKind::Lvl: return 1.0;
  }
  return 1.0;
}

double SillBearingFactor(TimberKind kind) {
  switch (kind) {
    case TimberKind::Sawn: return 1.25;
    case TimberKind::Glulam: return 1.5;
    case TimberKind::Lvl: return 1.0;
  }
  return 1.0;
}

double SillBearingLength(double h, double a) { return h + 2 * std::max(0.0, std::min({30.0, a, h})); }

double EndBearingLength(double l, double l1) {
  return l + std::max(0.0, std::min({30.0, l, l1 / 2}));
}

std::array<double, 2> BeamSupportReactions(const AnalysisResults& r, DurationClass c,
                                           int supportType) {
  const SupportReactions& s = r.classes[static_cast<int>(c)].supportReactions;
  std::array<double, 2> R{};
  R[0] = std::max(0.0, s.Rmax[1]);
  if (supportType != 3 && supportType != 5) R[1] = std::max(0.0, s.Rmax[2]);
  return R;
}

std::array<double, 2> ColumnEndForces(const AnalysisResults& r, DurationClass c) {
  const PatternTable& t = r.classes[static_cast<int>(c)].table;
  std::array<double, 2> N{};
  if (t.n < 1 || t.N.size() < PatternTable::Index(t.n, t.n, kPatternCount) + 1) return N;
  for (int p = 1; p <= kPatternCount; ++p) {
    N[0] = Larger(N[0], static_cast<double>(t.Nat(1, p)));
    N[1] = Larger(N[1], static_cast<double>(t.Nat(t.n, p)));
  }
  return N;
}

namespace {

// The geometry of the bearing: lef, Aef and kc,90.
void BearingGeometry(BearingCheck& b, const TimberDesignValues& v, const TimberMemberInput& in,
                     const TimberSection& s) {
  if (b.column) {  // the sill under the foot, EN 1995-1-1 6.1.5(3), (4)
    b.lef = SillBearingLength(s.h, b.supportLength);
    b.spread = b.lef - s.h;
    b.Aef = s.b * b.lef;
    b.kc90 = SillBearingFactor(v.kind);
    return;
  }
  const double l1 = in.L - b.supportLength;  // to the next bearing
  b.lef = EndBearingLength(b.supportLength, l1);
  b.Aef = s.b * b.lef;
  b.kc90 = BearingFactor(v.kind, b.supportLength, l1, s.h);
}

}  // namespace

BearingCheck CheckBearing(const TimberDesignValues& v, const TimberMemberInput& in,
                          const TimberSection& s, double supportLength) {
  BearingCheck b;
  b.column = in.column;
  b.supportLength = supportLength > 0 ? supportLength : (in.column ? 0 : kDefaultSupportLength);
  b.defaultLength = !(supportLength > 0) && !in.column;
  if (b.supportLength <= 0 || !in.results) return b;
  b.checked = true;
  BearingGeometry(b, v, in, s);
  for (int c = 0; c < kDurationClassCount; ++c) {
    if (!in.active[c]) continue;
    const auto cls = static_cast<DurationClass>(c);
    const std::array<double, 2> F = in.column ? ColumnEndForces(*in.results, cls)
                                              : BeamSupportReactions(*in.results, cls, in.supportType);
    const int end = !in.column && F[1] > F[0] ? 2 : 1;
    const double Fd = (in.column ? 1.0 : 0.001) * F[static_cast<std::size_t>(end - 1)];  // kN
    const double fc90d = v.perClass[c].fc90d;
    const double resistance = b.kc90 * fc90d * b.Aef / 1000;
    const double u = resistance > 0 ? Fd / resistance : (Fd > 0 ? 999 : 0);
    // The largest governs (the first on ties); a NaN is kept, never passed over.
    if (b.governingClass >= 0 && (std::isnan(b.utilisation) || !(u > b.utilisation || std::isnan(u))))
      continue;
    b.governingClass = c;
    b.end = end;
    b.Fd = Fd;
    b.fc90d = fc90d;
    b.resistance = resistance;
    b.utilisation = u;
  }
  return b;
}

std::string BearingLine(const BearingCheck& c, bool english) {
  if (!c.checked)
    return english ? "Bearing: not checked (no support length given)"
                   : "Tukipaine: ei tarkastettu (tukipinnan pituutta ei annettu)";
  if (c.governingClass < 0) return english ? "Bearing: no forces" : "Tukipaine: ei voimia";
  const auto governing = static_cast<DurationClass>(c.governingClass);
  const std::string prefix(english ? EnglishReportPrefix(governing) : ReportPrefix(governing));
  std::string t = std::string(english ? "Bearing" : "Tukipaine") + ": Fd / (kc,90·fc,90,d·Aef)  " +
                  prefix + " " + FormatFixed(c.Fd, 2) + " / (" + FormatGeneral(c.kc90) + "·" +
                  FormatGeneral(c.fc90d) + "·" + FormatFixed(c.Aef, 0) + ") = " +
                  FormatFixed(c.Fd, 2) + " / " + FormatFixed(c.resistance, 2) + " kN   ";
  if (c.column)
    t += std::string(english ? "sill under the column" : "kynnys pilarin alla") + ", Aef = b·(h + " +
         FormatGeneral(RoundTo(c.spread, 1)) + ")";
  else
    t += "l= " + FormatGeneral(c.supportLength) + "  lef= " + FormatGeneral(RoundTo(c.lef, 1)) +
         " mm";
  return t + (english ? "  UR= " : "  KA= ") + FormatFixed(c.utilisation, 2);
}

}  // namespace tolver
