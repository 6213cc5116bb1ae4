// SPDX-License-Identifier: GPL-3.0-or-later
#include "timber/fire_check.h"

#include <cmath>

#include "analysis/combinations.h"
#include "analysis/pattern_description.h"
#include "member/verdict.h"
#include "model/numbers.h"
#include "timber/governing_check.h"

namespace tolver {

const std::string_view kNothingLeftText = "Poikkileikkausta ei jää jäljelle";
// No residual section carries nothing: a utilisation no real check reaches,
// finite so that the verdict, the search and the summary can rank it.
constexpr double kNothingLeftUtilisation = 999;

TimberDesignValues FireDesignValues(const TimberDesignValues& v) {
  TimberDesignValues f = v;
  const TimberClass& k = kTimberClassTable[v.row - 1];
  const double kfi = FireStrengthFactor(v.kind);
  f.gammaM = 1.0;  // γM,fi, EN 1995-1-2 2.3(1)
  // kmod,fi = 1.0: the fire class's kmod is divided out in PerClassStrengths.
  f.leading = kFireClass;
  f.kmodLead = Kmod(v.serviceClass, kFireClass);
  f.fmd = f.fmdh = f.fmk = kfi * k.fmk;  // f20 = kfi·fk, EN 1995-1-2 (2.1)
  f.fc0d = f.fc0k = kfi * k.fc0k;
  f.fc90d = f.fc90k = kfi * k.fc90k;
  f.ft0d = kfi * k.ft0k;
  f.ft90d = kfi * k.ft90k;
  f.fvd = f.fvk = kfi * k.fvk;
  f.E005 = kfi * k.E005;  // S20 = kfi·S05, EN 1995-1-2 (2.2)
  return f;
}

void PrepareTimberFire(TimberFireContext& f, const FireChoices& choices,
                       const AnalysisResults& results, const TimberDesignValues& v,
                       const TimberCheckContext& ctx) {
  f.choices = choices;
  f.exposedSides = ExposedSidesOf(choices, ctx.in.column);
  f.charring = CharringOf(v.kind, choices);
  f.values = FireDesignValues(v);
  f.etaFi = FireLoadRatio(results, ctx.in.column);
  TimberMemberInput in = ctx.in;
  in.results = &results;
  in.fireClass = kFireClass;
  in.active = {};
  in.active[static_cast<int>(kFireClass)] = true;
  f.ctx = CheckContextOf(in);
  f.ctx.members = ctx.members;
  f.ctx.deflectionLimit = ctx.deflectionLimit;
  f.ctx.deflection = ctx.deflection;
}

TimberFireResult TimberFireCheck(const TimberFireContext& f, double b, double h) {
  TimberFireResult r;
  r.residual = ResidualSizeOf(b, h, f.exposedSides, f.charring.def);
  if (!r.residual.left()) return r;
  TimberDesignValues v = f.values;
  r.check = CheckSection(v, f.ctx, {r.residual.b, r.residual.h, f.ctx.members}, false);
  r.utilisation = r.check.strengthUtilisation;
  r.ok = CheckVerdict(r.utilisation, f.ctx.in.column, r.check.buckling) == kVerdictOk;
  return r;
}

namespace {

// The pattern of the governing check: the combined check's for a column,
// the first of the largest |M| for a beam.
int GoverningPattern(const TimberFireContext& f, const TimberFireResult& r) {
  const int c = static_cast<int>(kFireClass);
  if (f.ctx.in.column) return r.check.classes[c].comb.DrawnPattern();
  const PatternTable& t = f.ctx.in.Table(kFireClass);
  int best = 1;
  float largest = -1;
  for (int p = 1; p <= kPatternCount; ++p)
    for (int j = 1; j <= t.n; ++j)
      if (std::fabs(t.Mat(j, p)) > largest) largest = std::fabs(t.Mat(j, p)), best = p;
  return best;
}

std::string ProtectionText(const FireChoices& c, const BoardProtection& p, bool english) {
  if (!p.protectedFaces) return "";
  return (english ? ", gypsum board " : ", kipsilevy ") + BoardTypeText(c.board) + " " +
         FormatGeneral(c.boardThickness) +
         " mm: tch = " + FormatFixed(p.tch, 1) + " min, tf = " + FormatFixed(p.tf, 1) +
         " min, ta = " + FormatFixed(p.ta, 1) + " min";
}

std::string FireLine(const TimberFireContext& f, const TimberFireResult& r, bool en) {
  std::string line = (en ? "Fire R" : "Palo R") + std::to_string(f.choices.requiredMinutes) + " (" +
                     std::to_string(f.exposedSides) + (en ? " sides" : " sivua") +
                     ProtectionText(f.choices, f.charring.protection, en) +
                     (en ? "): charring dchar = " : "): hiiltymä dchar = ") +
                     FormatFixed(f.charring.dchar, 1) + " mm, def = " +
                     FormatFixed(f.charring.def, 1) + " mm, ";
  const std::string verdict = r.ok ? "  ok" : (en ? "  over" : "  yli");
  if (!r.residual.left())
    return line + (en ? "No cross-section is left" : std::string(kNothingLeftText)) + verdict + "\r\n";
  return line + (en ? "residual " : "jäännös ") + FormatFixed(r.residual.b, 0) + " x " +
         FormatFixed(r.residual.h, 0) + " mm, ηfi = " + FormatFixed(f.etaFi, 2) +
         (en ? "  UR= " : "  KA= ") + FormatFixed(r.utilisation, 2) + verdict + "\r\n";
}

}  // namespace

FireOutcome TimberFireOutcome(const TimberFireContext& f, const TimberFireResult& r,
                              const DesignCase& dc) {
  FireOutcome o;
  o.checked = true;
  o.requiredMinutes = f.choices.requiredMinutes;
  o.exposedSides = f.exposedSides;
  o.charringDepth = f.charring.dchar;
  o.effectiveDepth = f.charring.def;
  o.residualB = r.residual.b;
  o.residualH = r.residual.h;
  o.etaFi = f.etaFi;
  o.utilisation = r.utilisation;
  o.ok = r.ok && std::isfinite(r.utilisation);
  const bool english = dc.OutputLanguage == "englanti";
  o.line = FireLine(f, r, english);
  if (!r.residual.left()) {
    o.utilisation = kNothingLeftUtilisation;
    o.governingCheck = std::string(kNothingLeftText);
    o.governingCheckEnglish = "no cross-section is left";
    return o;
  }
  const CheckName name = TimberGoverningCheck(r.check, f.ctx.in);
  o.governingCheck = name.finnish;
  o.governingCheckEnglish = name.english;
  o.combinationText = FireSentence(DescribePattern(GoverningPattern(f, r)), dc, english);
  return o;
}

}  // namespace tolver
