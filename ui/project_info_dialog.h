// SPDX-License-Identifier: GPL-3.0-or-later
// "Hankkeen tiedot": the project's particulars for the title block of the
// calculation report, kept with the case and its file.
#pragma once

#include <QDialog>

#include "session.h"

class QLineEdit;
class QPushButton;

class ProjectInfoDialog : public QDialog {
  Q_OBJECT

 public:
  ProjectInfoDialog(Session& session, QWidget* parent);

  // The case's particulars in the boxes, and the dialog in view.
  void Open();
  // "OK": the texts into the case; a text that cannot be stored is refused
  // by its field's name and the dialog stays open.
  void Accept();

  // Hanke, Kohde / rakennusosa, Suunnittelijan pätevyys, Tarkastaja, Muutos,
  // Muutoksen päiväys.
  QLineEdit* box(int i) const { return boxes_[i]; }
  QPushButton* okButton() const { return ok_; }

 private:
  Session& s_;
  QLineEdit* boxes_[6];
  QPushButton* ok_;
};
