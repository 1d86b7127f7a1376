#include "common/ui/window_activation.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace tessmoor {

namespace {

class ActivationWatch final : public QObject {
public:
    ActivationWatch(QWidget& window, std::function<void()> activated)
        : QObject(&window), window_(window), activated_(std::move(activated)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        if (event->type() == QEvent::WindowDeactivate) {
            // The application names the new active window before it tells the old one.
            const QWidget* next = QApplication::activeWindow();
            leftForAnotherWindow_ = next && next != &window_ && next->windowModality() == Qt::NonModal;
        } else if (event->type() == QEvent::WindowActivate && leftForAnotherWindow_) {
            leftForAnotherWindow_ = false;
            activated_();
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> activated_;
    bool leftForAnotherWindow_ = false;
};

}  // namespace

void onActivation(QWidget& window, std::function<void()> activated) {
    window.installEventFilter(new ActivationWatch(window, std::move(activated)));
}

}  // namespace tessmoor
