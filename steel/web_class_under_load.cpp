#include "steel/web_class_under_load.h"

#include <algorithm>
#include <cmath>

#include "model/numbers.h"
#include "steel/steel_grade.h"

namespace tolver {
namespace {

// EN 1993-1-1 Table 5.2, internal part in bending and compression, plastic:
// the class (1, 2 or 3) from c/tw and alpha.
int PlasticWebClass(double ratio, double alpha, double e) {
  const bool large = alpha > 0.5;
  const double limit1 = large ? 396 * e / (13 * alpha - 1) : 36 * e / alpha;
  const double limit2 = large ? 456 * e / (13 * alpha - 1) : 41.5 * e / alpha;
  if (ratio <= limit1) return 1;
  if (ratio <= limit2) return 2;
  return 3;
}

// Elastic: class 3 from c/tw and psi, else 4.
int ElasticWebClass(double ratio, double psi, double e) {
  const double limit =
      psi > -1 ? 42 * e / (0.67 + 0.33 * psi) : 62 * e * (1 - psi) * std::sqrt(-psi);
  return ratio <= limit ? 3 : 4;
}

int PlasticSearch(const SteelSection& s, const WebStrips& st, double fy, double NEd, double MEd) {
  const double e = Epsilon(fy);
  const double ratio = WebDepth(s) / s.tw;
  const double m = st.m();
  for (double f = s.tf + 0.66 * s.r; f <= s.H - 0.4 * s.tf; f += 10) {
    const int top = st.EdgesWithin(f);
    const double C = st.TopForce(top);
    const double zc = C > 0 ? st.TopMoment(top) / C : 0;
    const int limit = st.EdgesWithin(s.H - f);
    const int bottom = st.BottomCountReaching(C - NEd, limit);
    const double T = st.BottomForce(bottom);
    const double zt = T > 0 ? st.BottomMoment(bottom) / T : 0;
    const double lever = (s.H - zt) - zc;
    if (NEd <= C && MEd <= (C - NEd) * lever) {
      const double dc = (top + 1) * m;  // the first strip edge beyond f
      const double alpha = (dc - s.tf - 0.66 * s.r) / (s.H - 2 * s.tf - 1.32 * s.r);
      return PlasticWebClass(ratio, alpha, e);
    }
  }
  return 3;
}

struct Zone {
  double force = 0, moment = 0;  // force and its first moment about the zone's edge fibre
};

// Compressed zone of the elastic check: stress fy (f - z) / f at the strip edges.
Zone ElasticCompression(const WebStrips& st, double fy, double f) {
  Zone zone;
  const double m = st.m();
  const int count = st.EdgesWithin(f);
  for (int i = 1; i <= count; ++i) {
    const double z = i * m;
    const double F = fy * (f - z) / f * m * st.TopWidth(z);
    zone.force += F;
    zone.moment += F * (z - m / 2);
  }
  return zone;
}

// Tension zone from the bottom: stress fy (H - f - z') / f, not more than fy,
// until the force reaches `target`.
Zone ElasticTension(const SteelSection& s, const WebStrips& st, double fy, double f,
                    double target) {
  Zone zone;
  const double m = st.m();
  const int count = st.EdgesWithin(s.H - f);
  for (int i = 1; i <= count; ++i) {
    const double z = i * m;
    const double stress = Smaller(fy, fy * (s.H - f - z) / f);
    const double F = stress * m * st.BottomWidth(z);
    zone.force += F;
    zone.moment += F * (z - m / 2);
    if (zone.force >= target) break;
  }
  return zone;
}

int ElasticSearch(const SteelSection& s, const WebStrips& st, double fy, double NEd, double MEd) {
  const double e = Epsilon(fy);
  const double ratio = WebDepth(s) / s.tw;
  for (double f = Int(s.tf + 0.66 * s.r); f <= s.H - 0.4 * s.tf; f += 10) {
    if (f <= 0) continue;
    const Zone c = ElasticCompression(st, fy, f);
    const Zone t = ElasticTension(s, st, fy, f, c.force - NEd);
    const double zc = c.force > 0 ? c.moment / c.force : 0;
    const double zt = t.force > 0 ? t.moment / t.force : 0;
    const double lever = (s.H - zt) - zc;
    if (NEd <= c.force && lever * Smaller(c.force - NEd, t.force) >= MEd)
      return ElasticWebClass(ratio, -(s.H - f) / f, e);
  }
  return 4;
}

}  // namespace

WebStrips::WebStrips(const SteelSection& s, double fy) : s_(s), fy_(fy), m_(s.tf / 5) {
  const int count = m_ > 0 ? EdgesWithin(s.H) : 0;
  for (auto* v : {&topF_, &topS_, &botF_, &botS_}) v->assign(static_cast<std::size_t>(count + 1), 0.0);
  for (int i = 1; i <= count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double z = i * m_;
    const double Ft = fy_ * m_ * TopWidth(z), Fb = fy_ * m_ * BottomWidth(z);
    topF_[k] = topF_[k - 1] + Ft;
    topS_[k] = topS_[k - 1] + Ft * (z - m_ / 2);
    botF_[k] = botF_[k - 1] + Fb;
    botS_[k] = botS_[k - 1] + Fb * (z - m_ / 2);
  }
}

double WebStrips::TopWidth(double z) const {
  const SteelSection& s = s_;
  if (z <= s.tf) return s.b;
  if (z <= s.tf + 0.66 * s.r) return s.tw + 1.3 * s.r * (1 - (z - s.tf) / (0.66 * s.r));
  if (z <= s.H - s.tf - 0.66 * s.r) return s.tw;
  if (z <= s.H - s.tf) return s.tw + 1.3 * s.r * z / (s.H - s.tf);
  return s.b;
}

double WebStrips::BottomWidth(double z) const {
  const SteelSection& s = s_;
  if (z <= s.tf) return s.b;
  if (z <= s.tf + 0.66 * s.r) return s.tw + 1.3 * s.r * (1 - (z - s.tf) / (0.66 * s.r));
  return s.tw;
}

int WebStrips::EdgesWithin(double d) const {
  if (m_ <= 0 || d < m_) return 0;
  int count = static_cast<int>(std::floor(d / m_));
  while ((count + 1) * m_ <= d) ++count;
  while (count > 0 && count * m_ > d) --count;
  return count;
}

std::size_t WebStrips::Index(int count, const std::vector<double>& v) {
  const int last = static_cast<int>(v.size()) - 1;
  return static_cast<std::size_t>(std::clamp(count, 0, last < 0 ? 0 : last));
}

int WebStrips::BottomCountReaching(double target, int limit) const {
  limit = std::clamp(limit, 0, static_cast<int>(botF_.size()) - 1);
  if (limit == 0) return 0;
  const auto first = botF_.begin() + 1, last = botF_.begin() + 1 + limit;
  const auto it = std::lower_bound(first, last, target);
  return it == last ? limit : static_cast<int>(it - botF_.begin());
}

int WebClassUnderLoad(const SteelSection& s, const WebStrips& strips, double fy,
                      int webCompressionClass, double NEd, double MEd, double NplRd) {
  if (webCompressionClass <= 2 || s.tw <= 0 || strips.m() <= 0) return webCompressionClass;
  if (webCompressionClass == 3) {
    if (NEd > fy * (s.H - 2 * s.tf) + 500 * NplRd) return 3;
    if (fy * s.tf * s.b > NEd + MEd / (s.size - s.tf)) return 2;
    return PlasticSearch(s, strips, fy, NEd, MEd);
  }
  return ElasticSearch(s, strips, fy, NEd, MEd);
}

std::vector<int> CombinationClasses(const SteelSection& s, double fy, const SectionClasses& c,
                                    double NplRd, const SteelLoading& loading) {
  std::vector<int> classes(static_cast<std::size_t>(loading.patterns + 1), 1);
  const WebStrips strips(s, fy);
  for (int k = 1; k <= loading.patterns; ++k) {
    const double NEd = 1000 * loading.N(1, k);
    const double MEd = std::fabs(loading.Mmax(k));
    const int web = WebClassUnderLoad(s, strips, fy, c.webCompression, NEd, MEd, NplRd);
    classes[static_cast<std::size_t>(k)] = static_cast<int>(Larger(c.flange, Smaller(c.webBending, web)));
  }
  return classes;
}

}  // namespace tolver
