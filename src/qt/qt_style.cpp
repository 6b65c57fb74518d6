// ProgramStyle: an icon drawn from the base style's files only once it is painted.
#include "qt/qt_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace lq {
namespace {

// Stands for one of the base style's icons and asks the style for it when it is first needed.
class LaterIcon : public QIconEngine {
 public:
  LaterIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QIconEngine* clone() const override { return new LaterIcon(*this); }

 private:
  const QIcon& Icon() {
    if (!read_) {
      read_ = true;
      if (style_) icon_ = style_->standardIcon(which_);
    }
    return icon_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  bool read_ = false;
  QIcon icon_;
};

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton && baseStyle()) return QIcon(new LaterIcon(baseStyle(), icon));
  return QProxyStyle::standardIcon(icon, option, widget);
}

bool UseProgramStyle() {
  // The style the application would use: the platform's, or the one named by -style or
  // QT_STYLE_OVERRIDE.
  QStyle* current = QApplication::style();
  if (!qobject_cast<ProgramStyle*>(current)) QApplication::setStyle(new ProgramStyle(current->name()));
  return true;
}

}  // namespace lq
