// Compression perpendicular to the grain at the supports (EN 1995-1-1 6.1.5):
// a beam's support reactions on its bearing length, a column's axial force
// at its foot and top on a bearing of its own section.
#pragma once

#include <array>
#include <string>

#include "model/design_case.h"
#include "timber/member_input.h"
#include "timber/timber_materials.h"
#include "timber/timber_section.h"

namespace tolver {

// The bearing length of a beam when none is given (the design window's default).
inline constexpr double kDefaultSupportLength = 100;  // mm

struct BearingCheck {
  bool checked = false;      // a column without a given support length: not checked
  bool column = false;
  double supportLength = 0;  // l, mm
  double lef = 0;            // mm along the grain (column: h)
  double Aef = 0;            // mm²
  double kc90 = 1;
  int governingClass = -1;   // the class of the largest utilisation
  int end = 1;               // beam: 1 start, 2 end support; column: 1 foot, 2 top
  double Fd = 0;             // kN, of the governing class
  double fc90d = 0;          // N/mm², of the governing class
  double resistance = 0;     // kc,90·fc,90,d·Aef, kN
  double utilisation = 0;
};

// kc,90 of a member on discrete supports (EN 1995-1-1 6.1.5(4)): with
// l1 ≥ 2h, 1.5 for solid softwood and 1.75 for glulam with l ≤ 400 mm;
// otherwise, and for LVL, 1.0.
double BearingFactor(TimberKind kind, double l, double l1, double h);

// lef at a member end (EN 1995-1-1 6.1.5(3)): l plus up to 30 mm on the
// inner side only, not more than l or l1/2.
double EndBearingLength(double l, double l1);

// The largest compressive reaction (N) of the start and end support of a
// beam in a class, from its shears at the end stations; a mast beam (types
// 3, 5) has the start support only. Uplift gives 0.
std::array<double, 2> BeamSupportReactions(const AnalysisResults& r, DurationClass c,
                                           int supportType);

// The largest axial compression (kN) of a column at its foot (station 1)
// and top (station n) in a class.
std::array<double, 2> ColumnEndForces(const AnalysisResults& r, DurationClass c);

// The check over the active classes, each with its fc,90,d (the per-class
// strengths of v must be those of the section). supportLength 0: a beam
// bears on kDefaultSupportLength, a column is not checked.
BearingCheck CheckBearing(const TimberDesignValues& v, const TimberMemberInput& in,
                          const TimberSection& s, double supportLength);

// Point loads placed on a support take no part in the analysis (they go
// straight into the support): the reactions of the bearing check lack them.
bool PointLoadOnSupport(const DesignCase& dc);
extern const std::string_view kPointLoadOnSupportNotice;

// "Tukipaine: Fd / (kc,90·fc,90,d·Aef)  KP: 21.21 / (1.75·1.6·11700) = 21.21 / 32.76 kN
// l= 100  lef= 130 mm  KA= 0.65"; English "Bearing: ... UR= ..."; a column
// without a support length: the line that says it was not checked. No CR LF.
std::string BearingLine(const BearingCheck& c, bool english);

}  // namespace tolver
