// SPDX-License-Identifier: GPL-3.0-or-later
// The own weight and the support reactions in the calculation report.
#include <array>
#include <string>

#include "model/numbers.h"
#include "report/report_parts.h"

namespace tolver::report {
namespace {

bool IsMast(int type) { return type == 3 || type == 5; }

// The values a support of the type passes on: R1, R2 (two supports), M1
// (fixed foot), M2 (fixed far end), N at a column's foot.
std::array<bool, kReactionValueCount> Shown(const DesignCase& dc, const AnalysisResults& r) {
  const int type = dc.SupportType;
  return {true, !IsMast(type), type >= 2, type == 4, r.selfWeightAxial};
}

std::array<std::string, kReactionValueCount> Heads(bool english) {
  return {"R1 [kN]", "R2 [kN]", "M1 [kNm]", "M2 [kNm]", english ? "N,foot [kN]" : "N,ala [kN]"};
}

constexpr std::array<double, kReactionValueCount> kUnits{1e3, 1e3, 1e6, 1e6, 1e3};

std::string LoadLabel(int load, bool english) {
  static const char* const kNames[] = {"gk/Gk", "", "qk1/Qk1", "qk2/Qk2", "NG", "NQ1", "NQ2", "NG2", "NQ3", "NQ4"};
  if (load == static_cast<int>(ReactionLoad::SelfWeight)) return english ? "own weight" : "oma paino";
  return kNames[load];
}

bool AnyValue(const ReactionValues& v) {
  for (const double x : v)
    if (x != 0) return true;
  return false;
}

void CharacteristicTable(Writer& w, const DesignCase& dc, const AnalysisResults& r) {
  const auto shown = Shown(dc, r);
  const auto heads = Heads(w.english());
  ReportTable t;
  t.head = {w.T("Kuorma", "Load")};
  for (int i = 0; i < kReactionValueCount; ++i)
    if (shown[i]) t.head.push_back(heads[i]);
  for (int l = 0; l < kReactionLoadCount; ++l) {
    const ReactionValues& v = r.loadReactions[static_cast<std::size_t>(l)];
    if (!AnyValue(v)) continue;
    std::vector<std::string> row{LoadLabel(l, w.english())};
    for (int i = 0; i < kReactionValueCount; ++i)
      if (shown[i]) row.push_back(Fx(v[i] / kUnits[i], 2));
    t.rows.push_back(std::move(row));
  }
  if (t.rows.empty()) return;
  w.Line(w.T("Tukireaktiot kuormittain (ominaisarvot; R poikittain kuormia vastaan, M sauvan "
             "taivutusmomentti tuella, N pilarin alapään normaalivoima):",
             "Support reactions per load (characteristic; R across the member against the loads, "
             "M the member's bending moment at the support, N the axial force at a column's foot):"));
  w.Table(std::move(t));
}

void AddExtremes(const ReactionEnvelope& e, const std::string& name,
                 const std::array<bool, kReactionValueCount>& shown, ReportTable& t) {
  std::vector<std::string> row{name};
  for (int i = 0; i < kReactionValueCount; ++i)
    if (shown[i]) row.push_back(Fx(e.max[i] / kUnits[i], 2) + " / " + Fx(e.min[i] / kUnits[i], 2));
  t.rows.push_back(std::move(row));
}

void DesignTable(Writer& w, const DesignCase& dc, const AnalysisResults& r) {
  const auto shown = Shown(dc, r);
  const auto heads = Heads(w.english());
  ReportTable t;
  t.head = {w.T("Aikaluokka", "Load duration")};
  for (int i = 0; i < kReactionValueCount; ++i)
    if (shown[i]) t.head.push_back(heads[i]);
  for (int c = 0; c < kDurationClassCount; ++c)
    if (r.classes[c].reactionEnvelope.made) AddExtremes(r.classes[c].reactionEnvelope, ClassName(c, w.english()), shown, t);
  if (r.runReactionEnvelope.made) AddExtremes(r.runReactionEnvelope, ClassName(kAllLoads, w.english()), shown, t);
  if (t.rows.empty()) return;
  w.Line(w.T("Tukireaktioiden mitoitusarvot, suurin / pienin yhdistelmien 6.10a ja 6.10b yli:",
             "Design values of the support reactions, largest / smallest over the combinations "
             "6.10a and 6.10b:"));
  w.Table(std::move(t));
}

}  // namespace

void AddSelfWeightLine(Writer& w, const DesignDetails& d) {
  const SelfWeight& s = d.selfWeight;
  if (!s.included) {
    w.Line(w.T("Oma paino: ei otettu huomioon.", "Own weight: not included."));
    return;
  }
  const bool axial = d.analysis && d.analysis->selfWeightAxial;
  const std::string m = Gn(RoundTo(s.massPerMetre, 3)) + " kg/m";
  const std::string mass = s.rhoMean > 0 ? "ρmean = " + Gn(s.rhoMean) + " kg/m³ (" + w.T(s.source, s.sourceEnglish) +
                                               "), m = ρmean·b·h = " + m
                                         : "m = " + m + " (" + w.T(s.source, s.sourceEnglish) + ")";
  w.Line(w.T("Oma paino pysyvänä kuormana (", "Own weight as a permanent load (") +
         (axial ? w.T("pilarin akselin suunnassa NG:n mukana", "along the column with NG")
                : w.T("poikittain gk:n mukana", "across the member with gk")) +
         "): " + mass + "; g = m·9.81 m/s² = " + Q(s.kNm, 4, "kN/m"));
}

void AddReactionTables(Writer& w, const DesignCase& dc, const AnalysisResults& r) {
  if (r.layout.n < 1 || dc.Known.Mode) return;
  CharacteristicTable(w, dc, r);
  DesignTable(w, dc, r);
}

}  // namespace tolver::report
