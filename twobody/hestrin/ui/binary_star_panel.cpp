// The input panel `Panel_Settings`: four numeric boxes with their bars, the frame choice, Ok and
// the defaults.

#include "twobody/hestrin/ui/binary_star_window.h"

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/entry_row.h"
#include "common/ui/fonts.h"
#include "common/ui/named_controls.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/panel_draft.h"
#include "common/ui/palette_colour.h"
#include "common/ui/utf8_text.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <tuple>
#include <utility>

namespace hestrin {

using tessmoor::utf8;
using tessmoor::NumericEntry;

namespace {

// A box whose value keeps to [minimum, maximum] when it is left: outside it the message, then the
// bound in `clampedFormat`; a value inside in `acceptedFormat`, and the stored value of a box left
// with no number in `restoredFormat`.
tessmoor::NumericEntryConfig keptInRange(tessmoor::NumericEntryConfig bar, double minimum, double maximum,
                                         const char* message, const char* title, const char* clampedFormat,
                                         const char* acceptedFormat, const char* restoredFormat) {
    tessmoor::NumericEntryConfig config =
        tessmoor::withRange(std::move(bar), minimum, maximum, {utf8(message), utf8(title)}, utf8(acceptedFormat));
    config.clampedFormat = utf8(clampedFormat);
    config.unreadableFormat = utf8(restoredFormat);
    return config;
}

// A text that is no number shows the stored value again, whatever it is; a number is checked
// against the box's range.
void validateBox(NumericEntry& entry, double stored) {
    if (!entry.value()) {
        entry.showValueAgain(stored, entry.config().unreadableFormat);
        return;
    }
    entry.standardValidation();
}

}  // namespace

void BinaryStarWindow::buildPanel(QWidget& client) {
    auto* panel = tessmoor::placeNamed(new QGroupBox(utf8("   Параметры hestrin:"), &client), "Panel_Settings",
                                       {720, 1560, 4332, 3972});
    panel_ = panel;
    panel->setAutoFillBackground(true);
    auto label = [&](const char* name, const char* text, tessmoor::TwipsRect at, bool heading = false) {
        auto* l = tessmoor::addNamedControl<QLabel>(*panel, name, utf8(text), at);
        if (heading) tessmoor::setPaletteColour(*l, QPalette::WindowText, tessmoor::kTitleMaroon);
        return l;
    };
    // The rows: a caption over the box and its bar, and the units under the bar.
    const tessmoor::EntryRowLayout layout{.caption = {240, 0, 2600, 240},
                                          .units = {960, 540, 1900, 240},
                                          .box = {240, 240, 660, 285},
                                          .bar = {960, 240, 1800, 285}};
    // The box stores each number typed into it in the panel's draft; leaving it runs `validate`.
    auto place = [&](const tessmoor::EntryRow& row, std::function<void(double)> store,
                     std::function<void(NumericEntry&)> validate) {
        tessmoor::NumericEntryHooks hooks;
        hooks.changed = [store = std::move(store)](NumericEntry& entry, const QString&) {
            if (const std::optional<double> v = entry.standsFor()) store(*v);
        };
        hooks.validate = std::move(validate);
        return tessmoor::placeEntryRow(ctx_, *panel, layout, row, std::move(hooks)).entry;
    };

    const tessmoor::EntryRow mass{
        .captionName = utf8("Label_Mass"), .boxName = utf8("Text_Mass"), .barName = utf8("Scroll_Mass"), .top = 360,
        .caption = utf8("Отношение масс  m/M:"),
        .entry = keptInRange(tessmoor::barEntry(0, 10000, 1000, utf8("0.000")), 0, kMaxMassRatio,
                             "Допустимые значения лежат в интервале от 0 до 100", "Отношение масс  m/M", "0.0#####",
                             "#0.0########", "0.0#####")};
    const tessmoor::EntryRow velocity{
        .captionName = utf8("Label_Velocity"), .unitsName = utf8("Label_Circular"), .boxName = utf8("Text_Velocity"),
        .barName = utf8("Scroll_Velocity"), .top = 1200, .caption = utf8("Трансверс. скорость:"),
        .units = utf8("(в единицах круговой)"),
        .entry = keptInRange(tessmoor::barEntry(4000, 13000, 10000, utf8("0.0####")), kMinRelativeSpeed,
                             kMaxRelativeSpeed, "Допустимые значения лежат в интервале от 0.4 до 1.3",
                             "Трансверсальная относительная скорость", "0.0######", "0.0######", "0.0#####")};
    tessmoor::EntryRow velcen{
        .captionName = utf8("Label_Velcen"), .unitsName = utf8("Label_RelUnits"), .boxName = utf8("Text_Velcen"),
        .barName = utf8("Scroll_Velcen"), .top = 2280, .caption = utf8("Скорость (модуль):"),
        .units = utf8("(в единицах отн. скор.)"),
        .entry = keptInRange(tessmoor::barEntry(0, 20000, 10000, utf8("0.0####")), 0, kMaxCentreSpeed,
                             "Допустимые значения лежат в интервале от 0 до 2.0", "Скорость центра масс", "0.0#####",
                             "0.0#####", "0.0####")};
    // The focus stays where it went after the centre speed's message.
    velcen.entry.returnFocusAfterWarning = false;
    const tessmoor::EntryRow angle{.captionName = utf8("Label_Angle"), .boxName = utf8("Text_Angle"),
                                   .barName = utf8("Scroll_Angle"), .top = 3120,
                                   .caption = utf8("Направление (-180, 180)"),
                                   .entry = tessmoor::barEntry(-18000, 18000, 100, utf8("##0.0####"))};

    massEntry_ = place(mass, [this](double v) { draft_.massRatio = v; },
                       [this](NumericEntry& e) { validateBox(e, draft_.massRatio); });
    label("Label_Relative", "Относительное движ.", {240, 960, 2600, 240}, true);
    velocityEntry_ = place(velocity, [this](double v) { draft_.relativeSpeed = v; },
                           [this](NumericEntry& e) { validateBox(e, draft_.relativeSpeed); });
    label("Label_CentreMotion", "Движение центра масс", {240, 2040, 2600, 240}, true);
    velcenEntry_ = place(velcen, [this](double v) { draft_.centreSpeed = v; },
                         [this](NumericEntry& e) { validateBox(e, draft_.centreSpeed); });
    angleEntry_ = place(
        angle,
        [this](double v) {
            if (const std::optional<double> a = AngleInHalfTurns(v)) draft_.angleDeg = *a;
        },
        [this](NumericEntry& e) { validateAngle(e); });

    label("Label_Frame", "Система отсчета", {2900, 360, 1400, 240}, true);
    optionCenter_ = tessmoor::addNamedControl<QRadioButton>(*panel, "Option_Center", utf8("Центр масс"), {2900, 600, 1400, 285});
    optionArbitrary_ =
        tessmoor::addNamedControl<QRadioButton>(*panel, "Option_Arbitrary", utf8("Произвольная"), {2900, 900, 1400, 285});
    connect(optionCenter_, &QRadioButton::clicked, this, [this] { setFrame(true); });
    connect(optionArbitrary_, &QRadioButton::clicked, this, [this] { setFrame(false); });
    auto* ok = tessmoor::addNamedControl<QPushButton>(*panel, "Command_Ok", utf8("O&k"), {2900, 2520, 1200, 375});
    tessmoor::commitEditedEntriesOnPress(*ok, [this] { AcceptInput(); });
    auto* defaults = tessmoor::addNamedControl<QPushButton>(*panel, "Command_Default", utf8("Предуст."), {2900, 3120, 1200, 375});
    defaults->setToolTip(utf8(" Предустановленные значения  "));
    connect(defaults, &QPushButton::clicked, this, [this] { SetDefaultInputs(); });
    panel->hide();
    draft_ = recordValues();
    tessmoor::declarePanelDraft(*panel, [this] { takeDraft(); }, [this] { dropDraft(); });
}

BinaryStarWindow::PanelValues BinaryStarWindow::recordValues() const {
    return {shared_.MassRatio, shared_.RelativeSpeed, shared_.CentreSpeed, run_.AngleDeg};
}

void BinaryStarWindow::takeDraft() {
    shared_.MassRatio = draft_.massRatio;
    SetRelativeSpeed(shared_, run_, draft_.relativeSpeed);
    shared_.CentreSpeed = draft_.centreSpeed;
    SetAngle(run_, draft_.angleDeg);
}

void BinaryStarWindow::dropDraft() {
    showPanelValues();
    // The boxes' rounded texts are what they show; the draft keeps the record's exact values.
    draft_ = recordValues();
}

void BinaryStarWindow::showPanelValues() {
    const std::tuple<NumericEntry*, double, QString> rows[] = {
        {massEntry_, shared_.MassRatio, QStringLiteral("0.0#####")},
        {velocityEntry_, shared_.RelativeSpeed, QStringLiteral("0.0######")},
        {velcenEntry_, shared_.CentreSpeed, QStringLiteral("0.0#####")},
        {angleEntry_, run_.AngleDeg, QStringLiteral("##0.0###")}};
    // Each text stands for the record's exact value until the teacher types another.
    for (const auto& [entry, value, pattern] : rows) entry->showStoredValue(value, pattern);
}

void BinaryStarWindow::validateAngle(NumericEntry& entry) {
    if (!entry.value()) {
        entry.showValueAgain(draft_.angleDeg, QStringLiteral("##0.0###"));
        return;
    }
    const double stored = draft_.angleDeg;
    entry.setBarToValue(stored);
    entry.writeValue(stored, QStringLiteral("##0.0###"));
}

void BinaryStarWindow::SetDefaultInputs() {
    setFrame(true);
    mnuHead_->setChecked(false);
    run_.BrightPointFlag = tessmoor::kFalse;
    // Each bar writes its box and each box stores its value in the draft: q 0.5, v 1.22, V 0.2,
    // angle -30.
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
    dropDraft();
}

// The panel closed by anything but its commit drops its draft there and then: its boxes show the
// record's values again, and no typed text waits for a later command. The boxes are written
// first, so that the box losing the focus as the panel hides has nothing to warn about.
void BinaryStarWindow::hidePanel() {
    if (panel_->isHidden()) return;
    dropDraft();
    panel_->hide();
}

void BinaryStarWindow::AcceptInput() {
    takeDraft();
    hidePanel();
    kit_->showRunCaption(false);
    RestartAndRedraw();
}

}  // namespace hestrin
