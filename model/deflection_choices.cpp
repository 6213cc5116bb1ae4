// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/deflection_choices.h"

namespace tolver {

ResolvedDeflectionLimits ResolveDeflectionLimits(double total, const DeflectionChoices& d,
                                                 bool mastColumn) {
  ResolvedLimit base{total > 0 ? total : 200, false};
  if (mastColumn && d.sway >= 0) base = {d.sway, d.sway > 0};
  const auto own = [&base](double N) { return N < 0 ? base : ResolvedLimit{N, false}; };
  const auto alone = [](double N) { return ResolvedLimit{N > 0 ? N : 0, false}; };
  return {own(d.winst), alone(d.wnetFin), own(d.wfin), base, alone(d.variable)};
}

}  // namespace tolver
