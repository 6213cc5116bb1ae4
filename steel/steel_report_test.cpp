#include "steel/steel_report.h"

#include <gtest/gtest.h>

namespace tolver {
namespace {

TEST(SteelReport, InformationListingOfIpe80) {
  const SteelSection s = ReadSectionRow(LoadSectionTable("IPE"), 1);
  const std::string t = RolledInformationListing(s);
  // Wpl = 23.2, Wel = 20, shape factor 1.16; Av = 357.74 -> 358; Au = 2.84 cm2 -> 284 mm2
  EXPECT_EQ(t.rfind("IPE 80\r\nPlastinen/kimmoinen taivutusvastus..........  =23.2 / 20 (1.16 )\r\n", 0), 0u);
  EXPECT_NE(t.find("Leikkauspinta-alat Av/Au [mm2]............         = 358 / 284\r\n"), std::string::npos);
  EXPECT_NE(t.find("Poikkileikkauksen ala [mm2]............               = 764\r\n"), std::string::npos);
  EXPECT_NE(t.find("Uuman paksuus tw..............................               = 3.8\r\n"), std::string::npos);
}

TEST(SteelReport, EnglishModeKeepsTheSectionLines) {
  RolledRowResult r;
  r.section = ReadSectionRow(LoadSectionTable("IPE"), 1);
  SteelLoading loading;
  SteelReportContext c;
  c.english = true;
  c.spanLength = 3000;
  c.fy = 235;
  const std::string b = RolledReportBlock(r, loading, c);
  EXPECT_EQ(b,
            "IPE 80  L= 3000  fy=235  A= 764  G= 6   h= 80  b= 46  tf= 5.2  tw= 3.8  r= 5 (PL=1/1)\r\n"
            "Iy(cm4)=80.1  Wel(cm3)=20  Wpl= 23.2  Iz(cm4)= 8.49  It(cm4)= 0.7  Iw(cm6)= 118\r\n\r\n"
            "\r\n************\r\n\r\n");
}

}  // namespace
}  // namespace tolver
