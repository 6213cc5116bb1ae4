// SPDX-License-Identifier: GPL-3.0-or-later
// The results of one analysis run, kept beside the design case until the next.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/deflection_components.h"
#include "analysis/moment_distribution.h"
#include "analysis/stations.h"
#include "analysis/statics.h"
#include "analysis/support_reactions.h"
#include "model/categories.h"
#include "model/messages.h"

namespace tolver {

constexpr int kPatternCount = 1544;
constexpr int kVariablePatternCount = 1536;

// M (N·mm), N (kN), V (N) of every pattern at every station, single precision.
struct PatternTable {
  int n = 0;
  std::vector<float> M, N, V;  // index (p - 1) * n + (j - 1)

  void Resize(int stations);
  static std::size_t Index(int n, int j, int p) {
    return static_cast<std::size_t>(p - 1) * static_cast<std::size_t>(n) +
           static_cast<std::size_t>(j - 1);
  }
  float Mat(int j, int p) const { return M[Index(n, j, p)]; }
  float Nat(int j, int p) const { return N[Index(n, j, p)]; }
  float Vat(int j, int p) const { return V[Index(n, j, p)]; }
};

// Maximum and minimum over the patterns at stations 1..n (index 0 unused).
struct Envelope {
  std::vector<float> Mmax, Mmin, Vmax, Vmin, Nmax, Nmin, wmax, wmin;
  void Resize(int n);
};

// The largest and smallest reaction of supports 1..2 (index 0 unused), N:
// the shear at the end station (negated at the end support) together with
// the point loads standing on the support, each with its group's factors.
struct SupportReactions {
  std::array<double, 3> Rmax{}, Rmin{};
};

struct ClassResult {
  PatternTable table;
  Envelope envelope;
  SupportReactions supportReactions;
  ReactionEnvelope reactionEnvelope;  // made with the run
};

struct ClassMaximum {
  double MaxAbsM = 0;  // N·mm
  double MaxAbsV = 0;  // N
};

struct RunMaxima {
  double M = 0;  // N·mm
  double V = 0;  // N
};

// Per pattern 1..1544 of the all-loads run (index 0 unused).
struct GoverningPatternMoments {
  std::vector<float> MaxAbsM, SpanM;
};

struct ColumnReactions {
  std::array<double, 3> Rmax{}, Rmin{};  // supports 1..2, N
};

// The factored moments and shears of the transverse groups (N·mm, N), 1..n.
struct DesignGroupForces {
  std::vector<double> MGb, VGb, MGa, VGa, MGinf, VGinf, MQ1, VQ1, MQ2, VQ2;
  void Resize(int n);
};

enum class DeflectionRun { kdef08 = 0, kdef06, kdef20, pinst, ptavall };
constexpr int kDeflectionRunCount = 5;
std::string_view DeflectionRunCode(DeflectionRun run);

struct DeflectionEnvelope {
  std::vector<float> wmax, wmin;  // N·mm³, 1..n
  // The pattern (1..1544) of each station's wmax and wmin: the first that
  // reached it; empty when not recorded.
  std::vector<int> pmax, pmin;
  // The shear deflections × GAs (N·mm) of the same run, 1..n: an envelope of
  // their own over the same patterns.
  std::vector<float> vmax, vmin;
};

struct AnalysisResults {
  StationLayout layout;
  StationLoads loads;  // as built, before the statics combination

  std::string MemberKind;
  bool HasGLoads = false, HasQ1Loads = false, HasQ2Loads = false;
  bool HasTransverseLoads = false;
  std::array<bool, kDurationClassCount> TransverseClassPresent{};
  std::array<bool, kDurationClassCount> ClassPresent{};

  std::array<SectionForces, 3> groups;  // characteristic G, Q1, Q2
  DesignGroupForces design;
  AxialInput axialInput;
  std::array<double, kAxialComponentCount> axialTieForces{};
  AxialForces axial;
  DeflectionComponentSet deflections;
  DeflectionComponentSet shearDeflections;  // × GAs

  std::array<ClassResult, kDurationClassCount + 1> classes;  // + kAllLoads
  std::array<ClassMaximum, kDurationClassCount> classMaxima{};
  Envelope runEnvelope;
  RunMaxima runMaxima;
  std::array<DeflectionEnvelope, kDeflectionRunCount> deflectionEnvelopes;
  GoverningPatternMoments governing;
  ColumnReactions reactions;
  // Those of the all-loads run with the permanent run's, as runEnvelope.
  SupportReactions runSupportReactions;
  ReactionEnvelope runReactionEnvelope;
  // The member's own weight (N/mm) carried as a permanent load: across a
  // beam with the G loads, down a column's axis with NG (growing to the
  // foot); 0: not included.
  double selfWeight = 0;
  bool selfWeightAxial = false;
  // The characteristic reactions of each load (index by ReactionLoad); the
  // G row holds the G loads without the own weight.
  std::array<ReactionValues, kReactionLoadCount> loadReactions{};
  // Statics mode: the value of larger magnitude of each envelope pair.
  std::vector<float> StaticsDiagramM, StaticsDiagramV;

  MomentDistribution momentDistribution;

  // The accidental combination in fire (EN 1990 6.11b) over the same
  // patterns, and its largest |M| and |V|; empty in Statics.
  ClassResult fire;
  ClassMaximum fireMaxima;

  std::vector<std::string> runs;  // codes of the runs made, in order
  Messages messages;
  std::string informationCaption;
  std::string informationText;
};

}  // namespace tolver
