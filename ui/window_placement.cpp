#include "window_placement.h"

#include <algorithm>

namespace {

// The start of a span of the given length moved into [areaStart, areaStart + areaLength).
int KeptInside(int start, int length, int areaStart, int areaLength) {
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

QRect KeptInside(const QRect& child, const QRect& area) {
  return QRect(QPoint(KeptInside(child.x(), child.width(), area.x(), area.width()),
                      KeptInside(child.y(), child.height(), area.y(), area.height())),
               child.size());
}

StartPlace MainWindowStart(const QRect& available, const QSize& neededFrame) {
  if (neededFrame.width() > available.width() || neededFrame.height() > available.height())
    return {available, true};
  QRect frame(QPoint(), neededFrame);
  frame.moveCenter(available.center());
  return {KeptInside(frame, available), false};
}

QSize WindowForChildren(const QSize& window, const QSize& area, const QSize& largestChild) {
  return window + QSize(std::max(0, largestChild.width() - area.width()),
                       std::max(0, largestChild.height() - area.height()));
}
