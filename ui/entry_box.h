// The numeric entry boxes: light yellow while focused, the first key
// replaces the text, space moves on, arrows step between rows.
#pragma once

#include <QLineEdit>

class EntryBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit EntryBox(QWidget* parent = nullptr);
  // Keys typed since the box got the focus.
  int keyCount() const { return keyCount_; }

 signals:
  void entered();
  void left();
  void keyTyped();
  void spacePressed();
  void arrowPressed(int step);  // -1 up, +1 down; only before other keys
  void helpPressed();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetBackground(const QColor& color);
  int keyCount_ = 0;
};

inline const QColor kLightYellow(255, 255, 175);
