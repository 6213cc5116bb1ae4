// A user's whole road: member, loads, "&Laske", the listing, save and read back.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>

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
};

QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
