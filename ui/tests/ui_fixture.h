// SPDX-License-Identifier: GPL-3.0-or-later
// The program as the window tests drive it: real windows, recorded dialogs.
#pragma once

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QFileDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/results.h"
#include "dialogs.h"
#include "main_window.h"
#include "model/design_case.h"

// Records every message and answers the questions from queues.
class RecordingDialogs : public Dialogs {
 public:
  void Inform(const QString& text, const QString& title) override;
  bool Ask(const QString& text, const QString& title, Buttons buttons, bool defaultNo) override;
  QString AskText(const QString& prompt) override;
  SaveAnswer AskSave(const QString& text, const QString& title) override;
  bool AskChoice(const QString& text, const QString& title, const QString& first,
                 const QString& second) override;
  int Choose(const QString& text, const QString& title, const QStringList& choices) override;

  QStringList informed;
  QStringList asked;
  QList<bool> askedDefaultNo;  // for each Ask: whether No (Peruuta) is the default
  QList<bool> answers;  // empty: OK / Yes; the first button of AskChoice
  QStringList textAnswers;
  QList<SaveAnswer> saveAnswers;  // empty: Ei (go on without saving)
  QStringList choiceButtons;      // the two buttons of each AskChoice
  QList<int> choiceAnswers;  // empty: the first choice
  QList<QStringList> choicesOffered;
};

// Settings in a temporary folder; Qt's own (the file dialog's) go to its test location.
struct TestSettings {
  // `savedPlace`: the main window's place as saved at an earlier end, if any.
  explicit TestSettings(const QByteArray& savedPlace = QByteArray());
  QTemporaryDir folder;
  QSettings settings{folder.filePath("tolver.conf"), QSettings::IniFormat};
};

struct Program {
  Program();
  // The main window starts at the place saved at an earlier end.
  explicit Program(const QByteArray& savedPlace);

  // "&Ikkuna" → "&Palkkikaavio".
  void OpenMemberWindow();
  // Focuses the box as a click would and types the text.
  void Type(QLineEdit* box, const QString& text);
  void Click(QAbstractButton* button);
  // Picks an entry of a list as the user does.
  void Pick(QComboBox* list, const QString& text);
  void Focus(QWidget* widget);
  QStringList MenuItemsEnabled(QMenu* menu);
  // Goes to the folder, types the name into the file window and presses "OK".
  void ChooseFile(const QString& path);

  // The program's settings in a folder of its own, never the user's.
  TestSettings testSettings{QByteArray()};
  tolver::DesignCase dc;
  tolver::AnalysisResults results;
  RecordingDialogs dialogs;
  std::string resultsText;
  Session session{dc, results, dialogs, resultsText};
  MainWindow main{session, testSettings.settings};
  bool ended = false;
};

// A dark colour scheme: light text on dark windows and boxes.
QPalette DarkPalette();

// A 6000 mm pinned beam, load width 1000, gk 2 and qk1 3 kN/m of snow; a
// top force NG (kN) makes it a column.
void EnterSnowBeam(Program& p, const QString& topForce = QString(),
                   const QString& loadWidth = "1000");
