// ControlMirror: only what changed is set, so a redraw per chat line stays cheap.
#include "qt/qt_controls.h"

#include <QApplication>
#include <QGroupBox>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>

#include "qt/qt_text.h"

namespace lq {
namespace {

// Controls with a place sit where the presenter puts them; it may move or resize them.
void PlaceWidget(QWidget* widget, const Place& at) {
  // A width of zero or less means the model gives no place, and the widget stays where it is. The
  // height is not tested.
  if (at.Width <= 0) return;
  QRect place = ToPixels(at);
  // Compared in whole pixels, so a move smaller than a pixel may change nothing on the screen.
  if (widget->geometry() != place) widget->setGeometry(place);
}

// Gives the horizontal part only; labels and line edits add the vertical centring themselves.
Qt::Alignment ToQtAlignment(Align align) {
  switch (align) {
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
  }
  return Qt::AlignLeft;
}

// Setting the name notifies screen readers, so an unchanged name is not set again at each Sync.
void SetAccessibleName(QWidget* widget, const std::string& name) {
  const QString q = ToQt(name);
  if (widget->accessibleName() != q) widget->setAccessibleName(q);
}

// Without a font in the model the widget keeps the one it inherits.
void SetFont(QWidget* widget, const std::optional<Font>& font) {
  if (font) widget->setFont(ToQtFont(*font, widget->font()));
}

// The stored form's line breaks (CR LF, or a lone CR) as the box shows them.
QString BoxLinesOf(const std::string& stored) {
  QString text = ToQt(stored);
  // The pair must go first: were the lone CR replaced before it, "a\r\nb" would become "a\n\nb",
  // with an empty line between.
  text.replace("\r\n", "\n");
  text.replace('\r', '\n');
  return text;
}

// A multi-line box's text with its line breaks as "\n"; the raw text keeps non-breaking spaces.
QString TextOf(const QPlainTextEdit* box) {
  QString raw = box->document()->toRawText();
  // The document parts its blocks with U+2029 and soft breaks with U+2028. With both as "\n", two
  // blocks "a" and "b" equal the "a\nb" that BoxLinesOf gives, and SetText sees no change.
  raw.replace(QChar::ParagraphSeparator, '\n');
  raw.replace(QChar::LineSeparator, '\n');
  return raw;
}

void SetText(QLineEdit* box, const QString& text, bool keepCaret) {
  // Returning here keeps the caret and selection of a box whose text is already right.
  if (box->text() == text) return;
  // Read first, because setText moves the caret to the end. When it is kept, it is held within the
  // new text: caret 5 with a text of 3 characters becomes 3.
  const int caret = box->cursorPosition();
  box->setText(text);
  if (keepCaret) box->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
}

void SetText(QPlainTextEdit* box, const QString& text) {
  // setPlainText drops the undo history and the selection, so it must not run when the text is the
  // same.
  if (TextOf(box) == text) return;
  const int caret = box->textCursor().position();
  box->setPlainText(text);
  QTextCursor cursor = box->textCursor();
  // A position beyond the end is refused by QTextCursor, so the old caret is cut to the new
  // length.
  cursor.setPosition(std::min(caret, static_cast<int>(text.size())));
  box->setTextCursor(cursor);
}

}  // namespace

QRect ToPixels(const Place& place) {
  return QRect(place.Left / kTwipsPerPixel, place.Top / kTwipsPerPixel, place.Width / kTwipsPerPixel,
               place.Height / kTwipsPerPixel);
}

void SetColours(QWidget* widget, const std::optional<Colour>& fore, const std::optional<Colour>& back) {
  // With neither colour given, the palette stays as the style or the parent set it.
  if (!fore && !back) return;
  // A text box shows its text on its base; other widgets on their window colour.
  const bool textBox = qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
  QPalette palette = widget->palette();
  auto qt = [](const Colour& c) { return QColor(c.Red, c.Green, c.Blue); };
  if (fore) palette.setColor(textBox ? QPalette::Text : QPalette::WindowText, qt(*fore));
  if (back) {
    palette.setColor(textBox ? QPalette::Base : QPalette::Window, qt(*back));
    // Widgets such as labels do not paint their window colour unless this is on, so the back
    // colour would not show.
    if (!textBox && !widget->autoFillBackground()) widget->setAutoFillBackground(true);
  }
  // The designed colours may change (the chosen macro's box turns light blue): set only then.
  if (palette != widget->palette()) widget->setPalette(palette);
}

// An empty name or a size of zero or less falls back to base. Bold has no such fallback: a Font
// without it also takes bold off a bold base.
QFont ToQtFont(const Font& font, const QFont& base) {
  QFont f = base;
  if (!font.Name.empty()) f.setFamily(ToQt(font.Name));
  if (font.Points > 0) f.setPointSizeF(font.Points);
  f.setBold(font.Bold);
  return f;
}

void SetPlainToolTip(QWidget* widget, const std::string& tip) {
  // The plain text is kept apart from the shown form, because the tool tip may need escaping and
  // the description must not have it.
  const QString plain = ToQt(tip);
  // Qt shows a tool tip that looks like markup as markup: such a one goes in escaped.
  const QString shown = Qt::mightBeRichText(plain) ? "<p style='white-space:pre'>" + plain.toHtmlEscaped() + "</p>"
                                                   : plain;
  if (widget->toolTip() != shown) widget->setToolTip(shown);
  // A screen reader reads the tool tip as the description: the plain text, never the markup.
  if (widget->accessibleDescription() != plain) widget->setAccessibleDescription(plain);
}

// Qt stacks override cursors, and each one set needs one restore. The early return keeps them
// paired: Show(true) twice and Show(false) once sets one cursor and takes one off.
void WaitPointer::Show(bool wait) {
  if (wait == shown_) return;
  shown_ = wait;
  if (wait) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

// Applies the size, colour and font once. Nothing is recorded for Sync, so a later change to these
// values in the presenter does not reach the client.
void ControlMirror::SetUpClient(QWidget* client, const Place& area, const std::optional<Colour>& back,
                                const std::optional<Font>& font) {
  if (area.Width > 0) client->setFixedSize(area.Width / kTwipsPerPixel, area.Height / kTwipsPerPixel);
  if (back) {
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(back->Red, back->Green, back->Blue));
    client->setPalette(palette);
  }
  SetFont(client, font);
}

// Keeps the address of the model, not a copy, so the model must stay in place for as long as the
// mirror syncs; the same holds for the other Add methods. Caption, enabled state and visibility
// are left to the first Sync.
QPushButton* ControlMirror::AddButton(QWidget* parent, const Button& model, const char* name) {
  auto* b = new QPushButton(parent);
  b->setObjectName(name);
  b->setFocusPolicy(Qt::TabFocus);  // a click leaves the focus where the presenter put it
  // In a dialog Qt makes push buttons auto-default, and Enter would then press whichever has the
  // focus.
  b->setAutoDefault(false);
  // Default, checkable and font are read only here; Sync does not follow later changes to them.
  b->setDefault(model.Default);
  b->setCheckable(model.Checkable);
  SetFont(b, model.TextFont);
  buttons_.push_back({b, &model});
  // A second widget with the same name replaces the first in this map, and ButtonNamed then finds
  // only the later one.
  named_[b->objectName()] = b;
  PlaceWidget(b, model.At);
  return b;
}

QWidget* ControlMirror::AddTextBox(QWidget* parent, const TextBox& model, const char* name) {
  return AddEditable(parent, model, name, nullptr);
}

// Makes a QPlainTextEdit for a multi-line model and a QLineEdit for any other. Without onEdited
// the box is read-only and no signal is connected.
QWidget* ControlMirror::AddEditable(QWidget* parent, const TextBox& model, const char* name,
                                    std::function<void(const std::string&)> onEdited) {
  QWidget* widget = nullptr;
  const Qt::Alignment align = ToQtAlignment(model.Alignment);
  if (model.MultiLine) {
    auto* box = new QPlainTextEdit(parent);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QTextOption option = box->document()->defaultTextOption();
    option.setAlignment(align);
    box->document()->setDefaultTextOption(option);
    box->setReadOnly(!onEdited);
    if (onEdited) {
      QObject::connect(box, &QPlainTextEdit::textChanged, window_, [this, box, onEdited] {
        // textChanged also fires when Sync sets the text; without this test the presenter's own
        // text would come back to it as an edit by the user.
        if (syncing_) return;
        editedBox_ = box;
        onEdited(FromQt(TextOf(box)));
        editedBox_ = nullptr;
      });
    }
    widget = box;
  } else {
    auto* box = new QLineEdit(parent);
    box->setAlignment(align | Qt::AlignVCenter);
    box->setReadOnly(!onEdited);
    if (onEdited) {
      QObject::connect(box, &QLineEdit::textChanged, window_, [this, box, onEdited](const QString& text) {
        if (syncing_) return;
        // Marks the box being typed in while the handler runs. If the handler leads to a Sync that
        // changes this text, SyncText keeps the caret in place; once the mark is cleared, a new
        // text puts it at the end.
        editedBox_ = box;
        onEdited(FromQt(text));
        editedBox_ = nullptr;
      });
    }
    widget = box;
  }
  widget->setObjectName(name);
  SetAccessibleName(widget, model.Name);
  SetFont(widget, model.TextFont);
  texts_.push_back({widget, &model});
  named_[widget->objectName()] = widget;
  PlaceWidget(widget, model.At);
  return widget;
}

QLabel* ControlMirror::AddLabel(QWidget* parent, const Label& model, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  // By default a label guesses the format and would show text that looks like markup as markup.
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(ToQtAlignment(model.Alignment) | Qt::AlignVCenter);
  SetFont(l, model.TextFont);
  labels_.push_back({l, &model});
  named_[l->objectName()] = l;
  PlaceWidget(l, model.At);
  return l;
}

QWidget* ControlMirror::AddFrame(QWidget* parent, const Frame& model, const char* name) {
  QWidget* widget = nullptr;
  // The caption decides the kind of widget once, at creation. Sync follows only a frame's
  // visibility, so a caption given later is not shown.
  if (!model.Caption.empty()) {
    widget = new QGroupBox(ToQt(model.Caption), parent);
  } else {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(model.Border ? QFrame::Box : QFrame::NoFrame);
    widget = frame;
  }
  widget->setObjectName(name);
  SetAccessibleName(widget, model.Name);
  frames_.push_back({widget, &model});
  named_[widget->objectName()] = widget;
  PlaceWidget(widget, model.At);
  return widget;
}

QListWidget* ControlMirror::AddList(QWidget* parent, const ListBox& model, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  SetAccessibleName(list, model.Name);
  // The second part is the copy of the lines last shown. It starts empty, like the widget, so the
  // first SyncList adds whatever the model holds.
  lists_.push_back({{list, &model}, {}});
  named_[list->objectName()] = list;
  PlaceWidget(list, model.At);
  return list;
}

// The caption is read only here; Sync afterwards follows just the enabled state of a menu.
QMenu* ControlMirror::AddMenu(QMenuBar* bar, const MenuItem& model, const char* name) {
  QMenu* menu = bar->addMenu(ToQt(model.Caption));
  menu->setObjectName(name);
  menus_.push_back({menu, &model});
  return menu;
}

QMenu* ControlMirror::AddMenu(QMenu* parent, const MenuItem& model, const char* name) {
  QMenu* menu = parent->addMenu(ToQt(model.Caption));
  menu->setObjectName(name);
  menus_.push_back({menu, &model});
  return menu;
}

QAction* ControlMirror::AddAction(QMenu* menu, const MenuItem& model, const char* name) {
  QAction* a = menu->addAction(ToQt(model.Caption));
  a->setObjectName(name);
  // Shortcut and checkable are fixed at creation, while caption, enabled, visible and checked
  // follow the model at each Sync.
  if (!model.Shortcut.empty()) a->setShortcut(QKeySequence(ToQt(model.Shortcut)));
  a->setCheckable(model.Checkable);
  actions_.push_back({a, &model});
  return a;
}

QAction* ControlMirror::AddSeparator(QMenu* menu, const MenuItem& model) {
  QAction* a = menu->addSeparator();
  // Kept among the ordinary actions, so the model's Visible can hide it.
  actions_.push_back({a, &model});
  return a;
}

// Finds widgets only: menus and actions are not entered in named_. An unknown name gives null.
QWidget* ControlMirror::Named(const QString& name) const {
  auto it = named_.find(name);
  return it == named_.end() ? nullptr : it->second;
}

// An unknown name and the name of another kind of widget both give null, as qobject_cast passes
// null through.
QPushButton* ControlMirror::ButtonNamed(const QString& name) const { return qobject_cast<QPushButton*>(Named(name)); }

void ControlMirror::SyncText(TextPair& pair) {
  const TextBox& model = *pair.model;
  if (auto* line = qobject_cast<QLineEdit*>(pair.widget)) {
    // Only the box the user is typing in keeps its caret; another line edit gets it at the end of
    // the new text.
    SetText(line, ToQt(model.Text), pair.widget == editedBox_);
  } else if (auto* area = qobject_cast<QPlainTextEdit*>(pair.widget)) {
    SetText(area, BoxLinesOf(model.Text));
  }
  SetColours(pair.widget, model.ForeColour, model.BackColour);
  if (pair.widget->isEnabled() != model.Enabled) pair.widget->setEnabled(model.Enabled);
  // isVisibleTo asks whether the widget itself is hidden. isVisible would be false for any widget
  // in a window not shown yet, and setVisible would be called again at each Sync.
  if (pair.widget->isVisibleTo(pair.widget->parentWidget()) != model.Visible) pair.widget->setVisible(model.Visible);
  SetPlainToolTip(pair.widget, model.ToolTip);
  PlaceWidget(pair.widget, model.At);
}

void ControlMirror::SyncList(ListPair& pair) {
  const ListBox& model = *pair.model;
  QListWidget* list = pair.widget;
  // Refilling the list loses its current line and scroll position, so it happens only when the
  // lines differ from the copy last shown.
  if (pair.shown != model.Lines) {
    pair.shown = model.Lines;
    list->clear();
    for (const auto& line : pair.shown) list->addItem(ToQt(line));  // plain text
  }
  // Must follow the refill, since clear leaves no current row and the model's line has to be
  // chosen again.
  if (list->currentRow() != model.Selected) {
    list->setCurrentRow(model.Selected);
    // A negative Selected means no line; this keeps an earlier one from staying highlighted.
    if (model.Selected < 0) list->clearSelection();
  }
  SetPlainToolTip(list, model.ToolTip);
}

void ControlMirror::Sync() {
  // The old value is put back at the end rather than false, so a Sync that runs inside another
  // does not end the outer one's guard early.
  const bool wasSyncing = syncing_;
  syncing_ = true;
  if (caption_) {
    QString caption = ToQt(*caption_);
    caption.replace("[*]", "[*][*]");  // shown as it is, never as the modified mark
    // windowTitle returns the text as it was set, doubled marks included, so the doubled form is
    // the one to compare.
    if (window_->windowTitle() != caption) window_->setWindowTitle(caption);
  }
  for (const auto& [widget, model] : buttons_) {
    const QString text = ToQt(CaptionWithAccessKey(*model));
    if (widget->text() != text) widget->setText(text);
    // A button whose model has no Name is announced by its caption.
    SetAccessibleName(widget, model->Name.empty() ? model->Caption : model->Name);
    if (widget->isEnabled() != model->Enabled) widget->setEnabled(model->Enabled);
    if (widget->isVisibleTo(widget->parentWidget()) != model->Visible) widget->setVisible(model->Visible);
    // The test for checkable comes first: setChecked has no effect on other buttons, and the
    // difference would never go away.
    if (widget->isCheckable() && widget->isChecked() != model->Checked) widget->setChecked(model->Checked);
    SetPlainToolTip(widget, model->ToolTip);
    PlaceWidget(widget, model->At);
  }
  for (TextPair& pair : texts_) SyncText(pair);
  for (const auto& [widget, model] : labels_) {
    QString text = ToQt(model->Caption);
    if (widget->text() != text) widget->setText(text);
    SetAccessibleName(widget, SpokenText(*model));  // a counter reads "Players: 3"
    SetColours(widget, model->ForeColour, model->BackColour);
    SetPlainToolTip(widget, model->ToolTip);
    PlaceWidget(widget, model->At);
  }
  for (const auto& [widget, model] : frames_) {
    if (widget->isVisibleTo(widget->parentWidget()) != model->Visible) widget->setVisible(model->Visible);
  }
  for (ListPair& pair : lists_) SyncList(pair);
  for (const auto& [action, model] : actions_) {
    QString caption = ToQt(model->Caption);
    if (action->text() != caption) action->setText(caption);
    if (action->isEnabled() != model->Enabled) action->setEnabled(model->Enabled);
    if (action->isVisible() != model->Visible) action->setVisible(model->Visible);
    if (action->isCheckable() && action->isChecked() != model->Checked) action->setChecked(model->Checked);
  }
  for (const auto& [menu, model] : menus_) {
    // A menu's heading is an action of its own; disabling it greys the title in the bar or in the
    // parent menu.
    QAction* heading = menu->menuAction();
    if (heading->isEnabled() != model->Enabled) heading->setEnabled(model->Enabled);
  }
  // Runs while syncing_ is still set, so a box from AddEditable that a hook changes does not
  // report an edit.
  for (const auto& sync : customSyncs_) sync();
  if (waitModel_) wait_.Show(*waitModel_);
  syncing_ = wasSyncing;
}

}  // namespace lq
