// SPDX-License-Identifier: GPL-3.0-or-later
#include "timber/lateral_buckling.h"

#include <cmath>

#include "model/numbers.h"
#include "timber/timber_eigen_mcr.h"

namespace tolver {

double KcritOf(double lambdaRelM) {
  if (lambdaRelM <= 0.75) return 1;
  if (lambdaRelM <= 1.4) return 1.56 - 0.75 * lambdaRelM;
  return 1 / (lambdaRelM * lambdaRelM);
}

double KcritForLength(double c, const TimberSection& s, double E005, double fmk, double lef) {
  if (lef <= 0) return 1;
  const double b = s.memberB();
  const double sigmaCrit = c * b * b * E005 / (lef * s.h);  // EN 1995-1-1 (6.32)
  return KcritOf(std::sqrt(fmk / sigmaCrit));                  // (6.30)
}

MomentAreas MomentAreasOf(std::span<const double> x, std::span<const double> M) {
  MomentAreas a;
  double negative = 0;
  for (std::size_t j = 2; j < M.size() && j < x.size(); ++j) {
    const double strip = 0.5 * (M[j] + M[j - 1]) * (x[j] - x[j - 1]);
    if (strip > 0) a.positive += strip;
    else negative += strip;
  }
  a.negative = std::fabs(negative);
  return a;
}

double MomentAreaRatio(const MomentAreas& areas, double L, double Mmax, double Mmin) {
  double alpha = 0;
  if (L <= 0) return alpha;
  if (Mmax > 0) alpha = areas.positive / (L * Mmax);
  if (Mmin < 0) alpha = Larger(alpha, areas.negative / (L * std::fabs(Mmin)));
  return alpha;
}

double EffectiveLengthFactor(int supportType, double alpha) {
  double psi = 0;
  switch (supportType) {
    case 3:
    case 5:
      if (alpha > 0.75) psi = 2.0;
      else if (alpha > 0.5) psi = 0.8 + (alpha - 0.5) / 0.25 * 1.2;
      else psi = 1.0;
      break;
    case 4: psi = 0.6; break;
    default:
      if (alpha > 0.65) psi = 1.0;
      else if (alpha > 0.48) psi = 0.8 + (alpha - 0.48) / 0.17 * 0.1;
      else psi = 0.8;
  }
  return RoundTo(psi, 2);
}

char CompressedSide(const MomentAreas& areas) {
  if (areas.negative > areas.positive) return 'S';
  if (areas.negative < areas.positive) return 'U';
  return 'K';
}

namespace {

bool PinnedEnds(int supportType) { return supportType != 3 && supportType != 4 && supportType != 5; }

}  // namespace

EffectiveLengths EffectiveLengthsOf(const PatternShape& shape, const TimberMemberInput& in,
                                    double h) {
  const double psiL = shape.psi * in.L;
  if (shape.side == 'S' && !shape.loadOnCompressedEdge) return {psiL - 0.5 * h, psiL - 0.5 * h};
  if (shape.side == 'S') return {psiL + 2 * h, psiL + 2 * h};
  if (shape.side == 'U') return {shape.psi * in.a + 2 * h, psiL + 2 * h};
  if (PinnedEnds(in.supportType)) return {in.L, in.L};
  return {psiL, psiL};
}

namespace {

// RoundTo(x, 2), without its power of ten: called for every pattern.
double Hundredths(double x) { return std::floor(x * 100 + 0.5) / 100; }

struct LtbTerms {
  double Wy, A, fm, fc, kcz;
};

double Ult(const LtbTerms& t, double absM, double kcrit) {
  return absM / t.Wy / (kcrit * t.fm);
}

double Ultn(const LtbTerms& t, double absM, double absN, double kcrit) {
  const double m = Ult(t, absM, kcrit);
  return m * m + 1000 * absN / t.A / (t.kcz * t.fc);
}

LtbTerms TermsOf(const TimberSection& s, const TimberDesignValues& v, const BucklingResult& k,
                 DurationClass c) {
  const ClassStrengths& f = v.perClass[static_cast<int>(c)];
  return {s.Wy(), s.A(), f.fmd, f.fc0d, k.kcZ};
}

// Keeps the largest values; either raised stores the point's lef, kcrit, side, ψ.
void Offer(LtbResult& r, double uLT, double uLTN, double lef, double kcrit, char side, double psi) {
  const bool raised = uLT > r.uLT || uLTN > r.uLTN;
  r.uLT = Larger(r.uLT, uLT);
  r.uLTN = Larger(r.uLTN, uLTN);
  if (!raised) return;
  r.lef = lef;
  r.kcrit = RoundTo(kcrit, 2);
  r.side = side;
  r.psi = psi;
}

// kcrit of pattern p: from lef of Table 6.1, or from the eigenvalue Mcr of
// one member of the width (its σm,crit is the section's).
LtbPoint PatternKcrit(const TimberSection& s, const TimberDesignValues& v, const PatternShape& shape,
                      double lef, const PatternTable& t, int p, TimberEigenMcr* eigen) {
  LtbPoint at{p, 0, shape.maxAbsM, 0, lef, 1, shape.side, shape.psi, shape.loadOnCompressedEdge};
  if (!eigen) {
    at.kcrit = KcritForLength(v.ltbConstant, s, v.E005, v.fmk, lef);
    return at;
  }
  const double b = s.memberB();
  at.eigen = true;
  at.elements = eigen->Elements();
  at.Mcr = shape.maxAbsM > 0 ? eigen->Mcr(t, p) : 0;
  at.kcrit = KcritOfMcr(at.Mcr, b * s.h * s.h / 6, v.fmk);
  return at;
}

}  // namespace

LtbResult LtbCheck(const TimberSection& s, const TimberDesignValues& v, const BucklingResult& k,
                   const TimberMemberInput& in, DurationClass c, const ClassScan& scan,
                   TimberEigenMcr* eigen) {
  LtbResult r;
  r.eigen = eigen != nullptr;
  const LtbTerms t = TermsOf(s, v, k, c);
  const PatternTable& table = in.Table(c);
  for (const PatternShape& shape : scan.patterns) {
    const EffectiveLengths lef = EffectiveLengthsOf(shape, in, s.h);
    const int p = static_cast<int>(&shape - scan.patterns.data()) + 1;
    const LtbPoint at = PatternKcrit(s, v, shape, lef.check, table, p, eigen);
    const double kcrit = at.kcrit;
    const double uLT = Hundredths(Ult(t, shape.maxAbsM, kcrit));
    double uLTN = 0;
    LtbPoint atN = at;
    atN.M = 0;
    for (int i = shape.frontBegin; i < shape.frontEnd; ++i) {
      const FrontPoint& f = scan.front[i];
      const double u = Hundredths(Ultn(t, f.absM, f.absN, kcrit));
      if (u > uLTN || atN.j == 0) atN.j = f.j, atN.M = f.absM, atN.N = f.absN;
      uLTN = Larger(uLTN, u);
    }
    if (uLT > r.uLT) r.atLT = at;
    if (uLTN > r.uLTN) r.atLTN = atN;
    Offer(r, uLT, uLTN, lef.reported, kcrit, shape.side, shape.psi);
  }
  return r;
}

LtbResult KnownForcesLtbCheck(const TimberSection& s, const TimberDesignValues& v,
                              const BucklingResult& k, const TimberMemberInput& in) {
  LtbResult r;
  const PatternTable& t = in.results->classes[static_cast<int>(in.knownClass)].table;
  if (t.n <= 0 || t.M.empty()) return r;
  const double psi = in.momentShapeFactor;
  const double psiL = psi * in.L;
  EffectiveLengths lef;  // Md,y = 0 on a column with supported ends: none
  char side = 'K';
  if (in.knownMdy < 0) lef = {psiL - 0.5 * s.h, psiL - 0.5 * s.h}, side = 'S';
  else if (in.knownMdy > 0) lef = {in.a + 2 * s.h, psiL + 2 * s.h}, side = 'U';
  else if (in.mastColumn) lef = {psiL + 2 * s.h, psiL + 2 * s.h};
  lef.check = Int(lef.check);
  const double kcrit = KcritForLength(v.ltbConstant, s, v.E005, v.fmk, lef.check);
  const LtbTerms terms = TermsOf(s, v, k, in.knownClass);
  const double absM = std::fabs(t.Mat(1, 1));
  const double absN = std::fabs(t.Nat(1, 1));
  r.atLT = {1, 1, absM, absN, lef.check, kcrit};
  r.atLTN = r.atLT;
  Offer(r, RoundTo(Ult(terms, absM, kcrit), 2), RoundTo(Ultn(terms, absM, absN, kcrit), 2),
        lef.reported, kcrit, side, psi);
  return r;
}

}  // namespace tolver
