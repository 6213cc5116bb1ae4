// SPDX-License-Identifier: GPL-3.0-or-later
// The deflection limits beside the total limit "Kokonaistaipuma sall L/"
// (EN 1995-1-1 7.2, EN 1993-1-1 7.2, EN 1990 A1.4.3): each is N of L/N
// (H/N for a mast column's top sway). 0: not checked; kSameAsTotal: not
// given, the total limit applies as it always has.
#pragma once

namespace tolver {

inline constexpr double kSameAsTotal = -1;

struct DeflectionChoices {
  double winst = kSameAsTotal;   // timber winst
  double wnetFin = 0;            // timber wnet,fin = wfin − wc
  double wfin = kSameAsTotal;    // timber wfin
  double precamber = 0;          // wc, mm
  double variable = 0;           // steel: the variable loads' deflection
  double sway = kSameAsTotal;    // a mast column's top sway, in place of the total

  bool operator==(const DeflectionChoices&) const = default;
};

// The limit N of one deflection and whether it is the sway limit H/N.
struct ResolvedLimit {
  double N = 0;  // 0: not checked
  bool height = false;
};

// The limits of a design run. A limit not given (negative) is the total's:
// the total limit, taken as 200 when not positive as the window reads an
// empty box, or for a mast column the sway limit when that is given.
struct ResolvedDeflectionLimits {
  ResolvedLimit winst, wnetFin, wfin, characteristic, variable;
};
ResolvedDeflectionLimits ResolveDeflectionLimits(double total, const DeflectionChoices& d,
                                                 bool mastColumn);

}  // namespace tolver
