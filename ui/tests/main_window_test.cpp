// The main window: caption, menus, their enabling and the closing questions.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "diagram_window.h"
#include "entry_box.h"
#include "distributed_load_window.h"
#include "member_window.h"
#include "text_windows.h"
#include "ui_fixture.h"

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void CaptionMenusAndStartSize() {
    Program p;
    QCOMPARE(p.main.windowTitle(), QString("         Tolver v.1.0"));
    QStringList menus;
    for (QAction* a : p.main.menuBar()->actions()) menus << a->text();
    QCOMPARE(menus, QStringList({"&Tiedosto", "&Ikkuna", "T&ietoja"}));
    QCOMPARE(p.main.width() * 85 / 100, p.main.height());
    for (const char* item : {"Lue tiedosto", "&Graafinen", "T&alletus Tiedostoon", "L&opeta",
                             "Tietoja ohjelmasta", "Pilarin kuormitettavuuskaavio"})
      QVERIFY2(p.main.action(item), item);
  }

  void WindowMenuRightAfterStartOffersOnlyTheMember() {
    Program p;
    QCOMPARE(p.MenuItemsEnabled(p.main.windowMenu()), QStringList({"&Palkkikaavio"}));
    p.OpenMemberWindow();
    QVERIFY(p.main.ChildVisible(p.main.member()));
    QCOMPARE(p.MenuItemsEnabled(p.main.windowMenu()), QStringList({"&Palkkikaavio"}));
    p.Click(p.main.member()->button(" Rakennepituus ja normaalikuormat     &Valmis"));
    QCOMPARE(p.MenuItemsEnabled(p.main.windowMenu()),
             QStringList({"&Palkkikaavio", "&Jatkuvat kuormat", "&Pistekuormat"}));
  }

  void DiagramsAfterAnInputChangeRunTheAnalysisAgain() {
    Program p;
    EnterSnowBeam(p);
    QVERIFY(!p.dc.InputChanged);
    p.Type(p.main.member()->forceBox(3), "10");  // e(mm)
    QVERIFY(p.dc.InputChanged);
    QVERIFY(p.MenuItemsEnabled(p.main.windowMenu()).contains("&Rasituskuviot"));
    p.results.runs.clear();
    p.main.action("&Rasituskuviot")->trigger();
    QVERIFY(!p.dc.InputChanged);
    QVERIFY(!p.results.runs.empty());
    QVERIFY(p.main.ChildVisible(p.main.diagrams()));
  }

  void DiagramsBeforeConfirmationsAreRefused() {
    Program p;
    p.OpenMemberWindow();
    p.Click(p.main.member()->button(" Rakennepituus ja normaalikuormat     &Valmis"));
    p.Type(p.main.distributed()->rowBox(2), "1");  // a key disables "Kuormitus valmis"
    p.main.action("&Rasituskuviot")->trigger();
    QCOMPARE(p.dialogs.informed, QStringList({"Suorita ensin kuittaukset!"}));
  }

  void GraphicPrintoutBeforeAnyAnalysis() {
    Program p;
    p.main.action("&Graafinen")->trigger();
    QCOMPARE(p.dialogs.informed, QStringList({"Ei tulosteta"}));
    QVERIFY(p.dialogs.asked.isEmpty());
  }

  void EndingTheProgram() {
    struct Case {
      const char* how;
      bool answer;
      bool ends;
      QString question;
    };
    const Case cases[] = {
        {"menu", true, true, QString()},
        {"close box", false, false, "Haluatko todella lopettaa ohjelman?"},
        {"close box", true, true, "Haluatko todella lopettaa ohjelman?"},
        {"button", false, false, "Lopetatko todella laskennan ?"},
        {"button", true, true, "Lopetatko todella laskennan ?"},
    };
    for (const Case& c : cases) {
      Program p;
      p.OpenMemberWindow();
      p.dialogs.answers = {c.answer};
      bool closed = false;
      if (QString(c.how) == "menu") p.main.action("L&opeta")->trigger();
      if (QString(c.how) == "close box") closed = p.main.close();
      if (QString(c.how) == "button") p.Click(p.main.member()->button("L&opeta laskenta"));
      QCOMPARE(p.ended || closed, c.ends);
      QCOMPARE(p.dialogs.asked, c.question.isEmpty() ? QStringList() : QStringList({c.question}));
    }
  }

  void AboutAndBasisWindows() {
    Program p;
    p.main.action("Tietoja ohjelmasta")->trigger();
    QVERIFY(p.main.about()->isVisible());
    QCOMPARE(p.main.about()->windowTitle(), QString("Tolver  Tietoja ohjelmasta"));
    QCOMPARE(p.main.about()->versionText(), QString("Tolver versio 1.0"));
    QVERIFY(p.main.about()->description().startsWith("Tällä ohjelmalla voidaan laskea"));
    QVERIFY(p.main.about()->description().endsWith(" ---------------------------------------\n"));
    p.main.action("Pilarin kuormitettavuuskaavio")->trigger();
    QVERIFY(p.main.basis()->isVisible());
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
