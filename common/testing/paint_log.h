#pragma once
// What reached the screen during a run: the paint events each watched widget received, and for
// a label the text it held at its last paint. And a run driven as the window's timer drives
// it, a tick a millisecond with the pending events let run after each.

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

// Calls `tick` once a millisecond, each followed by the pending events, for `milliseconds`;
// returns the milliseconds the run took.
qint64 tickEveryMillisecondFor(int milliseconds, const std::function<void()>& tick);

}  // namespace tessmoor
