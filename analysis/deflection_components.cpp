// SPDX-License-Identifier: GPL-3.0-or-later
// Deflections × EI of the load groups by superposition of the textbook
// beam deflection formulas over the station loads.
#include "analysis/deflection_components.h"

#include <cstddef>

namespace tolver {

namespace {

using Values = std::vector<double>;

// Simply supported beam, point load P at a (b = L − a).
double SimplySupported(double P, double a, double x, double L) {
  if (x <= a) {
    const double b = L - a;
    return P * L * L * L * (x / L) * (b / L) * (1 - (b / L) * (b / L) - (x / L) * (x / L)) / 6;
  }
  const double u = (L - x) / L;
  return P * L * L * L * u * (a / L) * (1 - (a / L) * (a / L) - u * u) / 6;
}

// Cantilever fixed at x = 0, point load P at a.
double CantileverLoad(double P, double a, double x) {
  if (a <= x) return P * a * a * (x - a) / 2 + P * a * a * a / 3;
  const double r = (a - x) / a;
  return P * a * a * a * (r * r * r - 3 * r + 2) / 6;
}

// Cantilever fixed at x = 0, force F at the tip x = L.
double TipLoad(double F, double x, double L) {
  const double u = (L - x) / L;
  return F * L * L * L * (u * u * u - 3 * u + 2) / 6;
}

struct Group {
  const Values* P;
  const Values* a;
  double startMoment, endMoment, tieForce;
};

// Simply supported plus the end moments of the fixed ends.
double BeamGroup(const DeflectionInput& in, const Group& g, int loads, double x) {
  const double L = in.L;
  double w = 0;
  for (int i = 1; i <= loads; ++i) {
    if ((*g.P)[i] != 0) w += SimplySupported((*g.P)[i], (*g.a)[i], x, L);
  }
  const double xi = x / L;
  const double u = (L - x) / L;
  if (in.startFixed) w += g.startMoment * L * L * u * (1 - u * u) / 6;
  if (in.endFixed) w += g.endMoment * L * L * xi * (1 - xi * xi) / 6;
  return w;
}

double MastGroup(const DeflectionInput& in, const Group& g, int loads, double x) {
  double w = 0;
  for (int i = 1; i <= loads; ++i) {
    if ((*g.P)[i] != 0) w += CantileverLoad((*g.P)[i], (*g.a)[i], x);
  }
  if (in.supportType == 5) w += TipLoad(g.tieForce, x, in.L);
  return w;
}

void TransverseGroup(const DeflectionInput& in, const Group& g, int n, Values& w) {
  const int loads = static_cast<int>(g.P->size() < g.a->size() ? g.P->size() : g.a->size()) - 1;
  const int type = in.supportType;
  for (int j = 1; j <= n; ++j) {
    const double x = (*in.layout).x[j];
    if (type == 1 || type == 2 || type == 4) w[j] = BeamGroup(in, g, loads, x);
    if (type == 3 || type == 5) w[j] = MastGroup(in, g, loads, x);
  }
}

// ----------------------------------------------------------------- axial

// Couple C at a on a simply supported beam.
double CouplePinned(double C, double a, double x, double L) {
  const double alpha = a / L, beta = (L - a) / L, xi = x / L, u = (L - x) / L;
  if (x <= a) return (2 + 3 * alpha * alpha + xi * xi - 6 * alpha) * xi * L * L * C / 6;
  return (2 + 3 * beta * beta + u * u - 6 * beta) * u * L * L * (-C) / 6;
}

// Couple C at a, fixed at x = 0 and pinned at x = L.
double CoupleFixedPinned(double C, double a, double x, double L) {
  const double alpha = a / L, beta = (L - a) / L, u = (L - x) / L;
  if (x >= a) return ((u * u - 3) * (beta + 1) + 4) * u * alpha * L * L * (-C) / 4;
  return (4 * u + (1 - beta * beta) * (u * u - 3) * u - 2 * (beta * beta + u * u)) * L * L *
         (-C) / 4;
}

// Couple C at a on a cantilever fixed at x = 0.
double CoupleCantilever(double C, double a, double x) {
  if (x <= a) return C * x * x / 2;
  return C * a * a / 2 + C * a * (x - a);
}

// Couple C at a, both ends fixed.
double CoupleFixedFixed(double C, double a, double x, double L) {
  const double alpha = a / L, beta = (L - a) / L, xi = x / L, u = (L - x) / L;
  if (x <= a) return (xi * alpha - (3 * alpha - 1) / 2) * (1 - alpha) * x * x * C;
  return (u * beta - (3 * beta - 1) / 2) * (1 - beta) * (L - x) * (L - x) * (-C);
}

double CoupleDeflection(int supportType, double C, double a, double x, double L) {
  switch (supportType) {
    case 1: return CouplePinned(C, a, x, L);
    case 2: return CoupleFixedPinned(C, a, x, L);
    case 3:
    case 5: return CoupleCantilever(C, a, x);
    case 4: return CoupleFixedFixed(C, a, x, L);
    default: return 0;
  }
}

// Only compressive forces (N > 0) give a component.
void AxialComponentDeflection(const DeflectionInput& in, int k, int n, Values& w) {
  const std::size_t i = static_cast<std::size_t>(k);
  const double N = in.axial.N[i];
  if (!(N > 0)) return;
  const bool top = k < kNG2;
  const double C = 1000 * (top ? in.axial.e1 : in.axial.e2) * N;  // N·mm
  const double a = top ? in.L : in.axial.xb;
  for (int j = 1; j <= n; ++j) {
    const double x = (*in.layout).x[j];
    w[j] = CoupleDeflection(in.supportType, C, a, x, in.L);
    if (in.supportType == 5) w[j] += TipLoad(1000 * in.axialTieForce[i], x, in.L);
  }
}

// ----------------------------------------------------------------- shear

// Unit-load shear work of a point load P at a on the released beam.
double SimplySupportedShear(double P, double a, double x, double L) {
  return x <= a ? P * x * (L - a) / L : P * a * (L - x) / L;
}

// Cantilever fixed at x = 0, point load P at a.
double CantileverShear(double P, double a, double x) { return P * (x < a ? x : a); }

void ShearGroup(const DeflectionInput& in, const Group& g, int n, Values& w) {
  const int loads = static_cast<int>(g.P->size() < g.a->size() ? g.P->size() : g.a->size()) - 1;
  const bool mast = in.supportType == 3 || in.supportType == 5;
  for (int j = 1; j <= n; ++j) {
    const double x = (*in.layout).x[j];
    double v = 0;
    for (int i = 1; i <= loads; ++i) {
      const double P = (*g.P)[i], a = (*g.a)[i];
      if (P != 0) v += mast ? CantileverShear(P, a, x) : SimplySupportedShear(P, a, x, in.L);
    }
    if (in.supportType == 5) v += g.tieForce * x;
    w[j] = v;
  }
}

// The tie force of a compressive axial component on a tied mast.
void AxialShear(const DeflectionInput& in, int k, int n, Values& w) {
  const std::size_t i = static_cast<std::size_t>(k);
  if (in.supportType != 5 || !(in.axial.N[i] > 0)) return;
  for (int j = 1; j <= n; ++j) w[j] = 1000 * in.axialTieForce[i] * (*in.layout).x[j];
}

std::array<Group, 3> GroupsOf(const DeflectionInput& in) {
  const StationLoads& s = *in.loads;
  return {Group{&s.G, &s.aG, in.startMoment[0], in.endMoment[0], in.groupTieForce[0]},
          Group{&s.Q1, &s.aQ, in.startMoment[1], in.endMoment[1], in.groupTieForce[1]},
          Group{&s.Q2, &s.aQ, in.startMoment[2], in.endMoment[2], in.groupTieForce[2]}};
}

int PrepareComponents(const DeflectionInput& in, DeflectionComponentSet& out) {
  const int n = in.layout != nullptr ? SafeStationCount(*in.layout) : 0;
  for (Values& w : out) w.assign(static_cast<std::size_t>(n) + 1, 0.0);
  return in.loads == nullptr || !(in.L > 0) ? -1 : n;
}

}  // namespace

void ShearDeflectionComponents(const DeflectionInput& in, DeflectionComponentSet& out) {
  const int n = PrepareComponents(in, out);
  if (n < 0) return;
  const std::array<Group, 3> groups = GroupsOf(in);
  for (int g = 0; g < 3; ++g) ShearGroup(in, groups[g], n, out[static_cast<std::size_t>(g)]);
  for (int k = 0; k < kAxialComponentCount; ++k)
    AxialShear(in, k, n, out[static_cast<std::size_t>(kwNG + k)]);
}

void DeflectionComponents(const DeflectionInput& in, DeflectionComponentSet& out) {
  const int n = PrepareComponents(in, out);
  if (n < 0) return;
  const std::array<Group, 3> groups = GroupsOf(in);
  for (int g = 0; g < 3; ++g) TransverseGroup(in, groups[g], n, out[static_cast<std::size_t>(g)]);
  for (int k = 0; k < kAxialComponentCount; ++k) {
    AxialComponentDeflection(in, k, n, out[static_cast<std::size_t>(kwNG + k)]);
  }
}

}  // namespace tolver
