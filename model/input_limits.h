// SPDX-License-Identifier: GPL-3.0-or-later
// The limits of what a house-building member can be: every length, force,
// eccentricity, width and count that is read from a file or entered is
// checked against them, and a value outside is refused naming the value.
#pragma once

#include <string>
#include <string_view>

#include "model/design_case.h"
#include "model/messages.h"

namespace tolver {

struct InputLimit {
  double min;
  double max;
  std::string_view unit;  // "" for a plain number
};

// The bracket's distance from the top, in magnitude: whether the bracket
// lies on the member is the check "Tarkista ulokkeen sijainti!" of "&Laske".
constexpr InputLimit kBracketDistanceLimit{-100000, 100000, "mm"};
// Lengths and positions along the member: up to 100 m (0: not given; a
// length under 1 mm counts as not given when it is confirmed).
constexpr InputLimit kLengthLimit{0, 100000, "mm"};
// The load width (kehäjako): 1 mm – 100 m.
constexpr InputLimit kTributaryWidthLimit{1, 100000, "mm"};
// A mast column's buckling length may be 2.5 times its length.
constexpr InputLimit kBucklingLengthLimit{0, 300000, "mm"};
// Axial forces and point loads, in magnitude.
constexpr InputLimit kForceLimit{-1e5, 1e5, "kN"};
// Distributed loads, in magnitude.
constexpr InputLimit kDistributedLoadLimit{-1e5, 1e5, "kN/m2"};
// Eccentricities of the axial forces, in magnitude.
constexpr InputLimit kEccentricityLimit{-10000, 10000, "mm"};
// Section width, height and wall thickness.
constexpr InputLimit kSectionLimit{0, 5000, "mm"};
constexpr InputLimit kPartialFactorLimit{0, 10, ""};
constexpr InputLimit kKcrLimit{0, 1, ""};
constexpr InputLimit kStiffnessLimit{0, 1e6, ""};
constexpr InputLimit kMastColumnsLimit{0, 1000, ""};
constexpr InputLimit kPercentLimit{0, 100, "%"};
constexpr InputLimit kLateralSupportsLimit{0, 12, ""};
constexpr InputLimit kServiceClassLimit{1, 3, ""};
// N of the deflection limit L/N.
constexpr InputLimit kDeflectionLimitLimit{1, 10000, ""};
// The separate deflection limits N (0: not checked); in the file -1 stands
// for a limit not given (the total limit applies).
constexpr InputLimit kSeparateDeflectionLimit{0, 10000, ""};
constexpr InputLimit kStoredDeflectionLimit{-1, 10000, ""};
// The precamber wc.
constexpr InputLimit kPrecamberLimit{0, 1000, "mm"};
// Members side by side in the width ("2x50"), as the width box takes them.
constexpr InputLimit kMemberCountLimit{1, 1000, ""};
constexpr InputLimit kMastTopLimit{0, 1, ""};  // 0 held, 1 free
constexpr InputLimit kSelfWeightLimit{0, 1, ""};  // 0 off, 1 on
// The floor vibration check's mass and deck stiffness (0: not given).
constexpr InputLimit kFloorMassLimit{0, 100000, "kg/m2"};
constexpr InputLimit kDeckStiffnessLimit{0, 1e6, "kNm2/m"};
// The fire choices of the project file (R, sides, board type, hp, tf).
constexpr InputLimit kFireMinutesLimit{0, 120, "min"};
constexpr InputLimit kFireSidesLimit{0, 4, ""};
constexpr InputLimit kFireBoardLimit{0, 3, ""};  // 0 none, 1 A, 2 H, 3 F
constexpr InputLimit kFireBoardMmLimit{0, 100, "mm"};
constexpr InputLimit kFireBoardTfLimit{0, 240, "min"};
// The fire protection of a steel member (kind, λp, cp, ρp, dp; 0: none or searched).
constexpr InputLimit kFireProtectionLimit{0, 3, ""};  // 0 none, 1 board, 2 spray, 3 intumescent
constexpr InputLimit kProtectionLambdaLimit{0, 5, "W/mK"};
constexpr InputLimit kProtectionHeatLimit{0, 10000, "J/kgK"};
constexpr InputLimit kProtectionDensityLimit{0, 5000, "kg/m3"};
constexpr InputLimit kProtectionThicknessLimit{0, 200, "mm"};
// The floor check's flag, B and deck thickness; the Mcr method and heights.
constexpr InputLimit kFlagLimit{0, 1, ""};
constexpr InputLimit kFloorLengthLimit{0, 100000, "mm"};
constexpr InputLimit kLtbHeightLimit{0, 2, ""};  // 0 top, 1 centre, 2 bottom

// Free texts (member ID, designer, category and material texts): at most
// this many characters.
constexpr std::size_t kTextLengthLimit = 200;

// Empty when the text is at most kTextLengthLimit characters of valid UTF-8
// without control characters (TAB, line breaks, DEL, C1) and bidirectional
// formatting characters; else a Finnish message naming the field and the
// first fault ("Tunnus sisältää ohjausmerkin U+0009 (merkki 5).").
std::string TextFault(std::string_view name, std::string_view utf8);

// Empty when the value lies within the limit; else a Finnish message that
// names the value ("Pistekuorman 3 Gk = 200000 kN ei ole sallitulla välillä
// -100000 … 100000 kN."). NaN and infinity are never within.
std::string LimitFault(std::string_view name, double value, const InputLimit& limit);
// The same for a single-precision value, shown as the shortest text that
// reads back as it ("kcr = -0.1", not "-0.100000001490116").
std::string SingleLimitFault(std::string_view name, float value, const InputLimit& limit);

// The entries that "Valmis" confirms: load width, member length, mast
// columns, wind height, top forces and their eccentricity.
Messages CheckGeometryLimits(const DesignCase& dc);

// Every limited value of the case (the checks of "&Laske", reading and
// saving a file). Each fault is one refusal.
Messages CheckInputLimits(const DesignCase& dc);

}  // namespace tolver
