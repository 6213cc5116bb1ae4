// SPDX-License-Identifier: GPL-3.0-or-later
#include "fire_choices_box.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "dialogs.h"
#include "entry_box.h"
#include "model/numbers.h"

using namespace tolver;

namespace {

const char kNoFire[] = "ei";
const char* const kSides[] = {"sivut: oletus", "3 sivua", "4 sivua"};
const char* const kBoards[] = {"ei suojaa", "levy A", "levy H", "levy F"};
const char kMinutesTip[] =
    "Vaadittu palonkestoaika R (EN 1995-1-2 puu, EN 1993-1-2 teräs); ei: palotarkastelua ei tehdä.";
const char* const kProtections[] = {"ei suojaa", "levy", "ruisku", "paisuva maali"};
const char* const kProductLabels[] = {"λp [W/mK]", "cp [J/kgK]", "ρp [kg/m³]", "dp [mm]"};
const char* const kProductNames[] = {"Suojanlambda", "Suojancp", "Suojanrho", "Suojanpaksuus"};
const char kProtectionTip[] =
    "Teräksen palosuojaus tuotteen lämpöteknisin arvoin (EN 1993-1-2 4.2.5.2): levy kotelona, "
    "ruisku ja paisuva maali profiilin mukaan. dp tyhjä: etsitään pienin riittävä paksuus.";
const char kThicknessLabel[] = "hp [mm]";
const char kFailureTimeLabel[] = "tf [min]";
const char kSidesTip[] =
    "Palolle alttiit sivut: 3 = molemmat sivut ja alapinta (palkki laatan alla), 4 = kaikki "
    "sivut. Oletus: palkki 3, pilari 4.";
const char kBoardTip[] =
    "Palolle alttiiden pintojen kipsilevysuojaus (EN 520), yksi kerros. Hiiltyminen alkaa "
    "hetkellä tch ja levy putoaa hetkellä tf (EN 1995-1-2 3.4.3). F-levyn tf tuotteen mukaan.";

QComboBox* List(QWidget* parent, const char* name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  return list;
}

QLineEdit* Box(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMaximumWidth(box->fontMetrics().horizontalAdvance("0000.0") + 16);
  return box;
}

}  // namespace

FireChoicesBox::FireChoicesBox(QWidget* parent) : QWidget(parent) {
  setObjectName("Palo");
  minutes_ = List(this, "Palonkestoaika");
  for (int m : kFireResistanceMinutes)
    minutes_->addItem(m == 0 ? QString::fromUtf8(kNoFire) : QString("R%1").arg(m), m);
  minutes_->setToolTip(QString::fromUtf8(kMinutesTip));
  sides_ = List(this, "Palosivut");
  for (const char* s : kSides) sides_->addItem(s);
  sides_->setToolTip(QString::fromUtf8(kSidesTip));
  board_ = List(this, "Palosuoja");
  for (const char* b : kBoards) board_->addItem(b);
  board_->setToolTip(QString::fromUtf8(kBoardTip));
  protection_ = List(this, "Teräksen palosuoja");
  for (const char* p : kProtections) protection_->addItem(QString::fromUtf8(p));
  protection_->setToolTip(QString::fromUtf8(kProtectionTip));
  productRow_ = BuildProductRow();
  boardRow_ = new QWidget(this);
  thickness_ = Box(boardRow_, "Kipsilevypaksuus");
  failureTime_ = Box(boardRow_, "Kipsilevyn murtumisaika");
  thicknessLabel_ = new QLabel(kThicknessLabel, boardRow_);
  failureTimeLabel_ = new QLabel(kFailureTimeLabel, boardRow_);
  auto* boards = new QHBoxLayout(boardRow_);
  boards->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : {static_cast<QWidget*>(thicknessLabel_), static_cast<QWidget*>(thickness_),
                     static_cast<QWidget*>(failureTimeLabel_), static_cast<QWidget*>(failureTime_)})
    boards->addWidget(w);
  boards->addStretch(1);
  auto* g = new QGridLayout(this);
  g->setContentsMargins(0, 0, 0, 0);
  g->setVerticalSpacing(3);
  auto* title = new QLabel("Palo", this);
  title->setToolTip(minutes_->toolTip());
  g->addWidget(title, 0, 0);
  g->addWidget(minutes_, 0, 1);
  g->addWidget(sides_, 0, 2);
  g->addWidget(board_, 0, 3);
  g->addWidget(protection_, 0, 3);
  g->addWidget(boardRow_, 1, 1, 1, 3);
  g->addWidget(productRow_, 2, 1, 1, 3);
  for (QComboBox* list : {minutes_, sides_, board_, protection_})
    connect(list, &QComboBox::activated, this, [this] {
      ShowBoardBoxes();
      emit edited();
    });
  for (QLineEdit* box : {thickness_, failureTime_, productBoxes_[0], productBoxes_[1],
                         productBoxes_[2], productBoxes_[3]})
    connect(box, &QLineEdit::textEdited, this, &FireChoicesBox::edited);
  ShowBoardBoxes();
}

QWidget* FireChoicesBox::BuildProductRow() {
  auto* row = new QWidget(this);
  auto* g = new QGridLayout(row);
  g->setContentsMargins(0, 0, 0, 0);
  g->setVerticalSpacing(3);
  for (int i = 0; i < 4; ++i) {
    productBoxes_[i] = Box(row, kProductNames[i]);
    productBoxes_[i]->setToolTip(protection_->toolTip());
    g->addWidget(new QLabel(QString::fromUtf8(kProductLabels[i]), row), i / 2, 2 * (i % 2));
    g->addWidget(productBoxes_[i], i / 2, 2 * (i % 2) + 1);
  }
  return row;
}

void FireChoicesBox::SetSteel(bool steel) {
  steel_ = steel;
  ShowBoardBoxes();
}

void FireChoicesBox::Show(const FireChoices& c) {
  const int minutes = minutes_->findData(c.requiredMinutes);
  minutes_->setCurrentIndex(minutes >= 0 ? minutes : 0);
  sides_->setCurrentIndex(c.exposedSides == 3 ? 1 : c.exposedSides == 4 ? 2 : 0);
  board_->setCurrentIndex(std::clamp(static_cast<int>(c.board), 0, 3));
  thickness_->setText(c.boardThickness > 0 ? Qs(FormatGeneral(c.boardThickness)) : QString());
  const SteelProtectionChoice& p = c.protection;
  protection_->setCurrentIndex(std::clamp(static_cast<int>(p.kind), 0, 3));
  const double product[] = {p.lambdaP, p.cp, p.rhoP, p.thickness};
  for (int i = 0; i < 4; ++i)
    productBoxes_[i]->setText(product[i] > 0 ? Qs(FormatGeneral(product[i])) : QString());
  failureTime_->setText(c.boardFailureTime > 0 ? Qs(FormatGeneral(c.boardFailureTime)) : QString());
  ShowBoardBoxes();
}

void FireChoicesBox::ShowBoardBoxes() {
  const bool fire = minutes_->currentData().toInt() > 0;
  sides_->setEnabled(fire);
  board_->setEnabled(fire);
  protection_->setEnabled(fire);
  board_->setVisible(!steel_);
  protection_->setVisible(steel_);
  productRow_->setVisible(steel_ && fire && protection_->currentIndex() > 0);
  const bool board = !steel_ && fire && board_->currentIndex() > 0;
  boardRow_->setVisible(board);
  const bool typeF = board && board_->currentIndex() == 3;
  failureTime_->setVisible(typeF);
  failureTimeLabel_->setVisible(typeF);
  failureTime_->setEnabled(typeF);
}

bool FireChoicesBox::ReadBox(Dialogs& dialogs, QLineEdit* box, const char* label, double& value) {
  const std::optional<double> number = ParseNumberStrict(Std(box->text()));
  if (!number) {
    RefuseBoxText(dialogs, box, label);
    return false;
  }
  value = *number;
  return true;
}

void FireChoicesBox::FocusBox(QLineEdit* box) {
  box->setFocus(Qt::ActiveWindowFocusReason);
  box->selectAll();
}

bool FireChoicesBox::ReadBoard(Dialogs& dialogs, FireChoices& c) {
  c.board = static_cast<BoardType>(board_->currentIndex());
  if (c.board == BoardType::None) return true;
  if (!ReadBox(dialogs, thickness_, kThicknessLabel, c.boardThickness)) return false;
  if (c.board == BoardType::F &&
      !ReadBox(dialogs, failureTime_, kFailureTimeLabel, c.boardFailureTime))
    return false;
  const FireChoiceFault fault = FireChoicesFault(c);
  if (fault == FireChoiceFault::None) return true;
  dialogs.Inform(Qs(FireChoiceFaultText(fault)));
  FocusBox(fault == FireChoiceFault::Thickness ? thickness_ : failureTime_);
  return false;
}

// dp may be left empty: the least thickness that is enough is searched.
bool FireChoicesBox::ReadProtection(Dialogs& dialogs, FireChoices& c) {
  SteelProtectionChoice& p = c.protection;
  p.kind = static_cast<SteelProtectionKind>(protection_->currentIndex());
  if (!p.given()) return true;
  double* values[] = {&p.lambdaP, &p.cp, &p.rhoP, &p.thickness};
  for (int i = 0; i < 4; ++i) {
    *values[i] = 0;
    if (i == 3 && productBoxes_[i]->text().trimmed().isEmpty()) continue;
    if (!ReadBox(dialogs, productBoxes_[i], kProductLabels[i], *values[i])) return false;
  }
  const FireChoiceFault fault = FireChoicesFault(c);
  if (fault == FireChoiceFault::None) return true;
  dialogs.Inform(Qs(FireChoiceFaultText(fault)));
  const int box = fault == FireChoiceFault::ProtectionLambda  ? 0
                  : fault == FireChoiceFault::ProtectionHeat  ? 1
                  : fault == FireChoiceFault::ProtectionDensity ? 2
                                                                : 3;
  FocusBox(productBoxes_[box]);
  return false;
}

std::optional<FireChoices> FireChoicesBox::Read(Dialogs& dialogs) {
  FireChoices c;
  c.requiredMinutes = minutes_->currentData().toInt();
  if (!c.checked()) return c;
  c.exposedSides = sides_->currentIndex() == 1 ? 3 : sides_->currentIndex() == 2 ? 4 : 0;
  const bool read = steel_ ? ReadProtection(dialogs, c) : ReadBoard(dialogs, c);
  if (!read) return std::nullopt;
  return c;
}
