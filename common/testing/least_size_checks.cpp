#include "common/testing/least_size_checks.h"

#include <QApplication>
#include <QSize>
#include <QWidget>
#include <QWindow>

#include <ostream>

#include "common/ui/window_frame.h"
#include "common/ui/window_kit.h"

namespace tessmoor {

void PrintTo(const ShrinkOrder& order, std::ostream* os) { *os << order.name; }

std::string shrinkOrderName(const ::testing::TestParamInfo<ShrinkOrder>& info) { return info.param.name; }

const std::vector<ShrinkOrder>& shrinkOrders() {
    using Sizes = std::vector<QSize>;
    static const std::vector<ShrinkOrder> orders{
        {"SmallSize", [](QSize, QSize small) { return Sizes{small}; }},
        // The window manager's answer to a request repeated, or its own second notice.
        {"SmallSizeTwice", [](QSize, QSize small) { return Sizes{small, small}; }},
        {"NarrowOnly", [](QSize before, QSize small) { return Sizes{{small.width(), before.height()}}; }},
        {"LowOnly", [](QSize before, QSize small) { return Sizes{{before.width(), small.height()}}; }},
        // A drag of the corner: sizes on the way down, the last below the least.
        {"DraggedDown",
         [](QSize before, QSize small) {
             return Sizes{(before + small) / 2, {small.width(), (before.height() + small.height()) / 2}, small};
         }},
        // A notice of the size before the shrink that comes after it.
        {"SizeBeforeComesLate", [](QSize before, QSize small) { return Sizes{small, before}; }},
    };
    return orders;
}

void expectHeldAtLeastWithPicturesForItsSize(const LeastSizeWindow& w, const ShrinkOrder& order) {
    ASSERT_NE(w.window, nullptr);
    ASSERT_TRUE(w.window->isVisible()) << "the window is shrunk as the user sees it";
    QWindow* platform = w.window->windowHandle();
    ASSERT_NE(platform, nullptr);
    const auto* client = w.window->findChild<QWidget*>(QStringLiteral("ClientArea"));
    ASSERT_NE(client, nullptr);
    QApplication::processEvents();
    const TwipsScale scale = TwipsScale::ofScreen();
    const QSize before = w.window->size();
    const QSize chrome = before - client->size();
    const QSize leastClient = LeastClientPixels(w.least, scale);
    const std::vector<QSize> sizes = order.sizes(before, (leastClient + chrome) / 2);
    // The window manager's resize events, through the platform, which holds to no minimum.
    for (const QSize& size : sizes) platform->resize(size);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();

    EXPECT_EQ(w.window->size(), platform->size()) << "the window is as large as the platform shows it";
    EXPECT_EQ(w.window->size(), sizes.back().expandedTo(leastClient + chrome))
        << "the last size the window manager gave, held at the least";
    EXPECT_EQ(client->size(), w.window->size() - chrome);
    const TwipsSize outer = OuterTwipsOfClient(client->size(), scale);
    EXPECT_GE(outer.Width, w.least.Width);
    EXPECT_GE(outer.Height, w.least.Height);
    EXPECT_EQ(w.drawnForItsSize(), "");
}

}  // namespace tessmoor
