// SPDX-License-Identifier: GPL-3.0-or-later
#include "project_info_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs.h"
#include "model/input_limits.h"

using namespace tolver;

namespace {

const char* const kLabels[] = {"Hanke", "Kohde / rakennusosa", "Suunnittelijan pätevyys",
                               "Tarkastaja", "Muutos", "Muutoksen päiväys"};

std::string* Fields(ProjectInfo& p, int i) {
  std::string* fields[] = {&p.Project, &p.Site, &p.Qualification, &p.Checker, &p.Revision,
                           &p.RevisionDate};
  return fields[i];
}

}  // namespace

ProjectInfoDialog::ProjectInfoDialog(Session& session, QWidget* parent)
    : QDialog(parent), s_(session) {
  setObjectName("Hankkeentiedot");
  setWindowTitle("Hankkeen tiedot");
  auto* form = new QFormLayout(this);
  for (int i = 0; i < 6; ++i) {
    boxes_[i] = new QLineEdit(this);
    boxes_[i]->setMinimumWidth(boxes_[i]->fontMetrics().horizontalAdvance('x') * 48);
    form->addRow(QString::fromUtf8(kLabels[i]), boxes_[i]);
  }
  boxes_[5]->setPlaceholderText("13.12.2026");
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  buttons->button(QDialogButtonBox::Cancel)->setText("Peruuta");
  connect(buttons, &QDialogButtonBox::accepted, this, &ProjectInfoDialog::Accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

void ProjectInfoDialog::Open() {
  for (int i = 0; i < 6; ++i) boxes_[i]->setText(Qs(*Fields(s_.dc.Project, i)));
  show();
  raise();
  boxes_[0]->setFocus();
}

void ProjectInfoDialog::Accept() {
  ProjectInfo read;
  for (int i = 0; i < 6; ++i) {
    const std::string text = Std(boxes_[i]->text().trimmed());
    if (const std::string fault = TextFault(kLabels[i], text); !fault.empty()) {
      s_.dialogs.Inform(Qs(fault));
      boxes_[i]->setFocus();
      return;
    }
    *Fields(read, i) = text;
  }
  if (!(read == s_.dc.Project)) {
    s_.dc.Project = read;
    s_.Edited(CaseEdit::Identity);
  }
  accept();
}
