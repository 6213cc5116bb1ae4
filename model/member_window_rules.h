// Rules of the member window that are not part of confirming the geometry.
#pragma once

#include <string>

#include "model/design_case.h"
#include "model/messages.h"

namespace tolver {

extern const std::string_view kSameAxialCategoryNotice;

// "Valmis": a notice when NQ1 and NQ2 are both given and share a category.
Messages AxialCategoryNotice(const DesignCase& dc, double nq1, double nq2);

// The text of support picture 1..4: empty when no axial force is positive.
std::string SupportPictureText(const DesignCase& dc, int option);

// Whether the top or the bracket of the column carries a positive force.
bool HasTopForce(const DesignCase& dc);
bool HasBracketForce(const DesignCase& dc);

}  // namespace tolver
