// SPDX-License-Identifier: GPL-3.0-or-later
#include "member/section_deflections.h"

#include <algorithm>
#include <cmath>

#include "model/numbers.h"

namespace tolver {
namespace {

// w·EI / EI + wv·GAs / GAs at station j; no shear part when GAs is 0 or the
// run has no shear envelope.
double Combined(const std::vector<float>& w, const std::vector<float>& v, std::size_t j,
                double EI, double GAs) {
  double out = EI > 0 ? static_cast<double>(w[j]) / EI : 0.0;
  if (GAs > 0 && j < v.size()) out += static_cast<double>(v[j]) / GAs;
  return out;
}

std::vector<double> Divided(const std::vector<float>& w, const std::vector<float>& v, double EI,
                            double GAs, bool truncate) {
  std::vector<double> out(w.size(), 0.0);
  for (std::size_t j = 1; j < w.size(); ++j) {
    out[j] = Combined(w, v, j, EI, GAs);
    if (truncate) out[j] = TruncateDeflection(out[j]);
  }
  return out;
}

struct Extremes {
  double largest = 0, smallest = 0;  // mm, the load direction positive
  bool nan = false;
};

Extremes ExtremesOf(const DeflectionEnvelope& e, double EI, double GAs) {
  Extremes x;
  const std::size_t n = std::min(e.wmax.size(), e.wmin.size());
  for (std::size_t j = 1; j < n; ++j) {
    const double hi = Combined(e.wmax, e.vmax, j, EI, GAs);
    const double lo = Combined(e.wmin, e.vmin, j, EI, GAs);
    if (std::isnan(e.wmax[j]) || std::isnan(e.wmin[j]) || std::isnan(hi) || std::isnan(lo))
      x.nan = true;
    x.largest = std::max({x.largest, hi, lo});
    x.smallest = std::min({x.smallest, hi, lo});
  }
  return x;
}

double LargestMagnitude(const std::vector<double>& max, const std::vector<double>& min) {
  if (max.size() < 2) return 0;
  double largest = std::fabs(max[1]);
  for (std::size_t j = 1; j < max.size(); ++j)
    largest = Larger(largest, Larger(std::fabs(max[j]), std::fabs(min[j])));
  return largest;
}

}  // namespace

DeflectionRun FinalDeflectionRun(double kdef) {
  if (kdef == 0.6) return DeflectionRun::kdef06;
  if (kdef == 2.0) return DeflectionRun::kdef20;
  return DeflectionRun::kdef08;
}

double LargestDeflection(const AnalysisResults& r, DeflectionRun run, double EI, double GAs) {
  const DeflectionEnvelope& e = r.deflectionEnvelopes[static_cast<int>(run)];
  const Extremes x = ExtremesOf(e, EI, GAs);
  if (x.nan) return std::nan("");  // never read as a passing deflection
  if (!(EI > 0)) return 0.0;
  return Larger(x.largest, -x.smallest);
}

double NetFinalDeflection(const AnalysisResults& r, DeflectionRun run, double EI, double GAs,
                          double wc) {
  const DeflectionEnvelope& e = r.deflectionEnvelopes[static_cast<int>(run)];
  if (!(EI > 0)) return 0.0;
  const Extremes x = ExtremesOf(e, EI, GAs);
  if (x.nan || std::isnan(wc)) return std::nan("");
  // The camber stands where the member deflects most; its ends stay on the supports.
  const double extreme = x.largest >= -x.smallest ? x.largest : x.smallest;
  return std::fabs(extreme - wc);
}

double VariableDeflection(const AnalysisResults& r, double EI) {
  const DeflectionEnvelope& e = r.deflectionEnvelopes[static_cast<int>(DeflectionRun::pinst)];
  if (!(EI > 0)) return 0.0;
  const std::size_t n = std::min(e.wmax.size(), e.wmin.size());
  double largest = 0;
  for (std::size_t j = 1; j < n; ++j) {
    double permanent = 0;
    for (const int k : {kwG, kwNG, kwNG2}) {
      const std::vector<double>& w = r.deflections[static_cast<std::size_t>(k)];
      if (j < w.size()) permanent += w[j];
    }
    for (const float w : {e.wmax[j], e.wmin[j]}) {
      const double variable = static_cast<double>(w) - permanent;
      if (std::isnan(variable)) return std::nan("");
      largest = Larger(largest, std::fabs(variable));
    }
  }
  return largest / EI;
}

double RectangleShearStiffness(double Gmean, double b, double h) { return Gmean * b * h / 1.2; }

double TruncateDeflection(double w) {
  if (std::fabs(w) < 1) return std::floor(100 * w) / 100;
  return std::floor(10 * w) / 10;
}

SectionDeflections ComputeSectionDeflections(const AnalysisResults& r, double EI,
                                             std::optional<double> timberKdef, double GAs) {
  SectionDeflections d;
  d.EI = EI;
  const bool timber = timberKdef.has_value();
  const DeflectionEnvelope& inst = r.deflectionEnvelopes[static_cast<int>(DeflectionRun::pinst)];
  const DeflectionEnvelope& chr = r.deflectionEnvelopes[static_cast<int>(DeflectionRun::ptavall)];
  const DeflectionEnvelope& fin =
      timber ? r.deflectionEnvelopes[static_cast<int>(FinalDeflectionRun(*timberKdef))] : inst;
  d.winstMax = Divided(inst.wmax, inst.vmax, EI, GAs, timber);
  d.winstMin = Divided(inst.wmin, inst.vmin, EI, GAs, timber);
  d.charMax = Divided(chr.wmax, chr.vmax, EI, GAs, false);
  d.charMin = Divided(chr.wmin, chr.vmin, EI, GAs, false);
  d.wfinMax = Divided(fin.wmax, fin.vmax, EI, GAs, true);
  d.wfinMin = Divided(fin.wmin, fin.vmin, EI, GAs, true);
  d.largestInst = LargestMagnitude(d.winstMax, d.winstMin);
  d.largestFin = LargestMagnitude(d.wfinMax, d.wfinMin);
  d.largestChar = LargestMagnitude(d.charMax, d.charMin);
  if (!timber) {
    d.steelText = "\r\nMax taipuma/siirtymä [mm] (ominais-/tavallinen kuormayhdistelmä)=  " +
                  FormatGeneral(RoundTo(d.largestInst, 1)) + "     " +
                  FormatGeneral(RoundTo(d.largestChar, 1)) + "  TARKISTA ONKO HYVÄKSYTTÄVÄ!";
  }
  return d;
}

}  // namespace tolver
