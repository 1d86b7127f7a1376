#include "common/testing/bar_return_checks.h"

#include "common/testing/patient_wait.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/scroll_bar_gestures.h"
#include "common/ui/numeric_entry.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tessmoor {

namespace {

// The window shown and active, as the teacher works in it: the focus moves as the mouse and the
// keys send it.
void activateTheWindow(QWidget& window) {
    if (window.isActiveWindow()) return;
    window.activateWindow();
    EXPECT_TRUE(testing::waitPatientlyForActive(&window)) << "the window " << window.objectName().toStdString()
                                                          << " is not active";
}

struct BarAndBox {
    QScrollBar* bar = nullptr;
    QLineEdit* box = nullptr;
};

// The declared bar and box of `declared`, the window prepared and active, as the teacher works in it.
BarAndBox prepared(WindowWithBars& w, const BarOverABox& declared) {
    if (w.prepare) w.prepare();
    BarAndBox found{w.window->findChild<QScrollBar*>(declared.bar), w.window->findChild<QLineEdit*>(declared.box)};
    EXPECT_NE(found.bar, nullptr) << "no bar " << declared.bar.toStdString();
    EXPECT_NE(found.box, nullptr) << "no box " << declared.box.toStdString();
    if (!found.bar || !found.box) return {};
    EXPECT_TRUE(found.bar->isVisible()) << "the bar " << declared.bar.toStdString() << " is not shown";
    activateTheWindow(*found.bar->window());
    w.ctx->scripted().clearCalls();
    return found;
}

// The declared value typed over the box's text, as the teacher selects it and types, and the box
// left with Tab, which takes it; no message may come.
void typeAndLeave(WindowWithBars& w, const BarOverABox& declared, QLineEdit& box) {
    activateTheWindow(*box.window());
    clickAsTeacher(w.ctx->scripted(), box);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&box, declared.typed);
    ASSERT_EQ(box.text().toStdString(), declared.typed.toStdString()) << "the box refused a key of the value";
    QTest::keyClick(&box, Qt::Key_Tab);
    ASSERT_FALSE(box.hasFocus()) << "Tab did not leave the box";
    ASSERT_TRUE(w.ctx->scripted().calls().empty())
        << "a message for the value " << declared.typed.toStdString() << ": "
        << w.ctx->scripted().calls().front().text.toStdString();
}

// Where on the bar the box's value is, and how far from it the bar may stand: one position, or,
// for a box whose text rounds the value, the positions that round to that text.
struct PlaceOnTheBar {
    double scaled = 0;
    double reach = 1;
};

std::optional<PlaceOnTheBar> placeOfTheBoxsValue(const BarOverABox& declared, QLineEdit& box) {
    if (declared.scaledValue) return PlaceOnTheBar{declared.scaledValue()};
    const std::vector<NumericEntry*> entries = entriesIn(box);
    EXPECT_EQ(entries.size(), 1u) << "the box " << declared.box.toStdString() << " has no numeric entry of its own";
    if (entries.size() != 1) return std::nullopt;
    const std::optional<double> value = entries.front()->standsFor();
    if (!value) return std::nullopt;
    const double factor = entries.front()->config().factor;
    const QString text = box.text();
    const qsizetype separator = std::max(text.indexOf(QLatin1Char('.')), text.indexOf(QLatin1Char(',')));
    const qsizetype decimals = separator < 0 ? 0 : text.size() - separator - 1;
    return PlaceOnTheBar{*value * factor, std::max(1.0, 0.5 * std::pow(10.0, -static_cast<double>(decimals)) * factor)};
}

void expectStandsWhereTheBoxsValueIs(const BarOverABox& declared, const BarAndBox& found) {
    const std::optional<PlaceOnTheBar> place = placeOfTheBoxsValue(declared, *found.box);
    ASSERT_TRUE(place) << "the box stands for no value: " << found.box->text().toStdString();
    const QScrollBar& bar = *found.bar;
    const int position = bar.value();
    if (place->scaled >= bar.maximum()) {
        EXPECT_EQ(position, bar.maximum()) << "the box's value lies beyond the bar's maximum";
    } else if (place->scaled <= bar.minimum()) {
        EXPECT_EQ(position, bar.minimum()) << "the box's value lies beyond the bar's minimum";
    } else {
        EXPECT_LE(std::abs(position - place->scaled), place->reach)
            << "the bar stands at " << position << " while its box " << found.box->text().toStdString()
            << " stands for " << place->scaled << " on the bar";
    }
}

// Whether a step of the bar must show: a step whose value the box's text rounds away changes
// nothing, which the check of a step and back cannot then tell from a step that kept the values.
enum class StepShows { Required, MayNot };

// One arrow's step and the other arrow's step back, away from the bar's end it stands at: the
// values and the box's text are as they were, every digit, and the step itself changed one of
// them (a step finer than the box's text may leave the values).
void expectAStepAndBackKeepsTheValues(WindowWithBars& w, const BarAndBox& found, StepShows shows = StepShows::Required) {
    QScrollBar& bar = *found.bar;
    const int start = bar.value();
    const ArrowStep step = stepAwayAndBack(bar);
    const QString values = w.values();
    const QString text = found.box->text();

    clickScrollBarPart(bar, step.away);
    ASSERT_NE(bar.value(), start) << "the arrow did not move the bar";
    if (shows == StepShows::Required) {
        EXPECT_TRUE(w.values() != values || found.box->text() != text)
            << "the bar's step changed neither the box nor the declared values";
    }
    clickScrollBarPart(bar, step.back);
    ASSERT_EQ(bar.value(), start) << "the other arrow did not bring the bar back";
    EXPECT_EQ(w.values().toStdString(), values.toStdString()) << "the bar moved and moved back changed the values";
    EXPECT_EQ(found.box->text().toStdString(), text.toStdString())
        << "the bar moved and moved back changed the box's text";
    EXPECT_TRUE(w.ctx->scripted().calls().empty()) << "a message for a bar's move";
}

// `check` for each declared bar, its window prepared before each.
template <class Check>
void forEachBar(WindowWithBars& w, Check check) {
    ASSERT_FALSE(w.bars.empty()) << "the window declares no bar";
    for (const BarOverABox& declared : w.bars) {
        SCOPED_TRACE(declared.bar.toStdString());
        const BarAndBox found = prepared(w, declared);
        if (!found.bar) continue;
        check(declared, found);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

void aStepAndBackKeepsTheValueShown(WindowWithBars& w) {
    forEachBar(w, [&w](const BarOverABox&, const BarAndBox& found) { expectAStepAndBackKeepsTheValues(w, found); });
}

void aStepAndBackKeepsATypedValue(WindowWithBars& w) {
    forEachBar(w, [&w](const BarOverABox& declared, const BarAndBox& found) {
        SCOPED_TRACE("after " + declared.typed.toStdString() + " typed");
        typeAndLeave(w, declared, *found.box);
        if (::testing::Test::HasFatalFailure()) return;
        expectAStepAndBackKeepsTheValues(w, found);
    });
}

// The thumb pressed in its middle, dragged 15 pixels along the bar away from its nearer end and
// back to the pixel it was pressed at, and released there, with the real mouse: the values, the
// box's text and the bar are as they were, every digit, and the window's restart runs them.
void expectAThumbDraggedBackToItsPixelKeepsTheValues(WindowWithBars& w, const BarAndBox& found) {
    QScrollBar& bar = *found.bar;
    const int start = bar.value();
    const QRect thumb = scrollBarPartRect(bar, QStyle::SC_ScrollBarSlider);
    const QPoint pressed = thumb.center();
    const int away = 2 * start < bar.minimum() + bar.maximum() ? 15 : -15;
    const QPoint dragged = pressed + (bar.orientation() == Qt::Horizontal ? QPoint(away, 0) : QPoint(0, away));
    const QString values = w.values();
    const QString text = found.box->text();

    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, pressed);
    QTest::mouseMove(&bar, dragged);
    const int draggedTo = bar.value();
    const QString draggedText = found.box->text();
    QTest::mouseMove(&bar, pressed);
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, pressed);
    ASSERT_NE(draggedTo, start) << "the drag did not move the bar";
    EXPECT_NE(draggedText.toStdString(), text.toStdString()) << "the drag did not write the box";
    const QRect thumbAfter = scrollBarPartRect(bar, QStyle::SC_ScrollBarSlider);
    EXPECT_TRUE(thumbAfter == thumb) << "the thumb is not back on its pixel: at " << thumbAfter.x() << ","
                                     << thumbAfter.y() << ", pressed at " << thumb.x() << "," << thumb.y();
    EXPECT_EQ(bar.value(), start) << "the thumb back on its pixel stands for another position";
    EXPECT_EQ(w.values().toStdString(), values.toStdString())
        << "the thumb dragged back to its pixel changed the values";
    EXPECT_EQ(found.box->text().toStdString(), text.toStdString())
        << "the thumb dragged back to its pixel changed the box's text";
    EXPECT_TRUE(w.ctx->scripted().calls().empty()) << "a message for a drag of the thumb";
    if (!w.restart) return;
    w.restart();
    EXPECT_EQ(w.values().toStdString(), values.toStdString())
        << "the restart after the thumb came back to its pixel ran other values";
}

void aThumbDraggedBackToItsPixelKeepsTheValues(WindowWithBars& w) {
    forEachBar(w, [&w](const BarOverABox& declared, const BarAndBox& found) {
        {
            SCOPED_TRACE("the value shown as the window comes up");
            expectAThumbDraggedBackToItsPixelKeepsTheValues(w, found);
            if (::testing::Test::HasFatalFailure()) return;
        }
        SCOPED_TRACE("after " + declared.typed.toStdString() + " typed");
        typeAndLeave(w, declared, *found.box);
        if (::testing::Test::HasFatalFailure()) return;
        expectAThumbDraggedBackToItsPixelKeepsTheValues(w, found);
    });
}

void aBarStandsWhereItsBoxsValueIs(WindowWithBars& w) {
    forEachBar(w, [&w](const BarOverABox& declared, const BarAndBox& found) {
        {
            SCOPED_TRACE("as the window comes up");
            expectStandsWhereTheBoxsValueIs(declared, found);
        }
        typeAndLeave(w, declared, *found.box);
        if (::testing::Test::HasFatalFailure()) return;
        SCOPED_TRACE("after " + declared.typed.toStdString() + " typed");
        expectStandsWhereTheBoxsValueIs(declared, found);
    });
}

void aStepAndBackAfterASwitchKeepsTheNewValue(WindowWithBars& w) {
    if (w.switches.empty()) {
        EXPECT_FALSE(w.noSwitches.empty())
            << "the window declares no switch of what its bars stand for, and does not say why";
        return;
    }
    for (const BarMeaningSwitch& meaning : w.switches) {
        SCOPED_TRACE(meaning.name);
        forEachBar(w, [&w, &meaning](const BarOverABox&, const BarAndBox& found) {
            if (meaning.before) meaning.before();
            activateTheWindow(*found.bar->window());
            w.ctx->scripted().clearCalls();
            {
                // The gestures' return point is held where the bar stands as the switch comes; the
                // step need not show in the first units (a bar's step finer than its box's text).
                SCOPED_TRACE("before the switch");
                expectAStepAndBackKeepsTheValues(w, found, StepShows::MayNot);
                if (::testing::Test::HasFatalFailure()) return;
            }
            meaning.make();
            ASSERT_TRUE(found.bar->isVisible() && found.bar->isEnabled() &&
                        found.bar->minimum() != found.bar->maximum())
                << "the switch left the bar hidden, greyed or with no room to move";
            activateTheWindow(*found.bar->window());
            ASSERT_TRUE(w.ctx->scripted().calls().empty())
                << "a message for the switch: " << w.ctx->scripted().calls().front().text.toStdString();
            SCOPED_TRACE("after the switch");
            expectAStepAndBackKeepsTheValues(w, found);
        });
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace

BarMeaningSwitch optionSwitch(TestAppContext& ctx, QWidget& window, std::string name, const char* from, const char* to) {
    const auto click = [&ctx, &window](const char* option) {
        auto* button = window.findChild<QAbstractButton*>(QLatin1String(option));
        ASSERT_NE(button, nullptr) << "no option " << option;
        clickAsTeacher(ctx.scripted(), *button);
    };
    return {.name = std::move(name), .before = [click, from] { click(from); }, .make = [click, to] { click(to); }};
}

BarOverABox barOverItsBox(const char* key, const char* typed) {
    return {.bar = QStringLiteral("Scroll_") + QLatin1String(key),
            .box = QStringLiteral("Text_") + QLatin1String(key),
            .typed = QString::fromLatin1(typed)};
}

QString valueBetweenBarPositions(const NumericEntryConfig& rule, bool decimalComma) {
    const double factor = rule.factor;
    const double lowest = std::max(rule.minimum.value_or(rule.barMinimum / factor), rule.barMinimum / factor);
    const double highest = std::min(rule.maximum.value_or(rule.barMaximum / factor), rule.barMaximum / factor);
    const double position = std::round((lowest + 0.4 * (highest - lowest)) * factor);
    const int decimals = static_cast<int>(std::ceil(std::log10(factor))) + 3;
    QString text = QString::number((position + 1.0 / 3.0) / factor, 'f', decimals);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (decimalComma) text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

const std::vector<BarReturnCheck>& barReturnChecks() {
    static const std::vector<BarReturnCheck> checks{
        {"ABarStepAndBackKeepsTheValueShown", aStepAndBackKeepsTheValueShown},
        {"ABarStepAndBackKeepsATypedValue", aStepAndBackKeepsATypedValue},
        {"AThumbDraggedBackToItsPixelKeepsTheValues", aThumbDraggedBackToItsPixelKeepsTheValues},
        {"ABarStandsWhereItsBoxsValueIs", aBarStandsWhereItsBoxsValueIs},
        {"ABarStepAndBackAfterASwitchKeepsTheNewValue", aStepAndBackAfterASwitchKeepsTheNewValue},
    };
    return checks;
}

}  // namespace tessmoor
