/*
 * Tests placeEntryRow, which builds a caption label, a units label, a line edit and a scroll bar
 * on a parent widget. It takes an EntryRowLayout of twip rectangles and an EntryRow of names,
 * texts and a numeric entry. The fixture places each row on one named panel through a
 * TestAppContext, whose scripted dialogs answer and record message boxes. `at` turns a layout
 * column plus the row's top into the pixel rectangle a control should occupy. The tests check
 * names, geometry, tooltips, which controls are left out, how a typed value is held to its range
 * with its message, and a bar text supplied by the program.
 */
#include "common/ui/entry_row.h"

#include "common/testing/named_child.h"
#include "common/testing/patient_wait.h"
#include "common/testing/test_app_context.h"
#include "common/ui/window_kit.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace tessmoor {

namespace {

using tessmoor::testing::requireChild;

// Caption and units one above the other, then the box and the bar: a panel's columns.
EntryRowLayout stackedColumns() {
    // Columns are in twips and measured from the row's top, so the box and the bar at 465 sit
    // under the two 225-high label lines, which end at 450.
    return {.caption = {120, 0, 2880, 225},
            .units = {120, 225, 2880, 225},
            .box = {120, 465, 1000, 285},
            .bar = {1200, 465, 1800, 285}};
}

// The bar runs from -18000 to 18000 for a range of -180 to 180 degrees, so one degree is 100 bar
// positions: -180 maps to -18000 and 12.3457 to 1235.
EntryRow angleRow() {
    EntryRow row;
    row.captionName = QStringLiteral("Label_Angle");
    row.unitsName = QStringLiteral("Label_AngleUnits");
    row.boxName = QStringLiteral("Text_Angle");
    row.barName = QStringLiteral("Scroll_Angle");
    row.top = 800;
    row.caption = QStringLiteral("Угловое положение");
    row.units = QStringLiteral("(в градусах)");
    row.tip = QStringLiteral(" Начальное угловое положение ");
    // The bar's own format "##0.0" is for values written from the bar. The wider "##0.0###" is for
    // typed values held by withRange, and the message pair is the text and title shown when a
    // value falls outside -180..180.
    row.entry = withRange(barEntry(-18000, 18000, 100, QStringLiteral("##0.0")), -180.0, 180.0,
                          EntryMessage{QStringLiteral("От -180 до 180 градусов"), QStringLiteral("Угол")},
                          QStringLiteral("##0.0###"));
    return row;
}

class EntryRowPanel : public ::testing::Test {
protected:
    EntryRowPanel() { panel_.setObjectName(QStringLiteral("Panel_Settings")); }

    // Every row placed through this helper goes on panel_ with the fixture's context, so the
    // children can be looked up by name afterwards.
    PlacedEntryRow place(const EntryRowLayout& layout, const EntryRow& row, NumericEntryHooks hooks = {}) {
        return placeEntryRow(ctx_, panel_, layout, row, std::move(hooks));
    }

    // Adds the row's top to the column's own top before converting, so the expected rectangle
    // matches how placeEntryRow offsets a column by EntryRow::top; every test row uses a top of
    // 800.
    static QRect at(const TwipsRect& place, int top) {
        return TwipsScale::ofScreen().toPixels(place.Left, top + place.Top, place.Width, place.Height);
    }

    TestAppContext ctx_;
    QWidget panel_;
};

TEST_F(EntryRowPanel, EveryControlStandsNamedAtItsColumnBelowTheRowsTop) {
    EntryRowLayout layout = stackedColumns();
    layout.unitsFont = QFont(QStringLiteral("Tahoma"), 7);
    const PlacedEntryRow placed = place(layout, angleRow());

    const QLabel& caption = requireChild<QLabel>(panel_, "Label_Angle");
    const QLabel& units = requireChild<QLabel>(panel_, "Label_AngleUnits");
    const QLineEdit& box = requireChild<QLineEdit>(panel_, "Text_Angle");
    const QScrollBar& bar = requireChild<QScrollBar>(panel_, "Scroll_Angle");
    // The returned pointers must be the very children found by name, and the NumericEntry must
    // drive that same box and bar.
    EXPECT_EQ(placed.caption, &caption);
    EXPECT_EQ(placed.units, &units);
    EXPECT_EQ(placed.box, &box);
    EXPECT_EQ(placed.bar, &bar);
    EXPECT_EQ(&placed.entry->box(), &box);
    EXPECT_EQ(placed.entry->bar(), &bar);

    EXPECT_EQ(caption.geometry(), at(layout.caption, 800));
    EXPECT_EQ(units.geometry(), at(layout.units, 800));
    EXPECT_EQ(box.geometry(), at(layout.box, 800));
    EXPECT_EQ(bar.geometry(), at(layout.bar, 800));
    EXPECT_EQ(caption.text(), QStringLiteral("Угловое положение"));
    EXPECT_EQ(units.text(), QStringLiteral("(в градусах)"));
    EXPECT_EQ(units.font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(bar.orientation(), Qt::Horizontal);
    EXPECT_EQ(bar.minimum(), -18000);
    EXPECT_EQ(bar.maximum(), 18000);
    // Only 100 was passed to barEntry, and it becomes the page step; the test expects a single
    // step of a tenth of it, 10.
    EXPECT_EQ(bar.singleStep(), 10);
    EXPECT_EQ(bar.pageStep(), 100);
}

TEST_F(EntryRowPanel, TheTipGoesOnTheBoxOrOnEveryControl) {
    // Each pass uses its own local panel, so the second placement does not add a second set of
    // same-named children next to the first.
    for (const bool everywhere : {false, true}) {
        SCOPED_TRACE(everywhere ? "every control" : "the box only");
        QWidget panel;
        EntryRowLayout layout = stackedColumns();
        layout.tipOnEveryControl = everywhere;
        const PlacedEntryRow placed = placeEntryRow(ctx_, panel, layout, angleRow());
        const QString tip = QStringLiteral(" Начальное угловое положение ");
        EXPECT_EQ(placed.box->toolTip(), tip);
        EXPECT_EQ(placed.caption->toolTip(), everywhere ? tip : QString());
        EXPECT_EQ(placed.bar->toolTip(), everywhere ? tip : QString());
        // The units label takes no tip in either mode.
        EXPECT_EQ(placed.units->toolTip(), QString());
    }
}

// A row of a panel without a units line or a bar, and a row with no units at all, get only
// what they have: no empty label covers the panel, the entry works without a bar.
TEST_F(EntryRowPanel, MissingColumnsAndUnitsMakeNoControls) {
    // Both the units text and its name are cleared; the test expects no units label at all, not an
    // empty one.
    EntryRow bare = angleRow();
    bare.units.clear();
    bare.unitsName.clear();
    const PlacedEntryRow withoutUnits = place(stackedColumns(), bare);
    EXPECT_EQ(withoutUnits.units, nullptr);
    EXPECT_EQ(panel_.findChild<QLabel*>(QStringLiteral("Label_AngleUnits")), nullptr);

    // A default layout with only the box rectangle set: the row still names a caption, units and
    // bar, but the layout has no place for them.
    EntryRowLayout boxOnly;
    boxOnly.box = {240, 0, 660, 285};
    EntryRow single = angleRow();
    single.boxName = QStringLiteral("Text_Single");
    const PlacedEntryRow alone = place(boxOnly, single);
    EXPECT_EQ(alone.caption, nullptr);
    EXPECT_EQ(alone.units, nullptr);
    EXPECT_EQ(alone.bar, nullptr);
    EXPECT_EQ(alone.entry->bar(), nullptr);
    // The box's own layout top of 0 plus the row top of 800 gives the expected rectangle.
    EXPECT_EQ(alone.box->geometry(), at(boxOnly.box, 800));
}

// One row of a panel whose rows have bars may go without: it names no bar.
TEST_F(EntryRowPanel, ARowWithoutABarNameGetsNoBar) {
    EntryRow row = angleRow();
    row.barName.clear();
    const PlacedEntryRow placed = place(stackedColumns(), row);
    EXPECT_EQ(placed.bar, nullptr);
    EXPECT_EQ(placed.entry->bar(), nullptr);
    // Not even an unnamed scroll bar is left on the panel.
    EXPECT_EQ(panel_.findChildren<QScrollBar*>().size(), 0);
}

// The path a teacher takes: a value past the range typed and entered is held at the bound with
// the row's message, the bar at its end.
TEST_F(EntryRowPanel, ARowsRangeHoldsATypedValueWithItsMessage) {
    const PlacedEntryRow placed = place(stackedColumns(), angleRow());
    panel_.show();
    panel_.activateWindow();
    // Key clicks reach the box only in an active window, so the test waits for activation before
    // typing.
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&panel_));
    placed.box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(placed.box, QStringLiteral("-250"));
    // The answer is queued before Return because the range message is raised inside the Return
    // handling.
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    QTest::keyClick(placed.box, Qt::Key_Return);

    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls()[0].text, QStringLiteral("От -180 до 180 градусов"));
    EXPECT_EQ(ctx_.scripted().calls()[0].title, QStringLiteral("Угол"));
    // -250 is below -180 and is held at the bound, and the bar is set to the matching -18000.
    EXPECT_EQ(placed.box->text(), QStringLiteral("-180.0"));
    EXPECT_EQ(placed.bar->value(), -18000);

    placed.box->selectAll();
    QTest::keyClicks(placed.box, QStringLiteral("12.34567"));
    QTest::keyClick(placed.box, Qt::Key_Return);
    // "12.34567" in the format "##0.0###" keeps four decimals, giving "12.3457"; times 100
    // positions per degree and rounded, that is the bar's 1235.
    EXPECT_EQ(placed.box->text(), QStringLiteral("12.3457"));
    EXPECT_EQ(placed.bar->value(), 1235);
    // An in-range value raises no message, so the call count stays at the one from the clamp.
    EXPECT_EQ(ctx_.scripted().calls().size(), 1u);
}

// A box whose value is shown in a unit of the program's choosing writes the program's text
// for the bar's position; the change hook sees it as any write.
TEST_F(EntryRowPanel, ABarTextGivenByTheProgramReplacesTheBarsFormat) {
    EntryRow row = angleRow();
    row.entry = barEntry(0, 20000, 10000, QStringLiteral("0.0##"));
    const double kmPerUnit = 6370;
    // With 10000 bar positions per unit, position 5000 gives 6370 * 5000 / 10000 = 3185, printed
    // with no decimals.
    row.entry.barText = [kmPerUnit](int position) {
        return QString::number(kmPerUnit * position / 10000, 'f', 0);
    };
    QString seen;
    NumericEntryHooks hooks;
    hooks.changed = [&seen](NumericEntry&, const QString& text) { seen = text; };
    const PlacedEntryRow placed = place(stackedColumns(), row, hooks);

    // Moving the bar writes the box through barText instead of the "0.0##" format. The changed
    // hook and lastValidText both see that text, just as for a typed write.
    placed.bar->setValue(5000);
    EXPECT_EQ(placed.box->text(), QStringLiteral("3185"));
    EXPECT_EQ(seen, QStringLiteral("3185"));
    EXPECT_EQ(placed.entry->lastValidText(), QStringLiteral("3185"));
}

}  // namespace

}  // namespace tessmoor
