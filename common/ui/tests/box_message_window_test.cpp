#include "common/testing/patient_wait.h"
#include "common/ui/app_context.h"
#include "common/ui/numeric_entry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace tessmoor {
namespace {

// What the teacher saw when a message box came on the screen: the window it stands over, whether
// the window of the box it tells of was the active one, and whether it covered that box. The
// message is then answered Ok.
class MessageWatch final : public QObject {
public:
    MessageWatch() { qApp->installEventFilter(this); }
    ~MessageWatch() override { qApp->removeEventFilter(this); }
    MessageWatch(const MessageWatch&) = delete;
    MessageWatch& operator=(const MessageWatch&) = delete;

    QWidget* box = nullptr;
    int shown = 0;
    QPointer<QWidget> over;
    bool boxWindowActive = false;
    bool boxCovered = true;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* message = qobject_cast<QMessageBox*>(watched);
        if (!message || event->type() != QEvent::Show) return false;
        ++shown;
        over = message->parentWidget();
        boxWindowActive = box->window()->isActiveWindow();
        QMetaObject::invokeMethod(
            message,
            [this, message] {
                boxCovered = message->frameGeometry().intersects(QRect(box->mapToGlobal(QPoint(0, 0)), box->size()));
                message->button(QMessageBox::Ok)->click();
            },
            Qt::QueuedConnection);
        return false;
    }
};

// A panel's box typed above its range, not left, and a view's Restart clicked: the box's warning
// on the screen stands over the panel's window, which is the active one by the time the warning
// shows, and leaves the box in sight (the panel is smaller than the warning, which Qt centres
// over it). Made transient for the view, the active window, the warning brings the view up with
// it over the panel, and the teacher is told of a box out of sight.
TEST(BoxMessage, StandsOverTheBoxsWindowBroughtToTheFrontBeforeItShowsAndLeavesTheBoxInSight) {
    QtAppContext ctx;
    QWidget panel;
    panel.setObjectName(QStringLiteral("Form_Input"));
    auto* box = new QLineEdit(&panel);
    box->setObjectName(QStringLiteral("Text_Speed"));
    NumericEntryConfig config;
    config.minimum = 0.35;
    config.maximum = 1.35;
    config.belowMessage = config.aboveMessage =
        EntryMessage{QStringLiteral("Допустимые значения лежат в интервале от 0.35 до 1.35"), QStringLiteral("Скорость")};
    auto* entry = new NumericEntry(ctx, *box, nullptr, config, {}, &panel);
    entry->writeValue(0.5, QStringLiteral("0.0#"));
    panel.resize(200, 80);
    QWidget view;
    view.setObjectName(QStringLiteral("Form_View"));
    auto* restart = new QPushButton(QStringLiteral("Рестарт"), &view);
    view.resize(200, 80);
    panel.show();
    view.show();

    panel.activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&panel));
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("9"));
    view.activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&view));

    MessageWatch watch;
    watch.box = box;
    EXPECT_FALSE(commitEditedEntries(*restart));
    ASSERT_EQ(watch.shown, 1);
    EXPECT_EQ(watch.over, &panel) << "the warning stands over "
                                  << (watch.over ? watch.over->objectName().toStdString() : "no window");
    EXPECT_TRUE(watch.boxWindowActive) << "the warning showed before the panel's window was in front";
    EXPECT_FALSE(watch.boxCovered) << "the warning covers the box it tells of";
}

}  // namespace
}  // namespace tessmoor
