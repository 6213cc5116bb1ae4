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
const char kThicknessLabel[] = "hp [mm]";
const char kFailureTimeLabel[] = "tf [min]";
const char kSidesTip[] =
    "Palolle alttiit sivut: 3 = molemmat sivut ja alapinta (palkki laatan alla), 4 = kaikki "
    "sivut. Oletus: palkki 3, pilari 4.";
const char kBoardTip[] =
    "Palolle alttiiden pintojen kipsilevysuojaus (EN 520), yksi kerros. Hiiltyminen alkaa "
    "hetkellä tch ja levy putoaa hetkellä tf (EN 1995-1-2 3.4.3). F-levyn tf tuotteen mukaan.";
const char kThicknessMessage[] = "Kipsilevyn paksuus hp on annettava väliltä 0...100 mm.";
const char kFailureTimeMessage[] =
    "F-tyypin kipsilevyn murtumisaika tf on annettava väliltä 0...240 min (valmistajan arvo).";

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
  g->addWidget(boardRow_, 1, 1, 1, 3);
  for (QComboBox* list : {minutes_, sides_, board_})
    connect(list, &QComboBox::activated, this, [this] {
      ShowBoardBoxes();
      emit edited();
    });
  for (QLineEdit* box : {thickness_, failureTime_})
    connect(box, &QLineEdit::textEdited, this, &FireChoicesBox::edited);
  ShowBoardBoxes();
}

void FireChoicesBox::Show(const FireChoices& c) {
  const int minutes = minutes_->findData(c.requiredMinutes);
  minutes_->setCurrentIndex(minutes >= 0 ? minutes : 0);
  sides_->setCurrentIndex(c.exposedSides == 3 ? 1 : c.exposedSides == 4 ? 2 : 0);
  board_->setCurrentIndex(std::clamp(static_cast<int>(c.board), 0, 3));
  thickness_->setText(c.boardThickness > 0 ? Qs(FormatGeneral(c.boardThickness)) : QString());
  failureTime_->setText(c.boardFailureTime > 0 ? Qs(FormatGeneral(c.boardFailureTime)) : QString());
  ShowBoardBoxes();
}

void FireChoicesBox::ShowBoardBoxes() {
  const bool fire = minutes_->currentData().toInt() > 0;
  sides_->setEnabled(fire);
  board_->setEnabled(fire);
  const bool board = fire && board_->currentIndex() > 0;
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

std::optional<FireChoices> FireChoicesBox::Read(Dialogs& dialogs) {
  FireChoices c;
  c.requiredMinutes = minutes_->currentData().toInt();
  if (!c.checked()) return c;
  c.exposedSides = sides_->currentIndex() == 1 ? 3 : sides_->currentIndex() == 2 ? 4 : 0;
  c.board = static_cast<BoardType>(board_->currentIndex());
  if (c.board == BoardType::None) return c;
  if (!ReadBox(dialogs, thickness_, kThicknessLabel, c.boardThickness)) return std::nullopt;
  if (c.board == BoardType::F &&
      !ReadBox(dialogs, failureTime_, kFailureTimeLabel, c.boardFailureTime))
    return std::nullopt;
  const FireChoiceFault fault = FireChoicesFault(c);
  if (fault == FireChoiceFault::None) return c;
  const bool thickness = fault == FireChoiceFault::Thickness;
  dialogs.Inform(QString::fromUtf8(thickness ? kThicknessMessage : kFailureTimeMessage));
  QLineEdit* box = thickness ? thickness_ : failureTime_;
  box->setFocus(Qt::ActiveWindowFocusReason);
  box->selectAll();
  return std::nullopt;
}
