// SPDX-License-Identifier: GPL-3.0-or-later
// "Taipumarajat": the deflection limits of their own beside the total limit
// of the design window (EN 1995-1-1 7.2, EN 1990 A1.4): winst, wnet,fin and
// wfin of timber with the precamber wc, steel's deflection from the variable
// loads and a mast column's top sway.
#pragma once

#include <QDialog>

#include "session.h"

class QLineEdit;
class QPushButton;

class DeflectionLimitsDialog : public QDialog {
  Q_OBJECT

 public:
  DeflectionLimitsDialog(Session& session, QWidget* parent);

  // The case's limits in the boxes (empty: not given), the dialog in view.
  void Open();
  // "OK": the limits into the case; a value that cannot be used is refused
  // by its name and the dialog stays open.
  void Accept();

  // winst, wnet,fin, wfin, wc, wQ, sway
  QLineEdit* box(int i) const { return boxes_[i]; }
  QPushButton* okButton() const { return ok_; }

 private:
  Session& s_;
  QLineEdit* boxes_[6];
  QPushButton* ok_;
};
