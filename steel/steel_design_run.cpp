// SPDX-License-Identifier: GPL-3.0-or-later
#include "steel/steel_design_run.h"

#include <cmath>
#include <memory>
#include <optional>

#include "member/fire_verdict.h"
#include "member/section_codes.h"
#include "steel/eigen_critical_moment.h"
#include "member/section_deflections.h"
#include "member/verdict.h"
#include "steel/governing_check.h"
#include "steel/steel_grade.h"
#include "steel/steel_report.h"

namespace tolver {
namespace {

constexpr double kE = 210000;
constexpr double kInvalidUtilisation = 999;

struct RunContext {
  DesignCase& dc;
  const AnalysisResults& results;
  const DesignChoices& choices;
  SteelLoading loading;
  SteelMember member;
  double fy = 235;
  const SteelFireContext* fire = nullptr;  // R asked
};

// Steel verdict and strength indicator. A design moment or shear above its
// resistance has a utilisation above 1 and so shows red through the verdict.
void Verdict(DesignOutcome& o, double governing) {
  o.GoverningUtilisation = governing;
  o.CheckVerdict = VerdictOf(governing);
  o.StrengthIndicator = IndicatorColourOf(o.CheckVerdict);
}

// The characteristic line and the variable loads' line of the checks made.
std::string SteelDeflectionLines(const DesignOutcome& o, bool known, bool english) {
  std::string t;
  if (o.deflectionCheck.checked)
    t = DeflectionLine(o.deflectionCheck,
                       english ? "w (characteristic combination)" : "w (ominaisyhdistelmä)", english);
  if (o.variableDeflectionCheck.checked)
    t += (t.empty() ? "" : "\r\n") +
         DeflectionLine(o.variableDeflectionCheck,
                        english ? "wQ (variable loads)" : "wQ (muuttuvat kuormat)", english,
                        t.empty());
  if (t.empty()) t = known ? DeflectionNotCheckedLine(english) : DeflectionLimitsOffLine(english);
  return t;
}

SteelReportContext ReportContext(const RunContext& c, double governing, const DesignOutcome& o) {
  SteelReportContext r;
  r.english = c.dc.OutputLanguage == "englanti";
  r.column = c.member.isColumn;
  r.spanLength = c.dc.SpanLength;
  r.fy = c.fy;
  r.governing = governing;
  r.deflectionText = o.deflections.steelText;
  r.deflectionCheckLine = SteelDeflectionLines(o, c.dc.Known.Mode != 0, r.english);
  return r;
}

struct SteelDeflectionChecks {
  DeflectionCheck characteristic, variable;
  // The one of the larger utilisation, the one that joins the verdict.
  const DeflectionCheck& Worse() const {
    return WorseUtilisation(characteristic.utilisation, variable.utilisation) ==
                   characteristic.utilisation
               ? characteristic
               : variable;
  }
};

// The characteristic deflection (run "pinst") of the stiffness 210000·Iy
// and that of the variable loads alone, each against its limit (EN 1990
// A1.4.3, EN 1993-1-1 7.2.1). Design forces given directly have no
// deflections: none is checked (the envelopes may be an earlier analysis's).
SteelDeflectionChecks SteelDeflectionCheck(const RunContext& c, double Iy) {
  if (c.dc.Known.Mode) return {};
  const double EI = kE * Iy * 1e4;
  const double L = c.member.isColumn ? c.member.memberLength : c.member.spanLength;
  const DeflectionLength kind = DeflectionLengthOf(c.member.isColumn, c.member.supportType);
  const ResolvedDeflectionLimits limits = ResolveDeflectionLimits(
      c.choices.DeflectionLimit, c.choices.deflection, kind == DeflectionLength::MastColumn);
  SteelDeflectionChecks d;
  d.characteristic = CheckSeparateDeflection(LargestDeflection(c.results, DeflectionRun::pinst, EI),
                                             L, limits.characteristic.N, kind);
  d.characteristic.height = limits.characteristic.height;
  d.variable = CheckSeparateDeflection(VariableDeflection(c.results, EI), L, limits.variable.N, kind);
  return d;
}

void Deflections(const RunContext& c, double Iy, DesignOutcome& o) {
  o.deflections = ComputeSectionDeflections(c.results, kE * Iy * 1e4, std::nullopt);
  const SteelDeflectionChecks d = SteelDeflectionCheck(c, Iy);
  o.deflectionCheck = d.characteristic;
  o.variableDeflectionCheck = d.variable;
  o.DeflectionIndicator = DeflectionIndicatorOfChecks(o);
}

// The steel utilisations joined by the deflections'.
double Governing(const SteelUtilisations& u, bool column, const SteelDeflectionChecks& d) {
  return WorseUtilisation(SteelGoverningUtilisation(u, column),
                          WorseUtilisation(d.characteristic.utilisation, d.variable.utilisation));
}

SteelDeflectionChecks ChecksOf(const DesignOutcome& o) {
  return {o.deflectionCheck, o.variableDeflectionCheck};
}

void SecondOrderMessage(bool warning, DesignOutcome& o, SteelDesignDetails& d) {
  d.second_order_warning = warning;
  if (warning) o.messages.push_back({kSecondOrderWarning, MessageKind::Warning});
}

// Lc, C1 and C2 of the governing stretch for the calculator of the
// information window; without a check those of the first pattern.
LtbCalculatorInput CalculatorInput(const RunContext& c, const LateralTorsionalResult& ltb) {
  if (ltb.u > 0) return {ltb.Lcr, ltb.segment.C1, ltb.segment.C2, 1, 1};
  const auto k = static_cast<std::size_t>(ltb.governing);
  const MomentDistribution& md = c.loading.moments;
  return {c.dc.SpanLength, k < md.C1.size() ? md.C1[k] : 1.0, k < md.C2.size() ? md.C2[k] : 0.0, 1, 1};
}

LtbSegmentSummary SegmentSummary(const LateralTorsionalResult& ltb) {
  LtbSegmentSummary s;
  if (!(ltb.u > 0)) return s;
  const LtbSegment& g = ltb.segment;
  s.present = true;
  s.supportsAct = ltb.segments.count > 1 && g.index > 0;
  s.index = s.supportsAct ? g.index : 1;
  s.count = s.supportsAct ? ltb.segments.count : 1;
  s.length = ltb.Lcr;
  s.C1 = g.C1;
  s.C2 = g.C2;
  s.psi = g.psi;
  s.Mcr = ltb.Mcr;
  s.eigen = ltb.eigen;
  s.alphaCr = ltb.alphaCr;
  return s;
}

SteelSectionSummary Summary(const RolledRowResult& r) {
  const SteelSection& s = r.section;
  return {s.H, s.b, s.tw, s.tf, s.r, s.A, s.Av, s.Wpl, s.Ix, s.Iz, s.It, s.Iw,
          r.classes.flange, r.classes.webBending, r.classes.webCompression};
}

// The checks that do not read chi_LT pass: lateral-torsional buckling (and
// with it the interaction of a column) decides the row.
bool PassesWithoutLtb(const RunContext& c, const RolledRowResult& r) {
  SteelUtilisations u = r.u;
  u.ltb = u.eq61 = u.eq62 = 0;
  return UtilisationPasses(Governing(u, c.member.isColumn, SteelDeflectionCheck(c, r.section.Ix)));
}

// The checks of one row. With the eigenvalue Mcr the row is first checked
// with the tables; a row that fails without lateral-torsional buckling fails
// by either Mcr, and only a row that it may decide, or the one reported, is
// checked again with the eigenvalue Mcr.
RolledRowResult RowChecks(const RunContext& c, const SteelSection& s, bool reported) {
  SteelMember screen = c.member;
  screen.eigenMcr = false;
  RolledRowResult r = RolledSectionChecks(s, c.fy, screen, c.loading);
  if (c.member.eigenMcr && (reported || PassesWithoutLtb(c, r)))
    r = RolledSectionChecks(s, c.fy, c.member, c.loading);
  return r;
}

template <class Section, class Result>
SteelFireRun FireCheckOf(const RunContext& c, const Section& s, const Result& r) {
  return SteelFireCheck(*c.fire, FireSectionOf(s, c.fy), c.fy, FireMemberOf(r.buckling, r.ltb, c.member.isColumn, c.fire->heldBySlab));
}

// The fire check of the chosen section joins its verdict and results.
void JoinFire(const RunContext& c, const SteelFireRun& run, DesignOutcome& o, SteelDesignDetails& d) {
  d.fire = std::make_shared<const SteelFireRun>(run);
  JoinFireOutcome(SteelFireOutcome(*c.fire, run, c.dc), c.dc.OutputLanguage == "englanti", o);
}

// A row passes the search when its checks pass cold and, with R asked, in
// fire as well (unprotected, or with the least thickness of the product).
bool RowPasses(const RunContext& c, const RolledRowResult& r, double governing) {
  if (!UtilisationPasses(governing)) return false;
  return !c.fire || FireCheckOf(c, r.section, r).result.ok;
}

void RolledDesign(RunContext& c, const std::string& code, DesignOutcome& o, SteelDesignDetails& d) {
  const SectionTable table = LoadSectionTable(code);
  if (table.RowCount() == 0) return;
  const bool given = c.choices.GivenHeight > 0;
  RolledRowResult r;
  int row = FirstRowToCheck(table, c.choices.GivenHeight);
  for (; row <= table.RowCount(); ++row) {
    r = RowChecks(c, ReadSectionRow(table, row), given || row == table.RowCount());
    ++d.rowsChecked;
    const double g = Governing(r.u, c.member.isColumn, SteelDeflectionCheck(c, r.section.Ix));
    if (given || row == table.RowCount() || RowPasses(c, r, g)) break;
  }
  d.row = row;
  d.rolled = std::make_shared<const RolledRowResult>(r);
  d.size = r.section.size;
  d.section = Summary(r);
  d.utilisations = r.u;
  d.hasGraph = c.member.isColumn;
  d.graph = r.graph;
  d.calculator = CalculatorInput(c, r.ltb);
  d.ltbSegment = SegmentSummary(r.ltb);
  if (r.ltb.eigen && r.ltb.u > 0) {
    const SteelSection& s = r.section;
    d.ltbShape = std::make_shared<const LtbShape>(
        PatternLtbShape({s.Iz, s.It, s.Iw, s.H}, c.member, c.loading, r.ltb.governing));
  }
  d.information = RolledInformationListing(r.section);
  SecondOrderMessage(r.secondOrder.warning, o, d);
  o.b = r.section.b;
  o.h = r.section.size;
  Deflections(c, r.section.Ix, o);
  const double g = Governing(r.u, c.member.isColumn, ChecksOf(o));
  Verdict(o, g);
  o.GoverningCheck = SteelGoverningCheck(r.u, c.member.isColumn, ChecksOf(o).Worse());
  o.reportBlock = RolledReportBlock(r, c.loading, ReportContext(c, g, o));
  if (c.fire) JoinFire(c, FireCheckOf(c, r.section, r), o, d);
}

// What both tubes do after their checks: the second-order message, the graph,
// the deflections, the verdict and the hollow-section marker. Returns the
// governing utilisation.
template <class TubeResult>
double FinishTube(RunContext& c, const TubeResult& r, double I, double McRd, double VRd,
                  DesignOutcome& o, SteelDesignDetails& d) {
  SecondOrderMessage(r.secondOrder.warning, o, d);
  d.hasGraph = c.member.isColumn;
  d.graph = r.graph;
  Deflections(c, I, o);
  const double g = Governing(r.u, c.member.isColumn, ChecksOf(o));
  Verdict(o, g);
  o.GoverningCheck = SteelGoverningCheck(r.u, c.member.isColumn, ChecksOf(o).Worse());
  d.hollowSectionMarker = McRd > c.loading.MEdMax / 1e6 && VRd > c.loading.VEdMax / 1000;
  return g;
}

void RectangularDesign(RunContext& c, double t, DesignOutcome& o, SteelDesignDetails& d) {
  const double H = c.choices.GivenHeight, B = c.choices.Width;
  const RhsResult r = RectangularHollowDesign(H, B, t, c.fy, c.member, c.loading);
  d.rectangular = std::make_shared<const RhsResult>(r);
  const RectangularHollowSection& s = r.section;
  d.size = H;
  d.section = {H, B, t, t, s.R, s.A, s.Av, s.Wpl, s.Ix, s.Iz, s.It, 0,
               s.flangeClass, s.webBendingClass, s.webCompressionClass};
  d.utilisations = r.u;
  if (!s.valid) {  // no section: a clear failure, no division by its zero properties
    o.messages.push_back({kInvalidTubeMessage, MessageKind::Warning});
    Verdict(o, kInvalidUtilisation);
    o.GoverningCheck = {"putken mitat", "tube dimensions"};
    o.reportBlock = InvalidTubeReportBlock(s, ReportContext(c, kInvalidUtilisation, o));
    if (c.fire)
      JoinFireOutcome(SteelFireRefused(*c.fire, {kFireInvalidTubeText, "no fire check: the tube dimensions are not valid"},
                                       c.dc.OutputLanguage == "englanti"),
                      c.dc.OutputLanguage == "englanti", o);
    return;
  }
  d.information = RectangularInformationListing(s, r.checks);
  d.ltbSegment = SegmentSummary(r.ltb);
  const double g = FinishTube(c, r, s.Ix, r.checks.McRd, r.checks.VcRd, o, d);
  o.reportBlock = RectangularReportBlock(r, c.loading, ReportContext(c, g, o));
  if (c.fire) JoinFire(c, FireCheckOf(c, s, r), o, d);
}

void CircularDesign(RunContext& c, double t, DesignOutcome& o, SteelDesignDetails& d) {
  const double D = c.choices.Width;
  const ChsResult r = CircularHollowDesign(D, t, c.fy, c.member, c.loading);
  d.circular = std::make_shared<const ChsResult>(r);
  const CircularHollowSection& s = r.section;
  d.size = D;
  d.section = {D, D, t, t, 0, s.A, s.Av * 100, s.Wpl, s.I, s.I, 2 * s.I, 0,
               s.sectionClass, s.sectionClass, s.sectionClass};
  d.utilisations = r.u;
  d.information = CircularInformationListing(s, r.checks);
  const double g = FinishTube(c, r, s.I, r.checks.McRd, r.checks.VbRd, o, d);
  o.reportBlock = CircularReportBlock(r, c.loading, ReportContext(c, g, o));
  if (c.fire) JoinFire(c, FireCheckOf(c, s, r), o, d);
}

}  // namespace

int FirstRowToCheck(const SectionTable& table, double givenHeight) {
  if (givenHeight <= 0) return 1;
  for (int row = 1; row <= table.RowCount(); ++row)
    if (table.rows[static_cast<std::size_t>(row - 1)].size >= givenHeight) return row;
  return table.RowCount();
}

DesignOutcome RunSteelDesign(DesignCase& dc, const AnalysisResults& results,
                              const DesignChoices& choices, const std::string& code) {
  return RunSteelDesign(dc, results, choices, code, nullptr);
}

DesignOutcome RunSteelDesign(DesignCase& dc, const AnalysisResults& results,
                              const DesignChoices& choices, const std::string& code,
                              SteelDesignDetails* details) {
  DesignOutcome o;
  o.SectionCode = code;
  SteelDesignDetails local;
  SteelDesignDetails& d = details ? *details : local;
  d = SteelDesignDetails{};
  d.code = code;
  RunContext c{dc, results, choices, SteelLoadingOf(results), SteelMemberOf(dc, choices.LateralSupportCount)};
  c.fy = SteelGradeFromFy(choices.SteelGrade, {}).fy;
  c.member.eigenMcr = choices.Mcr == McrMethod::Eigen;
  c.member.loadLevel = choices.LoadLevel;
  c.member.supportFlange = choices.SupportFlange;
  c.loading.segments = SegmentPatterns(c.loading, c.member.lateralSupportCount);
  d.fy = c.fy;
  if (FireChoicesFault(choices.fire) != FireChoiceFault::None) {
    o.messages.push_back({std::string(kFireChoicesMessage) + " " + FireChoiceFaultText(FireChoicesFault(choices.fire)),
                          MessageKind::Refusal});
    return o;
  }
  if (choices.fire.checked() && dc.Known.Mode)
    o.messages.push_back({std::string(kFireKnownForcesMessage), MessageKind::Notice});
  if (choices.fire.checked() && !dc.Known.Mode) {
    auto fire = std::make_shared<SteelFireContext>(PrepareSteelFire(choices.fire, results, c.member.isColumn));
    c.fire = fire.get();
    d.fireContext = fire;
  }
  if (code == "PPU" || code == "SPU") {
    const bool circular = code == "PPU";
    const double width = choices.Width, t = Smaller(choices.Thickness, width / 2);
    const bool ok = circular ? width > 0 && choices.Thickness > 0
                             : width > 0 && choices.GivenHeight > 0 && choices.Thickness > 0;
    if (!ok) {
      o.messages.push_back({circular ? kCircularTubeDimensionsMessage : kRectangularTubeDimensionsMessage,
                            MessageKind::Refusal});
      return o;
    }
    o.ran = true;
    o.b = width;
    o.h = circular ? width : choices.GivenHeight;
    o.t = t;
    dc.SectionT = t;
    if (circular) CircularDesign(c, t, o, d);
    else RectangularDesign(c, t, o, d);
    return o;
  }
  if (!IsRolledCode(code)) return o;
  o.ran = true;
  RolledDesign(c, code, o, d);
  return o;
}

}  // namespace tolver
