// ControlMirror: makes Qt widgets of a presenter's controls, copies their state into them and
// forwards the host's clicks, edits and choices to the presenter's handlers.
#pragma once

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/controls.h"

namespace lq {

// A place in 1/1440 inch as pixels.
QRect ToPixels(const Place& place);
// Gives the widget its designed colours (a text box its text and base, others their text and
// background); what is not set stays the system's. Palettes, not style sheets: those cost the
// program's start dearly.
void SetColours(QWidget* widget, const std::optional<Colour>& fore, const std::optional<Colour>& back);
// The font; an empty name keeps the base font's family.
QFont ToQtFont(const Font& font, const QFont& base);
// A tool tip shown as plain text whatever it holds (names come from outside), and read as such.
void SetPlainToolTip(QWidget* widget, const std::string& tip);

// The hourglass pointer while a presenter asks for it; restored when this ends.
class WaitPointer {
 public:
  WaitPointer() = default;
  ~WaitPointer() { Show(false); }
  WaitPointer(const WaitPointer&) = delete;
  WaitPointer& operator=(const WaitPointer&) = delete;
  void Show(bool wait);

 private:
  bool shown_ = false;
};

// Each Add makes a standard widget bound to its model, placed at the model's place when it has
// one; Sync copies every model into its widget, setting only what changed, so a redraw per chat
// line stays cheap. A handler is a member function of the presenter, with the values it is to be
// called with (the number of a macro button, say).
class ControlMirror {
 public:
  // window: the window the controls belong to; the connections end with it.
  explicit ControlMirror(QWidget* window) : window_(window) {}
  ControlMirror(const ControlMirror&) = delete;
  ControlMirror& operator=(const ControlMirror&) = delete;

  // The client area: its size when it has one, its colour and font when they are designed.
  void SetUpClient(QWidget* client, const Place& area, const std::optional<Colour>& back,
                   const std::optional<Font>& font);
  // The window's title follows the caption.
  void BindCaption(const std::string& caption) { caption_ = &caption; }
  void BindWaitPointer(const bool& wait) { waitModel_ = &wait; }

  // Captions are plain text (an "&" is shown, never an access key; the model's AccessKey is the
  // one Alt presses), enabled, visible, tool tip.
  QPushButton* AddButton(QWidget* parent, const Button& model, const char* name);
  template <typename P, typename R, typename... Args, typename... Values>
  QPushButton* AddButton(QWidget* parent, const Button& model, const char* name, P& presenter,
                         R (P::*onClick)(Args...), Values... values) {
    QPushButton* b = AddButton(parent, model, name);
    Bind(b, &QPushButton::clicked, presenter, onClick, values...);
    return b;
  }

  // A text box shows its model's text; a multi-line one (a QPlainTextEdit) has a scroll bar.
  // Without a handler it is read-only; with one, each change the host makes reaches it with the
  // box's whole text (line breaks as "\n"), and the caret stays where the host types.
  QWidget* AddTextBox(QWidget* parent, const TextBox& model, const char* name);
  template <typename P>
  QWidget* AddTextBox(QWidget* parent, const TextBox& model, const char* name, P& presenter,
                      void (P::*onEdited)(const std::string&)) {
    return AddEditable(parent, model, name, [&presenter, onEdited](const std::string& text) {
      (presenter.*onEdited)(text);
    });
  }
  // The same for an element of a control array, whose handler takes its index first.
  template <typename P>
  QWidget* AddTextBox(QWidget* parent, const TextBox& model, const char* name, P& presenter,
                      void (P::*onEdited)(int, const std::string&), int index) {
    return AddEditable(parent, model, name, [&presenter, onEdited, index](const std::string& text) {
      (presenter.*onEdited)(index, text);
    });
  }

  // Labels show plain text; a screen reader hears the label's name with it (SpokenText).
  QLabel* AddLabel(QWidget* parent, const Label& model, const char* name);
  // A frame with a caption is a group box; without, a plain frame with or without its line.
  QWidget* AddFrame(QWidget* parent, const Frame& model, const char* name);

  // What reaches the handler of a list: every click on a line (the highlighted one too, as a
  // Win32 list box tells it), and with CurrentLine every change of the current line as well (the
  // keyboard's). A click that moves the line may thus reach it twice.
  enum class ListEvent { Click, CurrentLine };
  template <typename P>
  QListWidget* AddList(QWidget* parent, const ListBox& model, const char* name, P& presenter,
                       void (P::*onChoice)(int), ListEvent event) {
    QListWidget* list = AddList(parent, model, name);
    QObject::connect(list, &QListWidget::itemClicked, window_,
                     [&presenter, onChoice, list](QListWidgetItem* item) { (presenter.*onChoice)(list->row(item)); });
    if (event == ListEvent::CurrentLine) {
      QObject::connect(list, &QListWidget::currentRowChanged, window_, [this, &presenter, onChoice](int row) {
        if (!syncing_) (presenter.*onChoice)(row);
      });
    }
    return list;
  }

  // A heading of the menu bar, or a submenu heading: caption and enabled.
  QMenu* AddMenu(QMenuBar* bar, const MenuItem& model, const char* name);
  QMenu* AddMenu(QMenu* menu, const MenuItem& model, const char* name);
  // A menu item with its shortcut: caption, enabled, and the check mark of a checkable one.
  QAction* AddAction(QMenu* menu, const MenuItem& model, const char* name);
  template <typename P, typename R, typename... Args, typename... Values>
  QAction* AddAction(QMenu* menu, const MenuItem& model, const char* name, P& presenter,
                     R (P::*onClick)(Args...), Values... values) {
    QAction* a = AddAction(menu, model, name);
    Bind(a, &QAction::triggered, presenter, onClick, values...);
    return a;
  }

  // A separator shown while its model is visible.
  QAction* AddSeparator(QMenu* menu, const MenuItem& model);

  // Any signal of a widget to a handler (whatever it returns is not needed).
  template <typename Sender, typename Signal, typename P, typename R, typename... Args, typename... Values>
  void Bind(Sender* sender, Signal signal, P& presenter, R (P::*handler)(Args...), Values... values) {
    QObject::connect(sender, signal, window_, [&presenter, handler, values...] { (presenter.*handler)(values...); });
  }

  // The widget a focus request to the control (and the element of a control array) moves to.
  template <typename Control>
  void AddFocusTarget(Control control, QWidget* widget, int index = 0) {
    focusTargets_[{static_cast<int>(control), index}] = widget;
  }
  // Makes a request once: a later Sync leaves the focus wherever the host has put it since.
  template <typename Control>
  void SyncFocus(const FocusRequest<Control>& request) {
    if (request.Serial == focusSeen_) return;
    focusSeen_ = request.Serial;
    auto it = focusTargets_.find({static_cast<int>(request.To), request.Index});
    if (it != focusTargets_.end()) it->second->setFocus();
  }

  // What the mirror has no model kind for (the editor's cells, the direction buttons), copied
  // with the rest.
  void AddSync(std::function<void()> sync) { customSyncs_.push_back(std::move(sync)); }

  // Copies every model into its widget.
  void Sync();
  // The wait pointer off, for a window that closes while a presenter still asks for it.
  void StopWaitPointer() { wait_.Show(false); }

  QWidget* Named(const QString& name) const;
  QPushButton* ButtonNamed(const QString& name) const;

 private:
  // A widget and the model it shows.
  template <typename Widget, typename Model>
  struct Bound {
    Widget* widget;
    const Model* model;
  };
  using TextPair = Bound<QWidget, TextBox>;
  struct ListPair : Bound<QListWidget, ListBox> {
    std::vector<std::string> shown;
  };

  QWidget* AddEditable(QWidget* parent, const TextBox& model, const char* name,
                       std::function<void(const std::string&)> onEdited);
  QListWidget* AddList(QWidget* parent, const ListBox& model, const char* name);
  void SyncText(TextPair& pair);
  void SyncList(ListPair& pair);

  QWidget* window_;
  const std::string* caption_ = nullptr;
  const bool* waitModel_ = nullptr;
  std::vector<Bound<QPushButton, Button>> buttons_;
  std::vector<TextPair> texts_;
  std::vector<Bound<QLabel, Label>> labels_;
  std::vector<Bound<QWidget, Frame>> frames_;
  std::vector<ListPair> lists_;
  std::vector<Bound<QAction, MenuItem>> actions_;
  std::vector<Bound<QMenu, MenuItem>> menus_;
  std::vector<std::function<void()>> customSyncs_;
  std::map<std::pair<int, int>, QWidget*> focusTargets_;
  std::map<QString, QWidget*> named_;
  int focusSeen_ = 0;
  bool syncing_ = false;           // the mirror sets a widget: no edit to forward
  QWidget* editedBox_ = nullptr;   // the box whose edit is being forwarded
  WaitPointer wait_;
};

}  // namespace lq
