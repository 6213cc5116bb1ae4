// SPDX-License-Identifier: GPL-3.0-or-later
// Mcr of a pattern of the all-loads run by the eigenvalue solver: the member
// with its end conditions, the lateral supports as restraints of the chosen
// flange and the pattern's moment diagram with its loads at the chosen height.
#pragma once

#include "analysis/ltb_eigen_solver.h"
#include "steel/critical_moment.h"
#include "steel/steel_loading.h"

namespace tolver {

// The equal elements of the design's member (the restraints add nodes): the
// design's diagrams converge within 0.5 % of a fine mesh at 8 already
// (analysis/ltb_eigen_solver_test.cpp).
inline constexpr int kLtbDesignElements = 10;

// Fork supports at both ends (k = kw = 1); a mast column with a free top is
// fixed at the foot (x = 0) and free at the top. The n lateral supports stand
// at L/(n + 1) spacing. The pattern's stations give M; a station interval
// under 1 mm (the two stations of a point load) gives the point load, the
// drop of V; the other intervals the uniform load (V drop / length). No axial
// force: EN 1993-1-1 6.3.3 joins the flexural buckling separately.
LtbMemberModel PatternLtbModel(const CriticalMomentSection& s, const SteelMember& member,
                               const SteelLoading& loading, int k);

// The member of every pattern: its mesh and Ke made once (a row of the design).
LtbEigenProblem MemberLtbProblem(const CriticalMomentSection& s, const SteelMember& member,
                                 const SteelLoading& loading);

// The elastic critical moment (N mm) of pattern k, 0 when it has none.
double PatternEigenMcr(const LtbEigenProblem& problem, const SteelMember& member, const SteelLoading& loading,
                       int k, double* alphaCr = nullptr);
double PatternEigenMcr(const CriticalMomentSection& s, const SteelMember& member,
                       const SteelLoading& loading, int k, double* alphaCr = nullptr);

// A pattern's member and its eigen solution with the buckled shape: what the
// Mcr window draws (the diagram, the restraints, v and theta).
struct LtbShape {
  LtbMemberModel model;
  LtbEigenResult result;
};
LtbShape PatternLtbShape(const CriticalMomentSection& s, const SteelMember& member,
                         const SteelLoading& loading, int k);

}  // namespace tolver
