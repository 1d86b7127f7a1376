/*
 * Computes the pictures of a main window and of a magnified window by subtracting fixed margins
 * from the window size in twips. The arithmetic runs in 64 bits, and NotNegative clamps each
 * result to zero.
 */
#include "threebody/draw/window_layout.h"

#include <algorithm>

namespace threebody {

namespace {

std::int32_t NotNegative(std::int64_t v) { return static_cast<std::int32_t>(std::max<std::int64_t>(v, 0)); }

}  // namespace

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
    // Example: an 8000 x 7000 window is side by side since 8000 > 6000, giving two pictures of
    // 3760 x 5595.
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

TwipsSize MagnifiedPicture(TwipsSize window) {
    return {NotNegative(std::int64_t{window.Width} - 350), NotNegative(std::int64_t{window.Height} - 915)};
}

}  // namespace threebody
