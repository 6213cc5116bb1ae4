// SPDX-License-Identifier: GPL-3.0-or-later
#include "ltb_shape_drawing.h"

#include <algorithm>
#include <cmath>

#include "dialogs.h"
#include "model/numbers.h"
#include "steel/eigen_critical_moment.h"

using namespace tolver;

namespace {

// Three bands from the top: the moment diagram (2..3), the member (1..2)
// and the buckled shape (0..1), each drawn within 80 % of its height.
constexpr double kBand = 0.4;

const QColor kMomentColour(200, 120, 0);
const QColor kLateralColour(0, 0, 200);
const QColor kTwistColour(200, 0, 0);

const char* HeightText(LtbHeight h) {
  return h == LtbHeight::Top ? "yläpaarre" : h == LtbHeight::Bottom ? "alapaarre" : "vääntökeskiö";
}

void DrawMoments(UserCanvas& c, const LtbLoadDiagram& d) {
  const double largest = d.LargestMoment();
  if (!(largest > 0) || d.x.empty()) return;
  QVector<QPointF> outline{{d.x.front(), 2.5}};
  // The diagram sampled finely: the parabolas between the stations show.
  const double L = d.x.back();
  for (int i = 0; i <= 200; ++i) {
    const double x = L * i / 200;
    outline << QPointF(x, 2.5 - kBand * d.MomentAt(x) / largest);  // sagging downwards
  }
  outline << QPointF(L, 2.5);
  c.Polygon(outline, QColor(255, 225, 170), kMomentColour);
  c.Line(0, 2.5, L, 2.5);
  c.Text(0, 2.98, QString::fromUtf8("M, max |M| = ") + Qs(FormatFixed(largest / 1e6, 1)) + " kNm");
}

// A fork: a triangle under the axis; fixed: a bar with hatching; free: nothing.
void DrawEnd(UserCanvas& c, double x, const LtbEnd& end, double direction, double L) {
  const double w = 0.015 * L;
  if (end.vPrime && end.thetaPrime) {
    c.Line(x, 1.25, x, 1.75, Qt::black, 3);
    for (int i = 0; i < 5; ++i) c.Line(x, 1.3 + 0.1 * i, x - direction * w, 1.22 + 0.1 * i);
  } else if (end.v || end.theta) {
    c.Polygon({{x, 1.5}, {x - w, 1.3}, {x + w, 1.3}}, QColor(230, 230, 230));
  }
}

void DrawMember(UserCanvas& c, const LtbShape& s) {
  const LtbMemberModel& m = s.model;
  c.Line(0, 1.5, m.length, 1.5, Qt::black, 2);
  DrawEnd(c, 0, m.start, 1, m.length);
  DrawEnd(c, m.length, m.end, -1, m.length);
  for (const LtbLateralRestraint& r : m.lateral) {
    const double y = r.height == LtbHeight::Top ? 1.75 : r.height == LtbHeight::Bottom ? 1.25 : 1.5;
    c.Line(r.x, y, r.x, 1.5, kLateralColour, 2);
    c.Text(r.x, y + (y >= 1.5 ? 0.12 : -0.02), QString::fromUtf8(HeightText(r.height)), 7, false,
           kLateralColour);
  }
  for (double x : m.torsional) c.Text(x, 1.45, "θ=0", 7);
  c.Text(0, 1.95, QString::fromUtf8("kuormat: ") + HeightText(m.loadHeight), 7);
}

void DrawShape(UserCanvas& c, const LtbShape& s) {
  const LtbEigenResult& e = s.result;
  c.Line(0, 0.5, s.model.length, 0.5);
  QVector<QPointF> v, twist;
  for (std::size_t i = 0; i < e.x.size(); ++i) {
    v << QPointF(e.x[i], 0.5 + kBand * e.v[i]);
    twist << QPointF(e.x[i], 0.5 + kBand * e.theta[i] * s.model.h / 2);
  }
  c.Polyline(v, kLateralColour, 2);
  c.Polyline(twist, kTwistColour, 2);
  c.Text(0, 0.98, "v", 8, true, kLateralColour);
  c.Text(s.model.length * 0.06, 0.98, QString::fromUtf8("θ·h/2"), 8, true, kTwistColour);
}

}  // namespace

void DrawLtbShape(UserCanvas& c, const LtbShape& shape) {
  const double L = shape.model.length;
  c.SetScale(MemberScaleLeft(L), 3.05, MemberScaleRight(L), -0.05);
  if (!(L > 0)) return;
  DrawMoments(c, shape.model.loading);
  DrawMember(c, shape);
  if (!shape.result.ok) {
    c.Text(0, 0.9, QString::fromUtf8("Ei kiepahdusmuotoa (ei positiivista αcr:ää)."));
    return;
  }
  DrawShape(c, shape);
  c.Text(L * 0.4, 1.98, QString::fromUtf8("αcr = ") + Qs(FormatFixed(shape.result.alphaCr, 2)) +
                             "   Mcr = " + Qs(FormatFixed(shape.result.Mcr / 1e6, 1)) + " kNm   " +
                             QString::number(shape.result.elements) + " elementtiä");
}
