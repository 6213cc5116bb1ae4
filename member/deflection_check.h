// SPDX-License-Identifier: GPL-3.0-or-later
// The deflection limit L/N of the design window ("Kokonaistaipuma sall L/")
// as a check of the verdict (EN 1990 A1.4.3, EN 1995-1-1 7.2).
#pragma once

#include <string>

namespace tolver {

// Which length L the limit divides.
enum class DeflectionLength {
  BeamSpan,    // a beam: its span
  MastColumn,  // a mast column (support types 3, 5): its length, for the top's sway
  Column,      // another column: its length between the supports
};

struct DeflectionCheck {
  bool checked = false;  // false: no deflections (known forces), no line
  double limit = 300;    // N of L/N
  DeflectionLength lengthKind = DeflectionLength::BeamSpan;
  double length = 0;     // L, mm
  double w = 0;          // the largest magnitude, mm
  double allowed = 0;    // L / N, mm
  double utilisation = 0;
  bool ok = true;
  bool withShear = false;  // w = wm + wv (timber); false: bending alone
  bool height = false;     // H/N of a mast column's top sway, not L/N
};

// The length rule: a member with axial force is a column; support types 3
// and 5 make it a mast column.
DeflectionLength DeflectionLengthOf(bool column, int supportType);

// w (mm) against L/limit. A limit that is not positive is taken as 200, as
// the window reads a zero entry.
DeflectionCheck CheckDeflection(double w, double length, double limit, DeflectionLength kind);

// A limit given on its own (ResolvedLimit): 0 leaves the deflection unchecked.
DeflectionCheck CheckSeparateDeflection(double w, double length, double limit,
                                        DeflectionLength kind);

// "Taipuma wfin = 21.1 mm > L/300 = 16.0 mm  KA= 1.32   L = jänneväli 4800 mm
// (taivutus + leikkaus)", the last part what w includes ("(taivutus)" without shear),
// "<=" when it passes; English "Deflection ... UR= ...". `name` names the
// deflection ("wfin", "winst", "w (ominaisyhdistelmä)"); the rule of L is
// written when withRule. No CR LF.
std::string DeflectionLine(const DeflectionCheck& c, const std::string& name, bool english,
                           bool withRule = true);

// The line of a run without deflections (design forces given directly).
std::string DeflectionNotCheckedLine(bool english);

// The line of a run whose deflection limits are all 0.
std::string DeflectionLimitsOffLine(bool english);

}  // namespace tolver
