#pragma once
// The display frame of the program: whatever asks to be shown (a picture's drawing, a label's
// new text) is shown at the next frame, all together, and frames are at least a display frame
// (16 ms, 60 Hz) apart. A request made after a quiet spell is shown as soon as control returns
// to the event loop; a run ticking a thousand times a second is shown sixty times a second, and
// its pictures and counters reach the screen in one repaint.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QTimer;

namespace tessmoor {

class FrameClock final : public QObject {
public:
    // A display frame at 60 Hz, in milliseconds: the shortest time between two frames.
    static constexpr qint64 kFrameMilliseconds = 16;

    // The application's clock (made on first use, owned by the application object).
    static FrameClock& instance();

    // Calls `show` at the next frame unless `client` is gone by then. A client asks once a
    // frame: asking again before the frame adds nothing.
    void request(QObject* client, std::function<void()> show);

    // Frames driven by hand (tests): while driven, the clock starts no frame of its own and a
    // frame comes only at showFrame(), so what reaches the screen in a frame does not depend on
    // how fast the machine runs. Requests still waiting when driving ends get a frame of the
    // clock's own.
    void setDriven(bool driven);
    bool isDriven() const { return driven_; }
    // Shows every request made since the last frame, now.
    void showFrame();

private:
    explicit FrameClock(QObject* parent);
    void scheduleFrame();

    struct Request {
        QPointer<QObject> client;
        std::function<void()> show;
    };
    std::vector<Request> pending_;
    QTimer* timer_;
    QElapsedTimer sinceFrame_;
    bool driven_ = false;
};

}  // namespace tessmoor
