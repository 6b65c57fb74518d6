// ControlMirror: only what changed is set, so a redraw per chat line stays cheap.
#include "qt/qt_controls.h"

#include <QApplication>
#include <QLineEdit>

#include "qt/qt_text.h"

namespace lq {
namespace {

// Buttons with a place sit where the presenter puts them; it may move or resize them.
void PlaceButton(QPushButton* widget, const Button& model) {
  if (model.At.Width <= 0) return;
  QRect place = ToPixels(model.At);
  if (widget->geometry() != place) widget->setGeometry(place);
}

}  // namespace

QRect ToPixels(const Place& place) {
  return QRect(place.Left / kTwipsPerPixel, place.Top / kTwipsPerPixel, place.Width / kTwipsPerPixel,
               place.Height / kTwipsPerPixel);
}

void SetColours(QWidget* widget, const std::optional<Colour>& fore, const std::optional<Colour>& back) {
  if (!fore && !back) return;
  bool textBox = qobject_cast<QLineEdit*>(widget) != nullptr;
  QPalette palette = widget->palette();
  auto qt = [](const Colour& c) { return QColor(c.Red, c.Green, c.Blue); };
  if (fore) palette.setColor(textBox ? QPalette::Text : QPalette::WindowText, qt(*fore));
  if (back) {
    palette.setColor(textBox ? QPalette::Base : QPalette::Window, qt(*back));
    if (!textBox) widget->setAutoFillBackground(true);
  }
  widget->setPalette(palette);
}

QFont ToQtFont(const Font& font, const QFont& base) {
  QFont f = base;
  if (!font.Name.empty()) f.setFamily(ToQt(font.Name));
  if (font.Points > 0) f.setPointSizeF(font.Points);
  f.setBold(font.Bold);
  return f;
}

void WaitPointer::Show(bool wait) {
  if (wait == shown_) return;
  shown_ = wait;
  if (wait) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

QPushButton* ControlMirror::AddButton(QWidget* parent, const Button& model, const char* name) {
  auto* b = new QPushButton(parent);
  b->setObjectName(name);
  b->setFocusPolicy(Qt::TabFocus);
  buttons_.push_back({b, &model});
  PlaceButton(b, model);
  return b;
}

QPushButton* ControlMirror::ButtonNamed(const QString& name) const {
  for (const auto& pair : buttons_) {
    if (pair.widget->objectName() == name) return pair.widget;
  }
  return nullptr;
}

QAction* ControlMirror::AddAction(QMenu* menu, const MenuItem& model, const char* name) {
  QAction* a = menu->addAction(ToQt(model.Caption));
  a->setObjectName(name);
  if (!model.Shortcut.empty()) a->setShortcut(QKeySequence(ToQt(model.Shortcut)));
  actions_.push_back({a, &model});
  return a;
}

void ControlMirror::SyncButtons() {
  for (const auto& [widget, model] : buttons_) {
    QString text = ToQt(model->Caption);
    text.replace("&", "&&");
    if (widget->text() != text) {
      widget->setText(text);
      widget->setAccessibleName(ToQt(model->Caption));
    }
    if (widget->isEnabled() != model->Enabled) widget->setEnabled(model->Enabled);
    if (widget->isVisibleTo(widget->parentWidget()) != model->Visible) widget->setVisible(model->Visible);
    QString tip = ToQt(model->ToolTip);
    if (widget->toolTip() != tip) widget->setToolTip(tip);
    PlaceButton(widget, *model);
  }
}

void ControlMirror::SyncActions() {
  for (const auto& [action, model] : actions_) {
    QString caption = ToQt(model->Caption);
    if (action->text() != caption) action->setText(caption);
    if (action->isEnabled() != model->Enabled) action->setEnabled(model->Enabled);
    if (action->isCheckable() && action->isChecked() != model->Checked) action->setChecked(model->Checked);
  }
}

}  // namespace lq
