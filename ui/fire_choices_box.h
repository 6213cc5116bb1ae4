// SPDX-License-Identifier: GPL-3.0-or-later
// The fire row of the design window ("Palo"): the required fire resistance R, the
// exposed sides and the gypsum board protecting them.
#pragma once

#include <QWidget>
#include <optional>

#include "member/fire_choices.h"

class Dialogs;
class QComboBox;
class QLabel;
class QLineEdit;

class FireChoicesBox : public QWidget {
  Q_OBJECT

 public:
  explicit FireChoicesBox(QWidget* parent);

  void Show(const tolver::FireChoices& c);
  // A steel member: the protection product instead of the gypsum board.
  void SetSteel(bool steel);
  // The choices shown, or none after a message naming the box that cannot
  // be used (the focus is then in that box).
  std::optional<tolver::FireChoices> Read(Dialogs& dialogs);

  QComboBox* minutesList() const { return minutes_; }
  QComboBox* sidesList() const { return sides_; }
  QComboBox* boardList() const { return board_; }
  QLineEdit* boardThicknessBox() const { return thickness_; }
  QLineEdit* failureTimeBox() const { return failureTime_; }
  QComboBox* protectionList() const { return protection_; }
  // λp, cp, ρp, dp
  QLineEdit* protectionBox(int i) const { return productBoxes_[i]; }

 signals:
  void edited();

 private:
  // The board row only with R and a board; tf only for type F.
  void ShowBoardBoxes();
  bool ReadBox(Dialogs& dialogs, QLineEdit* box, const char* label, double& value);
  bool ReadBoard(Dialogs& dialogs, tolver::FireChoices& c);
  bool ReadProtection(Dialogs& dialogs, tolver::FireChoices& c);
  QWidget* BuildProductRow();
  // After a message: the focus in the box that holds the fault.
  void FocusBox(QLineEdit* box);

  QComboBox *minutes_, *sides_, *board_, *protection_;
  QLineEdit* productBoxes_[4];
  QWidget* productRow_;
  bool steel_ = false;
  QLineEdit *thickness_, *failureTime_;
  QLabel *thicknessLabel_, *failureTimeLabel_;
  QWidget* boardRow_;
};
