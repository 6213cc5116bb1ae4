// A rectangular timber section b × h (mm): b in the wall plane, h in the
// plane of the transverse loads.
#pragma once

namespace tolver {

struct TimberSection {
  double b = 0;
  double h = 0;

  double A() const { return b * h; }
  double Wy() const { return b * h * h / 6; }
  double Wz() const { return h * b * b / 6; }
  double Iz() const { return h * b * b * b / 12; }
  double ShearArea() const { return A() / 1.5; }
};

}  // namespace tolver
