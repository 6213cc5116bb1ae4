// SPDX-License-Identifier: GPL-3.0-or-later
// A user's whole road: member, loads, "&Laske", the listing, save and read back.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "design_window.h"
#include "print/print_job.h"
#include "results_printer.h"
#include "diagram_window.h"
#include "entry_box.h"
#include "file_window.h"
#include "member_window.h"
#include "ui_fixture.h"

namespace {

// The midspan line of the "Md,y max" listing.
QString MidspanLine(const Program& p) {
  const QStringList lines = p.main.diagrams()->listing()->toPlainText().split('\n');
  for (const QString& line : lines)
    if (line.startsWith("3.00")) return line;
  return QString();
}

// The text of a PDF by pdftotext, blanks squeezed as pdftotext loses them.
QString PdfText(const QString& path) {
  QProcess p;
  p.start("pdftotext", {"-layout", path, "-"});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

bool Holds(const QString& pdfText, const QString& line) {
  return pdfText.contains(line.simplified());
}

}  // namespace

class EndToEndTest : public QObject {
  Q_OBJECT

 private slots:
  // 1.15 × 2 + 1.5 × 3 = 6.8 kN/m over 6 m: 6.8 × 6² / 8 = 30.6 kNm at midspan.
  void SnowBeamGivesMidspanMomentAndSurvivesTheFile() {
    Program p;
    EnterSnowBeam(p);
    QVERIFY2(p.dialogs.informed.isEmpty(), qPrintable(p.dialogs.informed.join(" | ")));
    DiagramWindow* diagrams = p.main.diagrams();
    QVERIFY(p.main.ChildVisible(diagrams));
    QCOMPARE(diagrams->quantityList()->currentItem()->text(), QString("Md,y max"));
    QCOMPARE(MidspanLine(p), QString("3.00   30.600"));

    QTemporaryDir dir;
    const QString path = dir.filePath("palkki");
    p.main.action("T&alletus Tiedostoon")->trigger();
    QCOMPARE(p.main.fileWindow()->dialog()->windowTitle(), QString("TALLETA NIMELLÄ"));
    p.ChooseFile(path);
    QVERIFY(QFileInfo::exists(path + ".TVR"));

    p.dialogs.answers = {true};
    p.Click(p.main.member()->button("&Uusi pilari (palkki)"));
    p.dc = tolver::NewDesignCase();
    p.results = tolver::AnalysisResults();

    p.main.action("Lue tiedosto")->trigger();
    QCOMPARE(p.main.fileWindow()->dialog()->windowTitle(), QString("AVAA"));
    p.ChooseFile(path);
    MemberWindow* m = p.main.member();
    QVERIFY(m->windowTitle().endsWith("[" + path + ".TVR]"));
    QCOMPARE(m->tributaryBox()->text(), QString("1000"));
    p.Click(m->supportOption(1));
    p.Click(m->button("&Laske"));
    QCOMPARE(MidspanLine(p), QString("3.00   30.600"));
  }

  // The snow beam designed in C24 with the height search and then in IPE,
  // printed from "Tulosta" → "&Graafinen" into a PDF file, then in English
  // from the diagram window.
  void SnowBeamDesignedTwiceAndPrinted() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a default printer is set up");
    Program p;
    QTemporaryDir dir;
    QString asked;
    p.main.setAskPdfPath([&] { return asked; });
    EnterSnowBeam(p);
    QLineEdit* id = p.main.member()->memberIdBox();
    id->setText("KP1");
    emit id->editingFinished();
    QCOMPARE(p.dc.MemberId, std::string("KP1"));
    p.dc.DesignerName = "Insinööri";
    p.Click(p.main.diagrams()->button(kDesignButtonText));
    DesignWindow* w = p.main.design();
    QCOMPARE(w->heightList()->currentText(), QString("?"));
    p.Click(w->button("&LASKE"));
    QVERIFY(p.session.resultsText.rfind("C24 50 x ", 0) == 0);
    p.Pick(w->materialList(), "Valssattu palkki IPE");
    p.Click(w->button("&LASKE"));
    const QString ipe = Qs(p.session.resultsText).section("IPE ", 1).section("  ", 0, 0);
    QVERIFY(!ipe.isEmpty());

    asked = dir.filePath("palkki.pdf");
    p.dialogs.answers = {true};
    p.main.action("&Graafinen")->trigger();
    QCOMPARE(p.dialogs.asked.last(), QString("Tulostus oletuskirjoittimella"));
    QVERIFY(QFileInfo::exists(asked));
    const QString fi = PdfText(asked);
    for (const QString& line :
         {QString("Palkin/pilarin tunnus: KP1"), QString("Tolver v.1.0   Laskennan suoritti: Insinööri"),
          "Pvm " + QDate::currentDate().toString("dd.MM.yyyy"),
          QString("CC2 Pysyvän kuorman osavarm kerr= 1.15 /0.9/ 1.35  Muuttuvan kuorman osavarm kerr= 1.5"),
          QString("Max tukivoimat [kN]  20.396  20.400"), QString("Min tukivoimat  [kN]  5.399  5.400"),
          "IPE " + ipe, QString("g,q1,q2 [kN/m2]  G,Q1,Q2 [kN]")})
      QVERIFY2(Holds(fi, line), qPrintable(line + "\n" + fi));
    QVERIFY2(!fi.contains("C24 50 x "), "only the last design is printed");
    // The verdict of the last run in words.
    const tolver::DesignOutcome& o = w->lastOutcome();
    const QString verdict = QString("Mitoitus: %1, suurin käyttöaste %2 (%3)")
                                .arg(o.CheckVerdict == "ok" ? "OK" : "EI RIITÄ")
                                .arg(o.GoverningUtilisation, 0, 'f', 2)
                                .arg(QString::fromStdString(o.GoverningCheck.finnish));
    QVERIFY2(!o.GoverningCheck.finnish.empty(), "the governing check is named");
    QVERIFY2(Holds(fi, verdict), qPrintable(verdict + "\n" + fi));
    // The notice was placed over the main window and is hidden again.
    auto* notice = dynamic_cast<tolver::PrintingNotice*>(p.main.findChild<QWidget*>("TulostusKaynnissa"));
    QVERIFY(notice);
    QCOMPARE(notice->windowTitle(), QString("Tulostus käynnissä, odota ..."));
    QVERIFY(!notice->isVisible());
    QVERIFY((notice->frameGeometry().center() - p.main.frameGeometry().center()).manhattanLength() <= 6);

    QCheckBox* english = p.main.member()->languageBox();
    QVERIFY(english->isVisibleTo(p.main.member()));
    english->setChecked(true);
    QCOMPARE(p.dc.OutputLanguage, std::string("englanti"));
    asked = dir.filePath("english.pdf");
    p.dialogs.answers = {true};
    p.Click(p.main.diagrams()->button("Graafinen tulostus"));
    const QString en = PdfText(asked);
    for (const char* line : {"Beam Id: KP1", "Structural Engineer: Insinööri",
                             "Load factor of dead load= 1.15  Load factor of imposed load= 1.5",
                             "Max reactions of beam [kN]  20.396  20.400"})
      QVERIFY2(Holds(en, line), qPrintable(QString(line) + "\n" + en));
  }

  // Cancel prints nothing; a confirmed load since the analysis asks to
  // calculate first; neither asks for a file.
  void PrintingGuards() {
    Program p;
    int asked = 0;
    p.main.setAskPdfPath([&] {
      ++asked;
      return QString();
    });
    EnterSnowBeam(p);
    p.dialogs.answers = {false};
    p.main.action("&Graafinen")->trigger();
    p.dc.AnalysisDone = false;
    p.dialogs.answers = {true, true};
    p.main.action("&Graafinen")->trigger();
    QCOMPARE(p.dialogs.asked, QStringList({"Tulostus oletuskirjoittimella",
                                           "Tulostus oletuskirjoittimella", "Laske palkki ensin"}));
    QCOMPARE(asked, 0);
  }

  // Another consequence class after the analysis: the old forces are not
  // printed under the new factors.
  void PrintingRefusesAnAnalysisOlderThanItsInputs() {
    Program p;
    int asked = 0;
    p.main.setAskPdfPath([&] {
      ++asked;
      return QString();
    });
    EnterSnowBeam(p);
    QVERIFY(p.dc.AnalysisDone);
    p.Click(p.main.member()->classOption(2));  // CC3
    p.dialogs.asked.clear();
    p.dialogs.answers = {true, true};
    p.main.action("&Graafinen")->trigger();
    QCOMPARE(p.dialogs.asked, QStringList({"Tulostus oletuskirjoittimella", "Laske palkki ensin"}));
    QCOMPARE(asked, 0);
  }

  // A PDF that cannot be written is told in Finnish, from the printout and
  // from the results text, and leaves no temporary file behind.
  void UnwritablePdfIsTold() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a default printer is set up");
    Program p;
    QTemporaryDir dir;
    const QString missing = dir.filePath("puuttuu/palkki.pdf");
    p.main.setAskPdfPath([&] { return missing; });
    EnterSnowBeam(p);
    p.dialogs.answers = {true};
    p.main.action("&Graafinen")->trigger();
    QCOMPARE(p.dialogs.informed.last(),
             "PDF-tiedostoa " + missing + " ei voitu kirjoittaa: No such file or directory");

    QString error;
    QVERIFY(!PrintResultsText("C24 50 x 300", [&] { return missing; }, &error));
    QCOMPARE(error, "PDF-tiedostoa " + missing + " ei voitu kirjoittaa: No such file or directory");
    const QString old = dir.filePath("tulos.pdf");
    QVERIFY(PrintResultsText("C24 50 x 300", [&] { return old; }, &error));
    QFile file(old);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    QVERIFY(before.startsWith("%PDF-") && before.trimmed().endsWith("%%EOF"));
    // A folder of that name cannot be replaced by a file.
    QVERIFY(QDir(dir.path()).mkdir("kansio.pdf"));
    QVERIFY(!PrintResultsText("C24 50 x 300", [&] { return dir.filePath("kansio.pdf"); }, &error));
    QVERIFY2(error.startsWith("PDF-tiedostoa " + dir.filePath("kansio.pdf") + " ei voitu kirjoittaa: "),
             qPrintable(error));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList({"kansio.pdf", "tulos.pdf"}));
  }
};

QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
