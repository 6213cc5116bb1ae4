// SPDX-License-Identifier: GPL-3.0-or-later
// The recent files: the list's rules, the "&Tiedosto" menu and the folder the
// file window starts in.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "file_window.h"
#include "member_window.h"
#include "recent_files.h"
#include "ui_fixture.h"

namespace {

QString Touch(const QTemporaryDir& dir, const QString& name) {
  QFile f(dir.filePath(name));
  if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(name));
  return QFileInfo(f).canonicalFilePath();
}

QStringList Names(const QStringList& paths) {
  QStringList names;
  for (const QString& p : paths) names << QFileInfo(p).fileName();
  return names;
}

// The texts of "&Tiedosto" as the user sees it opened, separators as "--".
QStringList FileMenuTexts(Program& p) {
  emit p.main.fileMenu()->aboutToShow();
  QStringList texts;
  for (QAction* a : p.main.fileMenu()->actions())
    if (a->isVisible()) texts << (a->isSeparator() ? QString("--") : a->text());
  return texts;
}

// The entries of "Viimeisimmät" as the user sees it opened.
QStringList RecentMenuTexts(Program& p) {
  emit p.main.fileMenu()->aboutToShow();
  QStringList texts;
  for (QAction* a : p.main.recentMenu()->actions()) texts << a->text();
  return texts;
}

QAction* RecentEntry(Program& p, const QString& text) {
  emit p.main.fileMenu()->aboutToShow();
  for (QAction* a : p.main.recentFileActions())
    if (a->text() == text) return a;
  return nullptr;
}

void SaveAs(Program& p, const QString& path) {
  p.main.action("T&alletus Tiedostoon")->trigger();
  p.ChooseFile(path);
}

}  // namespace

class RecentFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void NewestFirstOnceAndAtMostEight() {
    QTemporaryDir dir;
    QSettings store(dir.filePath("s.conf"), QSettings::IniFormat);
    RecentFiles recent(store);
    for (int i = 1; i <= 10; ++i) recent.Add(Touch(dir, QString("f%1.TVR").arg(i)));
    // f1..f10 added: the newest eight, f10 first.
    QCOMPARE(Names(recent.paths()),
             QStringList({"f10.TVR", "f9.TVR", "f8.TVR", "f7.TVR", "f6.TVR", "f5.TVR", "f4.TVR",
                          "f3.TVR"}));
    // f5 again, by another name of the same file: it moves to the front, once.
    recent.Add(dir.path() + "/./f5.TVR");
    QCOMPARE(Names(recent.paths()),
             QStringList({"f5.TVR", "f10.TVR", "f9.TVR", "f8.TVR", "f7.TVR", "f6.TVR", "f4.TVR",
                          "f3.TVR"}));
    QCOMPARE(recent.lastFolder(), QFileInfo(dir.path()).canonicalFilePath());
  }

  void FilesGoneAreDroppedAndTheListOutlivesTheProgram() {
    QTemporaryDir dir;
    const QString conf = dir.filePath("s.conf");
    {
      QSettings store(conf, QSettings::IniFormat);
      RecentFiles recent(store);
      for (const char* name : {"a, b.TVR", "b.TVR", "c \"d\".TVR"}) recent.Add(Touch(dir, name));
      QVERIFY(QFile::remove(dir.filePath("b.TVR")));
      recent.RemoveMissing();
      QCOMPARE(Names(recent.paths()), QStringList({"c \"d\".TVR", "a, b.TVR"}));
    }
    // Read back as written, commas and quotes in the names included.
    QSettings again(conf, QSettings::IniFormat);
    const RecentFiles next(again);
    QCOMPARE(Names(next.paths()), QStringList({"c \"d\".TVR", "a, b.TVR"}));
    QCOMPARE(next.lastFolder(), QFileInfo(dir.path()).canonicalFilePath());
  }

  void MenuTextsCarryAccessNumbers() {
    struct Case {
      int index;
      const char* path;
      const char* text;
    };
    const Case cases[] = {{0, "/tmp/palkki.TVR", "&1 palkki.TVR"},
                          {7, "/a/b/Pilari P2.tvr", "&8 Pilari P2.tvr"},
                          {1, "/x/autotalli&varasto.TVR", "&2 autotalli&&varasto.TVR"}};
    for (const Case& c : cases) QCOMPARE(RecentFiles::MenuText(c.index, c.path), QString(c.text));
  }

  // The files saved and read stand in "Viimeisimmät", greyed while it has
  // none; "L&opeta" stays last, where it was.
  void SavedAndReadFilesStandInTheirSubmenu() {
    Program p;
    const QStringList fileMenu({"Lue tiedosto", "Viimeisimmät", "Tulosta", "&Hankkeen tiedot...", "&Tallenna",
                                "T&alletus Tiedostoon", "--", "L&opeta"});
    QCOMPARE(FileMenuTexts(p), fileMenu);
    QVERIFY(!p.main.recentMenu()->isEnabled());
    EnterSnowBeam(p);
    QTemporaryDir dir;
    SaveAs(p, dir.filePath("palkki"));
    SaveAs(p, dir.filePath("pilari.TVR"));
    QCOMPARE(FileMenuTexts(p), fileMenu);
    QVERIFY(p.main.recentMenu()->isEnabled());
    QCOMPARE(RecentMenuTexts(p), QStringList({"&1 pilari.TVR", "&2 palkki.TVR"}));
    QCOMPARE(RecentEntry(p, "&2 palkki.TVR")->statusTip(),
             QFileInfo(dir.filePath("palkki.TVR")).canonicalFilePath());
  }

  void AnEntryReadsItsFileAndComesFirst() {
    Program p;
    EnterSnowBeam(p);
    QTemporaryDir dir;
    SaveAs(p, dir.filePath("palkki.TVR"));
    SaveAs(p, dir.filePath("pilari.TVR"));
    RecentEntry(p, "&2 palkki.TVR")->trigger();
    QVERIFY(p.dialogs.informed.isEmpty());
    QVERIFY2(p.main.member()->windowTitle().endsWith("palkki.TVR]"),
             qPrintable(p.main.member()->windowTitle()));
    QCOMPARE(Names(p.main.recentFiles().paths()), QStringList({"palkki.TVR", "pilari.TVR"}));
    QVERIFY(RecentEntry(p, "&1 palkki.TVR"));
  }

  void FilesGoneLeaveTheMenu() {
    Program p;
    EnterSnowBeam(p);
    QTemporaryDir dir;
    for (const char* name : {"a.TVR", "b.TVR", "c.TVR"}) SaveAs(p, dir.filePath(name));
    QVERIFY(QFile::remove(dir.filePath("b.TVR")));
    QCOMPARE(RecentMenuTexts(p), QStringList({"&1 c.TVR", "&2 a.TVR"}));
    // Gone after the menu was built: the reader's Finnish message, then the entry goes.
    QAction* a = RecentEntry(p, "&2 a.TVR");
    QVERIFY(QFile::remove(dir.filePath("a.TVR")));
    a->trigger();
    QCOMPARE(p.dialogs.informed.size(), 1);
    QVERIFY2(p.dialogs.informed.front().startsWith("Tiedostoa '") &&
                 p.dialogs.informed.front().contains("a.TVR' ei voitu avata"),
             qPrintable(p.dialogs.informed.front()));
    QCOMPARE(Names(p.main.recentFiles().paths()), QStringList({"c.TVR"}));
    QSettings again(p.testSettings.folder.filePath("tolver.conf"), QSettings::IniFormat);
    QCOMPARE(Names(RecentFiles(again).paths()), QStringList({"c.TVR"}));
  }

  void FileWindowStartsInTheFolderUsedLast() {
    Program p;
    EnterSnowBeam(p);
    QFileDialog* dialog = p.main.fileWindow()->dialog();
    p.main.action("Lue tiedosto")->trigger();
    QCOMPARE(dialog->directory().absolutePath(), QDir::homePath());  // nothing used yet
    dialog->reject();
    QTemporaryDir dir;
    SaveAs(p, dir.filePath("palkki.TVR"));
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    dialog->setDirectory(QDir::rootPath());  // wandered elsewhere, then cancelled
    p.main.action("Lue tiedosto")->trigger();
    QCOMPARE(dialog->directory().absolutePath(), folder);
    dialog->reject();
    // The next start of the program, on the same settings.
    QSettings again(p.testSettings.folder.filePath("tolver.conf"), QSettings::IniFormat);
    MainWindow next(p.session, again);
    next.action("T&alletus Tiedostoon")->trigger();
    QCOMPARE(next.fileWindow()->dialog()->directory().absolutePath(), folder);
    next.fileWindow()->dialog()->reject();
    QCOMPARE(next.recentFileActions().size(), 1);
    QCOMPARE(next.recentFileActions().front()->text(), QString("&1 palkki.TVR"));
  }
};

QTEST_MAIN(RecentFilesTest)
#include "recent_files_test.moc"
