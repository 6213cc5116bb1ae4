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

int ElasticSearch(const SteelSection& s, const WebStrips& st, double fy, double NEd, double MEd) {
  const double e = Epsilon(fy);
  const double ratio = WebDepth(s) / s.tw;
  for (double f = Int(s.tf + 0.66 * s.r); f <= s.H - 0.4 * s.tf; f += 10) {
    if (f <= 0) continue;
    const WebStrips::Zone c = st.ElasticTop(f);
    const WebStrips::Zone t = st.ElasticBottom(f, c.force - NEd);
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
  for (auto* v : {&topF_, &topS_, &botF_, &botS_, &topW0_, &topW1_, &topW2_, &botW0_, &botW1_, &botW2_})
    v->assign(static_cast<std::size_t>(count + 1), 0.0);
  for (int i = 1; i <= count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double z = i * m_, wt = TopWidth(z), wb = BottomWidth(z);
    const double Ft = fy_ * m_ * wt, Fb = fy_ * m_ * wb;
    topF_[k] = topF_[k - 1] + Ft;
    topS_[k] = topS_[k - 1] + Ft * (z - m_ / 2);
    botF_[k] = botF_[k - 1] + Fb;
    botS_[k] = botS_[k - 1] + Fb * (z - m_ / 2);
    topW0_[k] = topW0_[k - 1] + wt;
    topW1_[k] = topW1_[k - 1] + wt * z;
    topW2_[k] = topW2_[k - 1] + wt * z * z;
    botW0_[k] = botW0_[k - 1] + wb;
    botW1_[k] = botW1_[k - 1] + wb * z;
    botW2_[k] = botW2_[k - 1] + wb * z * z;
  }
}

// Sum over the strips of w (D - z) and of w (D - z)(z - m/2), from the sums of w, w z, w z^2.
WebStrips::Zone WebStrips::ElasticTop(double f) const {
  const auto k = Index(EdgesWithin(f), topW0_);
  const double h = m_ / 2, scale = fy_ * m_ / f;
  const double W0 = topW0_[k], W1 = topW1_[k], W2 = topW2_[k];
  return {scale * (f * W0 - W1), scale * (f * W1 - f * h * W0 - W2 + h * W1)};
}

// Bottom strips 1..count; strips 1..capped carry fy, the others fy (D - z')/f.
WebStrips::Zone WebStrips::ElasticBottomCount(double f, int count, int capped) const {
  capped = std::min(capped, count);
  const auto c = Index(capped, botF_), k = Index(count, botW0_);
  const double h = m_ / 2, scale = fy_ * m_ / f, D = s_.H - f;
  const double W0 = botW0_[k] - botW0_[c], W1 = botW1_[k] - botW1_[c], W2 = botW2_[k] - botW2_[c];
  return {botF_[c] + scale * (D * W0 - W1), botS_[c] + scale * (D * W1 - D * h * W0 - W2 + h * W1)};
}

WebStrips::Zone WebStrips::ElasticBottom(double f, double target) const {
  const int count = EdgesWithin(s_.H - f);
  const int capped = s_.H - 2 * f > 0 ? EdgesWithin(s_.H - 2 * f) : 0;
  if (count == 0) return {};
  int lo = 1, hi = count;  // the force grows with the count: the first reaching target
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (ElasticBottomCount(f, mid, capped).force >= target) hi = mid;
    else lo = mid + 1;
  }
  return ElasticBottomCount(f, lo, capped);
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

int WebClassUnderAxialForce(const SteelSection& s, double fy, int webCompressionClass, double NEd) {
  const double c = WebDepth(s);
  if (webCompressionClass <= 2 || s.tw <= 0 || c <= 0 || fy <= 0) return webCompressionClass;
  const double e = Epsilon(fy), ratio = c / s.tw;
  const double alpha = std::clamp(0.5 * (1 + NEd / (fy * s.tw * c)), 0.0, 1.0);
  if (alpha <= 0) return 1;  // the whole web in tension
  const int plastic = PlasticWebClass(ratio, alpha, e);
  if (plastic <= 2 || webCompressionClass == 3) return plastic;
  const double psi = s.A > 0 ? std::clamp(2 * NEd / (s.A * fy) - 1, -3.0, 1.0) : 1.0;
  return ElasticWebClass(ratio, psi, e);
}

std::vector<int> CombinationClasses(const SteelSection& s, double fy, const SectionClasses& c,
                                    const SteelLoading& loading) {
  std::vector<int> classes(static_cast<std::size_t>(loading.patterns + 1), 1);
  for (int k = 1; k <= loading.patterns; ++k) {
    const int web = WebClassUnderAxialForce(s, fy, c.webCompression, 1000 * loading.N(1, k));
    classes[static_cast<std::size_t>(k)] =
        static_cast<int>(Larger(c.flange, Larger(c.webBending, web)));
  }
  return classes;
}

}  // namespace tolver
