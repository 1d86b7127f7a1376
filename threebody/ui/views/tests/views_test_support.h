#pragma once
// A program around the view windows for their tests: the simulation, a test context with
// scripted dialogs, the star-field generator, and pictures that record what they are asked to
// repaint and the texts printed into them.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QRegion>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/core/uniform_random.h"
#include "common/testing/least_size_checks.h"
#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "common/testing/window_behaviour_checks.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_kit.h"
#include "threebody/draw/tests/every_view.h"
#include "threebody/draw/window_layout.h"
#include "threebody/model/three_body_sim.h"
#include "threebody/ui/views/magnified_window.h"
#include "threebody/ui/views/three_body_views.h"
#include "threebody/ui/views/view_window.h"

namespace threebody::testing {

class RecordingPicture final : public tessmoor::PictureBox {
public:
    using tessmoor::PictureBox::PictureBox;

    std::vector<QRect> repaints;
    QRegion presented;
    std::vector<std::string> texts;

    void forget() {
        repaints.clear();
        presented = QRegion();
        texts.clear();
    }

protected:
    void requestRepaint(const QRect& area) override {
        repaints.push_back(area);
        tessmoor::PictureBox::requestRepaint(area);
    }
    void present(const QRegion& drawn) override {
        presented += drawn;
        tessmoor::PictureBox::present(drawn);
    }
    void paintText(tessmoor::CanvasPoint topLeft, std::string_view text) override {
        texts.emplace_back(text);
        tessmoor::PictureBox::paintText(topLeft, text);
    }
};

class FakeViewsHost final : public ViewsHost {
public:
    explicit FakeViewsHost(std::unique_ptr<ThreeBodySim> sim)
        : sim_(std::move(sim)) {}

    ThreeBodySim& sim() override { return *sim_; }
    tessmoor::AppContext& context() override { return ctx; }
    tessmoor::UniformRandom& random() override { return random_; }
    void ShowSettingsPanel() override { ++settingsShown; }
    void ShowExampleManager() override { ++examplesShown; }
    void PrintCurrentView(int viewIndex) override { printed.push_back(viewIndex); }
    void QuitProgram() override { ++quits; }
    void ShowAboutBox() override { ++aboutShown; }
    void ApplySkyColors() override {
        threebody::ApplySkyColors(sim_->state());
        if (views) views->ApplySkyColorsToPictures(sim_->state().PenColor, sim_->state().SkyColor);
    }

    tessmoor::TestAppContext ctx;
    ThreeBodyViews* views = nullptr;
    int settingsShown = 0;
    int examplesShown = 0;
    std::vector<int> printed;
    int quits = 0;
    int aboutShown = 0;

private:
    std::unique_ptr<ThreeBodySim> sim_;
    tessmoor::UniformRandom random_;
};

class ViewsFixture : public ::testing::Test {
protected:
    // A program built on the framework: its simulation, and its views from MakeViews.
    explicit ViewsFixture(std::unique_ptr<ThreeBodySim> sim) : host_(std::move(sim)) {}

    virtual std::unique_ptr<ThreeBodyViews> MakeViews(PictureFactory pictures) = 0;

    void SetUp() override {
        views_ = MakeViews([](QWidget* parent) { return new RecordingPicture(parent); });
        host_.views = views_.get();
        const tessmoor::ScreenTwips screen = tessmoor::screenSizeTwips();
        state().ScreenWidth = static_cast<std::int32_t>(screen.width);
        state().ScreenHeight = static_cast<std::int32_t>(screen.height);
        host_.ApplySkyColors();
    }

    ThreeBodyState& state() { return host_.sim().state(); }
    ThreeBodyViews& views() { return *views_; }
    ViewWindow& win(int viewIndex) { return views_->window(viewIndex); }
    MagnifiedWindow& aux(AuxStar star) { return views_->magnifiedWindow(star); }
    // The figures' pixel geometry: scales, marker radii, the magnified windows' geometry.
    FigurePixels& pixels() { return views_->magnifiedFigures().Pixels(); }

    // What the parameter panel's accept does with the views: the model's part, then the
    // window `viewIndex` alone shown and its view started.
    void Accept(int viewIndex) {
        ViewFlagsOnly(viewIndex);
        ASSERT_TRUE(host_.sim().ApplyParameters());
        views_->HideMainWindows(viewIndex);
        if (viewIndex >= view::HelCen) {
            views_->HideAuxWindows();
            state().LightAuxFlag = state().HeavyAuxFlag = kFalse;
        }
        views_->ShowMainWindow(viewIndex, true);
        views_->StartViewAfterApply(viewIndex);
        views_->EnableStepItems();
        state().SavedMoment = {};
    }

    void ViewFlagsOnly(int viewIndex) {
        for (int i = 0; i < view::Count; ++i) state().ViewFlags[static_cast<std::size_t>(i)] = AsFlag(i == viewIndex);
    }

    template <class T = QAction>
    static T& Find(QWidget& window, const char* name) {
        return tessmoor::testing::requireChild<T>(window, name);
    }

    static RecordingPicture& Picture(QWidget& window, const char* name) {
        return Find<RecordingPicture>(window, name);
    }

    // The window of view `v`, its view started, for the run-window kit's checks.
    tessmoor::WindowUnderTest UnderTest(int v, const tessmoor::WindowItems& items) {
        Accept(v);
        tessmoor::WindowUnderTest u = tessmoor::viewWindowUnderTest(host_.ctx, win(v), items);
        u.lineWidth = [this] { return static_cast<int>(state().TraceWidth); };
        u.quits = [this] { return host_.quits; };
        u.aboutBoxes = [this] { return host_.aboutShown; };
        return u;
    }

    void Ticks(ViewWindow& w, int n) {
        for (int i = 0; i < n; ++i) w.SimulationTick();
    }

    // View `v` after a run, for the checks of its least size. Drawn for its size: its pictures
    // laid out for the window, and the scales a choice at that size gives.
    tessmoor::LeastSizeWindow ViewAfterARun(int v) {
        Accept(v);
        Ticks(win(v), 40);
        ViewWindow& w = win(v);
        return {&w, tessmoor::leastSizeOfClientArea(w, kMainWindowLeast), [this, &w] {
                    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
                    const MainWindowPictures layout = LayOutMainWindow(
                        tessmoor::OuterTwipsOfClient(w.centralWidget()->size(), scale), w.isTwoPane());
                    std::string differs;
                    for (int pane = 0; pane < w.paneCount(); ++pane) {
                        const TwipsRect& r = layout.Pictures[static_cast<std::size_t>(pane)];
                        if (w.picture(pane).geometry() != scale.toPixels(r.Left, r.Top, r.Width, r.Height)) {
                            differs += " picture " + std::to_string(pane) + " is not laid out for the window;";
                        }
                    }
                    const auto scales = [this] {
                        const FigurePixels& p = pixels();
                        return std::array{p.SingleViewScale, p.HeavyPaneScale, p.LightPaneScale, p.CentrePaneScale};
                    };
                    const auto drawn = scales();
                    w.figure().ChooseScale(state());
                    if (drawn != scales()) differs += " the scale is not chosen for the pictures;";
                    return differs;
                }};
    }

    // A magnified window after a run of the view that shows it, for the checks of its least
    // size. Drawn for its size: its picture laid out for the window, the star in the middle of
    // the picture, and the zoom, caption and title a fit and redraw at that size give.
    tessmoor::LeastSizeWindow MagnifiedAfterARun(AuxStar star) {
        state().LightAuxFlag = state().HeavyAuxFlag = kTrue;
        Accept(view::Cen);
        Ticks(win(view::Cen), 40);
        MagnifiedWindow& w = aux(star);
        return {&w, tessmoor::leastSizeOfClientArea(w, kMagnifiedWindowLeast), [this, &w, star] {
                    auto& picture = static_cast<RecordingPicture&>(w.picture());
                    const TwipsSize size = MagnifiedPicture(tessmoor::OuterTwipsOfClient(
                        w.centralWidget()->size(), tessmoor::TwipsScale::ofScreen()));
                    const QRect laidOut = tessmoor::TwipsScale::ofScreen().toPixels(120, 120, size.Width, size.Height);
                    const bool light = star == AuxStar::Light;
                    const PixelPoint centre = light ? pixels().LightWinCentre : pixels().HeavyWinCentre;
                    const float zoom = light ? pixels().LightWinZoom : pixels().HeavyWinZoom;
                    const QString caption = w.windowTitle();
                    const std::string title = picture.texts.empty() ? "" : picture.texts.back();
                    views().FitAuxWindow(star);
                    picture.forget();
                    views().RedrawAuxWindow(star);
                    std::string differs;
                    if (picture.geometry() != laidOut) differs += " the picture is not laid out for the window;";
                    if (!picture.rect().contains(centre.X, centre.Y)) differs += " the star is out of view;";
                    if (zoom != (light ? pixels().LightWinZoom : pixels().HeavyWinZoom)) differs += " zoom;";
                    if (caption != w.windowTitle()) {
                        differs += " caption " + caption.toStdString() + " for " + w.windowTitle().toStdString() + ";";
                    }
                    if (picture.texts.empty() || title != picture.texts.back()) differs += " title " + title + ";";
                    return differs;
                }};
    }

    FakeViewsHost host_;
    std::unique_ptr<ThreeBodyViews> views_;
};

// The views fixture on program `Sim`'s simulation; the program's fixture makes its views.
template <class Sim>
class ProgramViewsFixture : public ViewsFixture {
protected:
    ProgramViewsFixture() : ViewsFixture(std::make_unique<Sim>()) {}

    Sim& sim() { return static_cast<Sim&>(host_.sim()); }
};

// Every view window with every check about the items its program's windows declare.
using ViewBehaviourCase = std::tuple<int, tessmoor::BehaviourCheck>;

inline auto ViewBehaviourCases(const tessmoor::WindowItems& items) {
    return ::testing::Combine(EveryViewIndex(),
                              ::testing::ValuesIn(tessmoor::behaviourChecksFor(items)));
}

inline std::string ViewBehaviourName(const ::testing::TestParamInfo<ViewBehaviourCase>& info) {
    return ViewFormName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
}

// A program's six view windows under every check of the run-window kit about `items`, the
// items its windows declare; `Fixture` makes the program's views.
#define THREEBODY_VIEW_BEHAVIOUR_CHECKS(Fixture, Suite, items)                                           \
    class Suite : public Fixture, public ::testing::WithParamInterface<ViewBehaviourCase> {};            \
    TEST_P(Suite, Hold) {                                                                                \
        tessmoor::WindowUnderTest underTheChecks_ = UnderTest(std::get<0>(GetParam()), items);          \
        std::get<1>(GetParam()).check(underTheChecks_);                                                  \
    }                                                                                                    \
    INSTANTIATE_TEST_SUITE_P(Views, Suite, ViewBehaviourCases(items), ViewBehaviourName)

}  // namespace threebody::testing
