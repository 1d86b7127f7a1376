// The input panel `Panel_Settings`: four numeric boxes with their bars, the frame choice, Ok and
// the defaults.

#include "twobody/hestrin/ui/binary_star_window.h"

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/fonts.h"
#include "common/ui/named_controls.h"
#include "common/ui/numeric_entry.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace hestrin {

using tessmoor::EntryMessage;
using tessmoor::NumericEntry;

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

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
                        {u("Допустимые значения лежат в интервале от 0 до 100"), u("Отношение масс  m/M")},
                        "0.0#####", "#0.0########", "0.0#####", true};
const BoxRule kVelocityRule{kMinRelativeSpeed, kMaxRelativeSpeed,
                            {u("Допустимые значения лежат в интервале от 0.4 до 1.3"),
                             u("Трансверсальная относительная скорость")},
                            "0.0######", "0.0######", "0.0#####", true};
const BoxRule kVelcenRule{0, kMaxCentreSpeed,
                          {u("Допустимые значения лежат в интервале от 0 до 2.0"), u("Скорость центра масс")},
                          "0.0#####", "0.0#####", "0.0####", false};

}  // namespace

void BinaryStarWindow::buildPanel(QWidget& client) {
    auto* panel = tessmoor::placeNamed(new QGroupBox(u("   Параметры hestrin:"), &client), "Panel_Settings",
                                       {720, 1560, 4332, 3972});
    panel_ = panel;
    panel->setAutoFillBackground(true);
    auto label = [&](const char* name, const char* text, tessmoor::TwipsRect at, bool heading = false) {
        auto* l = tessmoor::addNamedControl<QLabel>(*panel, name, u(text), at);
        if (heading) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, kDarkRed);
            l->setPalette(p);
        }
        return l;
    };
    auto entry = [&](const char* boxName, const char* barName, int top, tessmoor::NumericEntryConfig config,
                     tessmoor::NumericEntryHooks hooks) {
        auto* box = tessmoor::placeNamed(new QLineEdit(panel), boxName, {240, top, 660, 285});
        auto* bar = tessmoor::placeNamed(new QScrollBar(Qt::Horizontal, panel), barName, {960, top, 1800, 285});
        config.barSmallChange = 10;
        config.barLargeChange = 100;
        return new NumericEntry(ctx_, *box, bar, config, std::move(hooks), this);
    };
    auto number = [](const QString& text, bool comma) { return tessmoor::parseLocaleNumber(text.toStdString(), comma); };
    const bool comma = ctx_.decimalComma();

    label("Label_Mass", "Отношение масс  m/M:", {240, 360, 2600, 240});
    tessmoor::NumericEntryConfig mass;
    mass.barMinimum = 0;
    mass.barMaximum = 10000;
    mass.factor = 1000;
    mass.barFormat = QStringLiteral("0.000");
    massEntry_ = entry("Text_Mass", "Scroll_Mass", 600, mass,
                       {.changed = [this, number, comma](NumericEntry&, const QString& text) {
                            if (const auto v = number(text, comma)) shared_.MassRatio = *v;
                        },
                        .storedValue = {},
                        .validate = [this](NumericEntry& e) { validateBox(e, kMassRule, shared_.MassRatio); },
                        .enterPressed = {},
                        .refused = {}});

    label("Label_Relative", "Относительное движ.", {240, 960, 2600, 240}, true);
    label("Label_Velocity", "Трансверс. скорость:", {240, 1200, 2600, 240});
    tessmoor::NumericEntryConfig velocity;
    velocity.barMinimum = 4000;
    velocity.barMaximum = 13000;
    velocity.factor = 10000;
    velocity.barFormat = QStringLiteral("0.0####");
    velocityEntry_ = entry("Text_Velocity", "Scroll_Velocity", 1440, velocity,
                           {.changed = [this, number, comma](NumericEntry&, const QString& text) {
                                if (const auto v = number(text, comma)) SetRelativeSpeed(shared_, run_, *v);
                            },
                            .storedValue = {},
                            .validate = [this](NumericEntry& e) { validateBox(e, kVelocityRule, shared_.RelativeSpeed); },
                            .enterPressed = {},
                            .refused = {}});
    label("Label_Circular", "(в единицах круговой)", {960, 1740, 1900, 240});

    label("Label_CentreMotion", "Движение центра масс", {240, 2040, 2600, 240}, true);
    label("Label_Velcen", "Скорость (модуль):", {240, 2280, 2600, 240});
    tessmoor::NumericEntryConfig velcen;
    velcen.barMinimum = 0;
    velcen.barMaximum = 20000;
    velcen.factor = 10000;
    velcen.barFormat = QStringLiteral("0.0####");
    velcenEntry_ = entry("Text_Velcen", "Scroll_Velcen", 2520, velcen,
                         {.changed = [this, number, comma](NumericEntry&, const QString& text) {
                              if (const auto v = number(text, comma)) shared_.CentreSpeed = *v;
                          },
                          .storedValue = {},
                          .validate = [this](NumericEntry& e) { validateBox(e, kVelcenRule, shared_.CentreSpeed); },
                          .enterPressed = {},
                          .refused = {}});
    label("Label_RelUnits", "(в единицах отн. скор.)", {960, 2820, 1900, 240});

    label("Label_Angle", "Направление (-180, 180)", {240, 3120, 2600, 240});
    tessmoor::NumericEntryConfig angle;
    angle.allowMinus = true;
    angle.barMinimum = -18000;
    angle.barMaximum = 18000;
    angle.factor = 100;
    angle.barFormat = QStringLiteral("##0.0####");
    angleEntry_ = entry("Text_Angle", "Scroll_Angle", 3360, angle,
                        {.changed = [this, number, comma](NumericEntry&, const QString& text) {
                             if (const auto v = number(text, comma)) SetAngle(run_, *v);
                         },
                         .storedValue = {},
                         .validate = [this](NumericEntry& e) { validateAngle(e); },
                         .enterPressed = {},
                         .refused = {}});

    label("Label_Frame", "Система отсчета", {2900, 360, 1400, 240}, true);
    optionCenter_ = tessmoor::addNamedControl<QRadioButton>(*panel, "Option_Center", u("Центр масс"), {2900, 600, 1400, 285});
    optionArbitrary_ =
        tessmoor::addNamedControl<QRadioButton>(*panel, "Option_Arbitrary", u("Произвольная"), {2900, 900, 1400, 285});
    connect(optionCenter_, &QRadioButton::clicked, this, [this] { setFrame(true); });
    connect(optionArbitrary_, &QRadioButton::clicked, this, [this] { setFrame(false); });
    auto* ok = tessmoor::addNamedControl<QPushButton>(*panel, "Command_Ok", u("O&k"), {2900, 2520, 1200, 375});
    connect(ok, &QPushButton::clicked, this, [this] { AcceptInput(); });
    auto* defaults = tessmoor::addNamedControl<QPushButton>(*panel, "Command_Default", u("Предуст."), {2900, 3120, 1200, 375});
    defaults->setToolTip(u(" Предустановленные значения  "));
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
    kit_->setGoCaption(u("Пуск"));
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
