#include "model/member_window_rules.h"

#include "model/numbers.h"

namespace tolver {

const std::string_view kSameAxialCategoryNotice =
    "ANNA SAMAAN KUORMARYHMÄÄN KUULUVAT KUORMAT YHTENÄ KUORMAOSUUTENA!";

Messages AxialCategoryNotice(const DesignCase& dc, double nq1, double nq2) {
  const std::string& a = dc.Slot(SlotId::NQ1).CategoryText;
  if (nq1 != 0 && nq2 != 0 && !a.empty() && a == dc.Slot(SlotId::NQ2).CategoryText)
    return {{std::string(kSameAxialCategoryNotice), MessageKind::Notice}};
  return {};
}

bool HasTopForce(const DesignCase& dc) { return dc.NG > 0 || dc.NQ1 > 0 || dc.NQ2 > 0; }
bool HasBracketForce(const DesignCase& dc) { return dc.NG2 > 0 || dc.NQ3 > 0 || dc.NQ4 > 0; }

std::string SupportPictureText(const DesignCase& dc, int option) {
  if (!HasTopForce(dc) && !HasBracketForce(dc)) return {};
  const double L = dc.SpanLength;
  switch (option) {
    case 1: return "Lc=1.0 Lc=" + FormatGeneral(L);
    case 2: return "Lc=0.85  (0.7) Lc=" + FormatGeneral(0.85 * L);
    case 3: return "Lc=2.5 (2.0) Lc=" + FormatGeneral(2.5 * L);
    case 4: return "Lc=0.6 (0.5) Lc=" + FormatGeneral(0.6 * L);
    default: return {};
  }
}

}  // namespace tolver
