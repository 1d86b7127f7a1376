#pragma once
// What reached the screen during a run: the paint events each watched widget received, and for
// a label the text it held at its last paint. And a run driven as the window's timer drives it,
// with the pending events let run after each tick, under display frames the test shows itself.

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>

class QWidget;

namespace tessmoor {

class PaintLog final : public QObject {
public:
    explicit PaintLog(std::initializer_list<QWidget*> watched);

    int paints(const QWidget* w) const { return paints_.value(w); }
    QString lastShownText(const QWidget* label) const { return shownText_.value(label); }
    void clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<const QWidget*, int> paints_;
    QHash<const QWidget*, QString> shownText_;
};

// The application's display frames driven by the test while this lives (FrameClock::setDriven):
// a frame comes only when the test shows one, so a test counts what reaches the screen in a
// frame, however fast or busy the machine is.
class DrivenFrames {
public:
    // A run at the fastest speed: a tick a millisecond, sixteen to a display frame.
    static constexpr int kTicksPerFrame = 16;

    // Takes the frames over, first showing what was waiting, so that a test starts from a
    // screen that shows everything asked for before it.
    DrivenFrames();
    ~DrivenFrames();
    DrivenFrames(const DrivenFrames&) = delete;
    DrivenFrames& operator=(const DrivenFrames&) = delete;

    // Shows a frame and lets the paints it asked for run.
    void showFrame();
    // `frames` frames, each shown after `ticksPerFrame` calls of `tick`, each call followed by the
    // pending events as the window's timer lets them run.
    void run(int frames, const std::function<void()>& tick, int ticksPerFrame = kTicksPerFrame);
};

}  // namespace tessmoor
