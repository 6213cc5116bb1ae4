#include "print/page_texts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/numbers.h"
#include "print/page_layout.h"

namespace tolver {
namespace {

// The first two characters of a text (both letters are ASCII here).
std::string FirstTwo(std::string_view text) {
  return std::string(text.substr(0, std::min<std::size_t>(2, text.size())));
}

std::string G(double x) { return FormatGeneral(x); }

bool IsColumn(const DesignCase& dc) { return dc.MemberKind == "Pilari"; }

struct Columns {
  double x[4];
};
constexpr Columns kBreakpointColumns{{200, 330, 460, 590}};
constexpr Columns kPointColumns{{900, 1030, 1160, 1290}};
constexpr double kColumnForcesX = 1750;

void AddRow(std::vector<PlacedText>& out, const Columns& c, double y,
            const std::array<std::string, 4>& texts) {
  for (int k = 0; k < 4; ++k) out.push_back({c.x[k], y, texts[k]});
}

double ListBreakpoints(std::vector<PlacedText>& out, const DesignCase& dc, double y) {
  const bool en = IsEnglish(dc);
  const std::string g = DurationLetters("Pysyvä", en);
  const std::string q1 = DurationLetters(dc.Slot(SlotId::Qk1).Duration, en);
  const std::string q2 = DurationLetters(dc.Slot(SlotId::Qk2).Duration, en);
  if (en) AddRow(out, kBreakpointColumns, y, {"d", "i1", "i2", "x"});
  else AddRow(out, kBreakpointColumns, y, {"g", "q1", "q2", "x"});
  const int count = std::clamp<int>(dc.DistLoadCount, 0, kBreakpointCapacity);
  for (int i = 1; i <= count; ++i) {
    const DistributedLoadPoint& p = dc.DistributedLoads[i];
    y += kPrintLineStep;
    AddRow(out, kBreakpointColumns, y,
           {G(p.Gk) + " " + g, G(p.Qk1) + " " + q1, G(p.Qk2) + " " + q2, G(p.X)});
  }
  return y;
}

double ListPointLoads(std::vector<PlacedText>& out, const DesignCase& dc, double y) {
  const bool en = IsEnglish(dc);
  const std::string q1 = DurationLetters(dc.Slot(SlotId::Qk1).Duration, en);
  const std::string q2 = DurationLetters(dc.Slot(SlotId::Qk2).Duration, en);
  AddRow(out, kPointColumns, y, {"G", "Q1", "Q2", "x"});
  const int count = std::clamp<int>(dc.PointLoadCount, 0, kPointLoadCapacity);
  for (int i = 1; i <= count; ++i) {
    const PointLoad& p = dc.PointLoads[i];
    if (p.Gk == 0 && p.Qk1 == 0 && p.Qk2 == 0) continue;
    y += kPrintLineStep;
    AddRow(out, kPointColumns, y,
           {G(p.Gk) + " G", G(p.Qk1) + " " + q1, G(p.Qk2) + " " + q2, G(p.X)});
  }
  return y;
}

void ListColumnForces(std::vector<PlacedText>& out, const DesignCase& dc, double y) {
  const std::vector<std::string> lines{
      "NG1=" + G(dc.NG),  "NQ1=" + G(dc.NQ1), "NQ2=" + G(dc.NQ2), "ez1=" + G(dc.E1),
      "Konsolikuormat",   "NG2=" + G(dc.NG2), "NQ3=" + G(dc.NQ3),
      "NQ4=" + FormatGeneral(dc.NQ4, 7),      "ez2=" + G(dc.E2),
      "L2=" + FormatGeneral(dc.BracketX, 7) + " kons. yläp. et.", "pilarin yläpinnasta",
      "Poikittaisia ", "välituentoja " + G(dc.LateralSupportCount) + " kpl"};
  for (const std::string& line : lines) {
    out.push_back({kColumnForcesX, y, line});
    y += kPrintLineStep;
  }
}

std::string CategoryName(const DesignCase& dc, SlotId slot) {
  const std::string& text = dc.Slot(slot).CategoryText;
  return IsEnglish(dc) ? EnglishCategoryName(text) : text;
}

}  // namespace

bool IsEnglish(const DesignCase& dc) { return dc.OutputLanguage == "englanti"; }

std::vector<PlacedText> HeaderTexts(const DesignCase& dc, const std::string& dateText,
                                    const std::string& version) {
  if (IsEnglish(dc))
    return {{1570, 100, dateText + " Date "},
            {200, 100, "Beam Id: " + dc.MemberId},
            {200, 150, "Structural Engineer: " + dc.DesignerName}};
  return {{1570, 100, dateText + " Pvm "},
          {200, 100, "Palkin/pilarin tunnus: " + dc.MemberId},
          {200, 150, "Tolver v." + version + "   Laskennan suoritti: " + dc.DesignerName}};
}

std::string FactorLine(const DesignCase& dc) {
  const std::string gammaG = FormatGeneralSigned(dc.GammaG);
  const std::string gammaQ = FormatGeneralSigned(dc.GammaQ);
  if (IsEnglish(dc))
    return "Load factor of dead load=" + gammaG + "  Load factor of imposed load=" + gammaQ;
  const double alone = RoundTo(static_cast<double>(dc.Kfi) * dc.GammaGAlone, 4);
  return dc.ConsequenceClassName + " Pysyvän kuorman osavarm kerr=" + gammaG + " /" +
         FormatFixed(dc.GammaGFavourable, 1) + "/" + FormatGeneralSigned(alone) +
         "  Muuttuvan kuorman osavarm kerr=" + gammaQ;
}

std::vector<std::string> LoadWidthLines(const DesignCase& dc) {
  const std::string width = G(dc.TributaryWidth / 1000);
  if (IsEnglish(dc))
    return {"Load width " + width +
            " [m], by which the loads [kN/m2] has been multiplied during calculation."};
  return {"Kuormitusleveys " + width +
              " [m], jolla annetut neliökuormat [kN/m2] on laskennassa kerrottu. ",
          "                              Peräkkäisiä mastopilareita  " + G(dc.MastColumnsInRow)};
}

std::vector<std::string> ReactionLines(const DesignCase& dc, const AnalysisResults& r) {
  if (IsColumn(dc) || !dc.AnalysisDone) return {};
  const bool en = IsEnglish(dc);
  std::string max = en ? "Max reactions of beam [kN]" : "Max tukivoimat [kN]";
  std::string min = en ? "Min reactions of beam [kN]" : "Min tukivoimat  [kN]";
  const ColumnReactions reactions = PrintedReactions(dc, r);
  const int supports = std::clamp<int>(dc.SupportCount, 0, 2);
  for (int i = 1; i <= supports; ++i) {
    max += "  " + FormatFixed(reactions.Rmax[i] / 1000, 3);
    min += "  " + FormatFixed(reactions.Rmin[i] / 1000, 3);
  }
  return {max, min};
}

std::vector<std::string> ColumnSchemeTexts(const DesignCase& dc) {
  return {"  Lcr=" + G(dc.BucklingLength) + "  k/k " + G(dc.TributaryWidth),
          G(dc.LateralSupportCount) + " Y-suunnan tukia (esim. seinäorret)  "};
}

bool HasTransverseLoad(const DesignCase& dc) {
  const int breakpoints = std::clamp<int>(dc.DistLoadCount, 0, kBreakpointCapacity);
  for (int i = 1; i <= breakpoints; ++i) {
    const DistributedLoadPoint& p = dc.DistributedLoads[i];
    if (p.Gk != 0 || p.Qk1 != 0 || p.Qk2 != 0) return true;
  }
  const int points = std::clamp<int>(dc.PointLoadCount, 0, kPointLoadCapacity);
  for (int i = 1; i <= points; ++i) {
    const PointLoad& p = dc.PointLoads[i];
    if (p.Gk != 0 || p.Qk1 != 0 || p.Qk2 != 0) return true;
  }
  return false;
}

std::vector<PlacedText> LoadListing(const DesignCase& dc, double top) {
  std::vector<PlacedText> out;
  const double afterBreakpoints = ListBreakpoints(out, dc, top);
  const double afterPoints = ListPointLoads(out, dc, top);
  double y = std::max(afterBreakpoints, afterPoints) + kPrintLineStep;
  const bool en = IsEnglish(dc);
  out.push_back({200, y, (en ? "i1: " : "q1: ") + CategoryName(dc, SlotId::Qk1)});
  out.push_back({900, y, (en ? "i2: " : "q2: ") + CategoryName(dc, SlotId::Qk2)});
  if (IsColumn(dc)) ListColumnForces(out, dc, top);
  if (!HasTransverseLoad(dc)) out.push_back({700, y + 2 * kPrintLineStep, "Ei poikittaista kuormitusta"});
  return out;
}

std::string DurationLetters(const std::string& duration, bool english) {
  const std::optional<DurationClass> c = DurationFromText(duration);
  if (english && c) return FirstTwo(EnglishDurationText(*c));
  return FirstTwo(duration);
}

std::string EnglishCategoryName(const std::string& category) {
  return EnglishCategoryText(category);
}

namespace {

bool IsClosingRule(const std::string& line) {
  const std::size_t n = line.size();
  if ((n == 86 || n == 12) && line.find_first_not_of('*') == std::string::npos) return true;
  return n == 62 && line.find_first_not_of('-') == std::string::npos;
}

}  // namespace

std::string LastReportBlock(const std::string& resultsText) {
  const std::vector<std::string> lines = SummaryLines(resultsText);
  if (lines.empty()) return {};
  std::size_t start = lines.size() - 1;  // the closing rule of the last block
  while (start > 0 && !IsClosingRule(lines[start - 1])) --start;
  std::string block;
  for (std::size_t i = start; i < lines.size(); ++i) block += lines[i] + "\r\n";
  while (block.rfind("\r\n", 0) == 0) block.erase(0, 2);
  return block;
}

std::vector<std::string> SummaryLines(const std::string& block) {
  std::vector<std::string> lines;
  std::string line;
  for (char ch : block) {
    if (ch == '\r') continue;
    if (ch == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += ch;
    }
  }
  if (!line.empty()) lines.push_back(line);
  while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos)
    lines.pop_back();
  return lines;
}

SectionPicture PictureFor(const std::string& code) {
  if (code == "C18" || code == "C24" || code == "C30" || code == "C35")
    return SectionPicture::SawnTimber;
  if (code == "KERTO-S" || code == "KERTO-Q") return SectionPicture::Lvl;
  if (code == "GL24c" || code == "GL30c" || code == "GL30h") return SectionPicture::Glulam;
  for (const char* c : {"HEA", "HEB", "HEM", "INP", "IPE", "UNP"})
    if (code == c) return SectionPicture::ISection;
  if (code == "SPU") return SectionPicture::RectangularTube;
  if (code == "PPU") return SectionPicture::CircularTube;
  return SectionPicture::None;
}

}  // namespace tolver
