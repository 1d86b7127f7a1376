#pragma once
// A window's size in twips as the programs' layout rules count it: the outer size, with the
// borders, caption and menu bar, of a window whose client area (below the menu bar) is given.
// The rules place and size the pictures from the outer size; the window puts them into its
// client area.

#include <QSize>
#include <QWidget>

class QCoreApplication;

#include <functional>

#include "common/core/pixels.h"

namespace tessmoor {

class TwipsScale;

// Borders and caption, and the menu bar, of the windows the rules were written for.
inline constexpr int kFrameTwipsX = 120;
inline constexpr int kFrameTwipsY = 705;

TwipsSize OuterTwipsOfClient(QSize clientPixels, const TwipsScale& scale);
// The client size in pixels of a window whose outer size is `outer` twips.
QSize ClientPixelsOfOuter(TwipsSize outer, const TwipsScale& scale);
// The least client size in pixels of a window whose outer size is to be at least `least` twips:
// whole pixels, so rounded up where `least` falls between two.
QSize LeastClientPixels(TwipsSize least, const TwipsScale& scale);

// Holds every window of `app` at its least size (QWidget::minimumSize, which the toolkit keeps
// to and tells the window manager) for as long as the application lives. A window manager may
// still size a window below it: icewm passes a program's or a tool's request on as asked
// (`xdotool windowsize`). Such a size is set back to the least before the window sees it, so its
// layout and its pictures only ever take a size it is held at. A minimised, maximised or
// full-screen window is left as the window manager made it: a resize of the program's own would
// take that state away. Every program's application holds its windows so, and so does every
// test's.
void holdEveryWindowAtItsLeast(QCoreApplication& app);

// The client area of a window: it reports each change of its size to its window.
class ClientAreaWidget : public QWidget {
public:
    explicit ClientAreaWidget(std::function<void()> resized, QWidget* parent = nullptr)
        : QWidget(parent), resized_(std::move(resized)) {}

    // Holds its window at an outer size of at least `least` twips: the toolkit and the window
    // manager keep to it as the window's minimum, and the window's layout never makes this area
    // smaller (and holdEveryWindowAtItsLeast sets back a smaller size that comes anyway).
    void holdAtLeast(TwipsSize least, const TwipsScale& scale);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::function<void()> resized_;
};

}  // namespace tessmoor
