// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: caption, menus, their enabling and the closing questions.
#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include "bracket_window.h"
#include "design_window.h"
#include "diagram_window.h"
#include "file_window.h"
#include "point_load_window.h"
#include "project_info_dialog.h"
#include "entry_box.h"
#include "distributed_load_window.h"
#include "member_window.h"
#include "model/case_state.h"
#include "text_windows.h"
#include "ui_fixture.h"

namespace {

// The snow beam analysed and designed: the member, load, diagram and design
// windows open.
void OpenTheWindows(Program& p) {
  EnterSnowBeam(p);
  p.Click(p.main.member()->button("&Poikittaiset piste- kuormat"));
  p.Click(p.main.diagrams()->button(kDesignButtonText));
  p.Click(p.main.design()->button("&LASKE"));
}

// A label shows its "&" unless a buddy makes it an access key.
bool ShowsLiteralAmpersand(const QLabel* label) {
  const bool rich = label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
  return !rich && !label->buddy() && label->text().contains('&');
}

// The texts of the buttons of the message box that opens next; presses the
// button with the given text.
std::shared_ptr<QStringList> AnswerNextBox(const QString& press) {
  auto texts = std::make_shared<QStringList>();
  QTimer::singleShot(0, [texts, press] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    QAbstractButton* pressed = nullptr;
    for (QAbstractButton* b : box->buttons()) {
      *texts << b->text();
      if (b->text() == press) pressed = b;
    }
    if (pressed) pressed->click();
    else box->reject();
  });
  return texts;  // filled when the box has been answered
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // "Tulosta → Esikatselu" shows the page of the graphical printout before
  // it is printed; after an input changed it refuses, as printing does.
  void PreviewShowsThePrintoutAndRefusesAStaleOne() {
    Program p;
    EnterSnowBeam(p);
    p.main.action("&Esikatselu")->trigger();
    auto* preview = p.main.findChild<QPrintPreviewDialog*>("Esikatselu");
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    auto* pages = preview->findChild<QPrintPreviewWidget*>();
    QVERIFY(pages);
    pages->updatePreview();
    QCOMPARE(pages->pageCount(), 1);
    QVERIFY(p.dialogs.informed.isEmpty());
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    p.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.main));
    p.main.action("&Jatkuvat kuormat")->trigger();
    p.Type(p.main.distributed()->rowBox(2), "3");
    p.main.action("&Esikatselu")->trigger();
    QCOMPARE(p.dialogs.informed, QStringList{Qs(tolver::kStaleResultRefusal)});
    QVERIFY(!p.main.findChild<QPrintPreviewDialog*>("Esikatselu"));
  }

  // "Tiedosto → Hankkeen tiedot...": the title block's texts go into the
  // case as typed (the analysis stays current, the case differs from its
  // file); a text that cannot be stored is refused by its field's name and
  // the dialog stays open.
  void ProjectInfoDialogKeepsTheTitleBlock() {
    Program p;
    EnterSnowBeam(p);
    QVERIFY(p.session.AnalysisCurrent());
    p.main.action("&Hankkeen tiedot...")->trigger();
    ProjectInfoDialog* d = p.main.projectInfo();
    QVERIFY(d->isVisible());
    p.Type(d->box(0), "As Oy Esimerkki");
    p.Type(d->box(3), "R. Tarkastaja");
    p.Type(d->box(4), QString(201, 'A'));
    p.dialogs.informed.clear();
    p.Click(d->okButton());
    QCOMPARE(p.dialogs.informed.size(), 1);
    QVERIFY2(p.dialogs.informed[0].startsWith("Muutos"), qPrintable(p.dialogs.informed[0]));
    QVERIFY(d->isVisible());
    QVERIFY(p.session.dc.Project.Project.empty());
    d->box(4)->selectAll();
    p.Type(d->box(4), "A");
    p.Click(d->okButton());
    QVERIFY(!d->isVisible());
    QCOMPARE(p.session.dc.Project.Project, std::string("As Oy Esimerkki"));
    QCOMPARE(p.session.dc.Project.Checker, std::string("R. Tarkastaja"));
    QCOMPARE(p.session.dc.Project.Revision, std::string("A"));
    QVERIFY(p.session.AnalysisCurrent());
    QVERIFY(p.session.ChangedSinceSaved());
    // Opened again, it shows what the case holds.
    p.main.action("&Hankkeen tiedot...")->trigger();
    QCOMPARE(d->box(0)->text(), QString("As Oy Esimerkki"));
  }

  void CaptionMenusAndStartSize() {
    Program p;
    QCOMPARE(p.main.windowTitle(), QString("         Tolver v.1.0[*]"));
    QCOMPARE(p.main.windowHandle()->title(), QString("         Tolver v.1.0"));
    QStringList menus;
    for (QAction* a : p.main.menuBar()->actions()) menus << a->text();
    QCOMPARE(menus, QStringList({"&Tiedosto", "&Ikkuna", "T&ietoja"}));
    // Centred on the 1600 × 1000 test screen, not maximised.
    const QRect screen = p.main.screen()->availableGeometry();
    QCOMPARE(screen, QRect(0, 0, 1600, 1000));
    QVERIFY(!p.main.isMaximized());
    QVERIFY(screen.contains(p.main.frameGeometry()));
    QVERIFY(qAbs(p.main.frameGeometry().center().x() - screen.center().x()) <= 1);
    for (const char* item : {"Lue tiedosto", "&Graafinen", "T&alletus Tiedostoon", "L&opeta",
                             "Tietoja ohjelmasta", "Pilarin kuormitettavuuskaavio"})
      QVERIFY2(p.main.action(item), item);
  }

  // At the start size the diagram and design windows open whole inside the
  // client area, with no scrolling; the window did not have to grow.
  void ChildrenOpenWholeInViewAtTheStartSize() {
    Program p;
    const QSize start = p.main.size();
    OpenTheWindows(p);
    QCOMPARE(p.main.size(), start);
    auto* area = p.main.findChild<QMdiArea*>();
    for (QWidget* child : {static_cast<QWidget*>(p.main.diagrams()),
                           static_cast<QWidget*>(p.main.design()),
                           static_cast<QWidget*>(p.main.member()),
                           static_cast<QWidget*>(p.main.distributed()),
                           static_cast<QWidget*>(p.main.point())}) {
      QVERIFY(p.main.ChildVisible(child));
      const QRect place = child->parentWidget()->geometry();
      QVERIFY2(area->viewport()->rect().contains(place),
               qPrintable(child->objectName() + QString(" %1,%2 %3×%4 in %5×%6")
                                                    .arg(place.x()).arg(place.y())
                                                    .arg(place.width()).arg(place.height())
                                                    .arg(area->viewport()->width())
                                                    .arg(area->viewport()->height())));
    }
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
  }

  // A child pushed partly out of the area comes back whole when shown again.
  void ChildShownAgainComesBackInside() {
    Program p;
    p.OpenMemberWindow();
    QWidget* sub = p.main.member()->parentWidget();
    sub->move(p.main.width() - 100, 50);
    p.main.action("&Palkkikaavio")->trigger();
    auto* area = p.main.findChild<QMdiArea*>();
    QVERIFY(area->viewport()->rect().contains(sub->geometry()));
    QCOMPARE(sub->geometry().right(), area->viewport()->rect().right());
    QCOMPARE(sub->y(), 50);
  }

  // Size and place saved in the settings come back at the next start.
  void SizeAndPlaceAreRemembered() {
    Program p;
    const QRect place(130, 90, 1100, 760);
    p.main.setGeometry(place);
    QCOMPARE(p.main.geometry(), place);
    p.main.RememberPlace();
    MainWindow next(p.session, p.testSettings.settings);
    QCOMPARE(next.geometry(), place);
    QVERIFY(!next.isMaximized());
  }

  // Qt's own texts come from its Finnish translation; the program's questions
  // name their buttons in Finnish whatever Qt's language.
  void DialogsSpeakFinnish() {
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QString("Peru"));
    QCOMPARE(buttons.button(QDialogButtonBox::Close)->text(), QString("Sulje"));
    MessageBoxDialogs boxes;
    Dialogs& dialogs = boxes;
    auto texts = AnswerNextBox("Ei");
    QVERIFY(!dialogs.Ask("Lopetatko todella laskennan ?", "Ohjelman sulkeminen",
                         Dialogs::Buttons::YesNo));
    texts->sort();
    QCOMPARE(*texts, QStringList({"Ei", "Kyllä"}));
    texts = AnswerNextBox("OK");
    QVERIFY(dialogs.Ask("Tulostus oletuskirjoittimella", "Kirjoitintulostus",
                        Dialogs::Buttons::OkCancel));
    texts->sort();
    QCOMPARE(*texts, QStringList({"OK", "Peruuta"}));
  }

  // The system's reason after a Finnish sentence is shown in Finnish
  // (tolver::FinnishSystemText, the texts of qtbase_fi.qm where it has them).
  void SystemReasonsInFinnish() {
    QCOMPARE(FinnishSystemText("Tiedostoa '/a/b.TVR' ei voitu avata: Permission denied"),
             QString("Tiedostoa '/a/b.TVR' ei voitu avata: Ei käyttöoikeutta"));
    QCOMPARE(FinnishSystemText("Tiedostoa '/a/b.TVR' ei voitu tallentaa: No space left on device"),
             QString("Tiedostoa '/a/b.TVR' ei voitu tallentaa: Laitteessa ei ole tilaa vapaana"));
    QCOMPARE(FinnishSystemText("Tulostetta ei voitu kirjoittaa tiedostoon 'x.pdf': "
                               "No such file or directory"),
             QString("Tulostetta ei voitu kirjoittaa tiedostoon 'x.pdf': "
                     "Tiedostoa tai kansiota ei ole olemassa"));
    QCOMPARE(FinnishSystemText("Anna pilarin (palkin) pituus ja jako"),
             QString("Anna pilarin (palkin) pituus ja jako"));
  }

  // No label of the windows or of the file window shows an "&" of its own
  // ("&Hakemistot:" did).
  void NoLabelShowsALiteralAmpersand() {
    Program p;
    OpenTheWindows(p);
    p.main.bracket()->OpenForBracket();
    p.main.action("Lue tiedosto")->trigger();
    QVERIFY(p.main.fileWindow()->dialog()->isVisible());
    // The hidden labels too: they may be shown later.
    int shown = 0;
    for (const QLabel* label : p.main.findChildren<QLabel*>()) {
      shown += label->isVisible();
      QVERIFY2(!ShowsLiteralAmpersand(label), qPrintable(label->text()));
    }
    QVERIFY(shown > 30);
    p.main.fileWindow()->dialog()->reject();
  }

  // Under a dark colour scheme every box, panel and picture that sets its own
  // background sets its text colour too: the two differ clearly in lightness.
  void DarkPaletteKeepsTheTextReadable() {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    {
      Program p;
      OpenTheWindows(p);
      p.Focus(p.main.design()->heightList());  // a size box turned yellow
      p.main.member()->parentWidget()->raise();
      p.Focus(p.main.member()->spanBox());
      const QPalette dark = QApplication::palette();
      int own = 0;
      for (const QWidget* w : p.main.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        const QPalette::ColorGroup g = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QPalette& pal = w->palette();
        for (auto [background, text] : {std::pair{QPalette::Base, QPalette::Text},
                                        std::pair{QPalette::Window, QPalette::WindowText}}) {
          if (pal.color(g, background) == dark.color(g, background)) continue;
          ++own;
          const int contrast =
              qAbs(pal.color(g, background).lightness() - pal.color(g, text).lightness());
          QVERIFY2(contrast >= 100,
                   qPrintable(QString("%1 %2: %3 on %4").arg(w->metaObject()->className(),
                                                              w->objectName(),
                                                              pal.color(g, text).name(),
                                                              pal.color(g, background).name())));
        }
      }
      QVERIFY(own > 20);
    }
    QApplication::setPalette(before);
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
