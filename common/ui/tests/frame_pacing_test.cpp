// A run ticking far faster than the display changes its pictures and labels on every tick; each
// of them reaches the screen at most once a display frame, and what was last set is what shows.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QWidget>

#include "common/testing/paint_log.h"
#include "common/testing/patient_wait.h"
#include "common/ui/paced_label.h"
#include "common/ui/picture_box.h"

namespace tessmoor {
namespace {

TEST(FramePacing, PicturesAndLabelsChangedEveryTickArePaintedAtMostOnceAFrame) {
    QWidget window;
    window.resize(320, 200);
    auto* picture = new PictureBox(&window);
    picture->setGeometry(0, 0, 200, 200);
    // A label that paints its own background, and one its parent paints behind it.
    auto* counter = new QLabel(QStringLiteral("0"), &window);
    counter->setAutoFillBackground(true);
    counter->setGeometry(210, 10, 100, 24);
    auto* time = new QLabel(QStringLiteral("0"), &window);
    time->setGeometry(210, 50, 100, 24);
    window.show();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForExposed(&window));

    DrivenFrames frames;
    PaintLog log{&window, picture, counter, time};
    constexpr int kFrames = 20;
    int tick = 0;
    frames.run(kFrames, [&] {
        ++tick;
        picture->point(10 + tick % 180, 10 + (tick * 7) % 180, rgb(tick % 256, 200, 40));
        setPacedText(*counter, QString::number(tick));
        setPacedText(*time, QString::number(tick * 0.006, 'f', 3));
        ASSERT_EQ(counter->text(), QString::number(tick)) << "the label holds its text at once";
    });

    for (const QWidget* w : {static_cast<const QWidget*>(&window), static_cast<const QWidget*>(picture),
                             static_cast<const QWidget*>(counter), static_cast<const QWidget*>(time)}) {
        EXPECT_GT(log.paints(w), 0) << w->metaObject()->className();
        EXPECT_LE(log.paints(w), kFrames) << w->metaObject()->className() << " in " << kFrames << " frames";
    }
    EXPECT_EQ(log.lastShownText(counter), QString::number(tick));
    EXPECT_EQ(log.lastShownText(time), QString::number(tick * 0.006, 'f', 3));
}

}  // namespace
}  // namespace tessmoor
