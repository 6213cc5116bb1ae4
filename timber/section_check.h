// SPDX-License-Identifier: GPL-3.0-or-later
// All member checks of one timber section over the active duration classes,
// and the governing utilisation with its verdict.
#pragma once

#include <array>
#include <string>

#include "member/deflection_check.h"
#include "model/deflection_choices.h"
#include "timber/bearing.h"
#include "timber/class_checks.h"
#include "timber/floor_vibration.h"
#include "timber/lateral_buckling.h"
#include "timber/timber_eigen_mcr.h"

namespace tolver {

struct TimberFireContext;

struct ClassCheck {
  bool active = false;
  ClassResistance res;
  CombinedResult comb;
  LtbResult ltb;
  double KA = 0;  // the class's largest utilisation
};

struct SectionCheck {
  TimberSection section;
  double kh = 1;
  BucklingResult buckling;
  std::array<ClassCheck, kDurationClassCount> classes{};
  int governingClass = -1;  // of the combined check (largest u6.23), -1 none
  double strengthUtilisation = 0;  // the largest class KA
  // Against their limits; not checked with known forces or a limit of 0.
  DeflectionCheck wfin, winst, wnetFin;
  BearingCheck bearing;            // the final pass only
  FloorVibrationCheck floor;       // a beam whose floor type asks for it
  double utilisation = 0;   // GoverningUtilisation: strength, deflections and bearing
  std::string verdict = "ok";
};

// What stays the same for every section of one design run.
struct TimberCheckContext {
  TimberMemberInput in;
  int members = 1;  // members side by side in the width ("2x50")
  double deflectionLimit = 300;   // N of L/N, the total limit
  DeflectionChoices deflection;   // the separate limits and the precamber
  double deflectionLength = 0;    // L of the limit, mm
  DeflectionLength deflectionKind = DeflectionLength::BeamSpan;
  double supportLength = 0;       // mm; 0: not given
  bool floorChecked = false;      // a beam of a floor that asks for the vibration check
  FloorInput floor;               // its input but the joist's EI
  std::array<ClassScan, kDurationClassCount> scans;
  // The fire check a searched height must pass as well; none without R.
  const TimberFireContext* fire = nullptr;
  // Lateral buckling by Table 6.1 or by the eigenvalue Mcr (not with known
  // forces: they hold no moment diagram).
  TimberLtbChoice ltb;
};

// The deflection length is the member's (a beam's span); the limit and the
// support length are the defaults until the caller sets them.
TimberCheckContext CheckContextOf(const TimberMemberInput& in);

// The class's largest utilisation: beam |M|/MRd, |V|/VRd, uLT; column the
// shear, compression, combined and lateral buckling checks.
double ClassUtilisation(const ClassCheck& c, bool column, double knownVdz);

// The utilisations of one class as the report and the command-line tool
// show them.
struct ClassUtilisations {
  double bending = 0;    // |M|max / MRd
  double shear = 0;      // |V|max / VRd
  double combinedY = 0;  // Larger(u6.23, u6.19)
  double combinedZ = 0;  // Larger(u6.24, u6.20)
  double ltb = 0;        // uLT
  double ltbWithN = 0;   // uLTN
  double governing = 0;  // KA of the class
};
ClassUtilisations UtilisationsOf(const ClassCheck& c);

// The class with the largest u6.23 (strictly larger replaces), -1 when none.
int GoverningCombinedClass(const SectionCheck& s);

// "ok" for a finite utilisation not above 1 and, for a column, λy and λz
// not above 200; "yli" otherwise (NaN included).
std::string CheckVerdict(double utilisation, bool column, const BucklingResult& k);

// GoverningUtilisation and CheckVerdict of the checked section: the class
// KA, the deflections, the bearing and the floor vibration that have been
// checked; a floor check that could not be made fails.
void GoverningUtilisation(SectionCheck& s, const TimberMemberInput& in);

// wfin of the service class's kdef run, winst and wnet,fin = wfin − wc, each
// w = wm + wv with EI = E0,mean·b·h³/12 and GAs = G0,mean·b·h/1.2, against
// its limit (EN 1995-1-1 2.2.3, 2.3.2.2, 7.2).
void CheckDeflections(SectionCheck& s, const TimberDesignValues& v, const TimberCheckContext& ctx);

// The floor vibration of the section when the context asks for it.
void CheckFloor(SectionCheck& s, const TimberDesignValues& v, const TimberCheckContext& ctx);

// One check step: size factor, per-class strengths, buckling factors,
// resistances, combined checks, lateral buckling, governing class,
// deflections, utilisation and verdict. stopEarly: the sawn-timber search.
SectionCheck CheckSection(TimberDesignValues& v, const TimberCheckContext& ctx,
                          const TimberSection& s, bool stopEarly);

}  // namespace tolver
