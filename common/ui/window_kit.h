#pragma once
// What the programs' windows share: twips and placement, the per-window timer and its speed
// bar, the context menu on a right click, option items that mirror a -1/0 flag with their
// check mark, and the About box.

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

class QAction;
class QCheckBox;
class QMenu;
class QScreen;
class QScrollBar;
class QTimer;
class QWidget;

namespace tessmoor {

class AppContext;

// ---- Twips: 1440 to the inch, at the screen's logical dots per inch.

inline constexpr double kTwipsPerInch = 1440.0;

class TwipsScale {
public:
    TwipsScale(double dpiX, double dpiY) : dpiX_(dpiX), dpiY_(dpiY) {}
    // The scale of `screen`, the primary screen when null.
    static TwipsScale ofScreen(const QScreen* screen = nullptr);

    // Pixels, rounded half to even; wide, so that no size overflows.
    std::int64_t toPixelsX(double twips) const;
    std::int64_t toPixelsY(double twips) const;
    double toTwipsX(double pixels) const { return pixels * kTwipsPerInch / dpiX_; }
    double toTwipsY(double pixels) const { return pixels * kTwipsPerInch / dpiY_; }
    // A rectangle given in twips (left, top, width, height), in pixels.
    QRect toPixels(double left, double top, double width, double height) const;

private:
    double dpiX_;
    double dpiY_;
};

// The screen's size in twips, held wide (a 2200-pixel screen is past 32767 twips).
struct ScreenTwips {
    std::int64_t width = 0;
    std::int64_t height = 0;
};
ScreenTwips screenSizeTwips(const QScreen* screen = nullptr);

// Places `widget` at a rectangle given in twips; a window's rectangle is its client area.
void placeInTwips(QWidget& widget, double left, double top, double width, double height,
                  const TwipsScale& scale = TwipsScale::ofScreen());

// The least size of `widget` (a window's: its client area), given in twips.
void setMinimumSizeInTwips(QWidget& widget, double width, double height,
                           const TwipsScale& scale = TwipsScale::ofScreen());

// What a window's frame takes of its outer size in the designs, in twips: its two sides, and its
// caption, menu bar and lower edge. The designs give a window's least size as its outer size.
inline constexpr double kFrameTwipsWidth = 120;
inline constexpr double kFrameTwipsHeight = 765;
// The least size of a window given as its outer size in twips, frame, caption and menu bar
// included.
void setLeastOuterSizeInTwips(QWidget& window, double width, double height,
                              const TwipsScale& scale = TwipsScale::ofScreen());

// Places a window's picture on its client area: `topTwips` below the client's top, `sideTwips`
// in from either side and `bottomTwips` above its bottom (both margins on the horizontal scale),
// never smaller than a pixel.
void placePictureOnClient(const QWidget& client, QWidget& picture, double sideTwips, double topTwips,
                          double bottomTwips);

// What a desktop's window frame adds around a window's own area (borders and title bar), for a
// window not yet shown, whose frame is not known.
inline constexpr QSize kWindowFrame{8, 30};
// What the frame adds to `window`: the desktop's real frame once the window has one, else
// kWindowFrame.
QSize frameAllowance(const QWidget& window);

// Moves a window's outer top-left corner to a point given in twips, held so that the whole
// window stays on the screen's available area.
void moveOnScreenInTwips(QWidget& window, double left, double top, const TwipsScale& scale = TwipsScale::ofScreen());
// The same with the place in screen pixels.
void moveOnScreen(QWidget& window, QPoint at);
// The size a window will show at: its own once shown or sized, else its layout's (a window never
// shown still has Qt's default size, far larger than a dialog of fixed size).
QSize sizeAsPlaced(const QWidget& window);
// `at` held so that a window of `size` placed there keeps its title bar, and as much of the rest
// as the screen holds, on the available area. A shown window moves by its frame's corner; one
// not yet shown may be put by its own corner, and the desktop then sets its title bar above it.
QPoint keptWithTitleBarOnScreen(const QWidget& window, QPoint at, QSize size);

// Moves a shown window whose frame covers `area` (screen pixels) beside it, to its right, left,
// below or above, the first side where the whole frame stays on the screen's available area: a
// dialog that stands over a window keeps clear of the controls the teacher works next. A window
// clear of `area` already, or with no side it fits on, stays where it is.
void moveClearOf(QWidget& window, const QRect& area);

// `geometry` (the window's own area, its frame out) held whole on the screen's available area with
// its frame: a size the area cannot hold shrinks to it (never below the window's least size), and
// the place follows keptWithTitleBarOnScreen.
QRect keptWholeOnScreen(const QWidget& window, QRect geometry);

// Places a window at fractions of the screen (0.65, 0.05, 0.3, 0.45: the right third, top half).
void placeByScreenFraction(QWidget& window, double left, double top, double width, double height,
                           const ScreenTwips& screen = screenSizeTwips(),
                           const TwipsScale& scale = TwipsScale::ofScreen());
// The same for a window placed so near the screen's top that the desktop would set its title bar
// above the screen: it is moved down (and in) as keptWithTitleBarOnScreen says; its size stays.
void placeByScreenFractionWithTitleBar(QWidget& window, double left, double top, double width, double height,
                                       const ScreenTwips& screen = screenSizeTwips());

// ---- Captions.

// The width a window needs for its title bar to show `caption` whole: the caption in the
// desktop's bold title font, beside the window's icon and its three buttons.
int titleBarWidth(const QString& caption);
// Widens `window` to what its caption needs (never past the screen's available area) whenever
// it is shown or its caption changes; the user may still make it narrower, and a window so made
// narrower keeps its width through later captions until it is shown again.
void keepCaptionWhole(QWidget& window);

// ---- The frame's buttons.

// Whether a window's frame offers the minimise button beside the close button.
enum class MinimiseButton { Shown, None };
// Gives `window` the title bar with its system menu and close button, the minimise button
// where `minimise` says, and no maximise button. The hints are the window's own, so a window
// manager that honours them adds none of its defaults.
void setFrameWithoutMaximise(QWidget& window, MinimiseButton minimise);

// ---- The per-window timer.

// A window's timer. A tick, which tests call directly, runs the window's work (or, when the
// window is not running, stops the timer), then lets pending events run through the context so
// that commands act between two ticks. A tick never runs inside another. The work starts with
// the processor's upper vector state cleared (vector_state.h), whatever drawing came before.
//
// A timeout runs the ticks now due (tick_schedule.h), at most those of kCatchUpMilliseconds,
// so a 1 ms interval gives a thousand ticks a second. Events still run between two ticks of a
// catch-up, and a tick that paused the window or stopped the timer ends it.
class ViewTimer : public QObject {
public:
    static constexpr int kCatchUpMilliseconds = 20;
    // The system timer wakes the program at most this often; shorter intervals are kept by
    // catching up. The pictures are shown once a display frame (16 ms) whatever the interval,
    // so a wake every millisecond would only pay the kernel and the event loop a thousand
    // times a second for nothing anyone sees.
    static constexpr int kShortestWakeMilliseconds = 4;

    explicit ViewTimer(AppContext& ctx, QObject* parent = nullptr);

    // The window's work for one tick.
    void setWork(std::function<void()> work) { work_ = std::move(work); }
    const std::function<void()>& work() const { return work_; }
    // The window's running flag; when given and false, a tick stops the timer instead.
    void setRunning(std::function<bool()> running) { running_ = std::move(running); }
    // Whether a tick ends by letting pending events run (true unless a window says not).
    void setYieldAfterTick(bool yield) { yieldAfterTick_ = yield; }

    // Milliseconds between two ticks, at least 1.
    void setInterval(int milliseconds);
    int interval() const { return interval_; }
    // Milliseconds between two wakes of the system timer.
    int wakeInterval() const;
    void start();
    void stop();
    bool isActive() const;

    void tick();

private:
    // The system timer's timeout: the ticks now due.
    void catchUp();

    AppContext& ctx_;
    QTimer* timer_;
    int interval_ = 1;
    // The run's own clock and, on it, when the next tick is due (nanoseconds).
    QElapsedTimer clock_;
    qint64 nextDue_ = 0;
    bool catchingUp_ = false;
    std::function<void()> work_;
    std::function<bool()> running_;
    bool yieldAfterTick_ = true;
    bool ticking_ = false;
};

// The speed bar: its left end is the slowest interval, its right end 1 ms, and every way of
// moving it toward the right (arrow, trough click, key, wheel, drag) makes the run faster.
// The bar holds the interval negated, so that Qt's own left-to-right handling of every
// gesture applies unchanged; read and set it through the two functions below.
void configureSpeedBar(QScrollBar& bar, int slowestInterval, int smallChange, int largeChange, int interval);
// The interval in milliseconds that the bar stands at.
int speedBarInterval(const QScrollBar& bar);
void setSpeedBarInterval(QScrollBar& bar, int interval);
// Sets the timer's interval from the bar now and at every change of the bar.
void connectSpeedBar(QScrollBar& bar, ViewTimer& timer);

// ---- Context menu.

// A right button released over any of `targets` (the window's client area, its pictures)
// pops up the items of `menu`, the window's hidden context menu, through the dialogs service.
// Other buttons do nothing.
void installContextMenu(AppContext& ctx, QMenu& menu, std::initializer_list<QWidget*> targets);

// ---- A window the program keeps.

// The close box of a window that is put away, not ended (a magnifier, a relative-motion window):
// the close is refused, so the window stays made where the user left it, and `putAway` runs
// instead (it hides the window and tells the program).
void putAwayOnClose(QWidget& window, std::function<void()> putAway);

// ---- Option items.

// -1 when the item carries its check mark, else 0.
std::int16_t checkFlag(const QAction& item);

// Makes `item` a check item that mirrors `flag` (-1/0): its mark is set from the flag now; a
// click inverts the mark, stores the new state in the flag and then runs `after`. `flag` must
// outlive the item.
void bindOptionToggle(QAction& item, std::int16_t& flag, std::function<void()> after = {});

// The thick-lines item: a click inverts the mark; the line width becomes 2 while it is checked,
// 1 when not.
void bindThickLines(QAction& item, int& lineWidth);

// The dark-sky pair: the menu item and the check box both mirror `flag`. A click of the item
// sets the box, and any change of the box (a click or the item's) stores the flag, sets the
// item's mark and runs `applySky` (the window's palette and redraw).
void bindDarkSkyPair(QAction& item, QCheckBox& box, std::int16_t& flag, std::function<void()> applySky);

// ---- About.

inline constexpr char kAboutTitle[] = "О программе";
QString aboutText();
// The information box about the package; returns when it is closed.
void showAboutBox(AppContext& ctx);

}  // namespace tessmoor
