// SPDX-License-Identifier: GPL-3.0-or-later
// Lateral-torsional buckling of a timber member (EN 1995-1-1 6.3.3), π 3.14.
#pragma once

#include <span>

#include "timber/buckling_factors.h"
#include "timber/class_scan.h"
#include "timber/member_input.h"
#include "timber/timber_materials.h"
#include "timber/timber_section.h"

namespace tolver {

// kcrit of EN 1995-1-1 (6.34): 1, 1.56 − 0.75·λrel,m or 1/λrel,m².
double KcritOf(double lambdaRelM);

// σm,crit = c·b²·E0,05 / (lef·h), λrel,m = √(fm,k / σm,crit), kcrit. An
// effective length of 0 or less leaves no lateral buckling (kcrit 1).
double KcritForLength(double c, const TimberSection& s, double E005, double fmk, double lef);

struct MomentAreas {
  double positive = 0;  // A+, N·mm·mm
  double negative = 0;  // A−, as a magnitude
};

// Trapezoidal strips over consecutive stations 1..n.
MomentAreas MomentAreasOf(std::span<const double> x, std::span<const double> M);

// α = the larger of A+ / (L·Mmax) (Mmax > 0) and A− / (L·|Mmin|) (Mmin < 0).
double MomentAreaRatio(const MomentAreas& areas, double L, double Mmax, double Mmin);

// ψ of the support type, rounded to 2 decimals.
double EffectiveLengthFactor(int supportType, double alpha);

// 'S' when A− > A+, 'U' when A− < A+, 'K' when equal.
char CompressedSide(const MomentAreas& areas);

// Effective lengths of a pattern: the one checked and the one reported.
struct EffectiveLengths {
  double check = 0, reported = 0;
};
EffectiveLengths EffectiveLengthsOf(const PatternShape& shape, const TimberMemberInput& in,
                                    double h);

// Where a lateral buckling utilisation was reached: the pattern (station j of
// the largest |M| for uLT, of the governing front point for uLTN), its |M|
// (N·mm) and |N| (kN), and the lef and kcrit (not rounded) of that pattern.
struct LtbPoint {
  int p = 0, j = 0;
  double M = 0, N = 0;
  double lef = 0;  // the form checked
  double kcrit = 1;
  // What lef came from (Table 6.1): the compressed side, ψ and whether the
  // load stands on the compressed edge; side ' ' when not recorded.
  char side = ' ';
  double psi = 0;
  bool loadOnCompressedEdge = false;
  // The eigenvalue method: Mcr (N·mm, 0: none found, kcrit 1) of the pattern
  // and the elements of the member; lef then only feeds the bracing forces.
  bool eigen = false;
  double Mcr = 0;
  int elements = 0;
};

struct LtbResult {
  double uLT = 0, uLTN = 0;
  double lef = 0;     // reported form
  double kcrit = 0;   // rounded to 2 decimals
  char side = ' ';
  double psi = 0;
  LtbPoint atLT, atLTN;  // of the largest uLT and uLTN (the first reached)
  bool eigen = false;    // kcrit from the eigenvalue Mcr
};

class TimberEigenMcr;

// eigen: kcrit from σm,crit = Mcr / Wy of the member's eigenvalue problem
// instead of lef of Table 6.1.
LtbResult LtbCheck(const TimberSection& s, const TimberDesignValues& v, const BucklingResult& k,
                   const TimberMemberInput& in, DurationClass c, const ClassScan& scan,
                   TimberEigenMcr* eigen = nullptr);

// The known-forces variant: station 1 of pattern 1 of the chosen class.
LtbResult KnownForcesLtbCheck(const TimberSection& s, const TimberDesignValues& v,
                              const BucklingResult& k, const TimberMemberInput& in);

}  // namespace tolver
