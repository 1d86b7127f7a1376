#pragma once
// The parts of a program built around one main window: the record the program's windows share,
// the random numbers of its star fields (for a window that takes them), and the main window made
// over them; the window's load and show, and the command line. A program derives from it, adds what is its own
// (more windows, printing, the example manager) and writes its Main:
//
//     class AreaLawProgram : public tessmoor::WindowProgram<AreaLawWindow> {
//     public:
//         using WindowProgram::WindowProgram;
//         void Main(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips()) { LoadAndShow(screen); }
//     };

#include <memory>
#include <string>
#include <type_traits>

#include "common/core/uniform_random.h"
#include "common/ui/app_context.h"
#include "common/ui/command_line.h"
#include "common/ui/window_kit.h"

namespace tessmoor {

// The record of a program whose main window keeps its state itself.
struct NoSharedRecord {};

// `Window` is made as Window(ctx, shared, random), Window(ctx, shared) or Window(ctx), whichever
// it takes, and has Load(screen).
template <class Window, class Shared = NoSharedRecord>
class WindowProgram {
public:
    explicit WindowProgram(AppContext& ctx) : ctx_(ctx), window_(makeWindow(ctx, shared_, random_)) {}
    WindowProgram(const WindowProgram&) = delete;
    WindowProgram& operator=(const WindowProgram&) = delete;

    Window& window() { return *window_; }
    Shared& shared() { return shared_; }
    // The star fields' random numbers: a test that compares two drawings draws both from one seed.
    UniformRandom& random() { return random_; }

protected:
    ~WindowProgram() = default;

    // The main window's load on `screen`, then the window shown.
    void LoadAndShow(const ScreenTwips& screen) {
        window_->Load(screen);
        window_->show();
    }

    AppContext& context() { return ctx_; }
    // The command line as one text (see commandLineText).
    std::string commandLine() const { return commandLineText(ctx_.arguments()); }

private:
    static std::unique_ptr<Window> makeWindow(AppContext& ctx, Shared& shared, UniformRandom& random) {
        if constexpr (std::is_constructible_v<Window, AppContext&, Shared&, UniformRandom&>) {
            return std::make_unique<Window>(ctx, shared, random);
        } else if constexpr (std::is_constructible_v<Window, AppContext&, Shared&>) {
            return std::make_unique<Window>(ctx, shared);
        } else {
            return std::make_unique<Window>(ctx);
        }
    }

    AppContext& ctx_;
    // The record and the random numbers before the window, which keeps them: they outlive it.
    Shared shared_;
    UniformRandom random_;
    std::unique_ptr<Window> window_;
};

}  // namespace tessmoor
