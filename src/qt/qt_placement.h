// Window placement in Qt: the screen's available area and a window's outer rectangle, in 1/1440
// inch as the presenters reckon, and moving a window to the place they give.
#pragma once

#include <QWidget>
#include <functional>

#include "ui/controls.h"
#include "ui/window_placement.h"

namespace lq {

// The available area (without panels and task bars) of the screen the widget is on; the primary
// screen's for none.
Place AvailableArea(const QWidget* widget);
// The outer rectangle of a top-level widget, frame and title bar included. Before the window
// system has framed it, the frame of the windows framed before stands in.
Place OuterPlace(const QWidget* window);
// Moves a top-level widget so that its outer top-left corner is at the place's Left and Top. A
// window not yet framed is placed again once the window system has framed it, so its title bar
// ends where the place says; then `framed` is called, if given.
void PlaceWindow(QWidget* window, const Place& place, std::function<void()> framed = {});
// Calls `framed` once the window system has framed the window (at once if it has).
void OnceFramed(QWidget* window, std::function<void()> framed);
// Places a window about to open as its presenter designs it, beside or on the owner's screen
// (the owner may be null: the primary screen). Sizes it to its contents first.
void PlaceOpening(QWidget* window, Opening how, const QWidget* owner);
// The program's main window, the owner of the editors; null when there is none.
QWidget* MainWindowWidget();

}  // namespace lq
