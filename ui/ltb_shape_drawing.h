// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the eigenvalue Mcr: the moment diagram of the governing
// pattern, the member with its end conditions and lateral restraints, and
// the buckled shape (lateral displacement v and twist θ·h/2).
#pragma once

#include "user_picture.h"

namespace tolver {
struct LtbShape;
}

void DrawLtbShape(UserCanvas& c, const tolver::LtbShape& shape);
