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
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRectF>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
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

// Where the bottom margin begins on a page, in points from the top of the sheet (its printable
// area's top), as the dialog shows the margin in centimetres.
double bottomMarginLinePoints(PrintDialog& dialog) {
    const QString margin = testing::requireChild<QLineEdit>(dialog, "Text_MarginB").text();
    constexpr double kTwipsPerCentimetre = 568;
    const double marginTwips = QString(margin).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() * kTwipsPerCentimetre;
    const QRectF printable = dialog.printer().pageLayout().paintRect(QPageLayout::Point);
    return printable.top() + (static_cast<double>(dialog.layout()->metrics().pageHeightTwips) - marginTwips) / 20;
}

// The teacher sends the sheet. Read back, every word ends above the bottom margin (nothing of a
// figure is cut off at a foot), one caption stands on the first page and one on the second, below
// the box of a figure without a header at the top margin: the box the dialog lays out on the fresh
// sheet it leaves after sending.
void sendAndExpectAFigureOnEachPage(PrintDialog& dialog, const QString& pdf, const QString& firstWord,
                                    double footPoints) {
    auto& eject = testing::requireChild<QPushButton>(dialog, "Command_Eject");
    ASSERT_TRUE(eject.isEnabled());
    clickMouse(eject, Qt::LeftButton);
    ASSERT_TRUE(QFileInfo::exists(pdf));

    const PrintFigureBox box = dialog.hostFigure();
    const QRectF printable = dialog.printer().pageLayout().paintRect(QPageLayout::Point);
    const double pointsPerPixel = 72.0 / dialog.printer().resolution();
    const double boxBottomPoints = printable.top() + (box.PrintFigTop + box.PrintFigHeight) * pointsPerPixel;
    constexpr double kSlackPoints = 1;
    int captions[3] = {};
    for (const testing::PdfWord& w : testing::PdfWordsOf(pdf)) {
        ASSERT_LE(w.page, 2) << "\"" << w.text.toStdString() << "\" on page " << w.page;
        EXPECT_LE(w.yMax, footPoints + kSlackPoints)
            << "\"" << w.text.toStdString() << "\" on page " << w.page << " ends below the bottom margin";
        if (w.text != firstWord) continue;
        ++captions[w.page];
        if (w.page == 2) {
            EXPECT_GT(w.yMin, boxBottomPoints) << "the caption on page 2 is not below its box";
        }
    }
    EXPECT_EQ(captions[1], 1) << "captions on the first page";
    EXPECT_EQ(captions[2], 1) << "captions on the second page";
}

// The frame of the figure on the second page: its four sides along the box (or along the picture
// a program frames inside it), within a quarter of the box from each side, looked for from the
// side's middle inward.
void expectTheFrameOnPageTwo(PrintDialog& dialog, const QString& pdf) {
    const PrintFigureBox box = dialog.hostFigure();
    const QRectF printable = dialog.printer().pageLayout().paintRect(QPageLayout::Point);
    ASSERT_NEAR(printable.left(), printable.top(), 0.01) << "the check reads a sheet of equal margins";
    constexpr int kImageDpi = 150;
    const testing::PrintedPage second(testing::PdfPageImage(pdf, kImageDpi, 2), kImageDpi,
                                      dialog.printer().resolution(), printable.top());
    ASSERT_FALSE(second.isNull()) << "the sheet sent has no second page";
    const double left = box.PrintFigLeft, top = box.PrintFigTop;
    const double width = box.PrintFigWidth, height = box.PrintFigHeight;
    const auto sideFound = [&](double x, double y, double dx, double dy) {
        const double pixelsPerImagePixel = dialog.printer().resolution() / static_cast<double>(kImageDpi);
        const double reach = (dx != 0 ? width : height) / 4;
        for (double moved = 0; moved <= reach; moved += pixelsPerImagePixel)
            if (second.darkNear(x + dx * moved, y + dy * moved, 1, 160)) return true;
        return false;
    };
    EXPECT_TRUE(sideFound(left, top + height / 2, 1, 0)) << "no left side of the figure's frame on page 2";
    EXPECT_TRUE(sideFound(left + width, top + height / 2, -1, 0)) << "no right side of the figure's frame on page 2";
    EXPECT_TRUE(sideFound(left + width / 2, top, 0, 1)) << "no top side of the figure's frame on page 2";
    EXPECT_TRUE(sideFound(left + width / 2, top + height, 0, -1)) << "no bottom side of the figure's frame on page 2";
}

// The teacher clicks a unit's option on its mark and word: the middle of the widget, wider than
// them, may be past what the option takes a click on.
void clickTheOption(QRadioButton& option) {
    const QPoint onTheWord(std::min(option.width(), option.sizeHint().width()) / 2, option.height() / 2);
    QTest::mouseClick(&option, Qt::LeftButton, Qt::NoModifier, onTheWord);
    ASSERT_TRUE(option.isChecked()) << option.objectName().toStdString() << " is not chosen";
}

// The number a "max" label names, as it writes it.
QString largestShownBy(PrintDialog& dialog, const char* labelName) {
    return testing::requireChild<QLabel>(dialog, labelName).text().section(QLatin1Char(' '), 1, 1);
}

// A size as the dialog writes it, a hundredth of its unit larger (a pixel where it writes no
// decimals), with the separator it writes.
QString oneStepAbove(const QString& size) {
    const bool comma = size.contains(QLatin1Char(','));
    const double value = QString(size).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    const bool whole = !size.contains(QLatin1Char(',')) && !size.contains(QLatin1Char('.'));
    QString above = whole ? QString::number(value + 1, 'f', 0) : QString::number(value + 0.01, 'f', 2);
    if (comma) above.replace(QLatin1Char('.'), QLatin1Char(','));
    return above;
}

double sizeValue(const QString& size) { return QString(size).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }

// The messages `dialogs` showed since `before`, one a line.
QString messagesSince(const ScriptedDialogs& dialogs, std::size_t before) {
    QString words;
    for (std::size_t i = before; i < dialogs.calls().size(); ++i) words += dialogs.calls()[i].text + QLatin1Char('\n');
    return words;
}

// The value the label beside `boxName` names is taken without a word; one step more is refused as
// no page holding it, the refusal naming the label's value, and the box gets the value back.
void expectTheLabelsValueTakenAndNoMore(PrintDialog& dialog, ScriptedDialogs& dialogs, const char* boxName,
                                        const char* labelName) {
    auto& box = testing::requireChild<QLineEdit>(dialog, boxName);
    const QString largest = largestShownBy(dialog, labelName);
    SCOPED_TRACE(QStringLiteral("%1 beside %2").arg(testing::requireChild<QLabel>(dialog, labelName).text(),
                                                    QString::fromLatin1(boxName)).toStdString());
    ASSERT_FALSE(largest.isEmpty());
    std::size_t before = dialogs.calls().size();
    dialogs.answerEveryFurtherMessage(Dialogs::Answer::Ok);
    typeASize(dialog, boxName, largest.toLatin1().constData());
    dialogs.answerEveryFurtherMessage(std::nullopt);
    EXPECT_EQ(dialogs.calls().size(), before) << "the label's own value was not taken: "
                                              << messagesSince(dialogs, before).toStdString();
    EXPECT_EQ(box.text(), largest);

    const QString above = oneStepAbove(largest);
    before = dialogs.calls().size();
    dialogs.answerEveryFurtherMessage(Dialogs::Answer::Ok);
    typeASize(dialog, boxName, above.toLatin1().constData());
    dialogs.answerEveryFurtherMessage(std::nullopt);
    ASSERT_EQ(dialogs.calls().size(), before + 1) << above.toStdString() << ": "
                                                  << messagesSince(dialogs, before).toStdString();
    const DialogCall& refusal = dialogs.calls().back();
    EXPECT_EQ(refusal.icon, Dialogs::Icon::Critical) << refusal.text.toStdString();
    EXPECT_EQ(refusal.buttons, Dialogs::Buttons::Ok) << refusal.text.toStdString();
    EXPECT_TRUE(refusal.text.contains(largest + QLatin1Char('.')))
        << above.toStdString() << " refused, not naming " << largest.toStdString() << ": " << refusal.text.toStdString();
    EXPECT_EQ(box.text(), largest);
}

}  // namespace

QString expectASizeNoPageHoldsRefused(PrintDialog& dialog, ScriptedDialogs& dialogs, const char* boxName) {
    auto& box = testing::requireChild<QLineEdit>(dialog, boxName);
    const QString before = box.text();
    const PrintFigureBox figureBefore = dialog.hostFigure();
    const std::size_t calls = dialogs.calls().size();
    dialogs.answerMessage(Dialogs::Answer::Ok);
    typeASize(dialog, boxName, "99");
    EXPECT_EQ(dialogs.pendingAnswers(), 0u) << boxName << ": 99 cm was not refused";
    if (dialogs.calls().size() != calls + 1) {
        ADD_FAILURE() << boxName << ": " << dialogs.calls().size() - calls << " messages for 99 cm";
        return {};
    }
    const DialogCall& refusal = dialogs.calls().back();
    EXPECT_EQ(refusal.icon, Dialogs::Icon::Critical) << refusal.text.toStdString();
    EXPECT_EQ(refusal.buttons, Dialogs::Buttons::Ok) << refusal.text.toStdString();
    EXPECT_EQ(box.text(), before) << boxName << " did not get its size back";
    EXPECT_EQ(dialog.hostFigure().PrintFigWidth, figureBefore.PrintFigWidth);
    EXPECT_EQ(dialog.hostFigure().PrintFigHeight, figureBefore.PrintFigHeight);
    EXPECT_EQ(dialog.focusWidget(), &box) << "the keyboard is not back in " << boxName;
    QString largest;
    QRegularExpressionMatchIterator numbers =
        QRegularExpression(QStringLiteral("\\d+(?:[.,]\\d+)?")).globalMatch(refusal.text);
    while (numbers.hasNext()) largest = numbers.next().captured();
    EXPECT_FALSE(largest.isEmpty()) << "the refusal names no largest size: " << refusal.text.toStdString();
    return largest;
}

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
    auto& header = testing::requireChild<QCheckBox>(dialog, "Check_Header");
    const QString firstWord = captionFirstWord(dialog);
    ASSERT_FALSE(firstWord.isEmpty());
    tickABox(testing::requireChild<QCheckBox>(dialog, "Check_Frame"));
    if (auto* values = dialog.findChild<QCheckBox*>(QStringLiteral("Check_Values"))) tickABox(*values);
    const double footPoints = bottomMarginLinePoints(dialog);

    // A figure as tall as a page holds, with its header, caption and values line, fills the sheet:
    // after it less than the bottom margin is left.
    expectASizeNoPageHoldsRefused(dialog, dialogs, "Text_Width");
    if (::testing::Test::HasFatalFailure()) return;
    const QString tallest = expectASizeNoPageHoldsRefused(dialog, dialogs, "Text_Height");
    if (::testing::Test::HasFatalFailure()) return;
    typeASize(dialog, "Text_Height", tallest.toLatin1().constData());
    const std::size_t before = dialogs.calls().size();
    dialogs.answerMessage(Dialogs::Answer::Ok);
    printAFigure();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_FALSE(dialog.hostState().PrintActive) << "the first figure is not finished";
    ASSERT_EQ(dialogs.pendingAnswers(), 0u) << "no word of the sheet having no room for the next figure";
    ASSERT_GT(dialogs.calls().size(), before);
    const DialogCall noRoom = dialogs.calls().back();
    EXPECT_EQ(noRoom.icon, Dialogs::Icon::Critical) << noRoom.text.toStdString();
    // Readied for the next figure, the dialog lays it out and may say so again.
    dialogs.answerEveryFurtherMessage(Dialogs::Answer::Ok);
    comeBackForTheNextFigure(dialog, backToTheDialog);
    dialogs.answerEveryFurtherMessage(std::nullopt);
    if (::testing::Test::HasFatalFailure()) return;
    // The second figure, 8 cm high, has no header of its own, so that its box hangs from the top
    // margin. The sheet has no room left: the height asks whether to go on (Yes), and the layout
    // says again that there is no room.
    tickABox(header, false);
    const std::size_t beforeTheHeight = dialogs.calls().size();
    dialogs.answerMessage(Dialogs::Answer::Yes);
    dialogs.answerEveryFurtherMessage(Dialogs::Answer::Ok);
    typeASize(dialog, "Text_Height", "8");
    dialogs.answerEveryFurtherMessage(std::nullopt);
    ASSERT_EQ(dialogs.pendingAnswers(), 0u) << "8 cm on a sheet with no room left was not questioned";
    EXPECT_EQ(dialogs.calls()[beforeTheHeight].buttons, Dialogs::Buttons::YesNoCancel)
        << dialogs.calls()[beforeTheHeight].text.toStdString();
    printAFigure();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(sendAndExpectAFigureOnEachPage(dialog, pdf, firstWord, footPoints));
    expectTheFrameOnPageTwo(dialog, pdf);
}

void expectAFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage(PrintDialog& dialog, ScriptedDialogs& dialogs,
                                                               const QString& pdf,
                                                               const std::function<void()>& printAFigure,
                                                               const std::function<void()>& backToTheDialog) {
    const QString firstWord = captionFirstWord(dialog);
    ASSERT_FALSE(firstWord.isEmpty());
    if (auto* values = dialog.findChild<QCheckBox*>(QStringLiteral("Check_Values"))) tickABox(*values);
    const double footPoints = bottomMarginLinePoints(dialog);

    firstFigureAndBack(dialog, "8", printAFigure, backToTheDialog);
    if (::testing::Test::HasFatalFailure()) return;
    // The second figure hangs from where the first ended, with nothing above its box; its box is
    // as tall as the room the dialog shows left, so only its caption would pass the foot.
    tickABox(testing::requireChild<QCheckBox>(dialog, "Check_Header"), false);
    if (auto* legend = dialog.findChild<QCheckBox*>(QStringLiteral("Check_Legend"))) tickABox(*legend, false);
    const QString roomLeft = largestShownBy(dialog, "Label_maxY");
    ASSERT_FALSE(roomLeft.isEmpty());
    std::size_t before = dialogs.calls().size();
    typeASize(dialog, "Text_Height", roomLeft.toLatin1().constData());
    ASSERT_EQ(dialogs.calls().size(), before) << "a height within the room left was questioned";
    // A step more and the box still fits the room, but not the caption below it: the height asks
    // whether to go on (Yes).
    before = dialogs.calls().size();
    dialogs.answerMessage(Dialogs::Answer::Yes);
    typeASize(dialog, "Text_Height", oneStepAbove(roomLeft).toLatin1().constData());
    ASSERT_EQ(dialogs.pendingAnswers(), 0u) << "a height past the room left was not questioned";
    EXPECT_EQ(dialogs.calls()[before].buttons, Dialogs::Buttons::YesNoCancel) << dialogs.calls()[before].text.toStdString();
    printAFigure();
    if (::testing::Test::HasFatalFailure()) return;
    sendAndExpectAFigureOnEachPage(dialog, pdf, firstWord, footPoints);
}


void expectEachMaxLabelNamesTheLargestSizeItsBoxTakes(PrintDialog& dialog, ScriptedDialogs& dialogs,
                                                       const QString& pdf, const std::function<void()>& printAFigure) {
    const QString firstWord = captionFirstWord(dialog);
    ASSERT_FALSE(firstWord.isEmpty());
    if (auto* values = dialog.findChild<QCheckBox*>(QStringLiteral("Check_Values"))) tickABox(*values);
    ASSERT_NO_FATAL_FAILURE(expectTheLabelsValueTakenAndNoMore(dialog, dialogs, "Text_Width", "Label_maxX"));
    ASSERT_NO_FATAL_FAILURE(expectTheLabelsValueTakenAndNoMore(dialog, dialogs, "Text_Height", "Label_maxY"));

    // No bottom margin: the label follows at once, and the taller figure it names is taken.
    const double tallestWithTheMargin = sizeValue(largestShownBy(dialog, "Label_maxY"));
    std::size_t before = dialogs.calls().size();
    typeASize(dialog, "Text_MarginB", "0");
    EXPECT_EQ(dialogs.calls().size(), before) << messagesSince(dialogs, before).toStdString();
    EXPECT_GT(sizeValue(largestShownBy(dialog, "Label_maxY")), tallestWithTheMargin);
    ASSERT_NO_FATAL_FAILURE(expectTheLabelsValueTakenAndNoMore(dialog, dialogs, "Text_Height", "Label_maxY"));

    // Another unit and back: the labels follow it.
    auto& inches = testing::requireChild<QRadioButton>(dialog, "Option_inch");
    ASSERT_NO_FATAL_FAILURE(clickTheOption(inches));
    ASSERT_NO_FATAL_FAILURE(expectTheLabelsValueTakenAndNoMore(dialog, dialogs, "Text_Height", "Label_maxY"));
    ASSERT_NO_FATAL_FAILURE(expectTheLabelsValueTakenAndNoMore(dialog, dialogs, "Text_Width", "Label_maxX"));
    ASSERT_NO_FATAL_FAILURE(clickTheOption(testing::requireChild<QRadioButton>(dialog, "Option_cm")));
    ASSERT_NO_FATAL_FAILURE(expectTheLabelsValueTakenAndNoMore(dialog, dialogs, "Text_Height", "Label_maxY"));

    // No top margin, under a header: the teacher types the labels' values in points and switches
    // back to centimetres. The sizes taken stay taken, within the centimetre labels, and the units
    // switch freely.
    auto& header = testing::requireChild<QCheckBox>(dialog, "Check_Header");
    tickABox(header);
    ASSERT_TRUE(header.isChecked());
    auto& headerText = testing::requireChild<QTextEdit>(dialog, "Text_Header");
    if (headerText.toPlainText().trimmed().isEmpty()) {
        clickMouse(*headerText.viewport(), Qt::LeftButton);
        QTest::keyClicks(&headerText, QStringLiteral("Header"));
    }
    const QString headerFirstWord = headerText.toPlainText().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    before = dialogs.calls().size();
    typeASize(dialog, "Text_Margin", "0");
    auto& points = testing::requireChild<QRadioButton>(dialog, "Option_point");
    auto& centimetres = testing::requireChild<QRadioButton>(dialog, "Option_cm");
    ASSERT_NO_FATAL_FAILURE(clickTheOption(points));
    typeASize(dialog, "Text_Width", largestShownBy(dialog, "Label_maxX").toLatin1().constData());
    typeASize(dialog, "Text_Height", largestShownBy(dialog, "Label_maxY").toLatin1().constData());
    const PrintFigureBox takenInPoints = dialog.hostFigure();
    int switchNumber = 0;
    for (QRadioButton* unit : {&centimetres, &points, &centimetres}) {
        SCOPED_TRACE(++switchNumber);
        ASSERT_NO_FATAL_FAILURE(clickTheOption(*unit)) << messagesSince(dialogs, before).toStdString();
        const QString width = testing::requireChild<QLineEdit>(dialog, "Text_Width").text();
        const QString height = testing::requireChild<QLineEdit>(dialog, "Text_Height").text();
        SCOPED_TRACE(QStringLiteral("%1: %2 x %3").arg(unit->objectName(), width, height).toStdString());
        EXPECT_LE(sizeValue(width), sizeValue(largestShownBy(dialog, "Label_maxX")));
        EXPECT_LE(sizeValue(height), sizeValue(largestShownBy(dialog, "Label_maxY")));
        EXPECT_LE(dialog.hostFigure().PrintFigWidth, takenInPoints.PrintFigWidth);
        EXPECT_LE(dialog.hostFigure().PrintFigHeight, takenInPoints.PrintFigHeight);
    }
    ASSERT_EQ(dialogs.calls().size(), before) << messagesSince(dialogs, before).toStdString();

    // That figure, printed and sent, is read back whole on the one page, from the sheet's top (the
    // header's words) down to its foot.
    const double footPoints = bottomMarginLinePoints(dialog);
    const double topPoints = dialog.printer().pageLayout().paintRect(QPageLayout::Point).top();
    // After it the sheet has no room for another figure, which the dialog may say.
    dialogs.answerEveryFurtherMessage(Dialogs::Answer::Ok);
    printAFigure();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_FALSE(dialog.hostState().PrintActive) << "the figure is not finished";
    clickMouse(testing::requireChild<QPushButton>(dialog, "Command_Eject"), Qt::LeftButton);
    dialogs.answerEveryFurtherMessage(std::nullopt);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    int captions = 0;
    int headers = 0;
    constexpr double kSlackPoints = 1;
    for (const testing::PdfWord& w : testing::PdfWordsOf(pdf)) {
        EXPECT_EQ(w.page, 1) << "\"" << w.text.toStdString() << "\" on page " << w.page;
        EXPECT_LE(w.yMax, footPoints + kSlackPoints) << "\"" << w.text.toStdString() << "\" ends below the page";
        EXPECT_GE(w.yMin, topPoints - kSlackPoints) << "\"" << w.text.toStdString() << "\" begins above the sheet";
        if (w.text == firstWord) ++captions;
        if (w.text == headerFirstWord) ++headers;
    }
    EXPECT_EQ(captions, 1) << "the figure's caption";
    EXPECT_GE(headers, 1) << "the figure's header";
}

}  // namespace tessmoor
