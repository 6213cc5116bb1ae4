// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/printout.h"

#include <gtest/gtest.h>

#include "print/pdf_text_for_tests.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "design/design_run.h"
#include "print/print_test_cases.h"

namespace tolver {
namespace {

std::string PdfText(const QString& path) { return tolver::PdfText(path.toStdString()); }

class Printout : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "print_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
  }
  QTemporaryDir dir;
  std::vector<PlacedText> printed;

  const PlacedText* Printed(const std::string& text) const {
    const auto it = std::find_if(printed.begin(), printed.end(),
                                 [&](const PlacedText& t) { return t.text == text; });
    return it == printed.end() ? nullptr : &*it;
  }
};

TEST_F(Printout, DesignedBeamCarriesHeaderFactorsReactionsVerdictAndSummary) {
  DesignCase dc = test::SnowBeam();
  dc.MemberId = "P1";
  dc.DesignerName = "Insinööri";
  const AnalysisResults r = test::Analysed(dc);
  DesignChoices choices;
  choices.Material = "Sahatavarapalkki C24";
  const DesignOutcome outcome = DesignRun(dc, r, choices);
  ASSERT_TRUE(outcome.ran);
  PrintInput in{&dc, &r, true, outcome.reportBlock, outcome.SectionCode, QDate(2026, 12, 12), &printed, &outcome};
  const QString path = dir.filePath("sivu.pdf");
  QString error;
  ASSERT_TRUE(PrintCalculationToPdf(path, in, &error)) << error.toStdString();
  const std::string text = PdfText(path);
  for (const std::string& expected :
       {std::string("Pvm 12.12.2026"), std::string("Palkin/pilarin tunnus: P1"),
        std::string("Tolver v.1.0   Laskennan suoritti: Insinööri"),
        std::string("CC2 Pysyvän kuorman osavarm kerr= 1.15 /0.9/ 1.35  Muuttuvan kuorman osavarm kerr= 1.5"),
        std::string("Max tukivoimat [kN]  20.396  20.400"), std::string("g,q1,q2 [kN/m2]  G,Q1,Q2 [kN]"),
        VerdictLines(outcome, dc, true)[0], VerdictLines(outcome, dc, true)[1],
        SummaryLines(outcome.reportBlock).front().substr(0, 20)})
    EXPECT_NE(text.find(Squeezed(expected)), std::string::npos) << expected << "\n" << text;
  EXPECT_EQ(text.find("Sivu 1/"), std::string::npos) << "one page";
  // The block follows the diagrams: below the shear diagram's title.
  const PlacedText* shear = Printed(DiagramTitle(dc, false));
  const PlacedText* summary = Printed(SummaryLines(outcome.reportBlock).front());
  ASSERT_NE(shear, nullptr);
  ASSERT_NE(summary, nullptr);
  EXPECT_GT(summary->y, shear->y);
}

TEST_F(Printout, ColumnPrintsNoReactionsAndSaysWhenNothingIsTransverse) {
  DesignCase dc = test::Column();
  const AnalysisResults r = test::Analysed(dc);
  PrintInput in{&dc, &r, false, "", "", QDate(2026, 1, 2), &printed};
  const QString path = dir.filePath("pilari.pdf");
  ASSERT_TRUE(PrintCalculationToPdf(path, in, nullptr));
  const std::string text = PdfText(path);
  EXPECT_NE(text.find("Pvm 02.01.2026"), std::string::npos) << text;
  EXPECT_NE(text.find("Ei poikittaista kuormitusta"), std::string::npos) << text;
  EXPECT_EQ(text.find("tukivoimat"), std::string::npos) << text;
  EXPECT_NE(Printed("NG1=10  NQ1=5  NQ2=0"), nullptr);
  EXPECT_NE(Printed("Konsolikuormat"), nullptr);
}

TEST_F(Printout, UnwritablePathIsRefused) {
  DesignCase dc = test::SnowBeam();
  const AnalysisResults r = test::Analysed(dc);
  PrintInput in;
  in.dc = &dc;
  in.results = &r;
  QString error;
  EXPECT_FALSE(PrintCalculationToPdf("/nonexistent-dir/x.pdf", in, &error));
  EXPECT_FALSE(error.isEmpty());
}

// A printer whose output is a PDF file (the print dialog's file choice)
// writes it as PrintCalculationToPdf does: a missing folder is told.
TEST_F(Printout, PrinterToAFileWritesAsAnyPdfFile) {
  DesignCase dc = test::SnowBeam();
  const AnalysisResults r = test::Analysed(dc);
  PrintInput in;
  in.dc = &dc;
  in.results = &r;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString missing = dir.filePath("puuttuu/sivu.pdf");
  printer.setOutputFileName(missing);
  QString error;
  EXPECT_FALSE(PrintCalculationToPrinter(printer, in, &error));
  EXPECT_EQ(error.toStdString(), "PDF-tiedostoa " + missing.toStdString() +
                                     " ei voitu kirjoittaa: No such file or directory");
  const QString path = dir.filePath("sivu.pdf");
  printer.setOutputFileName(path);
  ASSERT_TRUE(PrintCalculationToPrinter(printer, in, &error)) << error.toStdString();
  EXPECT_NE(PdfText(path).find("Max tukivoimat [kN]"), std::string::npos);
}

}  // namespace
}  // namespace tolver
