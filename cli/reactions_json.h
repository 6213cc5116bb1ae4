// SPDX-License-Identifier: GPL-3.0-or-later
// The support reactions of an analysis as JSON.
#pragma once

#include <nlohmann/json.hpp>

#include "analysis/results.h"

namespace tolver::cli {

// "characteristic": a row per load that gives any reaction (kN, kNm), and
// "design": the extremes per run made ("G" ... "H", "S" with the permanent
// loads alone): r1, r2 across the member, m1, m2 the moments at the
// supports, n_foot the axial force at a column's foot.
nlohmann::ordered_json ReactionsJson(const AnalysisResults& r);

}  // namespace tolver::cli
