#include "common/ui/numeric_entry.h"

#include "common/core/numbers.h"
#include "common/testing/patient_wait.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/scroll_bar_gestures.h"
#include "common/testing/test_app_context.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace tessmoor {

void PrintTo(EntryRefusal why, std::ostream* os) {
    *os << (why == EntryRefusal::Key ? "Key" : why == EntryRefusal::TooLong ? "TooLong" : "Unreadable");
}

namespace {

// A window holding one numeric box with its bar, and a button to move the focus to.
class EntryWindow : public ::testing::Test {
protected:
    EntryWindow() {
        window_.setObjectName(QStringLiteral("Form_Test"));
        box_ = new QLineEdit(&window_);
        box_->setObjectName(QStringLiteral("Text_Value"));
        bar_ = new QScrollBar(Qt::Horizontal, &window_);
        bar_->setObjectName(QStringLiteral("Scroll_Value"));
        button_ = new QPushButton(QStringLiteral("O&k"), &window_);
        button_->setObjectName(QStringLiteral("Command_Ok"));
        box_->setGeometry(0, 0, 60, 20);
        bar_->setGeometry(70, 0, 90, 20);
        button_->setGeometry(0, 30, 60, 25);
    }

    void make(NumericEntryConfig config, NumericEntryHooks hooks = {}) {
        hooks.refused = [this](EntryRefusal why) { refusals_.push_back(why); };
        entry_ = new NumericEntry(ctx_, *box_, bar_, std::move(config), std::move(hooks), &window_);
    }

    // The window shown and active with the focus in the box, as when the user works in it.
    void focusBox() {
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&window_));
        box_->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(box_->hasFocus());
    }

    void startWith(const QString& text, int caret) {
        entry_->setText(text);
        box_->setCursorPosition(caret);
    }

    void type(const QString& keys) { QTest::keyClicks(box_, keys); }
    void enter() { QTest::keyClick(box_, Qt::Key_Return); }

    void paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        box_->paste();
    }

    TestAppContext ctx_;
    QWidget window_;
    QLineEdit* box_ = nullptr;
    QScrollBar* bar_ = nullptr;
    QPushButton* button_ = nullptr;
    NumericEntry* entry_ = nullptr;
    std::vector<EntryRefusal> refusals_;
};

// ---- Typing and pasting

struct KeyCase {
    const char* name;
    bool decimalComma;
    bool allowMinus;
    const char* start;
    int caret;
    const char* keys;
    const char* expected;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class NumericKeys : public EntryWindow, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(NumericKeys, PassOnlyWhatMakesANumber) {
    const KeyCase& c = GetParam();
    ctx_.setDecimalComma(c.decimalComma);
    NumericEntryConfig config;
    config.allowMinus = c.allowMinus;
    make(config);
    startWith(QString::fromUtf8(c.start), c.caret);
    type(QString::fromUtf8(c.keys));
    EXPECT_EQ(box_->text(), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumericKeys,
    ::testing::Values(KeyCase{"DigitsAndOnePoint", false, false, "", 0, "1.5", "1.5"},
                      KeyCase{"SecondPointRefused", false, false, "", 0, "1.5.2", "1.52"},
                      KeyCase{"CommaInAPointLocaleDropped", false, false, "", 0, "1,5", "15"},
                      KeyCase{"PointInACommaLocaleDropped", true, false, "", 0, "1.5", "15"},
                      KeyCase{"SecondCommaRefused", true, false, "", 0, "1,5,2", "1,52"},
                      KeyCase{"LettersAndBlanksDropped", false, false, "", 0, "1a b2e", "12"},
                      KeyCase{"MinusRefusedInAnUnsignedBox", false, false, "", 0, "-5", "5"},
                      KeyCase{"MinusAtTheStartOfASignedBox", false, true, "", 0, "-5", "-5"},
                      KeyCase{"MinusRefusedAfterDigits", false, true, "", 0, "5-", "5"},
                      KeyCase{"MinusTypedInFrontOfDigits", false, true, "25", 0, "-", "-25"},
                      KeyCase{"SecondMinusRefused", false, true, "-5", 0, "-", "-5"},
                      KeyCase{"DigitInFrontOfAMinusRefused", false, true, "-5", 0, "3", "-5"},
                      KeyCase{"DigitAfterTheMinusPasses", false, true, "-5", 1, "3", "-35"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(EntryWindow, MinusTypedOverTheWholeSelectedTextReplacesIt) {
    NumericEntryConfig config;
    config.allowMinus = true;
    make(config);
    startWith(QStringLiteral("25"), 2);
    box_->selectAll();  // the caret ends after the text; the selection starts at 0
    type(QStringLiteral("-7"));
    EXPECT_EQ(box_->text(), QStringLiteral("-7"));
    EXPECT_TRUE(refusals_.empty());
}

TEST_F(EntryWindow, KeysTypedOverASelectionAreJudgedAgainstTheTextThatRemains) {
    struct Case {
        const char* start;
        int selectionStart, selectionLength;
        const char* keys;
        const char* expected;
    };
    NumericEntryConfig config;
    config.allowMinus = true;
    make(config);
    for (const Case& c : {Case{"-30.0", 0, 5, "-60", "-60"}, Case{"1.5", 0, 3, ".5", ".5"},
                          Case{"12.5", 2, 2, ".7", "12.7"},
                          // Still refused: a minus after a digit, a second point, a digit before the minus.
                          Case{"-30.0", 1, 2, "-", "-30.0"}, Case{"-30.0", 4, 1, "-", "-30.0"},
                          Case{"12.5", 1, 1, ".", "12.5"}, Case{"-30.0", 0, 0, "5", "-30.0"}}) {
        SCOPED_TRACE(std::string(c.start) + " " + c.keys);
        entry_->setText(QString::fromUtf8(c.start));
        box_->setSelection(c.selectionStart, c.selectionLength);
        type(QString::fromUtf8(c.keys));
        EXPECT_EQ(box_->text(), QString::fromUtf8(c.expected));
    }
}

TEST_F(EntryWindow, BackspacePasses) {
    make({});
    startWith(QStringLiteral("12"), 2);
    QTest::keyClick(box_, Qt::Key_Backspace);
    EXPECT_EQ(box_->text(), QStringLiteral("1"));
}

TEST_F(EntryWindow, TheLengthLimitRefusesKeysThatWouldPassIt) {
    NumericEntryConfig config;
    config.maxLength = 4;
    make(config);
    type(QStringLiteral("123456"));
    EXPECT_EQ(box_->text(), QStringLiteral("1234"));
    EXPECT_EQ(refusals_, (std::vector<EntryRefusal>{EntryRefusal::TooLong, EntryRefusal::TooLong}));

    box_->selectAll();
    type(QStringLiteral("9"));
    EXPECT_EQ(box_->text(), QStringLiteral("9"));
}

struct PasteCase {
    const char* name;
    bool allowMinus;
    const char* start;
    int caret;
    const char* pasted;
    const char* expected;
    std::optional<EntryRefusal> refusal;
};
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class NumericPaste : public EntryWindow, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(NumericPaste, IsFilteredAsTypingIs) {
    const PasteCase& c = GetParam();
    NumericEntryConfig config;
    config.allowMinus = c.allowMinus;
    config.maxLength = 6;
    make(config);
    startWith(QString::fromUtf8(c.start), c.caret);
    paste(QString::fromUtf8(c.pasted));
    EXPECT_EQ(box_->text(), QString::fromUtf8(c.expected));
    if (c.refusal) {
        EXPECT_EQ(refusals_, std::vector<EntryRefusal>{*c.refusal});
    } else {
        EXPECT_TRUE(refusals_.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumericPaste,
    ::testing::Values(PasteCase{"ANumber", false, "", 0, "12.5", "12.5", std::nullopt},
                      PasteCase{"ANonNumber", false, "7", 1, "abc", "7", EntryRefusal::Key},
                      PasteCase{"ASecondSeparator", false, "1.5", 3, ".2", "1.5", EntryRefusal::Key},
                      PasteCase{"ACommaInAPointLocale", false, "", 0, "1,5", "", EntryRefusal::Key},
                      PasteCase{"ADigitInFrontOfAMinus", true, "-5", 0, "3", "-5", EntryRefusal::Key},
                      PasteCase{"PastTheLengthLimit", false, "1.5", 3, "2345", "1.5", EntryRefusal::TooLong}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

TEST_F(EntryWindow, TheChangeHookFollowsEveryKeystrokeAndEveryWrite) {
    std::vector<QString> seen;
    NumericEntryHooks hooks;
    hooks.changed = [&](NumericEntry&, const QString& text) { seen.push_back(text); };
    make({}, hooks);
    type(QStringLiteral("1.5"));
    entry_->setText(QStringLiteral("2.0"));
    EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("1"), QStringLiteral("1."), QStringLiteral("1.5"),
                                          QStringLiteral("2.0")}));
}

// A change hook may write into its own box: an emptied speed box becomes 0.00 at once.
TEST_F(EntryWindow, AChangeHookCanRewriteItsOwnBox) {
    NumericEntryHooks hooks;
    hooks.changed = [](NumericEntry& e, const QString& text) {
        if (text.isEmpty()) e.writeValue(0, QStringLiteral("0.00"));
    };
    make({}, hooks);
    startWith(QStringLiteral("5"), 1);
    QTest::keyClick(box_, Qt::Key_Backspace);
    EXPECT_EQ(box_->text(), QStringLiteral("0.00"));
    EXPECT_EQ(entry_->lastValidText(), QStringLiteral("0.00"));
}

// A number longer than its box: written by the program, the box shows its leading digits
// ("1.0500", not "001875"); in the box the user types into, the caret stays at the end.
TEST_F(EntryWindow, AWrittenTextLongerThanTheBoxShowsItsStart) {
    make({});
    box_->setFixedWidth(40);
    window_.show();
    const QString longNumber = QStringLiteral("1.050001875");
    ASSERT_GT(box_->fontMetrics().horizontalAdvance(longNumber), box_->contentsRect().width());
    const std::function<void()> writes[] = {
        [&] { entry_->setText(longNumber); },
        [&] { entry_->writeValue(1.050001875, QStringLiteral("0.0########")); },
    };
    for (const auto& write : writes) {
        box_->end(false);
        write();
        EXPECT_EQ(box_->text(), longNumber);
        EXPECT_EQ(box_->cursorPosition(), 0);
        const QRect caret = box_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_LT(caret.center().x(), box_->width() / 2) << "the start of the text is in view";
    }

    focusBox();
    box_->end(false);
    type(QStringLiteral("2"));
    EXPECT_EQ(box_->text(), longNumber + QStringLiteral("2"));
    entry_->setText(longNumber);
    EXPECT_EQ(box_->cursorPosition(), longNumber.size()) << "typing goes on at the end";
}

TEST_F(EntryWindow, TheFirstDigitAfterTheFocusCanReplaceTheText) {
    NumericEntryConfig config;
    config.firstDigitReplaces = true;
    make(config);
    entry_->setText(QStringLiteral("12.0"));
    focusBox();
    box_->setCursorPosition(0);
    type(QStringLiteral("1"));
    EXPECT_EQ(box_->text(), QStringLiteral("1"));
    box_->setCursorPosition(0);
    type(QStringLiteral("2"));
    EXPECT_EQ(box_->text(), QStringLiteral("21"));
}

TEST_F(EntryWindow, ASecondSeparatorCanBeAnsweredWithAWarning) {
    NumericEntryConfig config;
    config.secondSeparatorWarning = EntryMessage{QStringLiteral("The decimal delimiter already present!"),
                                                 QStringLiteral("Warning!")};
    make(config);
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    type(QStringLiteral("1.5."));
    EXPECT_EQ(box_->text(), QStringLiteral("1.5"));
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls()[0].text, QStringLiteral("The decimal delimiter already present!"));
    EXPECT_EQ(ctx_.scripted().calls()[0].icon, Dialogs::Icon::Warning);
}

// ---- The bar and the standard validation, on a box whose change hook keeps a stored value.

class RatioBox : public EntryWindow {
protected:
    void makeRatio(NumericEntryConfig config) {
        NumericEntryHooks hooks;
        hooks.changed = [this](NumericEntry& e, const QString&) {
            if (const std::optional<double> v = e.standsFor()) stored_ = *v;
        };
        hooks.storedValue = [this] { return stored_; };
        make(std::move(config), hooks);
        entry_->setBarPosition(5000);
    }

    static NumericEntryConfig ratioConfig() {
        NumericEntryConfig c;
        c.barMinimum = 0;
        c.barMaximum = 10000;
        c.barSmallChange = 10;
        c.barLargeChange = 100;
        c.factor = 10000;
        c.barFormat = QStringLiteral("0.0###");
        c.minimum = 0;
        c.maximum = 1;
        c.aboveMessage = EntryMessage{QStringLiteral("Отношение не больше 1."), QStringLiteral("Отношение")};
        c.acceptedFormat = QStringLiteral("0.0####");
        c.clampedFormat = QStringLiteral("0.0#####");
        c.unreadableFormat = QStringLiteral("0.0#####");
        return c;
    }

    // 1.5 typed over the box's text, then a click on the window's button; the warning answered.
    void typeAboveTheRangeAndClickAway() {
        focusBox();
        box_->selectAll();
        type(QStringLiteral("1.5"));
        ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
        QTest::mouseClick(button_, Qt::LeftButton);
    }

    double stored_ = 0;
};

// A command (here the window's button, clicked without the focus leaving the box) checks the
// box being edited first, as leaving it would, and stops at its warning; the next click runs the
// bound the box then shows, and a box as it was last checked is left alone.
TEST_F(RatioBox, ACommandChecksTheEditedBoxFirstAndStopsAtItsWarning) {
    makeRatio(ratioConfig());
    int clicks = 0;
    commitEditedEntriesOnPress(*button_, [&] {
        ++clicks;
        EXPECT_DOUBLE_EQ(stored_, 1.0) << "the command sees the bound, not the typed 1.5";
    });
    // A shown box: a hidden one holds no value a command runs with.
    focusBox();
    box_->selectAll();
    type(QStringLiteral("1.5"));
    ASSERT_TRUE(entry_->edited());
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    button_->click();
    EXPECT_EQ(clicks, 0) << "the command went on after the warning";
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls()[0].text, QStringLiteral("Отношение не больше 1."));
    EXPECT_EQ(box_->text(), QStringLiteral("1.0"));
    EXPECT_FALSE(entry_->edited());
    button_->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ctx_.scripted().calls().size(), 1u) << "nothing edited since";
}

// The teacher's click (the real mouse pressed and released) on a button, with 1.5 typed: the
// warning opens on the press, as a modal box whose standing takes the release. Whether the
// press moved the focus out of the box (a button that takes the focus) or the button's press
// commits the box (one that takes none), the warning comes once, the button is drawn up again,
// no click follows and the box has the focus; the next click runs.
TEST_F(RatioBox, AWarningOnAButtonsPressLeavesTheButtonUpAndTheClickSpent) {
    makeRatio(ratioConfig());
    auto* quiet = new QPushButton(QStringLiteral("Пуск"), &window_);
    quiet->setGeometry(70, 30, 60, 25);
    quiet->setFocusPolicy(Qt::NoFocus);
    button_->setFocusPolicy(Qt::StrongFocus);
    int clicks = 0;
    for (QPushButton* b : {button_, quiet}) commitEditedEntriesOnPress(*b, [&] { ++clicks; });
    for (QPushButton* b : {button_, quiet}) {
        SCOPED_TRACE(b == quiet ? "a button that takes no focus" : "a button that takes the focus");
        clicks = 0;
        focusBox();
        box_->selectAll();
        type(QStringLiteral("1.5"));
        ctx_.scripted().clearCalls();
        ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
        clickAsTeacher(ctx_.scripted(), *b);
        ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
        EXPECT_EQ(ctx_.scripted().inputEatenWhileShown(), 1u) << "the release came while the warning stood";
        EXPECT_FALSE(b->isDown()) << "the button stays drawn pressed";
        EXPECT_EQ(clicks, 0) << "the command went on after the warning";
        EXPECT_TRUE(box_->hasFocus());
        EXPECT_EQ(box_->text(), QStringLiteral("1.0"));
        clickAsTeacher(ctx_.scripted(), *b);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(ctx_.scripted().calls().size(), 1u);
    }
}

// A press on the thumb and its release where it was move nothing: the hook of a user's move does
// not run (a run would start afresh for nothing); an arrow runs it, but not at the bar's end.
TEST_F(RatioBox, AClickOnTheThumbIsNoMoveOfTheBar) {
    int moves = 0;
    NumericEntryHooks hooks;
    hooks.changed = [this](NumericEntry& e, const QString&) {
        if (const std::optional<double> v = e.value()) stored_ = *v;
    };
    hooks.barMovedByUser = [&moves](NumericEntry&) { ++moves; };
    make(ratioConfig(), hooks);
    entry_->setBarPosition(5000);
    window_.show();
    const QPoint thumb = scrollBarPartRect(*bar_, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar_, Qt::LeftButton, Qt::NoModifier, thumb);
    QTest::mouseRelease(bar_, Qt::LeftButton, Qt::NoModifier, thumb);
    EXPECT_EQ(moves, 0) << "a click on the thumb counted as a move";
    EXPECT_EQ(box_->text(), QStringLiteral("0.5"));
    clickScrollBarPart(*bar_, QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(box_->text(), QStringLiteral("0.501"));
    bar_->setValue(bar_->maximum());
    clickScrollBarPart(*bar_, QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(moves, 1) << "an arrow at the bar's end counted as a move";
    dragScrollBarThumb(*bar_, -20);
    EXPECT_EQ(moves, 2);
}

// Every change of the text, the bar's too, is a value the run has not taken until it says so.
TEST_F(RatioBox, AChangeIsNotYetUsedUntilMarkedUsed) {
    makeRatio(ratioConfig());
    entry_->markUsed();
    EXPECT_FALSE(entry_->changedSinceUsed());
    bar_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_TRUE(entry_->changedSinceUsed());
    EXPECT_FALSE(entry_->edited()) << "the bar's text is the program's";
    entry_->markUsed();
    type(QStringLiteral("1"));
    EXPECT_TRUE(entry_->changedSinceUsed());
}

TEST_F(RatioBox, TheBarWritesItsValueOverTheFactorWithItsFormat) {
    makeRatio(ratioConfig());
    EXPECT_EQ(box_->text(), QStringLiteral("0.5"));
    bar_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(box_->text(), QStringLiteral("0.501"));
    EXPECT_DOUBLE_EQ(stored_, 0.501);
}

TEST_F(RatioBox, TheBarWritesTheLocalesSeparator) {
    ctx_.setDecimalComma(true);
    makeRatio(ratioConfig());
    EXPECT_EQ(box_->text(), QStringLiteral("0,5"));
}

TEST_F(RatioBox, AnOutOfRangeValueIsClampedWithItsMessageAndTheBarMoves) {
    makeRatio(ratioConfig());
    focusBox();
    box_->selectAll();
    type(QStringLiteral("1.5"));
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    enter();

    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    const DialogCall& call = ctx_.scripted().calls()[0];
    EXPECT_EQ(call.text, QStringLiteral("Отношение не больше 1."));
    EXPECT_EQ(call.title, QStringLiteral("Отношение"));
    EXPECT_EQ(call.icon, Dialogs::Icon::Warning);
    EXPECT_EQ(box_->text(), QStringLiteral("1.0"));
    EXPECT_EQ(bar_->value(), 10000);
    EXPECT_DOUBLE_EQ(stored_, 1.0);
    EXPECT_TRUE(box_->hasFocus());
}

// The bar holds the value only to its resolution; the box keeps the exact value.
TEST_F(RatioBox, AnAcceptedValueSetsTheBarAndKeepsItsExactText) {
    makeRatio(ratioConfig());
    box_->selectAll();
    type(QStringLiteral("0.123456"));
    enter();
    EXPECT_EQ(bar_->value(), 1235);
    EXPECT_EQ(box_->text(), QStringLiteral("0.12346"));
    EXPECT_DOUBLE_EQ(stored_, 0.12346);
    EXPECT_TRUE(ctx_.scripted().calls().empty());
}

TEST_F(RatioBox, AnEmptyBoxShowsTheStoredValueAgain) {
    makeRatio(ratioConfig());
    box_->selectAll();
    QTest::keyClick(box_, Qt::Key_Backspace);
    enter();
    EXPECT_EQ(box_->text(), QStringLiteral("0.5"));
    EXPECT_EQ(bar_->value(), 5000);
}

// Huge numbers clamp; digits past what a double holds read as no number, and the value the
// box last read is tested instead.
TEST_F(RatioBox, AnEnormousNumberIsClampedOrLeftUnreadableWithoutOverflow) {
    makeRatio(ratioConfig());
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    box_->selectAll();
    type(QStringLiteral("1") + QString(300, QLatin1Char('0')));
    enter();
    EXPECT_EQ(box_->text(), QStringLiteral("1.0"));
    EXPECT_EQ(bar_->value(), 10000);

    // Each keystroke stores what the text reads until the digits no longer fit a double.
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    box_->selectAll();
    type(QString(400, QLatin1Char('9')));
    enter();
    EXPECT_EQ(box_->text(), QStringLiteral("1.0"));
    EXPECT_DOUBLE_EQ(stored_, 1.0);
    EXPECT_EQ(ctx_.scripted().calls().size(), 2u);
}

// Typing 5 stores 5; emptying the box keeps it stored. Leaving must not accept it untested.
TEST_F(RatioBox, AnEmptiedBoxDoesNotKeepAnOutOfRangeValueTypedBefore) {
    makeRatio(ratioConfig());
    box_->selectAll();
    type(QStringLiteral("5"));
    QTest::keyClick(box_, Qt::Key_Backspace);
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    enter();
    EXPECT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(box_->text(), QStringLiteral("1.0"));
    EXPECT_DOUBLE_EQ(stored_, 1.0);
}

struct ClampCase {
    const char* name;
    const char* typed;
    const char* text;
    int bar;
    bool warned;
};
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class SpeedBox : public RatioBox, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SpeedBox, ClampsToTheNearerBound) {
    NumericEntryConfig c = ratioConfig();
    c.barMinimum = 3000;
    c.barMaximum = 13000;
    c.minimum = 0.3;
    c.maximum = 1.3;
    c.belowMessage = c.aboveMessage = EntryMessage{QStringLiteral("От 0.3 до 1.3."), QStringLiteral("Скорость")};
    c.acceptedFormat = c.clampedFormat = QStringLiteral("0.0##");
    makeRatio(c);
    if (GetParam().warned) ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    box_->selectAll();
    type(QString::fromUtf8(GetParam().typed));
    enter();
    EXPECT_EQ(box_->text(), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(bar_->value(), GetParam().bar);
    EXPECT_EQ(ctx_.scripted().calls().size(), GetParam().warned ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, SpeedBox,
                         ::testing::Values(ClampCase{"Below", "0.1", "0.3", 3000, true},
                                           ClampCase{"Above", "1.5", "1.3", 13000, true},
                                           ClampCase{"AtTheLowerBound", "0.3", "0.3", 3000, false},
                                           ClampCase{"Inside", "1.0005", "1.001", 10005, false}),
                         [](const ::testing::TestParamInfo<ClampCase>& info) { return std::string(info.param.name); });

// Typing may go past the bar's end: the bar then stands at its end, the box at the value.
TEST_F(RatioBox, TheBarIsHeldBetweenItsEndsWhileTheValueGoesFurther) {
    NumericEntryConfig c = ratioConfig();
    c.barMaximum = 15000;
    c.maximum = 10;
    c.aboveMessage = EntryMessage{QStringLiteral("До 10."), QStringLiteral("Скорость планеты")};
    c.acceptedFormat = c.clampedFormat = QStringLiteral("#0.0########");
    makeRatio(c);
    box_->selectAll();
    type(QStringLiteral("5"));
    enter();
    EXPECT_EQ(bar_->value(), 15000);
    EXPECT_EQ(box_->text(), QStringLiteral("5.0"));

    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    box_->selectAll();
    type(QStringLiteral("12"));
    enter();
    EXPECT_EQ(bar_->value(), 15000);
    EXPECT_EQ(box_->text(), QStringLiteral("10.0"));
    EXPECT_DOUBLE_EQ(stored_, 10.0);
}

TEST_F(RatioBox, ABoxThatOnlyWarnsKeepsItsValue) {
    NumericEntryConfig c = ratioConfig();
    c.allowMinus = true;
    c.barMinimum = -18000;
    c.barMaximum = 18000;
    c.factor = 100;
    c.barFormat = c.acceptedFormat = QStringLiteral("##0.0");
    c.minimum = -180;
    c.maximum = 180;
    c.aboveMessage = EntryMessage{QStringLiteral("От -180 до 180 градусов"), QStringLiteral("Угол")};
    c.clampToRange = false;
    makeRatio(c);
    focusBox();
    box_->selectAll();
    type(QStringLiteral("200"));
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    button_->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(box_->text(), QStringLiteral("200"));
    EXPECT_EQ(bar_->value(), 5000);
    EXPECT_TRUE(box_->hasFocus());
}

TEST_F(EntryWindow, WithoutAStoredValueAnUnreadableTextBringsBackTheLastValidOne) {
    make({});
    entry_->setText(QStringLiteral("2.5"));
    box_->selectAll();
    QTest::keyClick(box_, Qt::Key_Backspace);
    type(QStringLiteral("."));
    enter();
    EXPECT_EQ(box_->text(), QStringLiteral("2.5"));
    EXPECT_EQ(refusals_, std::vector<EntryRefusal>{EntryRefusal::Unreadable});
}

// ---- A box with rules of its own: the lower bound and its message depend on an option of
// the program, and a value above the upper bound leaves the bar where it is.

class DistanceBox : public EntryWindow {
protected:
    DistanceBox() {
        NumericEntryConfig c;
        c.barMaximum = 30000;
        c.factor = 1000;
        c.barFormat = QStringLiteral("##0.0####");
        NumericEntryHooks hooks;
        hooks.changed = [this](NumericEntry& e, const QString&) {
            if (const std::optional<double> v = e.value()) distance_ = *v;
        };
        hooks.storedValue = [this] { return distance_; };
        hooks.validate = [this](NumericEntry& e) {
            const QString format = QStringLiteral("#0.0########");
            if (distance_ > 10) {
                e.warn({QStringLiteral("Не больше 10."), QStringLiteral("Расстояние до планеты")});
                distance_ = 10;
                e.writeValue(distance_, format);
                e.returnFocus();
            } else if (distance_ < 0.05 && fromAStar_) {
                e.warn({QStringLiteral("Between 0.05 and 10."), QStringLiteral("Distance")});
                distance_ = 0.05;
                e.setBarToValue(distance_);
                e.writeValue(distance_, format);
                e.returnFocus();
            } else {
                e.setBarToValue(distance_);
                e.writeValue(distance_, format);
            }
        };
        make(c, hooks);
        entry_->setBarPosition(240);
    }

    void enterDistance(const QString& typed) {
        box_->selectAll();
        type(typed);
        enter();
    }

    double distance_ = 0;
    bool fromAStar_ = true;
};

TEST_F(DistanceBox, AboveTheUpperBoundTheBarStays) {
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    enterDistance(QStringLiteral("12"));
    EXPECT_EQ(ctx_.scripted().calls().at(0).title, QStringLiteral("Расстояние до планеты"));
    EXPECT_EQ(box_->text(), QStringLiteral("10.0"));
    EXPECT_EQ(bar_->value(), 240);
    EXPECT_DOUBLE_EQ(distance_, 10.0);
}

TEST_F(DistanceBox, TheLowerBoundFollowsTheProgramsOption) {
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    enterDistance(QStringLiteral("0.01"));
    EXPECT_EQ(ctx_.scripted().calls().at(0).title, QStringLiteral("Distance"));
    EXPECT_EQ(box_->text(), QStringLiteral("0.05"));
    EXPECT_EQ(bar_->value(), 50);

    fromAStar_ = false;
    enterDistance(QStringLiteral("0.01"));
    EXPECT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(box_->text(), QStringLiteral("0.01"));
    EXPECT_EQ(bar_->value(), 10);
}

// ---- When validation runs.

TEST_F(RatioBox, LeavingForAnotherControlOfTheWindowValidates) {
    makeRatio(ratioConfig());
    typeAboveTheRangeAndClickAway();
    EXPECT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(box_->text(), QStringLiteral("1.0"));
    EXPECT_TRUE(box_->hasFocus());
}

TEST_F(RatioBox, AWarningCanLeaveTheFocusWhereTheUserSentIt) {
    NumericEntryConfig config = ratioConfig();
    config.returnFocusAfterWarning = false;
    makeRatio(config);
    typeAboveTheRangeAndClickAway();
    EXPECT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(box_->text(), QStringLiteral("1.0"));
    EXPECT_TRUE(button_->hasFocus());
}

// The focus comes back to the first box before the second ever had it: the second box, whose
// own text is out of range, must not validate.
TEST_F(RatioBox, TheFocusSentBackLeavesTheNextBoxUnvalidated) {
    makeRatio(ratioConfig());
    auto* next = new QLineEdit(&window_);
    next->setGeometry(0, 60, 60, 20);
    NumericEntryConfig nextConfig = ratioConfig();
    nextConfig.aboveMessage = EntryMessage{QStringLiteral("Second box"), QStringLiteral("Second")};
    auto* nextEntry = new NumericEntry(ctx_, *next, nullptr, nextConfig, {}, &window_);
    nextEntry->setText(QStringLiteral("7"));

    focusBox();
    box_->selectAll();
    type(QStringLiteral("1.5"));
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    next->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls()[0].title, QStringLiteral("Отношение"));
    EXPECT_TRUE(box_->hasFocus());
}

TEST_F(RatioBox, AcceptedValueLetsTheFocusMoveOn) {
    makeRatio(ratioConfig());
    focusBox();
    box_->selectAll();
    type(QStringLiteral("0.25"));
    button_->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(bar_->value(), 2500);
    EXPECT_TRUE(button_->hasFocus());
}

TEST_F(RatioBox, AnotherWindowTakingTheFocusDoesNotValidate) {
    makeRatio(ratioConfig());
    focusBox();
    box_->selectAll();
    type(QStringLiteral("1.5"));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&other));
    EXPECT_FALSE(box_->hasFocus());
    EXPECT_TRUE(ctx_.scripted().calls().empty());
    EXPECT_EQ(box_->text(), QStringLiteral("1.5"));
}

TEST_F(RatioBox, ValidationDoesNotRunAgainWhileItsMessageIsShown) {
    makeRatio(ratioConfig());
    focusBox();
    box_->selectAll();
    type(QStringLiteral("1.5"));
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok, [this] {
        enter();
        box_->setFocus(Qt::MouseFocusReason);
        button_->setFocus(Qt::TabFocusReason);
    });
    enter();
    EXPECT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(box_->text(), QStringLiteral("1.0"));
}

// A program's own value shown, as a panel shows its record: the bar and the text round it, the
// stored value keeps every digit while the box is passed without typing, and a typed value then
// replaces it.
TEST_F(RatioBox, AStoredValueShownKeepsEveryDigitUntilTheUserTypes) {
    makeRatio(ratioConfig());
    stored_ = 0.234567891;
    entry_->showStoredValue(stored_, QStringLiteral("0.0###"));
    EXPECT_EQ(box_->text(), QStringLiteral("0.2346"));
    EXPECT_EQ(bar_->value(), 2346);
    EXPECT_EQ(stored_, 0.234567891) << "neither the bar's write nor the text reached the stored value";
    focusBox();
    button_->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(stored_, 0.234567891) << "the box was left without typing";
    EXPECT_EQ(box_->text(), QStringLiteral("0.2346"));
    focusBox();
    box_->selectAll();
    type(QStringLiteral("0.5"));
    button_->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(stored_, 0.5);
    EXPECT_EQ(bar_->value(), 5000);
}

// A key typed and erased, or a value typed over the stored one and typed back, ends where it
// began: the box stands for the stored value, every digit, through its check and every command,
// and the value is no change the run has not taken. A write of the program's ends that.
TEST_F(RatioBox, KeysTypedAndErasedBackToAStoredValueKeepEveryDigit) {
    makeRatio(ratioConfig());
    stored_ = 0.234567891;
    entry_->showStoredValue(stored_, QStringLiteral("0.0###"));
    entry_->markUsed();
    focusBox();
    box_->end(false);
    type(QStringLiteral("5"));
    EXPECT_EQ(stored_, 0.23465);
    EXPECT_TRUE(entry_->changedSinceUsed());
    QTest::keyClick(box_, Qt::Key_Backspace);
    EXPECT_EQ(box_->text(), QStringLiteral("0.2346"));
    EXPECT_EQ(entry_->storedValueShown(), 0.234567891);
    EXPECT_EQ(stored_, 0.234567891) << "the text's rounding reached the stored value";
    EXPECT_FALSE(entry_->changedSinceUsed()) << "keys typed and erased counted as a change";
    EXPECT_TRUE(entry_->commit());
    enter();
    button_->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(stored_, 0.234567891) << "the check rewrote the stored value from the text";
    EXPECT_EQ(box_->text(), QStringLiteral("0.2346"));

    focusBox();
    box_->selectAll();
    type(QStringLiteral("0.2346"));
    EXPECT_EQ(stored_, 0.234567891) << "the shown text typed over itself is still the stored value";
    entry_->setBarPosition(2000);
    entry_->setBarPosition(2346);
    EXPECT_EQ(entry_->storedValueShown(), std::nullopt) << "the bar's write ended the stored value";
    EXPECT_EQ(stored_, 0.2346);
    EXPECT_TRUE(entry_->changedSinceUsed());
}

// The bar is the teacher's hand as the keys are: its arrow moved and moved back to the text
// shown for the stored value leaves that value, every digit; the program's own move of the bar to
// another value ends it (above).
TEST_F(RatioBox, TheBarsArrowMovedAndMovedBackKeepsTheStoredValue) {
    makeRatio(ratioConfig());
    stored_ = 0.234567891;
    entry_->showStoredValue(stored_, QStringLiteral("0.0###"));
    entry_->markUsed();
    const QString shown = box_->text();
    bar_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_NE(box_->text(), shown);
    EXPECT_TRUE(entry_->changedSinceUsed());
    bar_->triggerAction(QAbstractSlider::SliderSingleStepSub);
    ASSERT_EQ(box_->text(), shown);
    EXPECT_EQ(entry_->storedValueShown(), 0.234567891);
    EXPECT_EQ(stored_, 0.234567891) << "the bar's rounding reached the stored value";
    EXPECT_FALSE(entry_->changedSinceUsed());
}

// The bar's own pattern writes fewer digits than the box showed for the stored value (0.3343 and
// 0.3333 for 0.33333): brought back to where it stood for that value, the bar shows its text
// again and stands for it, every digit; so it does for a value typed and checked.
TEST_F(RatioBox, TheBarBroughtBackStandsForTheValueItStoodForWhateverItsPatternWrites) {
    makeRatio(ratioConfig());
    struct Case {
        const char* name;
        std::function<void()> show;
        QString shown;
        double value;
    };
    const Case cases[] = {
        {"a stored value shown", [this] { entry_->showStoredValue(1.0 / 3, QStringLiteral("0.0####")); },
         QStringLiteral("0.33333"), 1.0 / 3},
        {"a value typed and checked",
         [this] {
             focusBox();
             box_->selectAll();
             type(QStringLiteral("0.45678"));
             QTest::keyClick(box_, Qt::Key_Return);
         },
         QStringLiteral("0.45678"), 0.45678},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        ASSERT_EQ(box_->text(), c.shown);
        entry_->markUsed();
        const int position = bar_->value();
        bar_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_NE(stored_, c.value);
        bar_->triggerAction(QAbstractSlider::SliderSingleStepSub);
        ASSERT_EQ(bar_->value(), position);
        EXPECT_EQ(box_->text(), c.shown);
        EXPECT_EQ(entry_->standsFor(), c.value);
        EXPECT_EQ(stored_, c.value) << "the bar's rounding reached the stored value";
        EXPECT_FALSE(entry_->changedSinceUsed());
    }
}

// Typing that no check has taken is no value the bar comes back to: a value the box refuses,
// typed and not left, is gone once the bar moved, also when the bar comes back.
TEST_F(RatioBox, TheBarBroughtBackDoesNotBringBackTypingNoCheckTook) {
    makeRatio(ratioConfig());
    focusBox();
    box_->selectAll();
    type(QStringLiteral("1.5"));
    bar_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar_->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(box_->text(), QStringLiteral("0.5"));
    EXPECT_EQ(stored_, 0.5);
    EXPECT_TRUE(ctx_.scripted().calls().empty());
}

// An arrow at the bar's end moves nothing and is no gesture for the bar's next move: the
// program's own move back to the end (after a quiet move of the bar) ends the value shown, even
// where its text is the one shown.
TEST_F(RatioBox, AnArrowThatMovesNothingLeavesTheProgramsNextMoveItsOwn) {
    makeRatio(ratioConfig());
    stored_ = 0.99999;
    entry_->showStoredValue(stored_, QStringLiteral("0.0###"));
    ASSERT_EQ(bar_->value(), bar_->maximum());
    const QString shown = box_->text();
    bar_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_EQ(entry_->storedValueShown(), 0.99999);
    {
        const QSignalBlocker quiet(bar_);
        bar_->setValue(5000);
    }
    entry_->setBarPosition(bar_->maximum());
    ASSERT_EQ(box_->text(), shown);
    EXPECT_EQ(entry_->storedValueShown(), std::nullopt) << "the program's move counted as the teacher's gesture";
    EXPECT_EQ(entry_->standsFor(), 1.0);
}

TEST_F(RatioBox, EnterCanBeGivenAnotherAction) {
    NumericEntryHooks hooks;
    hooks.enterPressed = [this](NumericEntry&) { button_->setFocus(Qt::OtherFocusReason); };
    hooks.changed = [this](NumericEntry& e, const QString&) {
        if (const std::optional<double> v = e.value()) stored_ = *v;
    };
    hooks.storedValue = [this] { return stored_; };
    make(ratioConfig(), hooks);
    focusBox();
    type(QStringLiteral("0.75"));
    enter();
    EXPECT_TRUE(button_->hasFocus());
    EXPECT_EQ(bar_->value(), 7500);
}

TEST_F(EntryWindow, AValueShownAgainIsLeftAloneUntilItsTextChanges) {
    // A program's own value under the bound typed values must keep.
    int checks = 0;
    NumericEntryHooks hooks;
    hooks.validate = [&](NumericEntry&) { ++checks; };
    make(NumericEntryConfig{}, hooks);
    entry_->showValueAgain(0.5326, QStringLiteral("0.0###"));
    EXPECT_EQ(box_->text(), QStringLiteral("0.5326"));
    entry_->validate();
    EXPECT_EQ(checks, 0);
    box_->setText(QStringLiteral("0.532"));
    entry_->validate();
    EXPECT_EQ(checks, 1);
    box_->setText(QStringLiteral("0.5326"));
    entry_->validate();
    EXPECT_EQ(checks, 1) << "the program's text typed back is the program's value";
    entry_->setText(QStringLiteral("0.5326"));
    box_->setText(QStringLiteral("0.532"));
    box_->setText(QStringLiteral("0.5326"));
    entry_->validate();
    EXPECT_EQ(checks, 2) << "a write ends the program's text: the same text typed is the user's";
}

struct HeldCase {
    const char* name;
    double scaled;
    std::optional<int> position;
};
void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

class HeldBarPosition : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldBarPosition, RoundsHalfToEvenInsideTheEnds) {
    EXPECT_EQ(heldBarPosition(GetParam().scaled, -100, 1500), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Table, HeldBarPosition,
                         ::testing::Values(HeldCase{"Inside", 12.4, 12}, HeldCase{"HalfToEven", 12.5, 12},
                                           HeldCase{"HalfToEvenUp", 13.5, 14}, HeldCase{"AtMaximum", 1500, 1500},
                                           HeldCase{"PastMaximum", 1e300, 1500}, HeldCase{"BelowMinimum", -1e9, -100},
                                           HeldCase{"NaN", std::nan(""), std::nullopt}),
                         [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessmoor

namespace tessmoor {
namespace {

// A box whose rule asks whether to go on with a value beyond its limit, as the print layout's
// width does: Yes takes the text, No leaves it as typed and stops the command.
class QuestionBox : public EntryWindow {
protected:
    void makeQuestion() {
        NumericEntryHooks hooks;
        hooks.validate = [](NumericEntry& e) {
            if (e.value().value_or(0) <= 10) return;
            e.ask(EntryMessage{QStringLiteral("Beyond the limit. Proceed anyhow?"), QStringLiteral("Setup")},
                  Dialogs::Icon::Question, Dialogs::Buttons::YesNo, Dialogs::Answer::Yes);
        };
        make(NumericEntryConfig{}, hooks);
        entry_->setText(QStringLiteral("5"));
    }
    void typeBeyondTheLimit() {
        focusBox();
        box_->selectAll();
        type(QStringLiteral("99"));
    }
};

// No leaves the typed text standing: every later command asks again until it is answered Yes.
TEST_F(QuestionBox, AQuestionAnsweredNoIsAskedAgainByTheNextCommand) {
    makeQuestion();
    typeBeyondTheLimit();
    for (const Dialogs::Answer answer : {Dialogs::Answer::No, Dialogs::Answer::No, Dialogs::Answer::Yes}) {
        ctx_.scripted().answerMessage(answer);
        EXPECT_EQ(commitEditedEntries(*button_), answer == Dialogs::Answer::Yes);
    }
    EXPECT_EQ(ctx_.scripted().calls().size(), 3u) << "a command went on without the question";
    EXPECT_TRUE(commitEditedEntries(*button_)) << "the value answered Yes is asked about again";
    EXPECT_EQ(ctx_.scripted().calls().size(), 3u);
}

// The question comes on the press and its modal box takes the release: Yes still runs the command
// the press began, once; No runs nothing.
TEST_F(QuestionBox, AQuestionOnTheButtonsPressAnsweredYesRunsTheCommandOnce) {
    for (const Dialogs::Answer answer : {Dialogs::Answer::Yes, Dialogs::Answer::No}) {
        SCOPED_TRACE(answer == Dialogs::Answer::Yes ? "Yes" : "No");
        makeQuestion();
        int runs = 0;
        commitEditedEntriesOnPress(*button_, [&runs] { ++runs; });
        typeBeyondTheLimit();
        ctx_.scripted().answerMessage(answer);
        clickAsTeacher(ctx_.scripted(), *button_);
        QCoreApplication::processEvents();
        EXPECT_EQ(ctx_.scripted().calls().size(), 1u);
        EXPECT_EQ(runs, answer == Dialogs::Answer::Yes ? 1 : 0);
        EXPECT_FALSE(button_->isDown());
        ctx_.scripted().clearCalls();
        button_->disconnect();
        delete entry_;
    }
}

}  // namespace
}  // namespace tessmoor
