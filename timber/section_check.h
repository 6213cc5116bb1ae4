// All member checks of one timber section over the active duration classes,
// and the governing utilisation with its verdict.
#pragma once

#include <array>
#include <string>

#include "timber/class_checks.h"
#include "timber/lateral_buckling.h"

namespace tolver {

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
  double utilisation = 0;   // GoverningUtilisation
  std::string verdict = "ok";
};

// What stays the same for every section of one design run.
struct TimberCheckContext {
  TimberMemberInput in;
  int members = 1;  // members side by side in the width ("2x50")
  std::array<ClassScan, kDurationClassCount> scans;
};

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

// GoverningUtilisation and CheckVerdict of the checked section.
void GoverningUtilisation(SectionCheck& s, const TimberMemberInput& in);

// One check step: size factor, per-class strengths, buckling factors,
// resistances, combined checks, lateral buckling, governing class,
// utilisation and verdict. stopEarly: the sawn-timber search.
SectionCheck CheckSection(TimberDesignValues& v, const TimberCheckContext& ctx,
                          const TimberSection& s, bool stopEarly);

}  // namespace tolver
