#include "threebody/draw/window_layout.h"

#include <algorithm>

namespace threebody {

namespace {

constexpr std::int32_t kMainMinimum = 6420;
constexpr std::int32_t kMagnifiedMinWidth = 3000;
constexpr std::int32_t kMagnifiedMinHeight = 2600;

std::int32_t NotNegative(std::int64_t v) { return static_cast<std::int32_t>(std::max<std::int64_t>(v, 0)); }

}  // namespace

std::optional<TwipsSize> MainWindowMinimumFix(TwipsSize window) {
    if (window.Width < kMainMinimum) return TwipsSize{kMainMinimum, window.Height};
    if (window.Height < kMainMinimum) return TwipsSize{window.Width, kMainMinimum};
    return std::nullopt;
}

MainWindowPictures LayOutMainWindow(TwipsSize window, bool twoPanes) {
    const std::int64_t w = window.Width, h = window.Height;
    MainWindowPictures out;
    TwipsRect& first = out.Pictures[0];
    first.Left = 120;
    first.Top = 600;
    if (!twoPanes) {
        first.Width = NotNegative(w - 405);
        first.Height = NotNegative(h - 1425);
        return out;
    }
    out.Count = 2;
    out.SideBySide = w > h - 1000;
    TwipsRect& second = out.Pictures[1];
    if (out.SideBySide) {
        first.Width = NotNegative((w - 480) / 2);
        first.Height = NotNegative(h - 1405);
        second = {first.Left + first.Width + 120, first.Top, first.Width, first.Height};
    } else {
        first.Width = NotNegative(w - 340);
        first.Height = NotNegative((h - 1480) / 2);
        second = {first.Left, first.Top + first.Height + 100, first.Width, first.Height};
    }
    return out;
}

MagnifiedWindowResize ResizeMagnifiedWindow(TwipsSize window, bool bothAtOnce) {
    MagnifiedWindowResize out;
    TwipsSize size = window;
    const bool narrow = size.Width < kMagnifiedMinWidth;
    if (narrow) size.Width = kMagnifiedMinWidth;
    if (size.Height < kMagnifiedMinHeight && (bothAtOnce || !narrow)) size.Height = kMagnifiedMinHeight;
    if (size != window) {
        out.Fixed = size;
        out.Continue = bothAtOnce;
    }
    out.Picture = {NotNegative(std::int64_t{size.Width} - 350), NotNegative(std::int64_t{size.Height} - 915)};
    return out;
}

}  // namespace threebody
