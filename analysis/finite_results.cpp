// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/finite_results.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tolver {

const std::string_view kNonFiniteForcesMessage =
    "Voimasuureet eivät ole äärellisiä lukuja: tarkista kuormat.";

namespace {

template <class T>
bool AllFinite(const std::vector<T>& values) {
  return std::all_of(values.begin(), values.end(), [](T v) { return std::isfinite(v); });
}

bool EnvelopeFinite(const Envelope& e) {
  for (const auto* column : {&e.Mmax, &e.Mmin, &e.Vmax, &e.Vmin, &e.Nmax, &e.Nmin, &e.wmax, &e.wmin})
    if (!AllFinite(*column)) return false;
  return true;
}

bool ClassFinite(const ClassResult& c) {
  return AllFinite(c.table.M) && AllFinite(c.table.N) && AllFinite(c.table.V) &&
         EnvelopeFinite(c.envelope);
}

}  // namespace

bool AnalysisResultsAreFinite(const AnalysisResults& r) {
  for (int c = 0; c < kDurationClassCount; ++c) {
    if (!r.ClassPresent[c]) continue;
    if (!ClassFinite(r.classes[c])) return false;
    if (!std::isfinite(r.classMaxima[c].MaxAbsM) || !std::isfinite(r.classMaxima[c].MaxAbsV))
      return false;
  }
  if (!ClassFinite(r.classes[kAllLoads])) return false;
  for (const DeflectionEnvelope& d : r.deflectionEnvelopes)
    if (!AllFinite(d.wmax) || !AllFinite(d.wmin) || !AllFinite(d.vmax) || !AllFinite(d.vmin))
      return false;
  for (const double v : {r.runMaxima.M, r.runMaxima.V, r.reactions.Rmax[1], r.reactions.Rmax[2],
                         r.reactions.Rmin[1], r.reactions.Rmin[2]})
    if (!std::isfinite(v)) return false;
  return EnvelopeFinite(r.runEnvelope) && AllFinite(r.governing.MaxAbsM) &&
         AllFinite(r.governing.SpanM);
}

}  // namespace tolver
