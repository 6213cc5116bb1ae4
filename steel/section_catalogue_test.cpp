#include "steel/section_catalogue.h"

#include <gtest/gtest.h>

#include "steel/steel_grade.h"

namespace tolver {
namespace {

SteelSection Find(const std::string& code, double size) {
  const SectionTable t = LoadSectionTable(code);
  for (int row = 1; row <= t.RowCount(); ++row) {
    const SteelSection s = ReadSectionRow(t, row);
    if (s.size == size) return s;
  }
  ADD_FAILURE() << code << " " << size << " not in the table";
  return {};
}

TEST(SectionCatalogue, LoadsTheFourRangesInAscendingOrder) {
  struct Case { const char* code; const char* title; int rows; double first, last; };
  const Case cases[] = {{"IPE", "IPEarvot/G/Ix/Wx/s/H/t/Sx", 18, 80, 600},
                        {"HEA", "HEAarvot/G/Ix/Wx/s/H/t/Sx", 24, 100, 1000},
                        {"HEB", "HEBarvot/G/Ix/Wx/s/h/t/Sx", 24, 100, 1000},
                        {"HEM", "HEM/G/Ix/Wx/s/H/t/Sx", 24, 100, 1000}};
  for (const Case& c : cases) {
    const SectionTable t = LoadSectionTable(c.code);
    EXPECT_EQ(t.title, c.title);
    ASSERT_EQ(t.RowCount(), c.rows) << c.code;
    EXPECT_EQ(t.rows.front().size, c.first);
    EXPECT_EQ(t.rows.back().size, c.last);
    for (int i = 1; i < t.RowCount(); ++i)
      EXPECT_LT(t.rows[static_cast<std::size_t>(i - 1)].size, t.rows[static_cast<std::size_t>(i)].size);
  }
  EXPECT_EQ(LoadSectionTable("SPU").RowCount(), 0);
  EXPECT_EQ(LoadSectionTable("C24").RowCount(), 0);
}

TEST(SectionCatalogue, Ipe80DerivedProperties) {
  // A = 2*46*5.2 + 3.8*(80 - 10.4) + 0.86*5^2 = 478.4 + 264.48 + 21.5 = 764.38 mm2
  // Av = 764.38 - 478.4 + (3.8 + 10)*5.2 = 357.74 mm2; Wpl = 2*11.6 = 23.2 cm3
  // Au = (80 - 5.2)*3.8 = 284.24 mm2 -> 2.84 cm2
  const SteelSection s = ReadSectionRow(LoadSectionTable("IPE"), 1);
  EXPECT_EQ(s.size, 80);
  EXPECT_NEAR(s.A, 764.38, 1e-3);
  EXPECT_NEAR(s.Av, 357.74, 1e-3);
  EXPECT_NEAR(s.Wpl, 23.2, 1e-5);
  EXPECT_NEAR(s.Au, 2.84, 1e-9);
  EXPECT_NEAR(s.ShapeFactor(), 1.16, 1e-6);
}

TEST(SectionCatalogue, FlangeWidthAndRootRadiusByRange) {
  struct Case { const char* code; double size, b, r; };
  const Case cases[] = {{"HEA", 1000, 300, 30}, {"HEB", 300, 300, 27}, {"HEA", 140, 140, 12},
                        {"HEB", 140, 140, 12},  {"HEM", 180, 186, 15}, {"HEA", 240, 240, 21},
                        {"HEB", 700, 300, 27},  {"HEA", 800, 300, 30}, {"IPE", 300, 150, 15}};
  for (const Case& c : cases) {
    const SteelSection s = Find(c.code, c.size);
    EXPECT_EQ(s.b, c.b) << c.code << c.size;
    EXPECT_EQ(s.r, c.r) << c.code << c.size;
  }
  // HEM 180: A = 2*186*24 + 14.5*(200 - 48) + 0.86*15^2 = 8928 + 2204 + 193.5 = 11325.5 mm2
  EXPECT_NEAR(Find("HEM", 180).A, 11325.5, 1e-2);
}

TEST(SectionCatalogue, HeRulesAgreeWithTheStoredColumns) {
  for (const char* code : {"HEA", "HEB"}) {
    for (const SectionTableRow& row : LoadSectionTable(code).rows) {
      EXPECT_EQ(HeFlangeWidth(row.size), row.b) << code << row.size;
      EXPECT_EQ(HeRootRadius(row.size), row.r) << code << row.size;
    }
  }
}

TEST(SectionCatalogue, PublishedCellsOfHem) {
  EXPECT_EQ(Find("HEM", 300).b, 310);
  EXPECT_EQ(Find("HEM", 140).Iw, 54330);
}

TEST(SteelGrades, ListTextsAndUnknownText) {
  const SteelGrade s355 = SteelGradeFromText("Luj luokka S355 fy 355", {});
  EXPECT_EQ(s355.index, 2);
  EXPECT_EQ(s355.fy, 355);
  EXPECT_EQ(SteelGradeFromText("S420", {}).fy, 420);
  const SteelGrade kept = SteelGradeFromText("Luj luokka S460 fy 460", s355);
  EXPECT_EQ(kept.fy, 355);
  EXPECT_EQ(kept.index, 2);
  EXPECT_NEAR(Epsilon(355), 0.8136, 1e-4);
}

}  // namespace
}  // namespace tolver
