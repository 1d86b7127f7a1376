#include "common/testing/second_figure_checks.h"

#include "common/testing/named_child.h"
#include "common/testing/pdf_words.h"
#include "common/testing/typed_size_checks.h"
#include "common/testing/window_behaviour_checks.h"
#include "common/ui/print_dialog.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <vector>

namespace tessmoor {

void expectASecondFigureFollowsOnTheSameSheet(PrintDialog& dialog, const QString& pdf,
                                              const std::function<void()>& printAFigure,
                                              const std::function<void()>& backToTheDialog) {
    auto& start = testing::requireChild<QPushButton>(dialog, "Command_Print");
    auto& eject = testing::requireChild<QPushButton>(dialog, "Command_Eject");
    auto& status = testing::requireChild<QWidget>(dialog, "Picture_Go");
    const QString caption = testing::requireChild<QTextEdit>(dialog, "Text_Caption").toPlainText();
    const QString firstWord = caption.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    ASSERT_FALSE(firstWord.isEmpty());

    // Figures 4 cm high, so that two of them fit the sheet.
    typeASize(dialog, "Text_Height", "4");
    printAFigure();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_FALSE(dialog.hostState().PrintActive) << "the first figure is not finished";
    backToTheDialog();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(dialog.isVisible());
    if (!start.isEnabled()) {
        clickMouse(status, Qt::LeftButton);
    }
    ASSERT_TRUE(start.isEnabled()) << "no way to the next figure on the sheet";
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

}  // namespace tessmoor
