#include "model/shown_entries.h"

#include "model/numbers.h"

namespace tolver {

MemberEntries MemberEntriesOfCase(const DesignCase& dc) {
  MemberEntries e;
  e.TributaryWidth = FormatGeneral(dc.TributaryWidth);
  e.SpanLength = FormatGeneral(dc.SpanCount == 0 ? dc.MemberLength : dc.SpanLengths[1]);
  e.BucklingLength = FormatGeneral(dc.BucklingLength);
  e.MastColumnsInRow = FormatGeneral(dc.MastColumnsInRow);
  e.WindHeightAboveTop = FormatGeneral(dc.WindHeightAboveTop);
  e.NG = FormatGeneral(dc.SavedNG);
  e.NQ1 = FormatGeneral(dc.SavedNQ1);
  e.NQ2 = FormatGeneral(dc.SavedNQ2);
  e.E1 = FormatGeneral(dc.E1);
  return e;
}

}  // namespace tolver
