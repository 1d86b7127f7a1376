/*
 * Builds the titles of the view pictures from the frame, the planet count and, in two-frame
 * windows, a scale ratio. Titled chooses a one-planet phrase for fewer than two planets and
 * otherwise a phrase carrying the count, then appends the frame's wording. TwinPaneTitle chooses
 * that wording by kind, pane and writer, and appends a ratio tail built by the shared number
 * formatter.
 */
#include "planetsystem/draw/titles.h"

#include "common/core/numbers.h"

namespace planetsystem {

namespace {

// Any count below 2, zero included, takes the one-planet phrase and its suffix `one`; only the
// many-planet form carries the count, so 12 gives "Система 12 планет" followed by `many`.
std::string Titled(int planets, const char* one, const char* many) {
    if (planets < 2) return std::string("Звезда с одной планетой") + one;
    return "Система " + std::to_string(planets) + " планет" + many;
}

}  // namespace

std::string SingleFrameTitle(Frame frame, int planets) {
    switch (frame) {
        case Frame::Helio:
            return Titled(planets, " (гелиоцентрическая система отсчета)", " (гелиоцентрическая система отсчета)");
        case Frame::Center:
            return Titled(planets, " (система отсчета центра масс)", " (система отсчета центра масс)");
        case Frame::Geo:
            // Geo is the only frame whose one-planet and many-planet suffixes differ.
            return Titled(planets, " (планетоцентрич. система отсчета)", " (в геоцентрич. системе отсчета)");
    }
    // Reached only for a Frame value outside the three cases, and then the title is empty.
    return {};
}

std::string TwinPaneTitle(TwinKind kind, int pane, int writer, int planets, double ratio, bool decimalComma) {
    // The tail is built once for every kind. The pattern "0.0#" keeps one decimal and allows a
    // second, so 0.99 stays 0.99 and 2 becomes 2.0, with a comma separator when decimalComma is
    // set.
    const std::string tail = " (" + tessmoor::formatNumber(ratio, "0.0#", decimalComma) + " : 1)";
    const bool first = pane == 0;
    switch (kind) {
        case TwinKind::HelCen:
            return first ? Titled(planets, " в гелиоцентрич. системе отсчета", " в гелиоцентрич. системе отсчета") + tail
                         : Titled(planets, " в системе отсчета центра масс", " в системе отсчета центра масс") + tail;
        case TwinKind::HelGeo:
            return first ? Titled(planets, " (гелиоцентрическая система отсчета)",
                                  " (гелиоцентрическая система отсчета)") + tail
                         : Titled(planets, " (планетоцентрич. система отсчета)", " (в геоцентрич. системе отсчета)") + tail;
        case TwinKind::CenGeo:
            if (first) return Titled(planets, " в системе отсчета центра масс", " в системе отсчета центра масс") + tail;
            // Only CenGeo looks at the writer. The second pane gets the short geocentric wording
            // when pane 0's redraw writes it, and the parenthesised single-frame wording from any
            // other writer.
            if (writer == 0) return Titled(planets, " в геоцентрич. системе отсчета", " в геоцентрич. системе отсчета") + tail;
            return Titled(planets, " (планетоцентрич. система отсчета)", " (в геоцентрич. системе отсчета)") + tail;
    }
    return {};
}

}  // namespace planetsystem
