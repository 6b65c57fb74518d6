// Window placement in Qt. The window system tells a window's frame only once it has framed the
// window (under X11 a window manager adds it after the window is mapped); a place given before
// that is given again then, or the title bar would stand above the place, and off the screen at
// its top edge.
#include "qt/qt_placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <optional>
#include <utility>

namespace lq {
namespace {

// The frame of the windows framed so far; all the program's windows have the same kind.
QMargins g_knownFrame;

QMargins FrameOf(const QWidget* window) {
  QWindow* handle = window->windowHandle();
  if (handle && handle->isExposed()) {
    QMargins m = handle->frameMargins();
    if (!m.isNull()) g_knownFrame = m;
    return m;
  }
  return g_knownFrame;
}

Place ToTwips(const QRect& r) {
  return {r.x() * kTwipsPerPixel, r.y() * kTwipsPerPixel, r.width() * kTwipsPerPixel,
          r.height() * kTwipsPerPixel};
}

void Apply(QWidget* window, const Place& place) {
  QMargins frame = FrameOf(window);
  QPoint client(place.Left / kTwipsPerPixel + frame.left(), place.Top / kTwipsPerPixel + frame.top());
  if (window->geometry().topLeft() != client) window->setGeometry(QRect(client, window->size()));
}

// Once the window is framed: gives the place again (if any), calls back, then goes.
class FrameWatch : public QObject {
 public:
  FrameWatch(QWidget* window, std::optional<Place> place, std::function<void()> framed)
      : QObject(window), window_(window), place_(place), framed_(std::move(framed)) {
    window->installEventFilter(this);
    if (window->windowHandle()) window->windowHandle()->installEventFilter(this);
  }

  std::function<void()> TakeCallback() { return std::exchange(framed_, nullptr); }
  bool Stopped() const { return stopped_; }
  void Stop() {
    stopped_ = true;
    window_->removeEventFilter(this);
    if (window_->windowHandle()) window_->windowHandle()->removeEventFilter(this);
    place_.reset();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QWindow* handle = window_->windowHandle();
    if (watched == window_ && event->type() == QEvent::Show && handle) handle->installEventFilter(this);
    // Some window systems expose a window before the widget hears it is shown; the first paint
    // comes after the exposure in any case.
    bool exposed = handle && handle->isExposed() &&
                   ((watched == handle && event->type() == QEvent::Expose) ||
                    (watched == window_ && (event->type() == QEvent::Show || event->type() == QEvent::Paint)));
    if (exposed) {
      std::optional<Place> place = place_;
      std::function<void()> framed = TakeCallback();
      Stop();
      deleteLater();
      FrameOf(window_);  // learn the frame for windows not yet shown
      // Framed, the window may have grown a little past the size it was placed by.
      if (place) {
        Place outer = OuterPlace(window_);
        Apply(window_, KeepOnScreen({place->Left, place->Top, outer.Width, outer.Height}, AvailableArea(window_)));
      }
      if (framed) framed();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
  std::optional<Place> place_;
  std::function<void()> framed_;
  bool stopped_ = false;
};

void WhenFramed(QWidget* window, std::optional<Place> place, std::function<void()> framed) {
  QWindow* handle = window->windowHandle();
  if (handle && handle->isExposed()) {
    if (framed) framed();
    return;
  }
  // A later place wins; every callback still runs.
  for (QObject* child : window->children()) {
    auto* earlier = dynamic_cast<FrameWatch*>(child);
    if (!earlier || earlier->Stopped()) continue;
    if (auto before = earlier->TakeCallback()) {
      framed = [before, after = std::move(framed)] {
        before();
        if (after) after();
      };
    }
    earlier->deleteLater();
    earlier->Stop();
  }
  new FrameWatch(window, place, std::move(framed));
}

}  // namespace

Place AvailableArea(const QWidget* widget) {
  QScreen* screen = widget ? widget->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? ToTwips(screen->availableGeometry()) : Place{0, 0, 0, 0};
}

Place OuterPlace(const QWidget* window) {
  return ToTwips(window->geometry().marginsAdded(FrameOf(window)));
}

void PlaceWindow(QWidget* window, const Place& place, std::function<void()> framed) {
  Apply(window, place);
  WhenFramed(window, place, std::move(framed));
}

void OnceFramed(QWidget* window, std::function<void()> framed) {
  WhenFramed(window, std::nullopt, std::move(framed));
}

void PlaceOpening(QWidget* window, Opening how, const QWidget* owner) {
  window->ensurePolished();
  window->adjustSize();
  if (how == Opening::WhereTheSystemPuts) return;
  Place area = AvailableArea(owner);
  Place ownerPlace = owner ? OuterPlace(owner) : area;
  Place outer = OuterPlace(window);
  PlaceWindow(window, OpeningPlace(how, outer.Width, outer.Height, ownerPlace, area));
}

QWidget* MainWindowWidget() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == "LQMain") return top;
  }
  return nullptr;
}

}  // namespace lq
