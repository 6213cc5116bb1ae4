// Class of the web of a rolled I-section under the axial force and moment of
// one combination, by integrating the section in strips of tf/5 (plastic check
// for classes 1 and 2, elastic check for class 3; EN 1993-1-1 Table 5.2 with
// alpha and psi of the stress distribution).
#pragma once

#include <vector>

#include "steel/section_catalogue.h"
#include "steel/section_classification.h"
#include "steel/steel_loading.h"

namespace tolver {

// The strips of one section: widths and cumulative forces at fy, from the top
// (compression zone) and from the bottom (tension zone). Built once per row.
class WebStrips {
 public:
  WebStrips(const SteelSection& s, double fy);

  double m() const { return m_; }
  // Width of the compressed zone at strip edge z from the top, and of the
  // tension zone at edge z' from the bottom (root fillet as a linear extra width).
  double TopWidth(double z) const;
  double BottomWidth(double z) const;

  // Plastic zones: force and first moment (about the top, or the bottom) of
  // the strips whose edges are 1..count.
  double TopForce(int count) const { return topF_[Index(count, topF_)]; }
  double TopMoment(int count) const { return topS_[Index(count, topS_)]; }
  double BottomForce(int count) const { return botF_[Index(count, botF_)]; }
  double BottomMoment(int count) const { return botS_[Index(count, botS_)]; }
  // The fewest bottom strips (at most `limit`) whose force reaches `target`.
  int BottomCountReaching(double target, int limit) const;

  // Elastic zones for the stress fy at the top fibre and zero at depth f:
  // force and first moment of the compressed strips (stress fy (f - z)/f at
  // edge z, moment about the top) and of the tension strips from the bottom
  // (fy (H - f - z')/f, not more than fy) up to the first count whose force
  // reaches `target` (moment about the bottom).
  struct Zone {
    double force = 0, moment = 0;
  };
  Zone ElasticTop(double f) const;
  Zone ElasticBottom(double f, double target) const;
  // Number of strip edges m, 2m ... not beyond depth d.
  int EdgesWithin(double d) const;

 private:
  static std::size_t Index(int count, const std::vector<double>& v);
  const SteelSection& s_;
  double fy_, m_;
  Zone ElasticBottomCount(double f, int count, int capped) const;
  std::vector<double> topF_, topS_, botF_, botS_;  // index 0: nothing
  // Sums of w, w z and w z^2 over the strips (edges z) from the top and the bottom.
  std::vector<double> topW0_, topW1_, topW2_, botW0_, botW1_, botW2_;
};

// The web class of one combination by the strip search: NEd in N (compression
// positive), MEd in N mm, NplRd in kN. Classes 1 and 2 of the web in compression
// are returned as they are. Not used for CombinationClasses: the plastic search
// leaves out the moment of NEd about the centroid and finds a shallow compressed
// zone under a large NEd, and the elastic search never gives class 1 or 2.
int WebClassUnderLoad(const SteelSection& s, const WebStrips& strips, double fy,
                      int webCompressionClass, double NEd, double MEd, double NplRd);

// The web class under the axial force NEd (N, compression positive) of a
// combination, EN 1993-1-1 Table 5.2, internal part in bending and compression.
// The moment is taken at its resistance: plastic alpha = (c/2 + NEd/(2 tw fy))/c
// of the plastic neutral axis in the web (classes 1 and 2), elastic
// psi = 2 NEd/(A fy) - 1 with fy at the compressed fibre (class 3). A web that
// is class 1 or 2 in pure compression keeps that class.
int WebClassUnderAxialForce(const SteelSection& s, double fy, int webCompressionClass, double NEd);

// CombinationClass(k) = the least favourable class of the compressed parts
// (EN 1993-1-1 5.5.2 (6)): Larger(flange, web bending, web under the N(1, k) of
// combination k), k = 1..patterns (index 0 unused).
std::vector<int> CombinationClasses(const SteelSection& s, double fy, const SectionClasses& c,
                                    const SteelLoading& loading);

}  // namespace tolver
