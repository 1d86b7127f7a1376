/*
 * Builds and runs the settings panel of an orbit-set window: a main row whose box and bar edit one
 * chosen quantity (speed, semi-major axis or period), an eccentricity row in the kinds that do not
 * start at the common point, labels for the derived values, the window's list of orbits and its
 * buttons. Bar moves and box checks both rebuild edited_ from the common-point or perihelion
 * constructors, then showDerived refreshes the labels and markEdited enables Add, which copies
 * edited_ into the window's list and redraws the rows. settingBar_ keeps the bar changes the panel
 * makes itself from running barChanged again, and each bar's BarGestureOrigin lets a gesture that
 * returns to its start bring back the orbit and text held there.
 */
#include "thirdlaw/ui/orbit_set_panel.h"

#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>
#include <utility>

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/bar_gesture_origin.h"
#include "common/ui/entry_row.h"
#include "common/ui/fonts.h"
#include "common/ui/message_numbers.h"
#include "common/ui/named_controls.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/panel_draft.h"
#include "common/ui/window_kit.h"
#include "thirdlaw/ui/orbit_set_window.h"

namespace thirdlaw {

using tessmoor::EntryMessage;
using tessmoor::NumericEntry;

namespace {
// The rules of the main box for a quantity in a window: the bar's range and steps, its start and
// factor, the limits with their message, and the text of a value held at a limit.
struct QuantityRule {
    tessmoor::NumericEntryConfig entry;
    // The bar position chooseQuantity moves the main bar to when the quantity changes.
    int barStart;
};

QuantityRule Rule(int barMin, int barMax, int barStart, double factor, bool commonPoint, double lo, double hi,
                  const char* message, const char* title) {
    const int step = commonPoint ? 10 : 30;
    tessmoor::NumericEntryConfig c = tessmoor::withRange(
        tessmoor::barEntry(barMin, barMax, factor, QString(), step, 10 * step), lo, hi, EntryMessage{message, title},
        QString());
    // The pattern used to write a limit into the box when a typed value is held at it.
    c.clampedFormat = QStringLiteral("0.0##");
    return {c, barStart};
}

constexpr char kSpeedMessage[] = "Допустимые значения лежат в интервале от 0.35 до 1.35";

QuantityRule RuleOf(OrbitSetKind kind, InputQuantity q) {
    const bool cp = StartsAtCommonPoint(kind);
    // In CPseq every quantity keeps the speed bar's range and factor, so the bar stays a speed
    // bar. Only the limits, message and title change, which is why chooseQuantity leaves the bar
    // alone for CPseq.
    if (kind == OrbitSetKind::CPseq) {
        // The bar always gives the speed; the limits of a and T are those of its ends.
        switch (q) {
        case InputQuantity::speed:
            return Rule(7000, 27000, 25400, 20000, cp, 0.35, 1.35, kSpeedMessage, "Начальная скорость");
        case InputQuantity::semiMajorAxis:
            return Rule(7000, 27000, 25400, 20000, cp, 0.533, 5.634,
                        "Допустимые значения лежат в интервале от 0.533 до 5.634", "Большая полуось");
        case InputQuantity::period:
            return Rule(7000, 27000, 25400, 20000, cp, 0.389, 13.372,
                        "Допустимые значения лежат в интервале от 0.389 до 13.372", "Период обращения");
        }
    }
    switch (q) {
    case InputQuantity::speed:
        return Rule(7000, 27000, 25400, 20000, cp, 0.35, 1.35, kSpeedMessage, "Начальная скорость");
    case InputQuantity::semiMajorAxis:
        // 1650..24000 over a factor of 3000 gives 0.55..8.
        return Rule(1650, 24000, 12000, 3000, cp, 0.55, 8, "Допустимые значения лежат в интервале от 0.55 до 8.0",
                    "Большая полуось");
    case InputQuantity::period:
        // The period's rule follows the switch, so any value not handled above also gets it.
        break;
    }
    // 400..20000 over a factor of 1000 gives 0.4..20.
    return Rule(400, 20000, 5000, 1000, cp, 0.4, 20, "Допустимые значения лежат в интервале от 0.4 до 20.0",
                "Период обращения");
}

// The eccentricity of a perihelion window's orbits.
tessmoor::NumericEntryConfig EccentricityRule() {
    // Bar 0..8000 over 10000 gives 0..0.8. Only a maximum is set; the minimum is left empty.
    tessmoor::NumericEntryConfig c = tessmoor::withRange(
        tessmoor::barEntry(0, 8000, 10000, QString()), std::nullopt, 0.8,
        EntryMessage{"Допустимые значения лежат в интервале от 0.0 до 0.80", "Эксцентриситет:"}, QString());
    c.clampedFormat = QStringLiteral("0.0##");
    return c;
}

double ValueOf(const SetOrbit& o, InputQuantity q) { return OrderValue(o, q); }
}  // namespace

OrbitSetPanel::OrbitSetPanel(tessmoor::AppContext& ctx, OrbitSetForm& window)
    : ListPanel(ctx, window.body()), window_(window), kind_(window.kind()) {
    build();
    // Nothing of the draft goes into the run at another window's command: the list takes an
    // orbit only at Add.
    tessmoor::declarePanelDraft(*this, {}, [this] { dropDraft(); });
}

// Twips to screen pixels on the horizontal scale; the fixed size uses it for height as well.
int OrbitSetPanel::twips(double t) const { return static_cast<int>(tessmoor::TwipsScale::ofScreen().toPixelsX(t)); }

void OrbitSetPanel::build() {
    const bool cp = StartsAtCommonPoint(kind_);
    auto place = [](QWidget* w, double x, double y, double width, double height) {
        tessmoor::placeInTwips(*w, x, y, width, height);
    };
    auto label = [&](const char* name, const QString& text, double x, double y, double w, bool boxed = false) {
        auto* l = tessmoor::placeNamed(new QLabel(text, this), name, x, y, w, 270);
        if (boxed) {
            l->setFrameShape(QFrame::Box);
            l->setAlignment(Qt::AlignCenter);
        }
        return l;
    };
    auto button = [&](const char* name, const QString& text, const QString& tip, double x, double y, double w) {
        auto* b = tessmoor::placeNamed(new QPushButton(text, this), name, x, y, w, 375);
        b->setToolTip(tip);
        return b;
    };

    // Running top, in twips, of the next row; each section moves it down by its own height.
    double y = 60;
    if (kind_ == OrbitSetKind::ARsim) {
        label("Label3", "Параметры орбиты:", 120, y, 2600);
        y += 270;
    }
    // An entry row: its caption, then the box (its text centred) and the bar.
    const auto row = [&](tessmoor::EntryRow r, int labelWidth, int barWidth, tessmoor::NumericEntryHooks hooks) {
        tessmoor::EntryRowLayout layout;
        layout.caption = {120, 0, labelWidth, 270};
        layout.box = {120, 280, 1000, 300};
        layout.bar = {1200, 280, barWidth, 300};
        // The row lambda captures y by reference, so each row is placed at the y current when it
        // is called.
        r.top = static_cast<int>(y);
        const tessmoor::PlacedEntryRow placed = tessmoor::placeEntryRow(ctx_, *this, layout, r, std::move(hooks));
        placed.box->setAlignment(Qt::AlignCenter);
        return placed;
    };

    tessmoor::NumericEntryHooks hooks;
    // A change of the box text that no bar gesture wrote ends the main bar's gesture origin, so
    // returning the bar later cannot bring back an orbit the typing has replaced.
    hooks.changed = [this](NumericEntry&, const QString&) {
        if (mainOrigin_ && !barGestureWriting_) mainOrigin_->forget();
        markEdited();
    };
    hooks.validate = [this](NumericEntry& e) { validateMain(e); };
    // The rules of the main box follow the quantity chosen.
    const tessmoor::PlacedEntryRow main = row({.captionName = cp ? "Label_Input" : "Label_Input1",
                                               .boxName = cp ? "Text_Velocity" : "Text_Semiaxis",
                                               .barName = cp ? "Scroll_Velocity" : "Scroll_Semiaxis"},
                                              2600, 2400, std::move(hooks));
    inputLabel_ = main.caption;
    mainBox_ = main.box;
    mainBar_ = main.bar;
    mainEntry_ = main.entry;
    // The rules of the default quantity, speed; chooseQuantity replaces them.
    mainEntry_->config() = RuleOf(kind_, quantity_).entry;
    mainOrigin_ = followBar(*mainBar_, *mainEntry_, &OrbitSetPanel::barChanged);
    y += 680;

    // Common-point windows show two derived values under the main row. The other kinds show one
    // value above the eccentricity row, then the start distance and the start speed.
    if (cp) {
        leftLabel_ = label("Label_Left", "", 120, y, 1500);
        leftValue_ = label("Label_Left1", "", 1700, y, 1000, true);
        rightLabel_ = label("Label_Right", "", 120, y + 300, 1500);
        rightValue_ = label("Label_Right1", "", 1700, y + 300, 1000, true);
        y += 650;
    } else {
        upLabel_ = label("Label_Up", "", 120, y, 1800);
        upValue_ = label("Label_Up1", "", 2000, y, 1000, true);
        y += 330;
        tessmoor::NumericEntryHooks eh;
        eh.changed = [this](NumericEntry&, const QString&) {
            if (eccOrigin_ && !barGestureWriting_) eccOrigin_->forget();
            markEdited();
        };
        eh.validate = [this](NumericEntry& e) { validateEccentricity(e); };
        const tessmoor::PlacedEntryRow ecc =
            row({.captionName = "Label_Input2",
                 .boxName = "Text_Eccs",
                 .barName = "Scroll_Eccs",
                 .caption = "Эксцентриситет:",
                 .tip = kind_ == OrbitSetKind::ARsim ? " Eccentricity of the orbit " : QString(),
                 .entry = EccentricityRule()},
                2000, 1950, std::move(eh));
        eccBox_ = ecc.box;
        eccBar_ = ecc.bar;
        eccEntry_ = ecc.entry;
        eccOrigin_ = followBar(*eccBar_, *eccEntry_, &OrbitSetPanel::eccentricityBarChanged);
        y += 680;
        leftLabel_ = label("Label_Left", "Расстояние:", 120, y, 1800);
        leftValue_ = label("Label_Left1", "", 2000, y, 1000, true);
        rightLabel_ = label("Label_Right", "Нач. скорость:", 120, y + 300, 1800);
        rightValue_ = label("Label_Right1", "", 2000, y + 300, 1000, true);
        if (kind_ == OrbitSetKind::ARsim) {
            const double x = 3250;
            label("Label_Mode", "Запуск:", x, y - 680, 1500);
            auto* sim = new QRadioButton("Одноврем.", this);
            sim->setObjectName("Option_Sim");
            // Simultaneous launch starts checked; each radio button tells the window which mode it
            // selects.
            sim->setChecked(true);
            place(sim, x, y - 400, 1500, 270);
            auto* seq = new QRadioButton("Последоват.", this);
            seq->setObjectName("Option_Seq");
            place(seq, x, y - 120, 1500, 270);
            connect(sim, &QRadioButton::clicked, this, [this] { window_.setSequentialMode(false); });
            connect(seq, &QRadioButton::clicked, this, [this] { window_.setSequentialMode(true); });
        }
        y += 650;
    }

    label("Label5", cp ? " Скорость:    Полуось:   Период:" : " Полуось:  Эксцентр.:  Период:", 120, y, 4400);
    list_ = new QListWidget(this);
    list_->setObjectName("List1");
    list_->setFont(tessmoor::programFont("Tahoma", 9));
    const char* listTip = kind_ == OrbitSetKind::ARsim ? "" : kind_ == OrbitSetKind::ARseq ? " Спмсок орбит  " : " Список орбит  ";
    list_->setToolTip(listTip);
    place(list_, 120, y + 270, 4400, 1500);
    // Remove becomes enabled only once a row is clicked in a non-empty list.
    connect(list_, &QListWidget::itemClicked, this, [this] { remove_->setEnabled(list_->count() > 0); });
    y += 1880;

    const bool seqTips = kind_ != OrbitSetKind::CPsim;
    const char* okTip = kind_ == OrbitSetKind::ARseq  ? " Принять и закрыть панель  "
                        : kind_ == OrbitSetKind::ARsim ? " Принять значения и закрыть панель   "
                                                       : " Принять значения и закрыть панель  ";
    const char* removeTip = kind_ == OrbitSetKind::CPseq || kind_ == OrbitSetKind::ARseq ? " Удалить выделенную орбиту  "
                                                                                        : " Удалить выделенную орбиту ";
    const char* defaultTip = kind_ == OrbitSetKind::CPsim   ? " Предустановленные орбиты "
                             : kind_ == OrbitSetKind::CPseq ? " Предустановленный набор  "
                             : kind_ == OrbitSetKind::ARsim ? " Предустановленный набор орбит "
                                                            : " Предустановленный набор орбит  ";
    add_ = button("Command_Add", "Добавить",
                        seqTips ? " Добавить орбиту с введенными параметрами  " : " Добавить орбиты с введенными параметрами  ",
                        120, y, 1150);
    remove_ = button("Command_Remove", "Удалить", removeTip, 1330, y, 1050);
    button("Command_Default", "Предуст.", defaultTip, 2440, y, 1050);
    auto* ok = button("Command_Ok", kind_ == OrbitSetKind::ARseq ? "O&k" : "Ok", okTip, 3550, y, 970);
    // Disabled until a row is selected; open and remove set it again.
    remove_->setEnabled(false);
    // Add and Ok take the boxes as they show: a box being edited is checked first.
    tessmoor::commitEditedEntriesOnPress(*add_, [this] { add(); });
    tessmoor::commitEditedEntriesOnPress(*ok, [this] { window_.acceptPanel(); });
    connect(remove_, &QPushButton::clicked, this, [this] { remove(); });
    connect(findChild<QPushButton*>("Command_Default"), &QPushButton::clicked, this, [this] { loadDefaults(); });
    // The height is the last row's top plus a 500-twip margin.
    setFixedSize(twips(4640), twips(y + 500));
    // The eccentricity box starts at 0.
    if (eccEntry_) eccEntry_->writeValue(0, "0.0##");
}

// Bar position = value × factor; for example, a semi-axis factor of 3000 puts 4 at position 12000.
double OrbitSetPanel::barFactor() const { return mainEntry_->config().factor; }

tessmoor::BarGestureOrigin* OrbitSetPanel::followBar(QScrollBar& bar, NumericEntry& entry,
                                                     void (OrbitSetPanel::*changed)(int)) {
    // At the start of a gesture, the factory captures edited_ and the box text as a restore
    // action. It gives none while the box holds typing not yet checked, since that text matches no
    // orbit.
    auto* origin = new tessmoor::BarGestureOrigin(
        bar,
        [this, &entry]() -> tessmoor::BarGestureOrigin::Restore {
            // Typing no check has taken made no orbit to come back to.
            if (entry.edited()) return {};
            return [this, &entry, kept = edited_, text = entry.text()] { comeBackTo(kept, entry, text); };
        },
        this);
    // moveTo classifies each change. While a change that is not the program's own is handled,
    // barGestureWriting_ is true, so the box's changed hook keeps the origin; the previous flag is
    // put back afterwards.
    connect(&bar, &QScrollBar::valueChanged, this, [this, origin, changed](int position) {
        const tessmoor::BarGestureOrigin::Move move = origin->moveTo(position);
        const bool writing = std::exchange(barGestureWriting_, move != tessmoor::BarGestureOrigin::Move::Program);
        if (move == tessmoor::BarGestureOrigin::Move::BackToOrigin) {
            // A gesture back to where it began restores the kept orbit and text instead of
            // deriving a new orbit from the position.
            origin->restore();
        } else {
            (this->*changed)(position);
        }
        barGestureWriting_ = writing;
    });
    return origin;
}

void OrbitSetPanel::comeBackTo(const SetOrbit& kept, NumericEntry& entry, const QString& text) {
    // The bar's own value of the kept orbit, with the other box's value as it is now: the kept
    // orbit itself when that is unchanged.
    const bool main = &entry == mainEntry_;
    // If the other box's value still equals the kept orbit's, the whole kept orbit returns.
    // Otherwise the main bar rebuilds from the kept value with the current eccentricity, or the
    // eccentricity bar rebuilds from the kept eccentricity with the current semi-axis.
    const bool otherAsKept = main ? edited_.Eccentricity == kept.Eccentricity
                                  : ValueOf(edited_, quantity_) == ValueOf(kept, quantity_);
    if (otherAsKept) {
        edited_ = kept;
    } else if (main) {
        followFrom(ValueOf(kept, quantity_));
    } else {
        edited_ = PerihelionFromSemiAxis(edited_.SemiAxis, kept.Eccentricity);
    }
    // The box shows the text kept at the gesture's start while standing for the restored value.
    entry.showStoredText(text, main ? ValueOf(edited_, quantity_) : edited_.Eccentricity);
    showDerived();
    markEdited();
}

void OrbitSetPanel::standBarAt(QScrollBar& bar, double scaled) {
    settingBar_ = true;
    // settingBar_ makes barChanged ignore the resulting change; when heldBarPosition gives no
    // position, the bar keeps its value.
    bar.setValue(tessmoor::heldBarPosition(scaled, bar.minimum(), bar.maximum()).value_or(bar.value()));
    settingBar_ = false;
}

void OrbitSetPanel::chooseQuantity(InputQuantity q) {
    // The bars' returns bring back no orbit of another quantity.
    mainOrigin_->forget();
    if (eccOrigin_) eccOrigin_->forget();
    // An empty caption means no quantity has been chosen yet, so the first call counts as a change
    // even for speed.
    const bool changed = q != quantity_ || inputLabel_->text().isEmpty();
    quantity_ = q;
    const QuantityRule rule = RuleOf(kind_, q);
    // The rules are replaced even when the quantity is unchanged.
    mainEntry_->config() = rule.entry;
    if (!changed) return;
    const bool cp = StartsAtCommonPoint(kind_);
    if (cp) {
        inputLabel_->setText(q == InputQuantity::speed      ? "Начальная скорость:"
                             : q == InputQuantity::semiMajorAxis ? "Большая полуось:"
                                                            : "Период обращения:");
        leftLabel_->setText(q == InputQuantity::semiMajorAxis ? "Скорость:" : "Полуось:");
        rightLabel_->setText(q == InputQuantity::period ? "Скорость:" : "Период:");
    } else {
        inputLabel_->setText(q == InputQuantity::period ? "Период обращения:" : "Большая полуось:");
        upLabel_->setText(q == InputQuantity::period ? "Большая полуось:" : "Период обращения:");
    }
    const tessmoor::NumericEntryConfig& bar = rule.entry;
    // When the bar already has the rule's range, only the box and labels are rewritten from
    // edited_, and edited_ is left as it is.
    if (kind_ == OrbitSetKind::CPseq && mainBar_->maximum() == bar.barMaximum) {
        showEditedValue("0.0##");
        showDerived();
        return;
    }
    // setRange can clamp the value and emit valueChanged, so the guard keeps barChanged from
    // running on a range that is only half set.
    settingBar_ = true;
    mainBar_->setRange(bar.barMinimum, bar.barMaximum);
    mainBar_->setSingleStep(bar.barSmallChange);
    mainBar_->setPageStep(bar.barLargeChange);
    settingBar_ = false;
    // setValue emits nothing when the value is unchanged, so barChanged is called directly to
    // rewrite the box and orbit.
    if (mainBar_->value() == rule.barStart) {
        barChanged(rule.barStart);
    } else {
        mainBar_->setValue(rule.barStart);
    }
}

// A hidden box has no typing to check, so it counts as accepted; otherwise the result of the
// commit.
bool OrbitSetPanel::checkTypedValue() { return !mainBox_->isVisible() || mainEntry_->commit(); }

void OrbitSetPanel::barChanged(int position) {
    if (settingBar_) return;
    const bool comma = ctx_.decimalComma();
    if (kind_ == OrbitSetKind::CPseq) {
        // The position is always the speed here, e.g. 25400 gives 1.27.
        edited_ = CommonPointFromSpeed(position / 20000.0);
        showEditedValue("0.0##");
    } else {
        // The box shows the bar's value to three decimals, and the value is read back from it.
        mainEntry_->writeValue(position / barFactor(), "0.0##");
        followFrom(tessmoor::parseLocaleNumber(mainBox_->text().toStdString(), comma).value_or(position / barFactor()));
    }
    showDerived();
    markEdited();
}

void OrbitSetPanel::eccentricityBarChanged(int position) {
    if (settingBar_) return;
    // The same write-and-read-back as the main bar, over a factor of 10000.
    eccEntry_->writeValue(position / 10000.0, "0.0##");
    const double e =
        tessmoor::parseLocaleNumber(eccBox_->text().toStdString(), ctx_.decimalComma()).value_or(position / 10000.0);
    edited_ = PerihelionFromSemiAxis(edited_.SemiAxis, e);
    showDerived();
    markEdited();
}

// The perihelion kinds keep the current eccentricity; a speed always builds a common-point orbit.
void OrbitSetPanel::followFrom(double value) {
    const double e = edited_.Eccentricity;
    switch (quantity_) {
    case InputQuantity::speed: edited_ = CommonPointFromSpeed(value); break;
    case InputQuantity::semiMajorAxis:
        edited_ = StartsAtCommonPoint(kind_) ? CommonPointFromSemiAxis(value) : PerihelionFromSemiAxis(value, e);
        break;
    case InputQuantity::period:
        edited_ = StartsAtCommonPoint(kind_) ? CommonPointFromPeriod(value) : PerihelionFromPeriod(value, e);
        break;
    }
}

void OrbitSetPanel::showDerived() {
    const bool comma = ctx_.decimalComma();
    auto show = [comma](QLabel* l, double v) { l->setText(QString::fromStdString(tessmoor::formatNumber(v, "#0.000", comma))); };
    if (StartsAtCommonPoint(kind_)) {
        switch (quantity_) {
        // Each pair shown is the two quantities not being edited, in the order of the captions set
        // in chooseQuantity.
        case InputQuantity::speed: show(leftValue_, edited_.SemiAxis); show(rightValue_, edited_.Period); break;
        case InputQuantity::semiMajorAxis: show(leftValue_, edited_.Speed); show(rightValue_, edited_.Period); break;
        case InputQuantity::period: show(leftValue_, edited_.SemiAxis); show(rightValue_, edited_.Speed); break;
        }
        return;
    }
    show(upValue_, quantity_ == InputQuantity::period ? edited_.SemiAxis : edited_.Period);
    show(leftValue_, edited_.StartDistance);
    show(rightValue_, edited_.Speed);
}

void OrbitSetPanel::dropDraft() {
    // CPseq's box shows the value its speed bar gives to three decimals; the others show the
    // value their bar or check took, which has no more than six.
    showEditedValue(kind_ == OrbitSetKind::CPseq ? "0.0##" : "0.0#####");
    if (eccEntry_) eccEntry_->writeValue(edited_.Eccentricity, "0.0#####");
    showDerived();
}

void OrbitSetPanel::hideEvent(QHideEvent* event) {
    ListPanel::hideEvent(event);
    // Closed by the program in a window that stays, the panel drops what was typed at once;
    // hidden with its window, it drops it as it is shown again.
    if (!event->spontaneous() && window()->isVisible()) dropDraft();
}

void OrbitSetPanel::showEditedValue(const char* pattern) {
    // The box rounds the orbit's value; it stands for the value itself, so that a click through it
    // or a key typed and erased leaves the orbit as it was made. A new text marks the orbit edited,
    // as a text written by its check does.
    const double value = ValueOf(edited_, quantity_);
    const QString before = mainEntry_->text();
    mainEntry_->showStoredText(QString::fromStdString(tessmoor::formatNumber(value, pattern, ctx_.decimalComma())), value);
    // The orbit counts as edited only if the text actually changed.
    if (mainEntry_->text() != before) markEdited();
}

void OrbitSetPanel::markEdited() {
    editedFlag_ = true;
    add_->setEnabled(true);
}

void OrbitSetPanel::validateMain(NumericEntry& entry) {
    const tessmoor::NumericEntryConfig& rule = entry.config();
    const std::optional<double> typed = entry.value();
    // An empty box or a separator alone restores the current value; ARseq, and CPseq for speed and
    // period, show up to seven decimals.
    if (!typed) {
        // Empty, or a separator alone: the current value comes back.
        const char* pattern = kind_ == OrbitSetKind::ARseq || (kind_ == OrbitSetKind::CPseq && quantity_ != InputQuantity::semiMajorAxis)
                                  ? "0.0######"
                                  : "0.0#####";
        entry.showValueAgain(ValueOf(edited_, quantity_), pattern);
        return;
    }
    const double v = *typed;
    const bool below = v < *rule.minimum;
    // Rule always sets both limits for the main box. An out-of-range value warns, moves the bar to
    // the matching end without running its change, then runs barChanged(end) once and writes the
    // exact limit. For example, a speed of 2 gives bar 27000 and a box of 1.35.
    if (below || v > *rule.maximum) {
        entry.warn(tessmoor::numbersInLocale(*rule.aboveMessage, ctx_.decimalComma()));
        const int end = below ? rule.barMinimum : rule.barMaximum;
        settingBar_ = true;
        mainBar_->setValue(end);
        settingBar_ = false;
        barChanged(end);
        // The limit itself, in the locale's digits.
        entry.writeValue(below ? *rule.minimum : *rule.maximum, rule.clampedFormat);
        entry.returnFocus();
        return;
    }
    followFrom(v);
    showDerived();
    // In CPseq the bar is the speed bar whatever the quantity, so it moves to the rounded speed ×
    // 20000.
    if (kind_ == OrbitSetKind::CPseq) {
        settingBar_ = true;
        mainBar_->setValue(tessmoor::roundToInt16(edited_.Speed * 20000));
        settingBar_ = false;
        return;
    }
    // The bar stands where the value typed is, so that its arrows step from it.
    standBarAt(*mainBar_, v * barFactor());
    if (kind_ == OrbitSetKind::ARsim) entry.writeValue(v, "0.0#####");
}

void OrbitSetPanel::validateEccentricity(NumericEntry& entry) {
    const std::optional<double> typed = entry.value();
    double e = edited_.Eccentricity;
    if (!typed) {
        // An empty box restores the current eccentricity in ARsim; the other kinds reset it to 0.
        if (kind_ == OrbitSetKind::ARsim) {
            entry.writeValue(e, "0.0####");
            return;
        }
        entry.writeValue(0, "0.0");
        e = 0;
    } else if (const tessmoor::NumericEntryConfig& rule = entry.config(); *typed > *rule.maximum) {
        entry.warn(tessmoor::numbersInLocale(*rule.aboveMessage, ctx_.decimalComma()));
        settingBar_ = true;
        eccBar_->setValue(rule.barMaximum);
        settingBar_ = false;
        edited_ = PerihelionFromSemiAxis(edited_.SemiAxis, *rule.maximum);
        showDerived();
        entry.writeValue(*rule.maximum, rule.clampedFormat);
        if (kind_ == OrbitSetKind::ARseq) entry.returnFocus();
        return;
    } else {
        e = *typed;
        standBarAt(*eccBar_, e * entry.config().factor);
        entry.writeValue(e, kind_ == OrbitSetKind::ARsim ? "0.0####" : "0.0######");
    }
    edited_ = PerihelionFromSemiAxis(edited_.SemiAxis, e);
    showDerived();
}

void OrbitSetPanel::showRows(const char* periodPattern) {
    list_->clear();
    // Rows come from OrbitRows over the window's list with the current decimal separator.
    for (const std::string& row : OrbitRows(kind_, window_.orbitList(), ctx_.decimalComma(), periodPattern))
        list_->addItem(QString::fromStdString(row));
}

void OrbitSetPanel::open() {
    if (kind_ == OrbitSetKind::CPseq) {
        // CPseq's box is rewritten from edited_ to three decimals before showing.
        showEditedValue("0.0##");
        showDerived();
    }
    show();
    raise();
    remove_->setEnabled(list_->currentRow() >= 0 && list_->currentItem() && list_->currentItem()->isSelected());
}

void OrbitSetPanel::add() {
    // Add acts once for each edit, then stays disabled until markEdited runs again.
    if (!editedFlag_) return;
    editedFlag_ = false;
    add_->setEnabled(false);
    const SetOrbit orbit = edited_;
    AddOrbit(window_.orbitList(), orbit, quantity_);
    if (kind_ != OrbitSetKind::CPseq) {
        // The bars move to the added orbit's value without the settingBar_ guard, so a move runs
        // barChanged as any bar change would.
        mainBar_->setValue(tessmoor::roundToInt16(ValueOf(orbit, quantity_) * barFactor()));
        if (eccBar_) eccBar_->setValue(tessmoor::roundToInt16(orbit.Eccentricity * 10000));
    }
    showRows();
}

void OrbitSetPanel::remove() {
    const int row = list_->currentRow();
    const bool selected = row >= 0 && list_->currentItem() && list_->currentItem()->isSelected();
    // RemoveOrbit takes a 1-based row, and the rows are redrawn only when it reports a removal.
    if (selected && RemoveOrbit(window_.orbitList(), row + 1)) showRows();
    remove_->setEnabled(false);
}

void OrbitSetPanel::loadDefaults() {
    list_->clear();
    // The window's list is replaced outright, not merged.
    window_.orbitList() = DefaultOrbits(kind_);
    // CPseq rows show the period to three optional decimals; the others always show three.
    showRows(kind_ == OrbitSetKind::CPseq ? "#0.0##" : "#0.000");
    if (StartsAtCommonPoint(kind_)) return;
    // The perihelion kinds restart from a semi-axis of 3 and eccentricity 0, though the boxes are
    // not rewritten here.
    edited_ = PerihelionFromSemiAxis(3, 0);
    // A new orbit, which the boxes do not show: the bars' returns bring back none from before.
    mainOrigin_->forget();
    eccOrigin_->forget();
}

}  // namespace thirdlaw
