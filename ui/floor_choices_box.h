// SPDX-License-Identifier: GPL-3.0-or-later
// The floor rows of the design window: the floor type list and, for a
// floor that is checked, its width, deck and mass (EN 1995-1-1 7.3).
#pragma once

#include <QWidget>

#include "member/design_choices.h"

class Dialogs;
class QComboBox;
class QLineEdit;

class FloorChoicesBox : public QWidget {
  Q_OBJECT

 public:
  explicit FloorChoicesBox(QWidget* parent);

  void Show(const tolver::DesignChoices& c);
  // The floor fields of `c` from the boxes; false after a message naming the
  // box that cannot be used (the focus is then in that box). Empty boxes
  // read as 0: the span, no deck, the mass from Gk.
  bool Read(Dialogs& dialogs, tolver::DesignChoices& c);

  QComboBox* typeList() const { return type_; }
  QLineEdit* widthBox() const { return width_; }
  QLineEdit* deckStiffnessBox() const { return deckEI_; }
  QLineEdit* deckThicknessBox() const { return deckThickness_; }
  QLineEdit* massBox() const { return mass_; }

 signals:
  void edited();

 private:
  void ShowFloorBoxes();
  bool ReadBox(Dialogs& dialogs, QLineEdit* box, const char* label, double& value);

  QComboBox* type_;
  QLineEdit *width_, *deckEI_, *deckThickness_, *mass_;
  QWidget* boxes_;
};
