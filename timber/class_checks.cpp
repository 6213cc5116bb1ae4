#include "timber/class_checks.h"

#include <cmath>
#include <vector>

#include "model/numbers.h"

namespace tolver {

ClassResistance ClassResistances(const TimberSection& s, const TimberDesignValues& v,
                                 DurationClass c, const ClassMaximum& maxima) {
  const ClassStrengths& f = v.perClass[static_cast<int>(c)];
  ClassResistance r;
  r.fmd = f.fmd;
  r.fc0d = f.fc0d;
  r.fvd = f.fvd;
  r.maxM = maxima.MaxAbsM;
  r.maxV = maxima.MaxAbsV;
  r.MRd = f.fmd * s.Wy() / 1e6;                        // EN 1995-1-1 6.1.6
  r.VRd = v.kcr * f.fvd * 2 * s.b * s.h / 3 / 1000;    // 6.1.7, bef = kcr·b
  r.sigma = Int(100 * 6 * r.maxM / (s.b * s.h * s.h)) / 100;
  r.tau = Int(100 * 1.5 * r.maxV / (v.kcr * s.b * s.h)) / 100;
  return r;
}

double CombinedResult::uy() const { return Larger(u623, u619); }
double CombinedResult::uz() const { return Larger(u624, u620); }

int CombinedResult::DrawnPattern() const {
  const bool later = at624.j > at623.j || (at624.j == at623.j && at624.p > at623.p);
  return later ? at624.p : at623.p;
}

namespace {

// The largest value of one quantity in the station-by-station scan: a later
// point replaces it only when strictly larger. Scanning pattern by pattern,
// an equal value at an earlier station replaces it as well.
struct Largest {
  double value = 0;
  int j = 1, p = 1;
  bool Offer(double v, int jj, int pp) {
    if (v > value || (v == value && jj < j)) {
      value = v, j = jj, p = pp;
      return true;
    }
    return false;
  }
};

struct Terms {
  double Wy, A, fc, fm, kcy, kcz, km, smzTermY, smzTermZ;
  bool buckling;
};

Terms TermsOf(const TimberSection& s, const TimberDesignValues& v, const BucklingResult& k,
              const TimberMemberInput& in, DurationClass c) {
  const ClassStrengths& f = v.perClass[static_cast<int>(c)];
  Terms t{};
  t.Wy = s.Wy();
  t.A = s.A();
  t.fc = f.fc0d;
  t.fm = f.fmd;
  t.kcy = k.kcY;
  t.kcz = k.kcZ;
  t.km = 0.7;  // EN 1995-1-1 6.1.6(2), rectangular section
  t.buckling = k.kcY < 1 || k.kcZ < 1;
  const double smz = in.known ? std::fabs(in.knownMdz) / s.Wz() : 0.0;
  const double fmz = f.fmd / v.kh;  // bending about z without kh of h
  t.smzTermY = t.km * smz / fmz;
  t.smzTermZ = smz / fmz;
  return t;
}

struct Row {
  std::vector<double> f1, f2, uny, unz, absV;
  explicit Row(int n)
      : f1(n + 1), f2(n + 1), uny(n + 1), unz(n + 1), absV(n + 1) {}
};

// EN 1995-1-1 (6.23)/(6.24) with buckling, (6.19)/(6.20) without.
void Evaluate(const Terms& t, const float* M, const float* N, const float* V, int n, Row& r) {
  for (int j = 1; j <= n; ++j) {
    const double sm = std::fabs(static_cast<double>(M[j - 1])) / t.Wy;
    const double sc = 1000 * std::fabs(static_cast<double>(N[j - 1])) / t.A;
    const double cy = sc / (t.kcy * t.fc);
    const double cz = sc / (t.kcz * t.fc);
    const double c2 = (sc / t.fc) * (sc / t.fc);
    const double my = sm / t.fm;
    r.f1[j] = (t.buckling ? cy : c2) + my + t.smzTermY;
    r.f2[j] = (t.buckling ? cz : c2) + t.km * my + t.smzTermZ;
    r.uny[j] = cy;
    r.unz[j] = cz;
    r.absV[j] = std::fabs(static_cast<double>(V[j - 1]));
  }
}

struct Scan {
  Largest f1, f2, uny, unz, v;
};

bool AnyReaches(const Row& r, const Scan& s, int n) {
  bool any = false;
  for (int j = 1; j <= n; ++j)
    any |= (r.f1[j] >= s.f1.value) | (r.f2[j] >= s.f2.value) | (r.uny[j] >= s.uny.value) |
           (r.unz[j] >= s.unz.value) | (r.absV[j] >= s.v.value);
  return any;
}

void Offer(const Row& r, int n, int p, Scan& s) {
  for (int j = 1; j <= n; ++j) {
    s.f1.Offer(r.f1[j], j, p);
    s.f2.Offer(r.f2[j], j, p);
    s.uny.Offer(r.uny[j], j, p);
    s.unz.Offer(r.unz[j], j, p);
    s.v.Offer(r.absV[j], j, p);
  }
}

ScanPoint PointOf(const PatternTable& t, const StationLayout& layout, int j, int p) {
  ScanPoint pt;
  pt.j = j;
  pt.p = p;
  pt.x = j < static_cast<int>(layout.x.size()) ? layout.x[j] : 0.0;
  pt.M = t.Mat(j, p);
  pt.N = t.Nat(j, p);
  return pt;
}

}  // namespace

CombinedResult CombinedChecks(const TimberSection& s, const TimberDesignValues& v,
                              const BucklingResult& k, const TimberMemberInput& in,
                              DurationClass c, bool stopEarly) {
  CombinedResult out;
  const PatternTable& table = in.results->classes[static_cast<int>(c)].table;
  const int n = table.n;
  if (n <= 0 || table.M.size() < static_cast<std::size_t>(n) * kPatternCount) return out;
  const Terms t = TermsOf(s, v, k, in, c);
  Row row(n);
  Scan scan;
  Evaluate(t, table.M.data(), table.N.data(), table.V.data(), n, row);
  // The starting values are those of station 1 of pattern 1.
  scan.f1 = {row.f1[1], 1, 1};
  scan.f2 = {row.f2[1], 1, 1};
  scan.uny = {row.uny[1], 1, 1};
  scan.unz = {row.unz[1], 1, 1};
  scan.v = {row.absV[1], 1, 1};
  for (int p = 1; p <= kPatternCount; ++p) {
    const std::size_t at = PatternTable::Index(n, 1, p);
    Evaluate(t, table.M.data() + at, table.N.data() + at, table.V.data() + at, n, row);
    if (AnyReaches(row, scan, n)) Offer(row, n, p, scan);
    if (stopEarly && (scan.f1.value > 1 || scan.f2.value > 1)) {
      out.failed = true;
      break;
    }
  }
  (t.buckling ? out.u623 : out.u619) = scan.f1.value;
  (t.buckling ? out.u624 : out.u620) = scan.f2.value;
  const StationLayout& layout = in.results->layout;
  out.at623 = PointOf(table, layout, scan.f1.j, scan.f1.p);
  out.at624 = PointOf(table, layout, scan.f2.j, scan.f2.p);
  out.uNy = scan.uny.value;
  out.uNz = scan.unz.value;
  out.NatUNy = RoundTo(table.Nat(scan.uny.j, scan.uny.p), 1);
  out.maxV = scan.v.value;
  out.tauV = scan.v.value / s.ShearArea();
  out.atV = PointOf(table, layout, scan.v.j, scan.v.p);
  return out;
}

}  // namespace tolver
