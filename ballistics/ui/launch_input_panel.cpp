#include "ballistics/ui/launch_input_panel.h"

#include "ballistics/model/launch_elements.h"
#include "ballistics/model/launch_list.h"
#include "ballistics/ui/launch_panel_texts.h"
#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/entry_row.h"
#include "common/ui/message_numbers.h"
#include "common/ui/named_controls.h"
#include "common/ui/panel_draft.h"
#include "common/ui/utf8_text.h"

#include <QCheckBox>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <cmath>

namespace ballistics {

using tessmoor::Dialogs;
using tessmoor::EntryMessage;
using tessmoor::IsSet;
using tessmoor::NumericEntry;
using tessmoor::utf8;

namespace {

// The units a row's box shows besides the natural ones.
enum class Unit {
    None,                // degrees, or the drag ratio: the same in both
    Kilometres,          // planet radii x 6370
    KilometresPerSecond  // local circular speeds x 7.905 / sqrt(1 + h)
};

// What a value read from a box changes besides itself.
enum class AfterRead {
    Pending,    // the entered launch waits for Add
    Elements,   // the entered orbit's elements (and so the pending launch)
    Atmosphere  // its label in the other unit and the drag ceiling
};

// A format for each of the two units; one that is the same in both names it twice.
struct Formats {
    const char* natural;
    const char* si;
};

// One row of the panel: its caption, box and bar, where its value is kept in the draft, and what
// each write of the box does. The bar's position is always the natural value x factor.
struct LaunchRowRules {
    tessmoor::EntryRow row;  // the names, the tip, the row's top and the bar's range, steps and factor
    double& (*value)(LaunchPanelDraft&);
    Unit unit;
    AfterRead after;
    // Place and direction: a minus may be typed, values are folded into -180..180 by whole
    // turns, and a value outside that range is only warned about.
    bool folded;
    double limit;  // the largest value (folded: the largest magnitude)
    PanelMessage aboveNatural, aboveSi;
    Formats barText;   // the text the bar writes
    Formats accepted;  // the text left after a value in range; null: the bar's text stays
    Formats emptied;   // the text written into a box left empty
    // The bar follows a value left empty too (and, for the drag, once more after its text).
    bool barWhenEmpty;
    bool barAgainWhenEmpty;
    // The value stays as typed, not as read back from the text written.
    bool keepsTyped;
    Formats refill;  // the text the boxes are refilled with from the values
};

// The caption over the box and its bar.
tessmoor::EntryRowLayout rowLayout() {
    tessmoor::EntryRowLayout layout;
    layout.caption = {60, 0, 2200, 210};
    layout.box = {60, 210, 735, 285};
    layout.bar = {840, 210, 1460, 285};
    return layout;
}

// The row's caption, box and bar at `top` on the panel; the bar's text is the panel's own, in the
// chosen units.
tessmoor::EntryRow entryRow(const char* caption, const char* box, const char* bar, const char* tip, int top,
                            tessmoor::NumericEntryConfig entry) {
    return {.boxName = utf8(box), .barName = utf8(bar), .top = top, .caption = utf8(caption), .tip = utf8(tip),
            .entry = std::move(entry)};
}

double& placeOf(LaunchPanelDraft& d) { return d.launch.PlaceDegrees; }
double& heightOf(LaunchPanelDraft& d) { return d.launch.Height; }
double& directionOf(LaunchPanelDraft& d) { return d.launch.DirectionDegrees; }
double& speedOf(LaunchPanelDraft& d) { return d.launch.Speed; }
double& dragOf(LaunchPanelDraft& d) { return d.launch.DragCoefficient; }
double& atmosphereOf(LaunchPanelDraft& d) { return d.atmosphereHeight; }

// In the order of PanelRow.
const std::array<LaunchRowRules, 6>& launchRows() {
    using tessmoor::barEntry;
    static const std::array<LaunchRowRules, 6> rows{{
        {entryRow("Угловое положение:", "Text_Lattitude", "Scroll_Lattitude", " Угловое положение начальной точки ",
                  60, barEntry(-18000, 18000, 100, {})),
         placeOf, Unit::None, AfterRead::Pending, true, 180, kPlaceRange, kPlaceRange, {"##0.0", "##0.0"},
         {"##0.0####", "##0.0####"}, {"##0.0####", "##0.0####"}, false, false, false, {"#0.00#", "#0.00#"}},
        {entryRow("Начальная высота:", "Text_Height", "Scroll_Height", " Высота начальной точки ", 600,
                  barEntry(0, 20000, 1000, {})),
         heightOf, Unit::Kilometres, AfterRead::Elements, false, 20, kHeightRangeNatural, kHeightRangeSi,
         {"#0.000", "####0"}, {"0.0###", "###0"}, {"#0.0###", "####0.0"}, false, false, false, {"#0.0###", "####0"}},
        {entryRow("Направление скорости:", "Text_Angle", "Scroll_Angle", " Направление начальной скорости ", 1680,
                  barEntry(-18000, 18000, 100, {})),
         directionOf, Unit::None, AfterRead::Elements, true, 180, kDirectionRange, kDirectionRange, {"##0.0", "##0.0"},
         {"##0.0####", "##0.0####"}, {"##0.0####", "##0.0####"}, false, false, true, {"#0.00#", "#0.00#"}},
        {entryRow("Начальная скорость:", "Text_Velocity", "Scroll_Velocity", " Начальная скорость ", 1140,
                  barEntry(0, 20000, 10000, {})),
         speedOf, Unit::KilometresPerSecond, AfterRead::Elements, false, 2, kSpeedRangeNatural, kSpeedRangeSi,
         {"0.0###", "#0.0###"}, {"0.0####", "0.0###"}, {"0.0####", "0.0###"}, true, false, true, {"0.0###", "#0.0##"}},
        {entryRow("Сопротивл. воздуха:", "Text_Resistance", "Scroll_Resistance", " Коэффициент сопротивления атмосферы ",
                  3330, barEntry(0, 30000, 3000, {}, 30, 300)),
         dragOf, Unit::None, AfterRead::Pending, false, 10, kDragRange, kDragRange, {"0.0##", "0.0##"}, {"0.0#", "0.0#"},
         {"0.0#", "0.0#"}, true, true, false, {"0.00##", "0.00##"}},
        {entryRow("Высота атмосферы:", "Text_Atmosphere", "Scroll_Atmosphere", " Верхняя граница атмосферы ", 5640,
                  barEntry(0, 20000, 20000, {}, 100, 1000)),
         atmosphereOf, Unit::Kilometres, AfterRead::Atmosphere, false, 1, kAtmosphereRangeNatural, kAtmosphereRangeSi,
         {"0.0##", "###0"}, {nullptr, nullptr}, {"0.00##", "###0"}, false, false, false, {"0.0###", "###0"}},
    }};
    return rows;
}

const LaunchRowRules& rulesOf(PanelRow row) { return launchRows()[static_cast<std::size_t>(row)]; }

const char* inUnits(const Formats& formats, bool natural) { return natural ? formats.natural : formats.si; }

// Place and direction are kept between -180 and 180 degrees by whole turns.
double foldDegrees(double degrees) {
    double v = std::fmod(degrees, 360.0);
    while (v > 180) v -= 360;
    while (v < -180) v += 360;
    return v;
}

}  // namespace

LaunchInputPanel::LaunchInputPanel(tessmoor::AppContext& ctx, BallisticModel& model, LaunchPanelHost host,
                                   QWidget& parent)
    : ListPanel(ctx, parent), model_(model), host_(std::move(host)) {
    tessmoor::placeInTwips(*this, 0, 0, 5052, 6612);
    build();
    tessmoor::declarePanelDraft(*this, [this] { takeDraft(); }, [this] { dropDraft(); });
}

LaunchInputPanel::~LaunchInputPanel() = default;

bool LaunchInputPanel::natural() const { return IsSet(model_.shared.NaturalUnitsFlag); }

QString LaunchInputPanel::format(double value, const char* pattern) const {
    return QString::fromStdString(tessmoor::formatNumber(value, pattern, IsSet(model_.shared.DecimalCommaFlag)));
}

double LaunchInputPanel::localCircularKmS() const {
    return kSurfaceCircularSpeedKmS / std::sqrt(1 + draft_.launch.Height);
}

void LaunchInputPanel::build() {
    auto label = [this](const char* name, const QString& text, double x, double y, double w, double h = 210) {
        auto* l = tessmoor::placeNamed(new QLabel(text, this), name, x, y, w, h);
        l->setWordWrap(h > 300);
        return l;
    };
    auto button = [this](const char* name, const char* text, const char* tip, double y) {
        auto* b = tessmoor::placeNamed(new QPushButton(utf8(text), this), name, 3660, y, 1300, 375);
        b->setToolTip(utf8(tip));
        return b;
    };

    buildRow(PanelRow::Place);
    label("Label_PlaceUnits", utf8("(град.)"), 2340, 270, 960, 285);
    buildRow(PanelRow::Height);
    labelHeight_ = label("Label_Height", {}, 2340, 810, 960, 285);
    buildRow(PanelRow::Speed);
    labelVelocity_ = label("Label_Velocity", {}, 2340, 1350, 960, 285);
    buildRow(PanelRow::Direction);
    label("Label_AngleUnits", utf8("(градусы от вертикали)"), 60, 2175, 2800);

    label("Label_Elements", utf8("Большая полуось:\nРадиус апогея:\nРадиус перигея:"), 60, 2430, 1500, 660);
    labelMajor_ = label("Label_Major", {}, 1600, 2430, 900);
    labelApogee_ = label("Label_Apogee", {}, 1600, 2650, 900);
    labelPerigee_ = label("Label_Perigee", {}, 1600, 2870, 900);
    label("Label_PeriodCaption", utf8("Период:"), 60, 3090, 900);
    labelPeriod_ = label("Label_Period", {}, 1000, 3090, 900);
    labelPeriodUnits_ = label("Label_PeriodUnits", utf8("(в периодах низкой орбиты)"), 1950, 3090, 3000);

    buildRow(PanelRow::Drag);
    label("Label_DragNote", utf8("(отношение замедления на низкой круговой орбите к ускорению своб. падения)"), 2340,
          3330, 2650, 640);

    label("Label_ListCaption", utf8("Начальные условия запусков:"), 60, 3980, 3200);
    auto* header = label("Label10", utf8(kLaunchListHeader), 60, 4190, 3132);
    header->setToolTip(utf8(" Список введенных пусков "));
    // Wider than its header: a full list's scroll bar leaves room for the drag column.
    list_ = tessmoor::placeNamed(new QListWidget(this), "List1", 60, 4400, 3540, 1176);
    list_->setToolTip(utf8(" Список введенных пусков "));
    // A click on a row, or a row chosen by the keys, enables Remove.
    const auto chosen = [this] {
        if (list_->currentRow() >= 0 && list_->count() > 0) remove_->setEnabled(true);
    };
    connect(list_, &QListWidget::currentRowChanged, this, chosen);
    connect(list_, &QListWidget::itemClicked, this, chosen);

    buildRow(PanelRow::Atmosphere);
    labelAtmosphere_ = label("Label_Atmosphere", {}, 2340, 5850, 960, 285);

    label("Label_Units", utf8("Единицы:"), 3360, 60, 1630);
    natural_ = tessmoor::placeNamed(new QRadioButton(utf8("Естественные"), this), "Option_Natural", 3360, 270, 1630, 240);
    si_ = tessmoor::placeNamed(new QRadioButton(utf8(" км,  км/с"), this), "Option_SI", 3360, 510, 1630, 240);
    label("Label_UnitsNote", utf8("(радиус Земли, круговая скор.)"), 3360, 750, 1630, 420);
    connect(natural_, &QRadioButton::clicked, this, [this] { setUnits(); });
    connect(si_, &QRadioButton::clicked, this, [this] { setUnits(); });

    label("Label_Launches", utf8("Запуски:"), 3360, 1230, 1630);
    sequential_ = tessmoor::placeNamed(new QCheckBox(utf8("Последоват."), this), "Check_Sequential", 3360, 1440, 1630, 240);
    sequential_->setToolTip(utf8(" Последовательные или одновременные пуски "));
    autoscaling_ =
        tessmoor::placeNamed(new QCheckBox(utf8("Автомасштаб."), this), "Check_Autoscaling", 3360, 1680, 1630, 240);
    autoscaling_->setToolTip(utf8(" Автоматическое масштабирование изображения "));
    connect(sequential_, &QCheckBox::clicked, this, [this](bool checked) {
        model_.shared.SequentialFlag = tessmoor::AsFlag(checked);
        if (!checked) model_.shared.MagnifierOpen = tessmoor::kFalse;
        if (host_.launchModeChanged) host_.launchModeChanged();
    });
    connect(autoscaling_, &QCheckBox::clicked, this, [this](bool checked) {
        BallisticShared& s = model_.shared;
        s.AutoscaleFlag = tessmoor::AsFlag(checked);
        rescale_->setEnabled(!checked);
        if (checked) {
            s.KeepPlanetCentre = tessmoor::kFalse;
            s.ScaleOrbitIndex = 0;
        }
        if (host_.autoscaleChanged) host_.autoscaleChanged();
    });

    ok_ = button("Command_Ok", "Ok", " Принять значения и закрыть панель ", 4400);
    add_ = button("Command_Add", "Добавить", " Добавить пуск с введенными параметрами ", 4850);
    remove_ = button("Command_Remove", "Удалить", " Удалить отмеченный пуск из списка ", 5300);
    rescale_ = button("Command_Rescale", "Масштаб", " Масштабировать окно ", 5750);
    default_ = button("Command_Default", "Предуст.", " Предустановленный список пусков ", 6200);
    // Ok, Add and Rescale (which ends in Ok) take the boxes as they show: a box being edited is
    // checked first, as leaving it would.
    tessmoor::commitEditedEntriesOnPress(*ok_, [this] { accept(); });
    tessmoor::commitEditedEntriesOnPress(*add_, [this] { add(); });
    tessmoor::commitEditedEntriesOnPress(*rescale_, [this] { rescale(); });
    connect(remove_, &QPushButton::clicked, this, [this] { remove(); });
    connect(default_, &QPushButton::clicked, this, [this] {
        list_->clear();
        LoadDefaults();
    });
    remove_->setEnabled(false);
}

void LaunchInputPanel::buildRow(PanelRow row) {
    tessmoor::EntryRow placed = rulesOf(row).row;
    placed.entry.barText = [this, row](int position) { return textOfBar(row, position); };
    tessmoor::NumericEntryHooks hooks;
    hooks.changed = [this, row](NumericEntry&, const QString& text) { changed(row, text); };
    hooks.validate = [this, row](NumericEntry&) { validate(row); };
    // A value kept as typed keeps its digits past those its box shows, and so does what follows
    // from it (the orbit's elements, read from the box's shorter text on the way).
    hooks.keptBeyondText = [this, row] {
        return [this, row, kept = rulesOf(row).value(draft_)] {
            rulesOf(row).value(draft_) = kept;
            followValue(row);
        };
    };
    rows_[static_cast<std::size_t>(row)] = tessmoor::placeEntryRow(ctx_, *this, rowLayout(), placed, std::move(hooks));
}

void LaunchInputPanel::markPending() {
    pending_ = true;
    add_->setEnabled(true);
}

double LaunchInputPanel::unitScale(PanelRow row) const {
    if (natural()) return 1;
    switch (rulesOf(row).unit) {
    case Unit::None: return 1;
    case Unit::Kilometres: return kPlanetRadiusKm;
    case Unit::KilometresPerSecond: return localCircularKmS();
    }
    return 1;
}

void LaunchInputPanel::changed(PanelRow row, const QString& text) {
    if (refilling_) return;
    const LaunchRowRules& s = rulesOf(row);
    if (text.isEmpty() || (s.folded && text == QLatin1String("-"))) return;
    const std::optional<double> read =
        tessmoor::parseLocaleNumber(text.toStdString(), IsSet(model_.shared.DecimalCommaFlag));
    if (!read || !std::isfinite(*read)) return;
    double& value = s.value(draft_);
    // A box back at the text the panel showed stands for the value shown, not for its rounding.
    const std::optional<double> shown = entry(row).storedValueShown();
    value = shown ? *shown : s.folded ? foldDegrees(*read) : *read / unitScale(row);
    followValue(row);
}

void LaunchInputPanel::followValue(PanelRow row) {
    const LaunchRowRules& s = rulesOf(row);
    const double value = s.value(draft_);
    switch (s.after) {
    case AfterRead::Pending:
        markPending();
        break;
    case AfterRead::Elements:
        ShowEnteredOrbitElements();
        if (row == PanelRow::Height && !natural()) showSpeedInKmS();
        break;
    case AfterRead::Atmosphere:
        labelAtmosphere_->setText(natural() ? format(value * kPlanetRadiusKm, "##0.0") : format(value, "#0.0##"));
        break;
    }
}

QString LaunchInputPanel::textOfBar(PanelRow row, int position) const {
    const LaunchRowRules& s = rulesOf(row);
    const double at = position;
    const double factor = s.row.entry.factor;
    // km/s are worked out in their own order, the unit times the position first: at the surface
    // that order and the other one part at the fourth decimal of some positions.
    const bool kmS = !natural() && s.unit == Unit::KilometresPerSecond;
    const double value = kmS ? unitScale(row) * at / factor : at / factor * unitScale(row);
    return format(value, inUnits(s.barText, natural()));
}

void LaunchInputPanel::holdAtLimit(PanelRow row) {
    QScrollBar& b = bar(row);
    if (b.value() == b.maximum()) {
        entry(row).setText(textOfBar(row, b.maximum()));
    } else {
        b.setValue(b.maximum());
    }
}

void LaunchInputPanel::writeBox(PanelRow row, double value, const char* pattern) {
    entry(row).setText(format(value * unitScale(row), pattern));
}

void LaunchInputPanel::showBox(PanelRow row, double value, const char* pattern) {
    entry(row).showStoredText(format(value * unitScale(row), pattern), value);
}

void LaunchInputPanel::validate(PanelRow row) {
    const LaunchRowRules& s = rulesOf(row);
    NumericEntry& e = entry(row);
    const QString text = e.text();
    const bool empty = text.isEmpty() || (s.folded && text == QLatin1String("-"));
    double& value = s.value(draft_);

    // A number too large to hold is beyond every limit; no turn folds it, and the box's change
    // left the value as it was.
    const bool tooLarge = e.tooLargeToHold();
    const bool outside = tooLarge || (s.folded ? !empty && (value < -s.limit || value > s.limit) : value > s.limit);
    if (outside) {
        if (row == PanelRow::Speed) {
            holdSpeedAtLimit();
            return;
        }
        const PanelMessage& m = natural() ? s.aboveNatural : s.aboveSi;
        e.warn(tessmoor::numbersInLocale(EntryMessage{utf8(m.text), utf8(m.title)},
                                         tessmoor::IsSet(model_.shared.DecimalCommaFlag)));
        e.returnFocus();
        // The value held at the limit is the text of the bar at its end; an angle too large to
        // fold keeps its value, which the box shows again.
        if (!s.folded) {
            holdAtLimit(row);
        } else if (tooLarge) {
            writeBox(row, value, inUnits(s.accepted, natural()));
        }
        return;
    }
    if (!s.accepted.natural && !empty) {
        // The value stays as the bar's text reads it back.
        e.setBarToValue(value);
        return;
    }
    const double kept = value;
    if (!empty || s.barWhenEmpty) {
        // The bar follows quietly: the box's own text is written next.
        const QSignalBlocker quiet(bar(row));
        e.setBarToValue(value);
    }
    writeBox(row, value, inUnits(empty ? s.emptied : s.accepted, natural()));
    if (s.keepsTyped && value != kept) {
        // The box's shorter text was read back as the value: what follows from it stands for the
        // value kept as typed.
        value = kept;
        followValue(row);
    }
    if (empty && s.barAgainWhenEmpty) e.setBarToValue(value);
}

void LaunchInputPanel::showSpeedInKmS() {
    // The speed is kept in local circular speeds: a new height changes what it is in km/s, and
    // the box shows the speed that Add stores, not the one typed at the old height.
    showBox(PanelRow::Speed, draft_.launch.Speed, inUnits(rulesOf(PanelRow::Speed).accepted, false));
}

void LaunchInputPanel::holdSpeedAtLimit() {
    // The limit is 2 local circular speeds. In km/s the message names it, and the box then shows
    // it, as the box takes it typed: 15.81 from the surface, 12.908 at half a radius up. The box
    // stands for the limit itself, every digit. Both ends of the message are written as the box
    // takes them typed.
    NumericEntry& e = entry(PanelRow::Speed);
    const LaunchRowRules& s = rulesOf(PanelRow::Speed);
    const double limit = s.limit;
    const bool comma = IsSet(model_.shared.DecimalCommaFlag);
    QString end = format(limit, "0.0####");
    EntryMessage message{utf8(s.aboveNatural.text), utf8(s.aboveNatural.title)};
    if (!natural()) {
        const double kmS = localCircularKmS();
        end = QString::fromStdString(
            tessmoor::upperEndShown(limit * kmS, "#0.0##", comma, [&](double typed) { return !(typed / kmS > limit); }));
        message.text = utf8(s.aboveSi.text).arg(end);
    }
    e.warn(tessmoor::numbersInLocale(message, comma));
    holdAtLimit(PanelRow::Speed);
    e.showStoredText(end, limit);
    draft_.launch.Speed = limit;
    ShowEnteredOrbitElements();
    e.returnFocus();
}

void LaunchInputPanel::ShowEnteredOrbitElements() {
    EnteredLaunchRecord& e = draft_.launch;
    ComputeEnteredElements(e);
    // The height and speed labels tell their boxes' values in the other units, escape or not.
    if (natural()) {
        labelHeight_->setText(format(e.Height * kPlanetRadiusKm, "####0"));
        labelVelocity_->setText(format(e.Speed * localCircularKmS(), "#0.000"));
    } else {
        labelHeight_->setText(format(e.Height, "#0.000"));
        labelVelocity_->setText(format(e.Speed, "0.000"));
    }
    if (e.SemiMajorAxis >= kEscapeMarkAxis) {
        for (QLabel* l : {labelMajor_, labelPerigee_, labelApogee_, labelPeriod_}) l->clear();
        labelPeriodUnits_->hide();
    } else if (natural()) {
        labelMajor_->setText(format(e.SemiMajorAxis, "#0.000"));
        labelPerigee_->setText(format(e.PerigeeRadius, "#0.000"));
        labelApogee_->setText(format(e.ApogeeRadius, "#0.000"));
        labelPeriod_->setText(format(e.Period, "#0.000"));
        labelPeriodUnits_->show();
    } else {
        labelMajor_->setText(format(e.SemiMajorAxis * kPlanetRadiusKm, "#000"));
        labelPerigee_->setText(format(e.PerigeeRadius * kPlanetRadiusKm, "#000"));
        labelApogee_->setText(format(e.ApogeeRadius * kPlanetRadiusKm, "#000"));
        // The panel's period unit: 40000 / 7.905 seconds a low orbit, as a time of day.
        labelPeriod_->setText(format(e.Period * 40000 / 3600 / 24 / kSurfaceCircularSpeedKmS, "hh:nn:ss"));
        labelPeriodUnits_->hide();
    }
    markPending();
}

void LaunchInputPanel::RefillLaunchList() {
    const EnteredLaunchRecord& e = draft_.launch;
    // The boxes and bars are written from the values; their rounded texts are not read back,
    // so that switching units changes no value.
    refilling_ = true;
    list_->clear();
    for (int i = 1; i <= model_.shared.LaunchCount(); ++i)
        list_->addItem(QString::fromStdString(
            LaunchListRow(model_.shared.Launch(i), natural(), IsSet(model_.shared.DecimalCommaFlag))));
    const std::array<LaunchRowRules, 6>& rows = launchRows();
    for (std::size_t k = 0; k < rows.size(); ++k) rows_[k].entry->setBarToValue(rows[k].value(draft_));
    // The entered orbit's elements in the units chosen.
    ShowEnteredOrbitElements();

    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto row = static_cast<PanelRow>(k);
        showBox(row, rows[k].value(draft_), inUnits(rows[k].refill, natural()));
    }
    const double H = draft_.atmosphereHeight;
    if (natural()) {
        labelHeight_->setText(format(e.Height * kPlanetRadiusKm, "####0"));
        labelAtmosphere_->setText(format(H * kPlanetRadiusKm, "###0"));
        labelVelocity_->setText(format(e.Speed * localCircularKmS(), "#0.0##"));
    } else {
        labelHeight_->setText(format(e.Height, "#0.0##"));
        labelAtmosphere_->setText(format(H, "0.0##"));
        labelVelocity_->setText(format(e.Speed, "0.0##"));
    }
    refilling_ = false;
}

void LaunchInputPanel::LoadDefaults() {
    LoadDefaultLaunches(model_);
    if (host_.timeMarksChanged) host_.timeMarksChanged();
    dropDraft();
    model_.shared.CurrentLaunch = 1;
}

void LaunchInputPanel::takeDraft() {
    model_.shared.EnteredLaunch = draft_.launch;
    model_.shared.AtmosphereHeight = draft_.atmosphereHeight;
    UpdateDragCeiling(model_);
}

void LaunchInputPanel::dropDraft() {
    draft_ = {model_.shared.EnteredLaunch, model_.shared.AtmosphereHeight};
    RefillLaunchList();
}

void LaunchInputPanel::accept() {
    takeDraft();
    if (host_.accept) host_.accept();
}

void LaunchInputPanel::showEvent(QShowEvent* event) {
    ListPanel::showEvent(event);
    if (host_.shownOrHidden) host_.shownOrHidden();
}

void LaunchInputPanel::hideEvent(QHideEvent* event) {
    ListPanel::hideEvent(event);
    // Closed by the program in a window that stays, the panel drops its draft at once: no box of
    // it keeps typed text. Hidden with its window, it drops it as it is shown again.
    if (!event->spontaneous() && window()->isVisible()) dropDraft();
    if (host_.shownOrHidden) host_.shownOrHidden();
}

void LaunchInputPanel::MirrorFlags() {
    const BallisticShared& s = model_.shared;
    const QSignalBlocker b1(sequential_), b2(autoscaling_), b3(natural_), b4(si_);
    sequential_->setChecked(IsSet(s.SequentialFlag));
    autoscaling_->setChecked(IsSet(s.AutoscaleFlag));
    natural_->setChecked(IsSet(s.NaturalUnitsFlag));
    si_->setChecked(!IsSet(s.NaturalUnitsFlag));
    rescale_->setEnabled(!IsSet(s.AutoscaleFlag));
}

void LaunchInputPanel::setUnits() {
    model_.shared.NaturalUnitsFlag = tessmoor::AsFlag(natural_->isChecked());
    RefillLaunchList();
}

void LaunchInputPanel::add() {
    if (model_.shared.LaunchCount() >= kMostLaunches) {
        ctx_.dialogs().message(utf8(kTooManyLaunchesText), utf8(kTooManyLaunchesTitle), Dialogs::Icon::Critical);
        return;
    }
    if (!pending_) return;
    model_.shared.CurrentHelpContext = 5;
    if (host_.helpTopic) host_.helpTopic(5);
    pending_ = false;
    // The launch is added as the boxes' checks took it.
    takeDraft();
    if (AddLaunchSlot(model_)) {
        const int last = model_.shared.LaunchCount();
        list_->addItem(QString::fromStdString(
            LaunchListRow(model_.shared.Launch(last), natural(), IsSet(model_.shared.DecimalCommaFlag))));
    }
    add_->setEnabled(false);
}

void LaunchInputPanel::remove() {
    const int row = list_->currentRow();
    if (model_.shared.LaunchCount() >= 2 && row >= 0 && RemoveLaunch(model_, row + 1)) delete list_->takeItem(row);
    remove_->setEnabled(false);
}

void LaunchInputPanel::rescale() {
    BallisticShared& s = model_.shared;
    const auto ask = [this](const char* text, Dialogs::Icon icon, Dialogs::Buttons buttons) {
        return ctx_.dialogs().message(utf8(text), utf8(kRescaleTitle), icon, buttons);
    };
    const int row = list_->currentRow();
    if (row < 0) {
        if (s.LaunchCount() < 2) {
            s.ScaleOrbitIndex = 0;
        } else {
            if (ask(kNoOrbitChosenText, Dialogs::Icon::Information, Dialogs::Buttons::OkCancel) != Dialogs::Answer::Ok)
                return;
            s.ScaleOrbitIndex = 0;
            s.KeepPlanetCentre = tessmoor::kFalse;
        }
        accept();
        return;
    }
    const int i = row + 1;
    if (s.Launch(i).SemiMajorAxis > 60) {
        ask(kOrbitTooLargeText, Dialogs::Icon::Critical, Dialogs::Buttons::Ok);
        list_->setCurrentRow(-1);
        list_->clearSelection();
        s.ScaleOrbitIndex = 0;
        return;
    }
    QString question = utf8(kScaleToChosenText);
    if (s.LaunchCount() > 1) question += utf8(kOtherOrbitsMayLeaveText);
    const Dialogs::Answer answer = ctx_.dialogs().message(question, utf8(kRescaleTitle), Dialogs::Icon::Question,
                                                          Dialogs::Buttons::YesNoCancel);
    if (answer == Dialogs::Answer::No) {
        list_->setCurrentRow(-1);
        list_->clearSelection();
        return;
    }
    if (answer != Dialogs::Answer::Yes) return;
    s.ScaleOrbitIndex = i;
    if (s.Launch(i).PerigeeRadius < 1) {
        s.KeepPlanetCentre = tessmoor::AsFlag(ask(kKeepCentreText, Dialogs::Icon::Question, Dialogs::Buttons::YesNo) ==
                                              Dialogs::Answer::Yes);
    }
    accept();
}

}  // namespace ballistics
