#include "print/printout.h"

#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

#include "analysis/diagram_scale.h"
#include "model/numbers.h"
#include "print/page_layout.h"
#include "print/pdf_file.h"
#include "print/section_pictures.h"

namespace tolver {
namespace {

const QString kVersion = QStringLiteral("1.0");
constexpr double kMemberY = 760;
constexpr double kListingTop = 260;
constexpr double kGridLabelX = 40;

QString Qs(const std::string& s) { return QString::fromStdString(s); }

// The painter, the layout and the record of the texts.
struct Page {
  QPainter& p;
  const PrintInput& in;
  const DesignCase& dc;
  const AnalysisResults& r;
  PageLayout layout;

  void Text(double x, double y, const std::string& text) {
    PrintText(p, x, y, Qs(text));
    if (in.printed) in.printed->push_back({x, y, text});
  }
  void Line(double x1, double y1, double x2, double y2, double width = 2,
            Qt::PenStyle style = Qt::SolidLine, const QColor& colour = Qt::black) {
    p.setPen(QPen(colour, width, style));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  }
  double X(double x) const { return PageX(layout, x); }
};

void Arrow(Page& g, QPointF tip, QPointF direction, double length) {
  const QPointF tail = tip - direction * length;
  g.Line(tail.x(), tail.y(), tip.x(), tip.y(), 3);
  const QPointF n(-direction.y(), direction.x());
  const QPointF a = tip - direction * 22 + n * 10, b = tip - direction * 22 - n * 10;
  g.Line(tip.x(), tip.y(), a.x(), a.y(), 3);
  g.Line(tip.x(), tip.y(), b.x(), b.y(), 3);
}

void Supports(Page& g, double y, double size) {
  const int supports = std::clamp<int>(g.dc.SupportCount, 0, 2);
  for (int i = 1; i <= supports; ++i) {
    const double x = g.X(g.dc.SupportX[i]);
    const bool start = i == 1;
    if (start ? g.dc.StartFixed != 0 : g.dc.EndFixed != 0) {
      const double side = start ? -1 : 1;
      g.Line(x, y - size, x, y + size, 4);
      for (double t = -size; t < size; t += size / 3)
        g.Line(x, t + y + size / 3, x + side * size / 2, t + y, 1.5);
    } else {
      g.Line(x, y, x - size / 2, y + size);
      g.Line(x, y, x + size / 2, y + size);
      g.Line(x - size * 0.8, y + size, x + size * 0.8, y + size);
    }
  }
}

void DrawMember(Page& g) {
  const double L = g.dc.MemberLength;
  g.Line(g.X(0), kMemberY, g.X(L), kMemberY, 8);
  Supports(g, kMemberY, 36);
  const double dimY = kMemberY + 62;
  g.Line(g.X(0), dimY, g.X(L), dimY, 1.5);
  const int supports = std::clamp<int>(g.dc.SupportCount, 0, 2);
  for (int i = 1; i <= supports; ++i)
    g.Line(g.X(g.dc.SupportX[i]), dimY - 12, g.X(g.dc.SupportX[i]), dimY + 12, 1.5);
  g.Line(g.X(L), dimY - 12, g.X(L), dimY + 12, 1.5);
  if (g.dc.SpanCount >= 1)
    g.Text(g.X(g.dc.SupportX[1] + g.dc.SpanLengths[1] / 3), dimY - 30,
           FormatGeneral(g.dc.SpanLengths[1]));
  if (g.dc.RightOverhang > 0)
    g.Text(g.X(L - g.dc.RightOverhang * 2 / 3), dimY - 30, FormatGeneral(g.dc.RightOverhang));
  if (g.dc.NG2 > 0 || g.dc.NQ3 > 0 || g.dc.NQ4 > 0)
    Arrow(g, {g.X(L - static_cast<double>(g.dc.BracketX)), kMemberY - 6}, {0, 1}, 70);
  if (g.dc.NG > 0 || g.dc.NQ1 > 0 || g.dc.NQ2 > 0) Arrow(g, {g.X(L) + 6, kMemberY}, {-1, 0}, 90);
}

// The height of the first `parts` load parts (gk, qk1, qk2) at a breakpoint.
double PartsHeight(const DistributedLoadPoint& p, int parts) {
  const double values[] = {std::fabs(p.Gk), std::fabs(p.Qk1), std::fabs(p.Qk2)};
  double h = 0;
  for (int k = 0; k < parts && k < 3; ++k) h += values[k];
  return h;
}

// The band between the tops of `lower` and `upper` parts, breakpoints 1..last.
QPolygonF Band(const Page& g, int last, int lower, int upper) {
  QPolygonF band;
  const double L = g.dc.MemberLength;
  const auto point = [&](int i, int parts) {
    const DistributedLoadPoint& p = g.dc.DistributedLoads[i];
    return QPointF(g.X(std::min(p.X, L)),
                   g.layout.loadTop - PartsHeight(p, parts) * g.layout.loadScale);
  };
  for (int i = 1; i <= last; ++i) band << point(i, upper);
  for (int i = last; i >= 1; --i) band << point(i, lower);
  return band;
}

void DrawLoads(Page& g) {
  const int count = std::clamp<int>(g.dc.DistLoadCount, 0, kBreakpointCapacity);
  int last = count;
  for (int i = 1; i <= count; ++i)
    if (g.dc.DistributedLoads[i].X >= g.dc.MemberLength) {
      last = i;
      break;
    }
  if (last >= 1) {
    g.p.setPen(QPen(Qt::black, 1.5));
    g.p.setBrush(QBrush(QColor(200, 220, 255)));
    g.p.drawPolygon(Band(g, last, 2, 3));
    g.p.setBrush(QBrush(QColor(255, 220, 200)));
    g.p.drawPolygon(Band(g, last, 1, 2));
    g.p.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
    g.p.drawPolygon(Band(g, last, 0, 1));
    g.p.setBrush(Qt::NoBrush);
  }
  const int points = std::clamp<int>(g.dc.PointLoadCount, 0, kPointLoadCapacity);
  for (int i = 1; i <= points; ++i) {
    const PointLoad& p = g.dc.PointLoads[i];
    if (p.Gk == 0 && p.Qk1 == 0 && p.Qk2 == 0) continue;
    Arrow(g, {g.X(p.X), kMemberY - 6}, {0, 1}, PointArrowLength(g.layout, p));
  }
}

void DrawColumnScheme(Page& g) {
  if (g.dc.MemberKind != "Pilari") return;
  const std::vector<std::string> texts = ColumnSchemeTexts(g.dc);
  // Right of the load drawing, above the top-force arrow.
  const double x = g.X(g.dc.MemberLength) + 30;
  for (std::size_t k = 0; k < texts.size(); ++k)
    g.Text(x, kMemberY - 75 + static_cast<double>(k) * kPrintLineStep, texts[k]);
}

// One diagram: the run envelope, the thin class envelopes and the grid.
struct DiagramSpec {
  double axis = 0;
  double scale = 0;     // paper units per N·mm or N
  double largest = 0;   // printed maximum
  double unit = 1;      // 1e6 for kNm, 1000 for kN
  bool moment = true;
  std::string title;
};

void Curve(Page& g, const std::vector<float>& v, const DiagramSpec& d, double width,
           Qt::PenStyle style) {
  const int n = std::min<int>(SafeStationCount(g.r.layout), static_cast<int>(v.size()) - 1);
  if (n < 1) return;
  QPolygonF line;
  for (int j = 1; j <= n; ++j) line << QPointF(g.X(g.r.layout.x[j]), d.axis + v[j] * d.scale);
  g.p.setPen(QPen(Qt::black, width, style));
  g.p.drawPolyline(line);
}

void Grid(Page& g, const DiagramSpec& d) {
  const GridStep s = NiceStep(d.largest);
  if (d.largest <= 0 || s.step <= 0) return;
  for (int j = 1; j * s.step <= d.largest && j <= 100; ++j) {
    const Qt::PenStyle style = s.halved && j % 2 == 1 ? Qt::DotLine : Qt::SolidLine;
    for (int sign : {1, -1}) {
      const double y = d.axis + sign * j * s.step * d.scale;
      g.Line(g.X(0), y, g.X(g.dc.MemberLength), y, 1.5, style, QColor(204, 204, 204));
      if (j % 2 == 0) g.Text(kGridLabelX, y - 14, FormatGeneral(RoundTo(sign * j * s.step / d.unit, 5)));
    }
  }
}

void DrawDiagram(Page& g, const DiagramSpec& d) {
  Grid(g, d);
  g.Line(g.X(0), d.axis, g.X(g.dc.MemberLength), d.axis, 2);
  g.Text(1250, d.axis - g.layout.halfHeight, d.title);
  for (DurationClass c : ClassesDrawn(g.dc, g.r)) {
    const Envelope& e = g.r.classes[static_cast<int>(c)].envelope;
    const Qt::PenStyle style = c == DurationClass::Permanent ? Qt::DashLine : Qt::SolidLine;
    Curve(g, d.moment ? e.Mmax : e.Vmax, d, 1.5, style);
    Curve(g, d.moment ? e.Mmin : e.Vmin, d, 1.5, style);
  }
  const Envelope& run = g.r.runEnvelope;
  Curve(g, d.moment ? run.Mmax : run.Vmax, d, 4, Qt::SolidLine);
  Curve(g, d.moment ? run.Mmin : run.Vmin, d, 4, Qt::SolidLine);
}

std::string DiagramTitle(const DesignCase& dc, bool moment) {
  if (dc.IsStatics())
    return moment ? "M [kNm] Kaikki kuormat mukana ilman varmuus- ja yhdistelykertoimia!!"
                  : "V [kN] Kaikki kuormat mukana ilman varmuus- ja yhdistelykertoimia!! ";
  if (IsEnglish(dc)) return moment ? "Md ultimate limit state [kNm]" : "Vd ultimate limit state [kN]";
  return moment ? "Md murtorajatilassa [kNm] " : "Vd murtorajatilassa [kN]";
}

void DrawDiagrams(Page& g) {
  const RunMaxima m = PrintedMaxima(g.r);
  DrawDiagram(g, {g.layout.momentAxis, g.layout.momentScale, m.M, 1e6, true, DiagramTitle(g.dc, true)});
  DrawDiagram(g, {g.layout.shearAxis, g.layout.shearScale, m.V, 1000, false, DiagramTitle(g.dc, false)});
}

void PrintTexts(Page& g) {
  for (const PlacedText& t : HeaderTexts(g.dc, g.in.date.toString("dd-MM-yyyy").toStdString(),
                                         kVersion.toStdString()))
    g.Text(t.x, t.y, t.text);
  for (const PlacedText& t : LoadListing(g.dc, kListingTop)) g.Text(t.x, t.y, t.text);
  g.Text(200, 870, FactorLine(g.dc));
  double y = 900;
  for (const std::string& line : LoadWidthLines(g.dc)) {
    g.Text(200, y, line);
    y += kPrintLineStep;
  }
  g.Text(830, 220, "g,q1,q2 [kN/m2]  G,Q1,Q2 [kN]");
  for (const std::string& line : ReactionLines(g.dc, g.r)) {
    g.Text(200, y, line);
    y += kPrintLineStep;
  }
}

void PrintSummary(Page& g) {
  if (!g.dc.AnalysisDone) return;
  double y = g.layout.shearAxis + g.layout.halfHeight + 60;
  for (const std::string& line : SummaryLines(g.in.designSummary)) {
    g.Text(60, y, line);
    y += kPrintLineStep;
  }
}

}  // namespace

void PrintText(QPainter& painter, double x, double y, const QString& text) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(28);  // 8 points on the 0.1 mm page
  painter.setFont(font);
  painter.setPen(Qt::black);
  // Opaque: a text over a grid line stays readable.
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(Qt::white);
  painter.drawText(QPointF(x, y + QFontMetricsF(font).ascent()), text);
  painter.setBackgroundMode(Qt::TransparentMode);
}

void PrintCalculation(QPainter& painter, const PrintInput& in) {
  if (!in.dc || !in.results) return;
  Page g{painter, in, *in.dc, *in.results, LayoutFor(*in.dc, *in.results, in.designDone)};
  painter.setRenderHint(QPainter::Antialiasing);
  if (g.dc.MemberLength > 0) {
    DrawMember(g);
    DrawLoads(g);
    DrawColumnScheme(g);
    DrawDiagrams(g);
  }
  PrintTexts(g);  // last, so that grid lines do not cross them
  PrintSummary(g);
  // At the height of the Part's place, in the right margin beside the diagrams.
  DrawSectionPicture(painter, PictureFor(in.materialCode), QPointF(1880, 1370));
}

bool PrintCalculationToPdf(const QString& path, const PrintInput& in, QString* error) {
  return WritePdfFile(path, [&in](QPdfWriter& writer) {
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setCreator(QStringLiteral("Tolver ") + kVersion);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    painter.setWindow(0, 0, 2100, 2970);
    PrintCalculation(painter, in);
    return painter.end();
  }, error);
}

bool PrintCalculationToPrinter(QPrinter& printer, const PrintInput& in, QString* error) {
  // A file chosen in the print dialog is written as any PDF file is.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
    return PrintCalculationToPdf(printer.outputFileName(), in, error);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (error) *error = QStringLiteral("Tulostus ei onnistunut.");
    return false;
  }
  painter.setWindow(0, 0, 2100, 2970);
  PrintCalculation(painter, in);
  return painter.end();
}

}  // namespace tolver
