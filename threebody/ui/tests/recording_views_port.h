#pragma once
// The view windows' side of the seam, recorded instead of shown.

#include <optional>
#include <vector>

#include "common/core/colors.h"
#include "threebody/ui/views_port.h"

namespace threebody {

// A ViewsPort that only records what it was asked, for tests of the panel and the start-up.
class RecordingViewsPort final : public ViewsPort {
public:
    enum class Op { ApplySkyColors, HideMainWindows, HideAuxWindows, ShowMainWindow, StartView, EnableStepItems, PauseRun };

    struct Call {
        Op op;
        int viewIndex = -1;  // ShowMainWindow, StartView and PauseRun only
        bool normalState = false;  // ShowMainWindow only
        friend bool operator==(const Call&, const Call&) = default;
    };

    void ApplySkyColorsToPictures(tessmoor::Color pen, tessmoor::Color sky) override {
        calls_.push_back({Op::ApplySkyColors});
        pen_ = pen;
        sky_ = sky;
    }
    std::vector<QWidget*> Windows() override { return {}; }
    void HideMainWindows(std::optional<int> = std::nullopt) override {
        calls_.push_back({Op::HideMainWindows});
        shownView_.reset();
    }
    void HideAuxWindows() override { calls_.push_back({Op::HideAuxWindows}); }
    void ShowMainWindow(int viewIndex, bool normalState) override {
        calls_.push_back({Op::ShowMainWindow, viewIndex, normalState});
        shownView_ = viewIndex;
    }
    void StartViewAfterApply(int viewIndex) override { calls_.push_back({Op::StartView, viewIndex}); }
    void EnableStepItems() override { calls_.push_back({Op::EnableStepItems}); }
    void PauseRun(int viewIndex) override { calls_.push_back({Op::PauseRun, viewIndex}); }

    const std::vector<Call>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    // The main window shown last and not hidden since.
    std::optional<int> shownView() const { return shownView_; }
    tessmoor::Color pictureForeColor() const { return pen_; }
    tessmoor::Color pictureBackColor() const { return sky_; }

private:
    std::vector<Call> calls_;
    std::optional<int> shownView_;
    tessmoor::Color pen_, sky_;
};

}  // namespace threebody
