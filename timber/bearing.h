// SPDX-License-Identifier: GPL-3.0-or-later
// Compression perpendicular to the grain at the supports (EN 1995-1-1 6.1.5):
// a beam's support reactions on its bearing length; under a column's foot the
// sill (or beam) it stands on, of the column's material.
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
  bool column = false;       // the sill under the column's foot
  double supportLength = 0;  // l, mm; column: how far the sill continues past each face
  bool defaultLength = false;  // a beam's l taken as kDefaultSupportLength: none was given
  double lef = 0;            // mm along the grain (sill: h + 2·spread)
  double spread = 0;         // sill: lef − h, mm
  double Aef = 0;            // mm²
  double kc90 = 1;
  int governingClass = -1;   // the class of the largest utilisation
  int end = 1;               // beam: 1 start, 2 end support; column: 1 (foot)
  double Fd = 0;             // kN, of the governing class
  double fc90d = 0;          // N/mm², of the governing class
  double resistance = 0;     // kc,90·fc,90,d·Aef, kN
  double utilisation = 0;
};

// kc,90 of a member on discrete supports (EN 1995-1-1 6.1.5(4)): with
// l1 ≥ 2h, 1.5 for solid softwood and 1.75 for glulam with l ≤ 400 mm;
// otherwise, and for LVL, 1.0.
double BearingFactor(TimberKind kind, double l, double l1, double h);

// kc,90 of a sill on continuous support under a column (EN 1995-1-1
// 6.1.5(4), RIL 205-1-2017): 1.25 solid softwood, 1.5 glulam, LVL 1.0; no
// other load on the sill within 2h is taken for granted.
double SillBearingFactor(TimberKind kind);

// lef of the sill under a column's section h (EN 1995-1-1 6.1.5(3)): h plus
// min(30, a, h) on each side, the sill continuing a mm past each face.
double SillBearingLength(double h, double a);

// lef at a member end (EN 1995-1-1 6.1.5(3)): l plus up to 30 mm on the
// inner side only, not more than l or l1/2.
double EndBearingLength(double l, double l1);

// The largest compressive reaction (N) of the start and end support of a
// beam in a class, point loads standing on the supports included; a mast
// beam (types 3, 5) has the start support only. Uplift gives 0.
std::array<double, 2> BeamSupportReactions(const AnalysisResults& r, DurationClass c,
                                           int supportType);

// The largest axial compression (kN) of a column at its foot (station 1)
// and top (station n) in a class; the sill check reads the foot.
std::array<double, 2> ColumnEndForces(const AnalysisResults& r, DurationClass c);

// The check over the active classes, each with its fc,90,d (the per-class
// strengths of v must be those of the section). supportLength 0: a beam
// bears on kDefaultSupportLength, a column's sill is not checked; a column's
// supportLength > 0: a sill of its material lies under its foot, h along the
// sill's grain, and continues supportLength mm past both faces.
BearingCheck CheckBearing(const TimberDesignValues& v, const TimberMemberInput& in,
                          const TimberSection& s, double supportLength);

// "Tukipaine: Fd / (kc,90·fc,90,d·Aef)  KP: 21.21 / (1.75·1.6·11700) = 21.21 / 32.76 kN
// l= 100  lef= 130 mm  KA= 0.65"; a column's sill "... kynnys pilarin alla,
// Aef = b·(h + 60)  KA= 0.71"; English "Bearing: ... UR= ..."; a column
// without a support length: the line that says it was not checked. No CR LF.
std::string BearingLine(const BearingCheck& c, bool english);

}  // namespace tolver
