// The replay-printed page of the default set-up, call by call: every drawing call, with the full
// state it was drawn in and its positions to the last bit, folds into one fingerprint recorded
// when the page was known good. A change of the figure, the run or the mapping shows here even
// where the finer tests look elsewhere. On a mismatch the calls are written out for a diff.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/core/recording_canvas.h"
#include "draw_test_support.h"
#include "printed_figure_test_support.h"
#include "threebody/draw/printed_figure.h"
#include "threebody/model/extents.h"

namespace threebody {
namespace {

std::string FullKey(const tessmoor::CanvasOp& op) {
    char buffer[320];
    const tessmoor::DrawState& d = op.state;
    std::snprintf(buffer, sizeof buffer, "%d fg%u bg%u fill%u:%d w%d p%d m%d font[%s %.17g %d] c%u r%.17g a%.17g,%.17g b%d",
                  static_cast<int>(op.kind), tessmoor::toRgb32(d.foreColor), tessmoor::toRgb32(d.backColor),
                  tessmoor::toRgb32(d.fillColor), static_cast<int>(d.fillStyle), d.penWidth,
                  static_cast<int>(d.penStyle), static_cast<int>(d.drawMode), d.font.name.c_str(), d.font.size,
                  d.font.bold ? 1 : 0, tessmoor::toRgb32(op.color), op.radius, op.startAngle, op.endAngle,
                  static_cast<int>(op.boxFill));
    std::string key = buffer;
    for (const tessmoor::CanvasPoint& p : op.points) {
        std::snprintf(buffer, sizeof buffer, " %.17g,%.17g", p.x, p.y);
        key += buffer;
    }
    return key + " '" + op.text + "'";
}

std::uint64_t Fingerprint(const std::vector<tessmoor::CanvasOp>& ops) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const tessmoor::CanvasOp& op : ops) {
        for (const char ch : FullKey(op) + "\n") {
            hash ^= static_cast<unsigned char>(ch);
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

// The program's default parameters with the pre-run's extents, the heavy star's view, a
// 12 x 10 cm box at 600 dpi, replayed to one revolution, six marks and 75 ticks.
TEST(PrintedPageRecord, DefaultSetUpPrintsTheRecordedCalls) {
    ThreeBodyState s = testing::StartedState();
    s.PreRunFlag = 1;
    PrecomputeExtents(s);
    ResetSimulationState(s);
    testing::SelectSingleView(s, view::Helio);
    const tessmoor::PrintFigureBox box = testing::FigureBox(300, 1079, 2840, 2367);
    tessmoor::RecordingCanvas page{5000, 7000, 2.4};
    PrintedFigure figure{s, box};
    testing::RecordedProgress progress{s};
    testing::ReplayFigure(figure, s, page, progress, {1, 6, 75});

    const std::uint64_t fingerprint = Fingerprint(page.ops());
    constexpr std::size_t kRecordedCalls = 27;
    constexpr std::uint64_t kRecordedFingerprint = 1047893381834438392ull;
    EXPECT_EQ(page.ops().size(), kRecordedCalls);
    EXPECT_EQ(fingerprint, kRecordedFingerprint);
    if (fingerprint != kRecordedFingerprint) {
        const auto dump = std::filesystem::temp_directory_path() / "printed_page_calls.txt";
        std::ofstream out(dump);
        for (const tessmoor::CanvasOp& op : page.ops()) out << FullKey(op) << "\n";
        ADD_FAILURE() << "the calls are in " << dump.string();
    }
}

}  // namespace
}  // namespace threebody
