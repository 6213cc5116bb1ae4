// Lateral-torsional buckling of a steel member, EN 1993-1-1 6.3.2.2 (general case).
#pragma once

#include <vector>

#include "steel/critical_moment.h"
#include "steel/second_order.h"
#include "steel/steel_loading.h"
#include "steel/steel_text.h"

namespace tolver {

struct LtbSection {
  CriticalMomentSection mcr;
  double W = 0;        // cm3: Wpl,y for classes 1 and 2, Wel,y for class 3 (6.3.2.2 (1))
  double alphaLT = 0;  // imperfection factor, Table 6.3 / 6.4
};

// Rolled I-sections: 0.21 for H/b <= 2, else 0.34; rectangular hollow
// sections: 0.76 for 2 < H/B < 3.1, else 0.49.
double RolledAlphaLT(double H, double b);
double TubeAlphaLT(double H, double B);

struct LateralTorsionalResult {
  std::vector<float> chiLT;  // per pattern, rounded to 2 decimals (index 0 unused)
  std::vector<float> MbRd;   // kNm per pattern
  int governing = 1;
  double Mcr = 0;            // kNm, of the governing pattern
  double MEd = 0;            // kNm, amplified
  double MbRdGoverning = 0;  // kNm
  double u = 0;              // unrounded
  CheckLine check;           // RoundByMagnitude(RoundTo(u, 2)) and the "Kiepahdus: " line
};

LateralTorsionalResult LateralTorsionalBuckling(const LtbSection& s, double fy, const SteelMember& member,
                                   const SecondOrder& so, const SteelLoading& loading);

// chi_LT = 1 for every pattern and no check (circular hollow sections).
LateralTorsionalResult NoLateralTorsionalBuckling(int patterns);

}  // namespace tolver
