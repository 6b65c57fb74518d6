// ProgramStyle: the application's own style (the platform's, or the one the host chose) with the
// icons that may never show loaded only when they do.
#pragma once

#include <QProxyStyle>

namespace lq {

class ProgramStyle : public QProxyStyle {
  Q_OBJECT
 public:
  // base: the key of the style to draw with.
  explicit ProgramStyle(const QString& base) : QProxyStyle(base) {}

  // The menu bar's extension arrow, shown only when its menus do not fit, is read from the
  // style's image files the first time it is drawn: reading it at once loads every image format
  // plugin, a large part of the program's start.
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

// Makes ProgramStyle the application's style, over the style the application would use; call
// before the first window is made. Returns true, so it can initialise a member.
bool UseProgramStyle();

}  // namespace lq
