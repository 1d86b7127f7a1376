// The input panel `Panel_Settings`: four numeric boxes with their bars, the frame choice, Ok and
// the defaults.

#include "twobody/hestrin/ui/binary_star_window.h"

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/fonts.h"
#include "common/ui/named_controls.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/utf8_text.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <functional>
#include <cmath>

namespace hestrin {

using tessmoor::utf8;
using tessmoor::EntryMessage;
using tessmoor::NumericEntry;

namespace {

const QColor kDarkRed(128, 0, 0);

// A box's rule when it is left: the range it keeps, its message, and the formats of a clamped,
// an accepted and a restored text.
struct BoxRule {
    double minimum;
    double maximum;
    EntryMessage message;
    const char* clampedFormat;
    const char* acceptedFormat;
    const char* restoredFormat;
    bool focusBack;  // the focus returns to the box after the message
};

void validateBox(NumericEntry& entry, const BoxRule& rule, double stored) {
    const std::optional<double> typed = entry.value();
    if (!typed) {
        entry.showValueAgain(stored, QString::fromUtf8(rule.restoredFormat));
        return;
    }
    const double v = *typed;
    if (v < rule.minimum || v > rule.maximum) {
        entry.warn(rule.message);
        const double held = std::clamp(v, rule.minimum, rule.maximum);
        entry.setBarToValue(held);
        entry.writeValue(held, QString::fromUtf8(rule.clampedFormat));
        if (rule.focusBack) entry.returnFocus();
        return;
    }
    entry.setBarToValue(v);
    entry.writeValue(v, QString::fromUtf8(rule.acceptedFormat));
}

const BoxRule kMassRule{0, kMaxMassRatio,
                        {utf8("Допустимые значения лежат в интервале от 0 до 100"), utf8("Отношение масс  m/M")},
                        "0.0#####", "#0.0########", "0.0#####", true};
const BoxRule kVelocityRule{kMinRelativeSpeed, kMaxRelativeSpeed,
                            {utf8("Допустимые значения лежат в интервале от 0.4 до 1.3"),
                             utf8("Трансверсальная относительная скорость")},
                            "0.0######", "0.0######", "0.0#####", true};
const BoxRule kVelcenRule{0, kMaxCentreSpeed,
                          {utf8("Допустимые значения лежат в интервале от 0 до 2.0"), utf8("Скорость центра масс")},
                          "0.0#####", "0.0#####", "0.0####", false};

}  // namespace

void BinaryStarWindow::buildPanel(QWidget& client) {
    auto* panel = tessmoor::placeNamed(new QGroupBox(utf8("   Параметры hestrin:"), &client), "Panel_Settings",
                                       {720, 1560, 4332, 3972});
    panel_ = panel;
    panel->setAutoFillBackground(true);
    auto label = [&](const char* name, const char* text, tessmoor::TwipsRect at, bool heading = false) {
        auto* l = tessmoor::addNamedControl<QLabel>(*panel, name, utf8(text), at);
        if (heading) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, kDarkRed);
            l->setPalette(p);
        }
        return l;
    };
    // A box with its bar: the bar's range, factor and format; what the box stores as it is typed,
    // and how it is checked when it is left.
    struct BoxSpec {
        const char* box;
        const char* bar;
        int top;
        int barMinimum, barMaximum;
        double factor;
        const char* barFormat;
        std::function<void(double)> store;
        std::function<void(NumericEntry&)> validate;
    };
    const bool comma = ctx_.decimalComma();
    auto entry = [&](const BoxSpec& spec) {
        auto* box = tessmoor::placeNamed(new QLineEdit(panel), spec.box, {240, spec.top, 660, 285});
        auto* bar = tessmoor::placeNamed(new QScrollBar(Qt::Horizontal, panel), spec.bar, {960, spec.top, 1800, 285});
        tessmoor::NumericEntryConfig config;
        config.allowMinus = spec.barMinimum < 0;
        config.barMinimum = spec.barMinimum;
        config.barMaximum = spec.barMaximum;
        config.barSmallChange = 10;
        config.barLargeChange = 100;
        config.factor = spec.factor;
        config.barFormat = QString::fromUtf8(spec.barFormat);
        tessmoor::NumericEntryHooks hooks;
        hooks.changed = [store = spec.store, comma](NumericEntry&, const QString& text) {
            if (const auto v = tessmoor::parseLocaleNumber(text.toStdString(), comma)) store(*v);
        };
        hooks.validate = spec.validate;
        return new NumericEntry(ctx_, *box, bar, config, std::move(hooks), this);
    };

    label("Label_Mass", "Отношение масс  m/M:", {240, 360, 2600, 240});
    massEntry_ = entry({"Text_Mass", "Scroll_Mass", 600, 0, 10000, 1000, "0.000",
                        [this](double v) { shared_.MassRatio = v; },
                        [this](NumericEntry& e) { validateBox(e, kMassRule, shared_.MassRatio); }});
    label("Label_Relative", "Относительное движ.", {240, 960, 2600, 240}, true);
    label("Label_Velocity", "Трансверс. скорость:", {240, 1200, 2600, 240});
    velocityEntry_ = entry({"Text_Velocity", "Scroll_Velocity", 1440, 4000, 13000, 10000, "0.0####",
                            [this](double v) { SetRelativeSpeed(shared_, run_, v); },
                            [this](NumericEntry& e) { validateBox(e, kVelocityRule, shared_.RelativeSpeed); }});
    label("Label_Circular", "(в единицах круговой)", {960, 1740, 1900, 240});
    label("Label_CentreMotion", "Движение центра масс", {240, 2040, 2600, 240}, true);
    label("Label_Velcen", "Скорость (модуль):", {240, 2280, 2600, 240});
    velcenEntry_ = entry({"Text_Velcen", "Scroll_Velcen", 2520, 0, 20000, 10000, "0.0####",
                          [this](double v) { shared_.CentreSpeed = v; },
                          [this](NumericEntry& e) { validateBox(e, kVelcenRule, shared_.CentreSpeed); }});
    label("Label_RelUnits", "(в единицах отн. скор.)", {960, 2820, 1900, 240});
    label("Label_Angle", "Направление (-180, 180)", {240, 3120, 2600, 240});
    angleEntry_ = entry({"Text_Angle", "Scroll_Angle", 3360, -18000, 18000, 100, "##0.0####",
                         [this](double v) { SetAngle(run_, v); }, [this](NumericEntry& e) { validateAngle(e); }});

    label("Label_Frame", "Система отсчета", {2900, 360, 1400, 240}, true);
    optionCenter_ = tessmoor::addNamedControl<QRadioButton>(*panel, "Option_Center", utf8("Центр масс"), {2900, 600, 1400, 285});
    optionArbitrary_ =
        tessmoor::addNamedControl<QRadioButton>(*panel, "Option_Arbitrary", utf8("Произвольная"), {2900, 900, 1400, 285});
    connect(optionCenter_, &QRadioButton::clicked, this, [this] { setFrame(true); });
    connect(optionArbitrary_, &QRadioButton::clicked, this, [this] { setFrame(false); });
    auto* ok = tessmoor::addNamedControl<QPushButton>(*panel, "Command_Ok", utf8("O&k"), {2900, 2520, 1200, 375});
    connect(ok, &QPushButton::clicked, this, [this] { AcceptInput(); });
    auto* defaults = tessmoor::addNamedControl<QPushButton>(*panel, "Command_Default", utf8("Предуст."), {2900, 3120, 1200, 375});
    defaults->setToolTip(utf8(" Предустановленные значения  "));
    connect(defaults, &QPushButton::clicked, this, [this] { SetDefaultInputs(); });
    panel->hide();
}

void BinaryStarWindow::validateAngle(NumericEntry& entry) {
    if (!entry.value()) {
        entry.showValueAgain(run_.AngleDeg, QStringLiteral("##0.0###"));
        return;
    }
    const double stored = run_.AngleDeg;
    entry.setBarToValue(stored);
    entry.writeValue(stored, QStringLiteral("##0.0###"));
}

void BinaryStarWindow::SetDefaultInputs() {
    setFrame(true);
    mnuHead_->setChecked(false);
    run_.BrightPointFlag = tessmoor::kFalse;
    // Each bar writes its box and each box stores its value: q 0.5, v 1.22, V 0.2, angle -30.
    massEntry_->setBarPosition(500);
    velocityEntry_->setBarPosition(12200);
    velcenEntry_->setBarPosition(2000);
    angleEntry_->setBarPosition(-3000);
}

void BinaryStarWindow::ShowInput() {
    run_.Running = tessmoor::kFalse;
    kit_->setGoCaption(utf8("Пуск"));
    panel_->show();
    panel_->raise();
}

void BinaryStarWindow::hidePanel() { panel_->hide(); }

void BinaryStarWindow::AcceptInput() {
    hidePanel();
    kit_->showRunCaption(false);
    RestartAndRedraw();
}

}  // namespace hestrin
