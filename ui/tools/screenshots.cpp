// SPDX-License-Identifier: GPL-3.0-or-later
// Saves pictures of the windows of a typical case under the folder given
// (default /tmp/tolver-shots). Not part of the test run. On the screen of a
// typical workstation:
//   QT_QPA_PLATFORM=offscreen:configfile=ui/tests/screen_1600x1000.json tolver_ui_shots
// A second argument sets the font size in points (a larger system font).
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "analysis/results.h"
#include "bench/heavy_case.h"
#include "io/project_file.h"
#include "model/consequence_class.h"
#include "model/geometry.h"
#include "distributed_load_window.h"
#include "buckling_curve_window.h"
#include "deflection_window.h"
#include "design_window.h"
#include "fire_choices_box.h"
#include "floor_choices_box.h"
#include "diagram_window.h"
#include "text_windows.h"
#include "entry_box.h"
#include "main_window.h"
#include "member_window.h"
#include "file_window.h"
#include "point_load_window.h"
#include "qt_finnish.h"
#include "user_picture.h"

namespace {

// Answers every question with OK and prints the messages.
class PrintingDialogs : public Dialogs {
 public:
  void Inform(const QString& text, const QString&) override { qInfo("viesti: %s", qPrintable(text)); }
  bool Ask(const QString&, const QString&, Buttons, bool) override { return true; }
  QString AskText(const QString&) override { return QString(); }
  SaveAnswer AskSave(const QString&, const QString&) override { return SaveAnswer::Discard; }
};

void Save(QWidget* w, const QString& folder, const QString& name) {
  QApplication::processEvents();
  w->grab().save(folder + "/" + name + ".png");
}

// A dark colour scheme: light text on dark windows and boxes.
QPalette DarkPalette() {
  QPalette p;
  const QColor window(45, 45, 48), base(30, 30, 30), text(235, 235, 235);
  for (auto [role, colour] : {std::pair{QPalette::Window, window}, {QPalette::Base, base},
                              {QPalette::AlternateBase, window}, {QPalette::Button, window},
                              {QPalette::WindowText, text}, {QPalette::Text, text},
                              {QPalette::ButtonText, text}})
    p.setColor(role, colour);
  return p;
}

// The program's question box as the user sees it, saved and answered "Ei".
void SaveQuestionBox(QWidget* parent, const QString& folder, const QString& name) {
  QTimer::singleShot(100, [folder, name] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    box->grab().save(folder + "/" + name + ".png");
    box->button(QMessageBox::No)->click();
  });
  MessageBoxDialogs boxes(parent);
  Dialogs& dialogs = boxes;
  dialogs.Ask("Lopetatko todella laskennan ?", "Ohjelman sulkeminen", Dialogs::Buttons::YesNo);
}

// The save question and the question on the loads after a length change,
// as the user sees them, saved and answered with their last button.
void SaveCaseQuestions(QWidget* parent, const QString& folder) {
  const auto grabNext = [folder](const QString& name) {
    QTimer::singleShot(100, [folder, name] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      box->grab().save(folder + "/" + name + ".png");
      box->buttons().last()->click();
    });
  };
  MessageBoxDialogs boxes(parent);
  Dialogs& dialogs = boxes;
  grabNext("14a-save-question");
  dialogs.AskSave("Tallennetaanko muutokset?", "Tolver");
  grabNext("14b-load-end-question");
  dialogs.AskChoice("Kuormat päättyvät kohtaan 4800 mm, palkin pituus on 5000 mm.\n"
                    "Jatketaanko kuormat palkin päähän?",
                    "Tolver", "Jatka kuormat", "Pidä ennallaan");
}

// The main window with one of its menus open.
void SaveWithMenu(QMainWindow& main, QMenu* menu, const QString& folder, const QString& name) {
  main.menuBar()->setActiveAction(menu->menuAction());
  QApplication::processEvents();
  QPixmap picture = main.grab();
  QPainter painter(&picture);
  painter.drawPixmap(menu->pos() - main.mapToGlobal(QPoint(0, 0)), menu->grab());
  painter.end();
  picture.save(folder + "/" + name + ".png");
  main.menuBar()->setActiveAction(nullptr);
}

// The choice of "&Tulosta" in the design window, saved and cancelled.
void SavePrintChoice(QWidget* parent, const QString& folder, const QString& name) {
  QTimer::singleShot(100, [folder, name] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    box->grab().save(folder + "/" + name + ".png");
    box->escapeButton()->click();
  });
  MessageBoxDialogs boxes(parent);
  Dialogs& dialogs = boxes;
  dialogs.Choose("Mitä tulostetaan?", "Tulosta", {"&Tulokset", "&Graafinen", "&Laskelma"});
}

void Type(QLineEdit* box, const QString& text) {
  box->setFocus();
  QApplication::processEvents();
  QTest::keyClicks(box, text);
}

// A residential floor joist C24 50 × 250 on 4800 mm, joists at 600 mm,
// gk 0.64 and qk1 2.0 kN/m² (category A), five lateral supports: strong
// enough, but wfin = 21.1 mm against L/300 = 16 mm.
tolver::DesignCase Joist() {
  tolver::DesignCase dc = tolver::NewDesignCase();
  dc.MemberId = "Välipohjan palkki VP1";
  tolver::SetCategory(dc, tolver::SlotId::Qk1, "Luokka A:asuintilat");
  tolver::SetCategory(dc, tolver::SlotId::Qk2, "Lumikuorma sk<2.75 kN/m2");
  tolver::MemberEntries e;
  e.SpanLength = "4800";
  e.TributaryWidth = "600";
  tolver::ConfirmGeometry(dc, e);
  tolver::ChooseSupportType(dc, 1);
  dc.DistLoadCount = 2;
  dc.DistributedLoads[1] = {0, 0.64, 2.0, 0};
  dc.DistributedLoads[2] = {4800, 0.64, 2.0, 0};
  dc.MaterialSelection = "Sahatavarapalkki C24";
  dc.SectionB = 50;
  dc.SectionH = 250;
  dc.LateralSupportCount = 5;
  return dc;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstallQtFinnish(app);
  const QString folder = argc > 1 ? argv[1] : "/tmp/tolver-shots";
  if (argc > 2) {
    QFont font = QApplication::font();
    font.setPointSize(QString(argv[2]).toInt());
    QApplication::setFont(font);
  }
  QDir().mkpath(folder);
  QStandardPaths::setTestModeEnabled(true);  // Qt's own settings (the file dialog's)
  QFile::remove(folder + "/tolver.conf");    // recent files of this run only
  QSettings settings(folder + "/tolver.conf", QSettings::IniFormat);
  tolver::DesignCase dc;
  tolver::AnalysisResults results;
  PrintingDialogs dialogs;
  std::string resultsText;
  Session session{dc, results, dialogs, resultsText};
  MainWindow main(session, settings);
  main.show();
  main.activateWindow();
  if (!QTest::qWaitForWindowActive(&main)) return 1;
  Save(&main, folder, "1-main-start");
  main.action("&Palkkikaavio")->trigger();
  MemberWindow* m = main.member();
  Type(m->tributaryBox(), "1000");
  Type(m->forceBox(0), "20");
  QTest::mouseClick(m->button(" Rakennepituus ja normaalikuormat     &Valmis"), Qt::LeftButton);
  QTest::mouseClick(m->supportOption(2), Qt::LeftButton, {}, QPoint(8, 10));
  Save(&main, folder, "2-main-member");
  QTest::mouseClick(m->button("&Jatkuvat poikittais kuormat"), Qt::LeftButton);
  DistributedLoadWindow* d = main.distributed();
  d->categoryList(0)->setCurrentIndex(8);
  emit d->categoryList(0)->activated(8);
  for (const auto& row : {std::array<QString, 3>{"0", "2", "3"}, {"2000", "2", "5"}}) {
    Type(d->rowBox(1), row[0]);
    Type(d->rowBox(2), row[1]);
    Type(d->rowBox(3), row[2]);
    QTest::mouseClick(d->button("&Kuittaa  "), Qt::LeftButton);
  }
  Type(d->rowBox(1), "6000");
  Type(d->rowBox(2), "2");
  Type(d->rowBox(3), "3");
  QTest::mouseClick(d->button("&Kuittaa  "), Qt::LeftButton);
  QTest::mouseClick(d->button("Kuormitus valmis"), Qt::LeftButton);
  Save(d->parentWidget(), folder, "3-distributed-loads");
  QTest::mouseClick(d->button("P&iste- kuormat"), Qt::LeftButton);
  PointLoadWindow* p = main.point();
  Type(p->rowBox(1), "1500");
  Type(p->rowBox(2), "4");
  Type(p->rowBox(3), "2");
  QTest::mouseClick(p->button(" &Kuittaa "), Qt::LeftButton);
  Type(p->rowBox(1), "4500");
  QTest::mouseClick(p->button(" &Kuittaa "), Qt::LeftButton);
  Save(p->parentWidget(), folder, "4-point-loads");
  QTest::mouseClick(m->button("&Laske"), Qt::LeftButton);
  DiagramWindow* g = main.diagrams();
  QTest::mouseMove(g->momentPicture(), g->momentPicture()->rect().center());
  g->ReadOut(g->momentPicture()->toUser(g->momentPicture()->rect().center()).x());
  Save(g->parentWidget(), folder, "5-diagrams");
  Save(&main, folder, "6-main-diagrams");
  // The picture of the AppStream metainfo: the main window around the diagrams.
  {
    QWidget* sub = g->parentWidget();
    const QSize before = main.size();
    const QPoint at = sub->pos();
    main.resize(sub->width() + 4, sub->height() + main.menuBar()->height() + 4);
    sub->move(0, 0);
    QList<QMdiSubWindow*> others;  // out of the way, so that no scroll bar shows
    for (QMdiSubWindow* w : main.findChild<QMdiArea*>()->subWindowList())
      if (w != sub && w->isVisible()) others << w;
    for (QMdiSubWindow* w : others) w->hide();
    Save(&main, folder, "appstream-main");
    for (QMdiSubWindow* w : others) w->show();
    main.resize(before);
    sub->move(at);
  }
  Save(main.deflections()->parentWidget(), folder, "6b-deflections-analysis");
  QTest::mouseClick(g->button(kDesignButtonText), Qt::LeftButton);
  DesignWindow* w = main.design();
  w->materialList()->setCurrentIndex(5);
  emit w->materialList()->activated(5);
  QTest::mouseClick(w->button("&LASKE"), Qt::LeftButton);
  Save(w->parentWidget(), folder, "7a-design-glulam");
  // The deflections of the run beside the design window; "&Ikkuna" lists both.
  Save(&main, folder, "7a2-main-deflections-beside-design");
  SaveWithMenu(main, main.windowMenu(), folder, "7a3-window-menu");
  Save(main.deflections()->parentWidget(), folder, "7b-deflections-glulam");
  Save(main.buckling()->parentWidget(), folder, "7c-buckling-timber");
  Save(g->parentWidget(), folder, "7d-diagrams-governing-pattern");
  w->materialList()->setCurrentIndex(10);
  emit w->materialList()->activated(10);
  QTest::mouseClick(w->button("&LASKE"), Qt::LeftButton);
  Save(w->parentWidget(), folder, "7e-design-hea");
  Save(main.buckling()->parentWidget(), folder, "7f-buckling-steel");
  Save(main.deflections()->parentWidget(), folder, "7g-deflections-steel");
  QTest::mouseClick(w->button("Lisätietoa "), Qt::LeftButton);
  Save(main.information(), folder, "7h-information-steel");
  main.information()->resize(main.information()->sizeHint());
  Save(main.information(), folder, "7h2-information-steel-buckled-shape");
  Save(&main, folder, "7i-main-design");
  // Two sawn members side by side, two lateral supports: "2x50" stays as typed.
  main.information()->hide();
  main.activateWindow();
  if (!QTest::qWaitForWindowActive(&main)) return 1;
  w->materialList()->setCurrentIndex(1);
  emit w->materialList()->activated(1);
  w->supportCountList()->setCurrentIndex(2);
  for (auto [list, text] : {std::pair{w->widthList(), "2x50"}, std::pair{w->heightList(), "200"}}) {
    list->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(list, text);
  }
  QTest::mouseClick(w->button("&LASKE"), Qt::LeftButton);
  Save(w->parentWidget(), folder, "7j-design-sawn-2x50");

  // The joist: red Taipumavaroitus at 250, the search's 275 in green; the
  // support-length box below the lateral supports.
  const QString joist = folder + "/joist.TVR";
  if (!tolver::WriteProjectFile(joist.toStdString(), Joist()).ok) return 1;
  main.OpenProjectFile(joist);
  QTest::mouseClick(m->supportOption(1), Qt::LeftButton, {}, QPoint(8, 10));
  QTest::mouseClick(m->button("&Laske"), Qt::LeftButton);
  QTest::mouseClick(g->button(kDesignButtonText), Qt::LeftButton);
  QTest::mouseClick(w->button("&LASKE"), Qt::LeftButton);
  Save(w->parentWidget(), folder, "7k-design-joist-deflection-fails");
  w->heightList()->setFocus();
  QApplication::processEvents();
  QTest::keyClicks(w->heightList(), "?");
  Type(w->supportLengthBox(), "120");
  QTest::mouseClick(w->button("&LASKE"), Qt::LeftButton);
  Save(w->parentWidget(), folder, "7l-design-joist-search-275");
  // The same joist as a residential floor with R30 and a type A board.
  const auto pick = [](QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
  };
  pick(w->floorBox()->typeList(), 1);
  Type(w->floorBox()->widthBox(), "4000");
  pick(w->fireBox()->minutesList(), 2);
  pick(w->fireBox()->boardList(), 1);
  Type(w->fireBox()->boardThicknessBox(), "12.5");
  w->heightList()->setFocus();
  QApplication::processEvents();
  QTest::keyClicks(w->heightList(), "250");
  QTest::mouseClick(w->button("&LASKE"), Qt::LeftButton);
  Save(w->parentWidget(), folder, "7m-design-joist-floor-fire");

  const QString heavy = folder + "/heavy.TVR";
  if (!tolver::WriteProjectFile(heavy.toStdString(), tolver::HeavyCase()).ok) return 1;
  main.OpenProjectFile(heavy);
  QTest::mouseClick(m->supportOption(2), Qt::LeftButton, {}, QPoint(8, 10));
  QTest::mouseClick(m->button("&Laske"), Qt::LeftButton);
  Save(g->parentWidget(), folder, "8-heavy-diagrams");
  QTest::mouseClick(m->button("&Poikittaiset piste- kuormat"), Qt::LeftButton);
  Save(p->parentWidget(), folder, "9-heavy-point-loads");

  // "&Tiedosto" opened, with the files read last.
  for (const char* name : {"pilari_P2.TVR", "kattopalkki_KP1.TVR", "autotalli&varasto.TVR"}) {
    const QString path = folder + "/" + name;
    if (!tolver::WriteProjectFile(path.toStdString(), tolver::HeavyCase()).ok) return 1;
    main.OpenProjectFile(path);
  }
  SaveWithMenu(main, main.fileMenu(), folder, "10-file-menu-recent");

  // The Finnish question box and the file window.
  SaveQuestionBox(&main, folder, "11-question-box");
  SaveCaseQuestions(&main, folder);
  SavePrintChoice(&main, folder, "11b-print-choice");
  main.action("Lue tiedosto")->trigger();
  Save(main.fileWindow()->dialog(), folder, "12-file-window");
  main.fileWindow()->dialog()->reject();

  // A dark colour scheme: the typed values stay black on their white or yellow boxes.
  QApplication::setPalette(DarkPalette());
  main.action("&Palkkikaavio")->trigger();
  m->spanBox()->setFocus();
  Save(m->parentWidget(), folder, "13a-dark-member");
  QTest::mouseClick(m->button("&Jatkuvat poikittais kuormat"), Qt::LeftButton);
  Save(d->parentWidget(), folder, "13b-dark-distributed-loads");
  QTest::mouseClick(m->supportOption(2), Qt::LeftButton, {}, QPoint(8, 10));
  QTest::mouseClick(m->button("&Laske"), Qt::LeftButton);
  QTest::mouseClick(g->button(kDesignButtonText), Qt::LeftButton);
  QTest::mouseClick(w->button("&LASKE"), Qt::LeftButton);
  Save(w->parentWidget(), folder, "13c-dark-design");
  Save(&main, folder, "13d-dark-main");
  return 0;
}
