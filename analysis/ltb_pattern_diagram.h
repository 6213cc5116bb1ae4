// SPDX-License-Identifier: GPL-3.0-or-later
// The loading of lateral-torsional buckling of one pattern of a run: its
// moment diagram at the stations, the uniform load of each interval and the
// point loads, read from the pattern's M and V.
#pragma once

#include <vector>

#include "analysis/ltb_load_diagram.h"
#include "analysis/results.h"

namespace tolver {

// Pattern k of the table over the stations x[1..n] (x[0] unused) of a member
// of length L. A station interval under 1 mm (the two stations of a point
// load) gives the point load, the drop of V; the other intervals the uniform
// load (V drop / length). No axial force.
LtbLoadDiagram PatternLoadDiagram(const PatternTable& t, const std::vector<double>& x, int n, int k,
                                  double L);

}  // namespace tolver
