// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/page_texts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/pattern_description.h"
#include "model/numbers.h"
#include "print/page_layout.h"
#include "report/calculation_report.h"

namespace tolver {
namespace {

// The first two characters of a text (both letters are ASCII here).
std::string FirstTwo(std::string_view text) {
  return std::string(text.substr(0, std::min<std::size_t>(2, text.size())));
}

std::string G(double x) { return FormatGeneral(x); }

bool IsColumn(const DesignCase& dc) { return dc.MemberKind == "Pilari"; }

std::string CategoryName(const DesignCase& dc, SlotId slot) {
  const std::string& text = dc.Slot(slot).CategoryText;
  return IsEnglish(dc) ? EnglishCategoryName(text) : text;
}

std::string DurationName(const std::string& duration, bool english) {
  const std::optional<DurationClass> c = DurationFromText(duration);
  if (english && c) return std::string(EnglishDurationText(*c));
  return duration;
}

}  // namespace

bool IsEnglish(const DesignCase& dc) { return dc.OutputLanguage == "englanti"; }

std::string MemberIdText(const DesignCase& dc) {
  return ShownMemberId(dc.MemberId);
}

std::string DesignerText(const DesignCase& dc) {
  return ShownDesigner(dc.DesignerName);
}

HeaderText HeaderTexts(const DesignCase& dc, const std::string& dateText, const std::string& version) {
  if (IsEnglish(dc))
    return {"Date " + dateText, (IsColumn(dc) ? "Column Id: " : "Beam Id: ") + MemberIdText(dc),
            "Tolver v." + version + "   Structural Engineer: " + DesignerText(dc)};
  return {"Pvm " + dateText, "Palkin/pilarin tunnus: " + MemberIdText(dc),
          "Tolver v." + version + "   Laskennan suoritti: " + DesignerText(dc)};
}

HeaderText ReportHeaderTexts(const DesignCase& dc, const std::string& dateText, const std::string& version) {
  return HeaderTexts(dc, dateText, version);
}

std::string PageNumberText(int page, int pages, bool english) {
  return (english ? "Page " : "Sivu ") + std::to_string(page) + "/" + std::to_string(pages);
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
  std::vector<std::string> lines;
  if (IsEnglish(dc))
    lines.push_back("Load width " + width +
                    " [m], by which the given loads [kN/m2] have been multiplied in the calculation.");
  else
    lines.push_back("Kuormitusleveys " + width +
                    " [m], jolla annetut neliökuormat [kN/m2] on laskennassa kerrottu. ");
  if (dc.IsMastColumn || dc.SupportType == 3 || dc.SupportType == 5)
    lines.push_back(IsEnglish(dc) ? "Mast columns in the row  " + G(dc.MastColumnsInRow)
                                  : "                              Peräkkäisiä mastopilareita  " +
                                        G(dc.MastColumnsInRow));
  return lines;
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
  if (IsEnglish(dc))
    return {"  Lcr=" + G(dc.BucklingLength),
            G(dc.LateralSupportCount) + " lateral supports in the y direction (e.g. wall girts)  "};
  return {"  Lcr=" + G(dc.BucklingLength),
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

std::string ListingHeading(const DesignCase& dc) {
  return IsEnglish(dc) ? "d,i1,i2 [kN/m2]  G,Q1,Q2 [kN]" : "g,q1,q2 [kN/m2]  G,Q1,Q2 [kN]";
}

ListingTable BreakpointTable(const DesignCase& dc) {
  const bool en = IsEnglish(dc);
  const std::string g = DurationLetters("Pysyvä", en);
  const std::string q1 = DurationLetters(dc.Slot(SlotId::Qk1).Duration, en);
  const std::string q2 = DurationLetters(dc.Slot(SlotId::Qk2).Duration, en);
  ListingTable t;
  t.head = en ? std::vector<std::string>{"d", "i1", "i2", "x"}
              : std::vector<std::string>{"g", "q1", "q2", "x"};
  const int count = std::clamp<int>(dc.DistLoadCount, 0, kBreakpointCapacity);
  for (int i = 1; i <= count; ++i) {
    const DistributedLoadPoint& p = dc.DistributedLoads[i];
    t.rows.push_back({G(p.Gk) + " " + g, G(p.Qk1) + " " + q1, G(p.Qk2) + " " + q2, G(p.X)});
  }
  return t;
}

ListingTable PointLoadTable(const DesignCase& dc) {
  const bool en = IsEnglish(dc);
  const std::string q1 = DurationLetters(dc.Slot(SlotId::Qk1).Duration, en);
  const std::string q2 = DurationLetters(dc.Slot(SlotId::Qk2).Duration, en);
  ListingTable t;
  t.head = {"G", "Q1", "Q2", "x"};
  const int count = std::clamp<int>(dc.PointLoadCount, 0, kPointLoadCapacity);
  for (int i = 1; i <= count; ++i) {
    const PointLoad& p = dc.PointLoads[i];
    if (p.Gk == 0 && p.Qk1 == 0 && p.Qk2 == 0) continue;
    t.rows.push_back({G(p.Gk) + " G", G(p.Qk1) + " " + q1, G(p.Qk2) + " " + q2, G(p.X)});
  }
  return t;
}

std::vector<std::string> ColumnForceLines(const DesignCase& dc) {
  if (!IsColumn(dc)) return {};
  const bool en = IsEnglish(dc);
  return {"NG1=" + G(dc.NG) + "  NQ1=" + G(dc.NQ1) + "  NQ2=" + G(dc.NQ2),
          "ez1=" + G(dc.E1),
          en ? "Bracket loads" : "Konsolikuormat",
          "NG2=" + G(dc.NG2) + "  NQ3=" + G(dc.NQ3) + "  NQ4=" + FormatGeneral(dc.NQ4, 7),
          "ez2=" + G(dc.E2),
          "L2=" + FormatGeneral(dc.BracketX, 7) + (en ? " bracket top" : " kons. yläp. et."),
          en ? "from the column top" : "pilarin yläpinnasta",
          (en ? "Intermediate lateral supports " : "Poikittaisia välituentoja ") +
              G(dc.LateralSupportCount) + (en ? "" : " kpl")};
}

std::vector<std::string> VariableLoadLines(const DesignCase& dc) {
  const bool en = IsEnglish(dc);
  const std::array<std::string, 6> names{en ? "i1/Q1" : "q1/Q1", en ? "i2/Q2" : "q2/Q2", "NQ1", "NQ2",
                                         "NQ3", "NQ4"};
  std::vector<std::string> lines;
  for (int k = 0; k < 6; ++k) {
    if (!VariableLoadPresent(dc, static_cast<VariableLoad>(k))) continue;
    const SlotId slot = static_cast<SlotId>(k);
    const LoadSlot& s = dc.Slot(slot);
    lines.push_back(names[k] + ": " + CategoryName(dc, slot) + ", " + DurationName(s.Duration, en) +
                    ", ψ0=" + FormatGeneral(s.Psi0, 7));  // ψ0 may come back from single precision
  }
  return lines;
}

std::string NoTransverseLoadText(const DesignCase& dc) {
  if (HasTransverseLoad(dc)) return "";
  return IsEnglish(dc) ? "No transverse loads" : "Ei poikittaista kuormitusta";
}

std::string DurationLetters(const std::string& duration, bool english) {
  const std::optional<DurationClass> c = DurationFromText(duration);
  if (english && c) return FirstTwo(EnglishDurationText(*c));
  return FirstTwo(duration);
}

std::string EnglishCategoryName(const std::string& category) { return EnglishCategoryText(category); }

std::string DiagramTitle(const DesignCase& dc, bool moment) {
  if (dc.IsStatics()) {
    if (IsEnglish(dc))
      return moment ? "M [kNm] All loads without partial and combination factors"
                    : "V [kN] All loads without partial and combination factors";
    return moment ? "M [kNm] Kaikki kuormat mukana ilman varmuus- ja yhdistelykertoimia!!"
                  : "V [kN] Kaikki kuormat mukana ilman varmuus- ja yhdistelykertoimia!! ";
  }
  if (IsEnglish(dc)) return moment ? "Md ultimate limit state [kNm]" : "Vd ultimate limit state [kN]";
  return moment ? "Md murtorajatilassa [kNm] " : "Vd murtorajatilassa [kN]";
}

std::vector<std::string> VerdictLines(const DesignOutcome& o, const DesignCase& dc, bool timber) {
  const bool en = IsEnglish(dc);
  std::vector<std::string> lines{VerdictSentence(o, en)};
  // The deflections as the checks of the report block took them.
  const SectionDeflections& d = o.deflections;
  const double winst = o.instantDeflectionCheck.checked ? o.instantDeflectionCheck.w : d.largestInst;
  const double wfin = o.deflectionCheck.checked ? o.deflectionCheck.w : d.largestFin;
  if (timber && d.EI > 0)
    lines.push_back((en ? "Deflections: winst = " : "Taipumat: winst = ") +
                    FormatFixed(RoundTo(winst, 1), 1) + " mm, wfin = " + FormatFixed(RoundTo(wfin, 1), 1) +
                    " mm");
  return lines;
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
