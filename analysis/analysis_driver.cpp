// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/analysis_driver.h"

#include <algorithm>
#include <cmath>

#include "analysis/combinations.h"
#include "analysis/information_text.h"

namespace tolver {

const std::string_view kCompressionOnlyWarning =
    "VAROITUS: Ohjelma käsittelee vain positiiviset (puristavat) N-voimat!";
const std::string_view kSameCategoryAnalysisWarning =
    "VAROITUS! Anna samaan kuormaluokkaan kuuluvat kuormat yhtenä kuormana qk1 tai qk2! Jos "
    "samaan kuormaluokkaan kuuluvaa kuormaa on jaettu eri lokeroihin (qk1 ja qk2), tulos on "
    "virheellinen ja laskenta tulee uudistaa!";

namespace {

bool AnyNonZero(const std::vector<double>& v, int n, double threshold = 0) {
  for (int j = 1; j <= n; ++j)
    if (std::fabs(v[j]) > threshold) return true;
  return false;
}

AxialInput AxialInputOf(const DesignCase& dc) {
  AxialInput in;
  in.N = {dc.NG, dc.NQ1, dc.NQ2, dc.NG2, dc.NQ3, static_cast<double>(dc.NQ4)};
  in.e1 = dc.E1;
  in.e2 = dc.E2;
  in.xb = dc.H2();
  return in;
}

// Where the combined load of one station acts: the centroid of its parts,
// kept within them. A station whose parts agree (a point load on its own
// station) or that carries only one kind of load keeps that exact position;
// the mean could round past the station and move the load across its own
// shear jump.
double CombinedPosition(const StationLoads& s, int j) {
  const double g = std::fabs(s.G[j]);
  const double q = std::fabs(s.Q1[j]) + std::fabs(s.Q2[j]);
  if (q == 0 || s.aG[j] == s.aQ[j]) return s.aG[j];
  if (g == 0) return s.aQ[j];
  const double mean = (g * s.aG[j] + q * s.aQ[j]) / (g + q);
  return std::clamp(mean, std::min(s.aG[j], s.aQ[j]), std::max(s.aG[j], s.aQ[j]));
}

// All loads on the permanent group, each station's load at the centroid of its parts.
void CombineForStatics(StationLoads& s, int n) {
  for (int j = 1; j <= n; ++j) {
    s.aG[j] = CombinedPosition(s, j);
    s.G[j] += s.Q1[j] + s.Q2[j];
    s.Q1[j] = s.Q2[j] = 0;
  }
}

std::optional<DurationClass> SlotClass(const DesignCase& dc, SlotId id) {
  return DurationFromText(dc.Slot(id).Duration);
}

void SetPresenceFlags(const DesignCase& dc, const StationLoads& s, AnalysisResults& r) {
  const int n = r.layout.n;
  r.TransverseClassPresent.fill(false);
  r.ClassPresent.fill(false);
  if (dc.IsStatics()) {
    r.ClassPresent[static_cast<int>(DurationClass::Permanent)] = true;
    return;
  }
  const auto q1Class = SlotClass(dc, SlotId::Qk1);
  const auto q2Class = SlotClass(dc, SlotId::Qk2);
  const bool q1Loads = AnyNonZero(s.Q1, n, 0.01);
  const bool q2Loads = AnyNonZero(s.Q2, n);
  for (int c = static_cast<int>(DurationClass::LongTerm); c < kDurationClassCount; ++c) {
    const auto cls = static_cast<DurationClass>(c);
    r.TransverseClassPresent[c] = (q1Class == cls && q1Loads) || (q2Class == cls && q2Loads);
    const std::pair<double, SlotId> axial[] = {{dc.NQ1, SlotId::NQ1},
                                               {dc.NQ2, SlotId::NQ2},
                                               {dc.NQ3, SlotId::NQ3},
                                               {static_cast<double>(dc.NQ4), SlotId::NQ4}};
    bool axialPresent = false;
    for (const auto& [force, slot] : axial)
      axialPresent = axialPresent || (force != 0 && SlotClass(dc, slot) == cls);
    r.ClassPresent[c] = r.TransverseClassPresent[c] || axialPresent;
  }
  r.ClassPresent[static_cast<int>(DurationClass::Permanent)] =
      dc.NG > 0 || dc.NG2 > 0 || r.HasGLoads || r.selfWeight > 0;
}

void Factor(const std::vector<double>& src, double factor, std::vector<double>& out) {
  for (std::size_t j = 1; j < src.size(); ++j) out[j] = factor * src[j];
}

void SolveGroups(const DesignCase& dc, const StationLoads& s, AnalysisResults& r) {
  const double L = dc.MemberLength;
  const int type = dc.SupportType;
  const double nc = dc.MastColumnsInRow;
  SolveTransverse(s.G, s.aG, r.layout, L, type, nc, r.groups[0]);
  SolveTransverse(s.Q1, s.aQ, r.layout, L, type, nc, r.groups[1]);
  SolveTransverse(s.Q2, s.aQ, r.layout, L, type, nc, r.groups[2]);
  const double K = static_cast<double>(dc.Kfi);
  DesignGroupForces& d = r.design;
  d.Resize(r.layout.n);
  const SectionForces& g = r.groups[0];
  Factor(g.M, K * dc.GammaGBase, d.MGb);
  Factor(g.V, K * dc.GammaGBase, d.VGb);
  Factor(g.M, K * dc.GammaGAlone, d.MGa);
  Factor(g.V, K * dc.GammaGAlone, d.VGa);
  Factor(g.M, static_cast<double>(dc.GammaGFavourable), d.MGinf);
  Factor(g.V, static_cast<double>(dc.GammaGFavourable), d.VGinf);
  Factor(r.groups[1].M, K * dc.GammaQBase, d.MQ1);
  Factor(r.groups[1].V, K * dc.GammaQBase, d.VQ1);
  Factor(r.groups[2].M, K * dc.GammaQBase, d.MQ2);
  Factor(r.groups[2].V, K * dc.GammaQBase, d.VQ2);
}

void ComputeDeflections(const DesignCase& dc, const StationLoads& s, AnalysisResults& r) {
  DeflectionInput in;
  in.layout = &r.layout;
  in.loads = &s;
  in.L = dc.MemberLength;
  in.supportType = dc.SupportType;
  in.startFixed = dc.StartFixed != 0;
  in.endFixed = dc.EndFixed != 0;
  const int n = r.layout.n;
  for (int g = 0; g < 3; ++g) {
    in.startMoment[g] = r.groups[g].M[1];
    in.endMoment[g] = r.groups[g].M[n];
    in.groupTieForce[g] = r.groups[g].TieForce;
  }
  in.axial = r.axialInput;
  in.axialTieForce = r.axialTieForces;
  DeflectionComponents(in, r.deflections);
  ShearDeflectionComponents(in, r.shearDeflections);
}

bool RunIsMade(const AnalysisResults& r, DurationClass c) {
  return r.ClassPresent[static_cast<int>(c)];
}

void CombinationRuns(const DesignCase& dc, AnalysisResults& r) {
  r.runs.clear();
  r.classMaxima.fill({});
  for (ClassResult& c : r.classes) c.reactionEnvelope = {};
  r.runReactionEnvelope = {};
  for (int c = 0; c < kDurationClassCount; ++c) {
    const auto cls = static_cast<DurationClass>(c);
    if (RunIsMade(r, cls)) CombinationRun(dc, r, RunCode(cls));
  }
  CombinationRun(dc, r, "S");
  for (int d = 0; d < kDeflectionRunCount; ++d)
    CombinationRun(dc, r, DeflectionRunCode(static_cast<DeflectionRun>(d)));
}

double ValidSelfWeight(double g) { return std::isfinite(g) && g > 0 ? g : 0.0; }

// A beam's own weight across it, with the G loads.
void SelfWeightOnBeam(const AnalysisResults& r, StationLoads& work) {
  if (r.selfWeightAxial || r.selfWeight == 0) return;
  AddUniformLoad(r.selfWeight, r.layout, work.G, work.aG);
}

// The characteristic reactions of each load; the own weight apart from G.
void LoadReactions(const DesignCase& dc, const StationLoads& work, AnalysisResults& r) {
  const int type = dc.SupportType;
  auto& out = r.loadReactions;
  out.fill({});
  const auto at = [](ReactionLoad l) { return static_cast<std::size_t>(l); };
  if (r.selfWeightAxial) {
    out[at(ReactionLoad::SelfWeight)][kNFoot] = r.selfWeight * dc.MemberLength;
  } else if (r.selfWeight > 0) {
    const std::size_t size = static_cast<std::size_t>(r.layout.n) + 1;
    std::vector<double> load(size, 0.0), position(size, 0.0);
    AddUniformLoad(r.selfWeight, r.layout, load, position);
    SectionForces own;
    SolveTransverse(load, position, r.layout, dc.MemberLength, type, dc.MastColumnsInRow, own);
    out[at(ReactionLoad::SelfWeight)] = TransverseReactions(own, r.layout, type, load, position, {});
  }
  out[at(ReactionLoad::G)] = TransverseReactions(r.groups[0], r.layout, type, work.G, work.aG, work.supportG);
  for (int k = 0; k < kReactionValueCount; ++k)
    out[at(ReactionLoad::G)][k] -= r.selfWeightAxial ? 0.0 : out[at(ReactionLoad::SelfWeight)][k];
  out[at(ReactionLoad::Q1)] = TransverseReactions(r.groups[1], r.layout, type, work.Q1, work.aQ, work.supportQ1);
  out[at(ReactionLoad::Q2)] = TransverseReactions(r.groups[2], r.layout, type, work.Q2, work.aQ, work.supportQ2);
  for (int k = 0; k < kAxialComponentCount; ++k)
    out[at(ReactionLoad::NG) + static_cast<std::size_t>(k)] =
        AxialReactions(r.axial.c[k], r.layout, type, r.axialInput.N[k], 0);
}

}  // namespace

void RunAnalysis(DesignCase& dc, AnalysisResults& r, double selfWeight) {
  r.messages.clear();
  dc.DesignCodeName = "Eurokoodi";
  if (dc.NG < 0 || dc.NQ1 < 0 || dc.NQ2 < 0 || dc.NG2 < 0 || dc.NQ3 < 0 || dc.NQ4 < 0)
    r.messages.push_back({std::string(kCompressionOnlyWarning), MessageKind::Warning});
  dc.MemberKind = r.MemberKind = dc.HasAxialForces() ? "Pilari" : "Palkki";
  dc.InputChanged = false;
  dc.AnalysedTributaryWidth = dc.TributaryWidth;

  BuildStations(dc, r.layout, r.loads);
  const int n = r.layout.n;
  dc.StationCount = static_cast<std::int16_t>(n);
  StationLoads work = r.loads;
  r.selfWeight = ValidSelfWeight(selfWeight);
  r.selfWeightAxial = dc.HasAxialForces();
  SelfWeightOnBeam(r, work);
  r.HasQ1Loads = AnyNonZero(work.Q1, n);
  r.HasQ2Loads = AnyNonZero(work.Q2, n);
  r.HasGLoads = AnyNonZero(work.G, n);
  r.HasTransverseLoads = r.HasGLoads || r.HasQ1Loads || r.HasQ2Loads;
  if (dc.IsStatics()) {
    CombineForStatics(work, n);
    r.HasQ1Loads = r.HasQ2Loads = false;
    r.HasGLoads = true;
  }
  SetPresenceFlags(dc, work, r);

  SolveGroups(dc, work, r);
  if (dc.Slot(SlotId::Qk1).CategoryText == dc.Slot(SlotId::Qk2).CategoryText)
    r.messages.push_back({std::string(kSameCategoryAnalysisWarning), MessageKind::Warning});

  r.axialInput = AxialInputOf(dc);
  r.axialTieForces = {};
  if (dc.SupportType == 5)
    r.axialTieForces = TieForces(r.axialInput, dc.MemberLength, dc.MastColumnsInRow);
  SolveAxial(r.axialInput, r.layout, dc.MemberLength, dc.SupportType, r.axialTieForces, r.axial);
  if (r.selfWeightAxial) AddColumnWeight(r.selfWeight, r.layout, dc.MemberLength, r.axial.c[kNG].N);
  LoadReactions(dc, work, r);
  ComputeDeflections(dc, work, r);

  CombinationRuns(dc, r);
  if (!dc.IsStatics()) ClassifyMomentDiagrams(dc, r);
  if (dc.IsStatics()) r.fire = ClassResult{}, r.fireMaxima = {};
  else FireCombinationRun(dc, r);
  dc.AnalysisDone = true;
  WriteInformationText(dc, r.informationCaption, r.informationText);
}

}  // namespace tolver
