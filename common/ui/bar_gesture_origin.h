#pragma once
// Where the teacher's gestures on a scroll bar began, and what the bar stood for there. A whole
// position of a bar holds fewer digits than a value typed, or kept in a record, that its box
// shows: gestures that bring the bar back to where they began bring back what it stood for there,
// every digit, whatever its own positions write on the way; a thumb dragged back to the pixel it
// was pressed at, or to the one where the gestures began, stands at that position again. The
// gestures (an arrow, the trough, the wheel, a key, the thumb dragged) are told from the
// program's own moves of the bar, which end the origin, as every other change of what the bar
// stands for must (forget).
//
//   origin_ = new BarGestureOrigin(*bar, [this] { return keepWhatTheBarStandsFor(); }, this);
//   connect(bar, &QScrollBar::valueChanged, this, [this](int p) {
//       if (origin_->moveTo(p) == BarGestureOrigin::Move::BackToOrigin) origin_->restore(); else ...;
//   });

#include <QObject>
#include <QPoint>
#include <QStyleOptionSlider>

#include <functional>
#include <optional>

class QScrollBar;

namespace tessmoor {

// The option a scroll bar paints and hit-tests with (QScrollBar::initStyleOption is protected),
// its thumb at `position`.
QStyleOptionSlider scrollBarStyleOption(const QScrollBar& bar, int position);

class BarGestureOrigin final : public QObject {
public:
    // What puts back what the bar stood for; empty when it stood for nothing to come back to (a
    // box still being typed in, whose text no check has taken).
    using Restore = std::function<void()>;

    // `save` is asked, as a gesture begins while no origin is held, for the Restore of what the
    // bar stands for at its position then. Made before any other handler of the bar's gestures is
    // connected, so that it sees each gesture first.
    BarGestureOrigin(QScrollBar& bar, std::function<Restore()> save, QObject* parent);

    enum class Move {
        Program,      // the program moved the bar: the origin is forgotten
        Gesture,      // the teacher moved it, elsewhere than where the gestures began
        BackToOrigin  // the teacher brought it back to where the gestures began
    };
    // How the bar came to `position`: asked once for each change of its value, by the handler of
    // valueChanged.
    Move moveTo(int position);
    // Puts back what the bar stood for where the gestures began.
    void restore();
    // What the bar stands for changed by another way than its gestures: a later return of the
    // bar brings nothing back.
    void forget();

private:
    // Where the bar's style draws the thumb at `position`.
    QPoint thumbPixelAt(int position) const;
    void keepTheThumbsPixels();

    QScrollBar& bar_;
    std::function<Restore()> save_;
    std::optional<int> gesturePosition_;  // where the gesture under way takes the bar
    std::optional<int> originPosition_;
    std::optional<int> pressPosition_;  // where the thumb held down was pressed
    Restore restore_;
};

}  // namespace tessmoor
