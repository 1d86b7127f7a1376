#include "common/testing/second_figure_checks.h"

#include "common/testing/named_child.h"
#include "common/testing/pdf_page.h"
#include "common/testing/pdf_words.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/typed_size_checks.h"
#include "common/testing/window_behaviour_checks.h"
#include "common/ui/print_dialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRectF>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace tessmoor {

namespace {

// The word a figure's caption begins with, to find the captions on the sheet by.
QString captionFirstWord(const PrintDialog& dialog) {
    const QString caption = testing::requireChild<QTextEdit>(dialog, "Text_Caption").toPlainText();
    return caption.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
}

// The teacher types the figures' height, prints the first figure and comes back for the next.
void firstFigureAndBack(PrintDialog& dialog, const char* height, const std::function<void()>& printAFigure,
                        const std::function<void()>& backToTheDialog) {
    typeASize(dialog, "Text_Height", height);
    printAFigure();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_FALSE(dialog.hostState().PrintActive) << "the first figure is not finished";
    comeBackForTheNextFigure(dialog, backToTheDialog);
}

}  // namespace

void comeBackForTheNextFigure(PrintDialog& dialog, const std::function<void()>& backToTheDialog) {
    auto& start = testing::requireChild<QPushButton>(dialog, "Command_Print");
    backToTheDialog();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(dialog.isVisible());
    if (!start.isEnabled()) clickMouse(testing::requireChild<QWidget>(dialog, "Picture_Go"), Qt::LeftButton);
    ASSERT_TRUE(start.isEnabled()) << "no way to the next figure on the sheet";
}

void expectASecondFigureFollowsOnTheSameSheet(PrintDialog& dialog, const QString& pdf,
                                              const std::function<void()>& printAFigure,
                                              const std::function<void()>& backToTheDialog) {
    auto& eject = testing::requireChild<QPushButton>(dialog, "Command_Eject");
    const QString firstWord = captionFirstWord(dialog);
    ASSERT_FALSE(firstWord.isEmpty());

    // Figures 4 cm high, so that two of them fit the sheet.
    firstFigureAndBack(dialog, "4", printAFigure, backToTheDialog);
    if (::testing::Test::HasFatalFailure()) return;
    printAFigure();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(eject.isEnabled());
    clickMouse(eject, Qt::LeftButton);
    ASSERT_TRUE(QFileInfo::exists(pdf));

    std::vector<double> captionTops;
    for (const testing::PdfWord& w : testing::PdfWordsOf(pdf))
        if (w.text == firstWord) captionTops.push_back(w.yMin);
    ASSERT_EQ(captionTops.size(), 2u) << "the sheet sent holds " << captionTops.size() << " figure captions";
    EXPECT_GT(captionTops[1] - captionTops[0], 20) << "the second figure is not below the first";
}

void expectAFigureWithNoRoomLeftBeginsTheNextPage(PrintDialog& dialog, ScriptedDialogs& dialogs, const QString& pdf,
                                                 const std::function<void()>& printAFigure,
                                                 const std::function<void()>& backToTheDialog) {
    auto& eject = testing::requireChild<QPushButton>(dialog, "Command_Eject");
    auto& header = testing::requireChild<QCheckBox>(dialog, "Check_Header");
    const QString firstWord = captionFirstWord(dialog);
    ASSERT_FALSE(firstWord.isEmpty());
    tickABox(testing::requireChild<QCheckBox>(dialog, "Check_Frame"));
    if (auto* values = dialog.findChild<QCheckBox*>(QStringLiteral("Check_Values"))) tickABox(*values);

    // Two figures of 8 cm fill an A4 sheet: after them less than the bottom margin is left.
    firstFigureAndBack(dialog, "8", printAFigure, backToTheDialog);
    if (::testing::Test::HasFatalFailure()) return;
    const std::size_t before = dialogs.calls().size();
    dialogs.answerMessage(Dialogs::Answer::Ok);
    printAFigure();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(dialogs.pendingAnswers(), 0u) << "no word of the sheet having no room for the next figure";
    ASSERT_GT(dialogs.calls().size(), before);
    const DialogCall noRoom = dialogs.calls().back();
    EXPECT_EQ(noRoom.icon, Dialogs::Icon::Critical) << noRoom.text.toStdString();
    // Readied for the next figure, the dialog lays it out and may say so again.
    dialogs.answerEveryFurtherMessage(Dialogs::Answer::Ok);
    comeBackForTheNextFigure(dialog, backToTheDialog);
    dialogs.answerEveryFurtherMessage(std::nullopt);
    if (::testing::Test::HasFatalFailure()) return;
    // The third figure has no header of its own, so that its box hangs from the top margin.
    tickABox(header, false);
    printAFigure();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(eject.isEnabled());
    clickMouse(eject, Qt::LeftButton);
    ASSERT_TRUE(QFileInfo::exists(pdf));

    // Sent, the sheet is fresh again: the layout's box is the one a figure without a header gets
    // at the top margin, where the third figure stands on its page.
    const PrintFigureBox box = dialog.hostFigure();
    const QRectF printable = dialog.printer().pageLayout().paintRect(QPageLayout::Point);
    ASSERT_NEAR(printable.left(), printable.top(), 0.01) << "the check reads a sheet of equal margins";
    const double pointsPerPixel = 72.0 / dialog.printer().resolution();
    const double boxBottomPoints = printable.top() + (box.PrintFigTop + box.PrintFigHeight) * pointsPerPixel;
    int captions[3] = {};
    for (const testing::PdfWord& w : testing::PdfWordsOf(pdf)) {
        ASSERT_LE(w.page, 2) << "\"" << w.text.toStdString() << "\" on page " << w.page;
        if (w.text != firstWord) continue;
        ++captions[w.page];
        if (w.page == 2) {
            EXPECT_GT(w.yMin, boxBottomPoints) << "the third figure's caption is not below its box";
        }
    }
    EXPECT_EQ(captions[1], 2) << "captions on the first page";
    EXPECT_EQ(captions[2], 1) << "captions on the second page";

    constexpr int kImageDpi = 150;
    const testing::PrintedPage second(testing::PdfPageImage(pdf, kImageDpi, 2), kImageDpi,
                                      dialog.printer().resolution(), printable.top());
    ASSERT_FALSE(second.isNull()) << "the sheet sent has no second page";
    // The frame: along the box, or along the picture a program frames inside it, within a quarter
    // of the box from each side, looked for from the side's middle inward.
    const double left = box.PrintFigLeft, top = box.PrintFigTop;
    const double width = box.PrintFigWidth, height = box.PrintFigHeight;
    const auto sideFound = [&](double x, double y, double dx, double dy) {
        const double pixelsPerImagePixel = dialog.printer().resolution() / static_cast<double>(kImageDpi);
        const double reach = (dx != 0 ? width : height) / 4;
        for (double moved = 0; moved <= reach; moved += pixelsPerImagePixel)
            if (second.darkNear(x + dx * moved, y + dy * moved, 1, 160)) return true;
        return false;
    };
    EXPECT_TRUE(sideFound(left, top + height / 2, 1, 0)) << "no left side of the third figure's frame on page 2";
    EXPECT_TRUE(sideFound(left + width, top + height / 2, -1, 0)) << "no right side of the third figure's frame on page 2";
    EXPECT_TRUE(sideFound(left + width / 2, top, 0, 1)) << "no top side of the third figure's frame on page 2";
    EXPECT_TRUE(sideFound(left + width / 2, top + height, 0, -1)) << "no bottom side of the third figure's frame on page 2";
}

}  // namespace tessmoor
