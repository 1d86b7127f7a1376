#include "maneuvers/ui/maneuver_panel.h"
#include "common/ui/utf8_text.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/entry_row.h"
#include "common/ui/fonts.h"
#include "common/ui/named_controls.h"
#include "common/ui/panel_draft.h"
#include "common/ui/window_kit.h"
#include "maneuvers/model/maneuver_list.h"
#include "maneuvers/model/maneuver_run.h"

namespace maneuvers {

using tessmoor::utf8;
using tessmoor::IsSet;
using tessmoor::NumericEntry;

namespace {

// One row per input: its caption, its box, its bar and the value in the other units.
constexpr int kRowHeight = 270;
constexpr int kRowStep = 320;
constexpr int kBoxHeight = 285;
constexpr int kLeft = 60;
constexpr int kBoxLeft = 2330;
constexpr int kBarLeft = 3250;
constexpr int kOtherLeft = 4570;
constexpr int kPanelWidth = 5760;
constexpr int kInnerWidth = kPanelWidth - 2 * kLeft;

// Where a row's controls stand: the box and the bar 10 twips above the caption.
tessmoor::EntryRowLayout rowLayout() {
    tessmoor::EntryRowLayout layout;
    layout.caption = {kLeft, 0, kBoxLeft - kLeft - 40, kRowHeight};
    layout.units = {kOtherLeft, 0, kPanelWidth - kOtherLeft - kLeft, kRowHeight};
    layout.box = {kBoxLeft, -10, kBarLeft - kBoxLeft - 40, kBoxHeight};
    layout.bar = {kBarLeft, -10, kOtherLeft - kBarLeft - 60, kBoxHeight};
    return layout;
}

// An input's row: controls named Text_<key>, Scroll_<key> and Label_<key> (the value in the other
// units, where `otherUnits`), and its bar, position = natural value x factor from 0 to
// `barMaximum` (none when 0), moved by `smallChange` and ten times that.
tessmoor::EntryRow inputRow(const char* caption, const char* key, bool otherUnits, int barMaximum = 0,
                            double factor = 1, int smallChange = 1) {
    tessmoor::EntryRow row;
    row.caption = utf8(caption);
    row.boxName = QStringLiteral("Text_") + QLatin1String(key);
    if (barMaximum > 0) row.barName = QStringLiteral("Scroll_") + QLatin1String(key);
    if (otherUnits) row.unitsName = QStringLiteral("Label_") + QLatin1String(key);
    row.entry = tessmoor::barEntry(0, barMaximum, factor, {}, smallChange, 10 * smallChange);
    return row;
}

constexpr PanelInput kBarred[] = {PanelInput::height, PanelInput::maxHeight, PanelInput::deltaV,
                                  PanelInput::atmosphere, PanelInput::resistance};

}  // namespace

ManeuverPanel::ManeuverPanel(tessmoor::AppContext& ctx, ManeuverShared& s, QWidget& parent, PanelActions actions)
    : ListPanel(ctx, parent), s_(s), actions_(std::move(actions)) {
    build();
    // A restart from the window while the panel is open takes its values as Ok does: checked
    // together first; the window then takes the draft (declarePanelDraft).
    tessmoor::declareValuesTogetherCheck(*this, tessmoor::ValuesCheckReach::OutsideThePanel,
                                         [this] { return stationClearsAtmosphere(); });
}

bool ManeuverPanel::draftChangesTheFlight() const {
    return draft_.InitialHeight != s_.InitialHeight || draft_.MaxHeight != s_.MaxHeight ||
           draft_.AtmosphereHeight != s_.AtmosphereHeight || draft_.DragCoefficient != s_.DragCoefficient;
}

void ManeuverPanel::takeDraft() {
    // A value that ends where it began changes nothing: the inputs count as changed, and Ok takes
    // the default scale, by the values taken, not by the keys typed on the way to them.
    if (draftChangesTheFlight() || draft_.deltaVChosen) s_.InputsChanged = tessmoor::kTrue;
    s_.InitialHeight = draft_.InitialHeight;
    s_.MaxHeight = draft_.MaxHeight;
    s_.AtmosphereHeight = draft_.AtmosphereHeight;
    s_.DragCoefficient = draft_.DragCoefficient;
    if (draft_.deltaVChosen) s_.CurrentManeuver.DeltaV = draft_.DeltaV;
    draft_.deltaVChosen = false;
    UpdateDerivedInputs(s_);
    // Where the ship counts as gone follows the heights the flight now has, whatever scale the
    // picture keeps.
    s_.EscapeRadius = ComputeEscapeRadius(s_);
}

bool ManeuverPanel::draftDrags() const { return DragActive(draft_.AtmosphereHeight, draft_.DragCoefficient); }

bool ManeuverPanel::natural() const { return IsSet(s_.NaturalUnitsFlag); }
bool ManeuverPanel::comma() const { return IsSet(s_.DecimalCommaFlag); }

ManeuverPanel::Input& ManeuverPanel::inputOf(PanelInput input) {
    for (Input& i : inputs_) {
        if (i.kind == input) return i;
    }
    throw std::logic_error("the panel has no such input");
}

NumericEntry& ManeuverPanel::entry(PanelInput input) { return *inputOf(input).row.entry; }
QScrollBar& ManeuverPanel::bar(PanelInput input) { return *inputOf(input).row.bar; }

void ManeuverPanel::makeInput(PanelInput input, tessmoor::EntryRow row, int top) {
    row.top = top;
    if (!row.barName.isEmpty()) row.entry.barText = [this, input](int position) { return barText(input, position); };
    tessmoor::NumericEntryHooks hooks;
    hooks.changed = [this, input](NumericEntry&, const QString& text) { textChanged(input, text); };
    hooks.validate = [this, input](NumericEntry&) { validate(input); };
    const tessmoor::PlacedEntryRow placed = tessmoor::placeEntryRow(ctx_, *this, rowLayout(), row, std::move(hooks));
    placed.box->setAlignment(Qt::AlignCenter);
    inputs_.push_back({input, placed});
}

void ManeuverPanel::build() {
    auto* title = tessmoor::placeNamed(new QLabel(utf8(" Задайте начальную высоту и импульсы скорости:"), this),
                                       "Label_Title", kLeft, 30, kInnerWidth, kRowHeight);
    title->setFont(tessmoor::programFont("MS Sans Serif", 8.25, true));

    int y = 340;
    makeInput(PanelInput::height, inputRow("Начальная высота:", "Height", true, 10000, 2000, 20), y);
    makeInput(PanelInput::maxHeight, inputRow("Максимальная высота:", "MaxHeight", true, 10000, 1000, 20),
              y += kRowStep);
    tessmoor::placeNamed(new QLabel(utf8("(для вывода на экран)"), this), "Label_MaxNote", kLeft, y += kRowStep - 40,
                         kBoxLeft - kLeft, kRowHeight);
    makeInput(PanelInput::atmosphere, inputRow("Высота атмосферы:", "Atmosphere", true, 10000, 100000, 10),
              y += kRowStep);
    makeInput(PanelInput::resistance, inputRow("Сопротивл. воздуха:", "Resistance", false, 10000, 1000, 10),
              y += kRowStep);
    makeInput(PanelInput::deltaV, inputRow("Дополнит. скорость:", "Velocity", true, 20000, 20000, 20), y += kRowStep);
    velocityLabel_ = inputOf(PanelInput::deltaV).row.units;
    makeInput(PanelInput::time, inputRow("Время маневра:", "Time", false), y += kRowStep);
    // The height bar takes the focus from a click on it, so that leaving it for another box
    // checks the station's height against the atmosphere (a bar without focus is never left).
    bar(PanelInput::height).setFocusPolicy(Qt::ClickFocus);
    bar(PanelInput::height).installEventFilter(this);

    y += kRowStep + 20;
    auto* units = tessmoor::placeNamed(new QGroupBox(utf8("Единицы:"), this), "Frame_Units", kLeft, y, 3180, 820);
    natural_ = tessmoor::placeNamed(new QRadioButton(utf8("Естествен."), units), "Option_Natural", 100, 230, 1500, 270);
    si_ = tessmoor::placeNamed(new QRadioButton(utf8("км,  км/с"), units), "Option_SI", 1650, 230, 1350, 270);
    tessmoor::placeNamed(new QLabel(utf8("(радиус Земли, круговая скор.)"), units), "Label_Natural", 80, 510, 3060, 270);
    connect(natural_, &QRadioButton::clicked, this, [this] { setUnits(true); });
    connect(si_, &QRadioButton::clicked, this, [this] { setUnits(false); });

    auto* directions = tessmoor::placeNamed(new QGroupBox(utf8("Направление:"), this), "Frame_Direction", 3290, y,
                                            kPanelWidth - 3290 - kLeft, 820);
    static constexpr const char* kDirections[] = {"Вверх", "Вниз", "Вперед", "Назад"};
    for (int i = 0; i < 4; ++i) {
        directions_[i] = tessmoor::placeNamed(new QRadioButton(utf8(kDirections[i]), directions),
                                              ("Option_Direction" + std::to_string(i)).c_str(), 80 + (i / 2) * 1180,
                                              230 + (i % 2) * 280, 1150, 270);
        connect(directions_[i], &QRadioButton::clicked, this, [this, i] { chooseDirection(i); });
    }
    // One option of the group always stands chosen; forward, the default flight's first push.
    directions_[kForward]->setChecked(true);

    y += 840;
    auto* header = tessmoor::placeNamed(new QLabel(utf8("Скорость  Время   Направл:"), this), "Label10", kLeft, y,
                                        kInnerWidth, kRowHeight);
    header->installEventFilter(this);
    list_ = tessmoor::placeNamed(new QListWidget(this), "List1", kLeft, y + kRowHeight, kInnerWidth, 1000);
    list_->setFont(tessmoor::programFont("Courier New", 8, false));
    connect(list_, &QListWidget::itemClicked, this, [this] {
        add_->setText(utf8("Вставить"));
        remove_->setEnabled(list_->count() > 0);
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        add_->setText(utf8("Добавить"));
        list_->clearSelection();
        list_->setCurrentRow(-1);
        remove_->setEnabled(false);
    });

    const int buttons = y + kRowHeight + 1060;
    auto button = [&](const char* name, const char* text, const char* tip, double x, double w) {
        auto* b = tessmoor::placeNamed(new QPushButton(utf8(text), this), name, x, buttons, w, 375);
        b->setToolTip(utf8(tip));
        return b;
    };
    auto* ok = button("Command_OK", "O&k", " Принять значения и закрыть панель ", kLeft, 900);
    auto* defaults = button("Command_Default", "Предуст.", " Предустановленный список маневров ", 1020, 1150);
    add_ = button("Command_Add", "Добавить", " Добавить маневр в список ", 2230, 1150);
    remove_ = button("Command_Remove", "Удалить", " Удалить отмеченный пуск из списка ", 3440, 1100);
    auto* clearButton = button("Command_Clear", "Очистить", " Очистить список маневров ", 4600, kPanelWidth - 4600 - kLeft);
    remove_->setEnabled(false);
    // Ok and Add take the boxes as they show: a box being edited is checked first.
    tessmoor::commitEditedEntriesOnPress(*ok, [this] {
        if (actions_.accept) actions_.accept();
    });
    tessmoor::commitEditedEntriesOnPress(*add_, [this] { add(); });
    connect(remove_, &QPushButton::clicked, this, [this] { remove(); });
    connect(clearButton, &QPushButton::clicked, this, [this] { clear(); });
    connect(defaults, &QPushButton::clicked, this, [this] {
        if (actions_.loadDefaults) actions_.loadDefaults();
    });
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    setFixedSize(static_cast<int>(scale.toPixelsX(kPanelWidth)), static_cast<int>(scale.toPixelsY(buttons + 460)));
}

QString ManeuverPanel::barText(PanelInput input, int position) const {
    return utf8(BarText(input, position, natural(), draft_.InitialHeight, comma()));
}

double& ManeuverPanel::draftValue(PanelInput input) {
    switch (input) {
    case PanelInput::height: return draft_.InitialHeight;
    case PanelInput::maxHeight: return draft_.MaxHeight;
    case PanelInput::deltaV: return draft_.DeltaV;
    case PanelInput::atmosphere: return draft_.AtmosphereHeight;
    case PanelInput::resistance:
    case PanelInput::time: break;
    }
    return draft_.DragCoefficient;
}

void ManeuverPanel::showDraftInUnits(PanelInput input) {
    // The draft's value in the bar's pattern of the units now shown, standing for that value,
    // every digit: a change of units, or of the height the kilometres are reckoned from, changes
    // how a value reads, never the value.
    const double value = draftValue(input);
    NumericEntry& e = entry(input);
    const double position = value * e.config().factor;
    setBarQuietly(input, tessmoor::heldBarPosition(position, 0, bar(input).maximum()).value_or(0));
    const bool writing = std::exchange(writing_, true);
    e.showStoredText(utf8(BarText(input, position, natural(), draft_.InitialHeight, comma())), value);
    // The text was written without the change hook: the labels are written from it.
    textChanged(input, e.text());
    writing_ = writing;
}

void ManeuverPanel::setBarQuietly(PanelInput input, int position) {
    // The text is the caller's to write.
    const QSignalBlocker quiet(bar(input));
    bar(input).setValue(position);
}

void ManeuverPanel::textChanged(PanelInput input, const QString& text) {
    std::optional<double> typed = tessmoor::parseLocaleNumber(text.toStdString(), comma());
    if (!typed) return;
    Input& in = inputOf(input);
    // A box back at the text the panel showed stands for the value shown, every digit, not for
    // what its text reads in the units it shows: its labels are read from that value too.
    const std::optional<double> shown = in.row.entry->storedValueShown();
    if (shown) typed = InUnitsShown(input, *shown, natural(), draft_.InitialHeight);
    switch (input) {
    case PanelInput::height: {
        const HeightReading r = ReadHeight(*typed, natural(), draft_.DeltaV, comma());
        draft_.InitialHeight = shown.value_or(r.value);
        in.row.units->setText(utf8(r.label));
        velocityLabel_->setText(utf8(r.deltaVLabel));
        atmosphereFollowsHeight();
        if (!natural()) deltaVFollowsHeight();
        break;
    }
    case PanelInput::maxHeight: {
        const TextReading r = ReadMaxHeight(*typed, natural(), draft_.InitialHeight, comma());
        // Never below the station's height, which may have changed since the text was shown.
        draft_.MaxHeight = shown ? std::max(*shown, draft_.InitialHeight) : r.value;
        in.row.units->setText(utf8(r.label));
        break;
    }
    case PanelInput::deltaV: {
        const TextReading r = ReadDeltaV(*typed, natural(), draft_.InitialHeight, comma());
        draft_.DeltaV = shown.value_or(r.value);
        if (!writing_) draft_.deltaVChosen = draft_.DeltaV != deltaVShown_;
        in.row.units->setText(utf8(r.label));
        break;
    }
    case PanelInput::atmosphere: {
        const TextReading r = ReadAtmosphere(*typed, natural(), draft_.InitialHeight, comma());
        draft_.AtmosphereHeight = shown.value_or(r.value);
        in.row.units->setText(utf8(r.label));
        break;
    }
    case PanelInput::resistance: draft_.DragCoefficient = shown.value_or(*typed); break;
    case PanelInput::time: break;
    }
}

void ManeuverPanel::atmosphereFollowsHeight() {
    // The atmosphere's kilometres are those of the station's orbit radius: its label (or, in
    // km, its text, as a change of units writes it) follows the station's height.
    if (natural()) {
        inputOf(PanelInput::atmosphere).row.units->setText(
            utf8(ReadAtmosphere(draft_.AtmosphereHeight, true, draft_.InitialHeight, comma()).label));
    } else {
        showDraftInUnits(PanelInput::atmosphere);
    }
}

void ManeuverPanel::deltaVFollowsHeight() {
    // The delta-v is kept in station circular speeds, whose km/s follow the station's height: the
    // box shows the km/s the kept delta-v now makes, and the value is not read back from them.
    const double kept = draft_.DeltaV;
    const bool chosen = draft_.deltaVChosen;
    const bool writing = std::exchange(writing_, true);
    NumericEntry& deltaV = entry(PanelInput::deltaV);
    deltaV.showStoredText(
        utf8(tessmoor::formatNumber(kept * StationSpeedKmS(draft_.InitialHeight), "0.0#######", comma())), kept);
    textChanged(PanelInput::deltaV, deltaV.text());
    writing_ = writing;
    draft_.DeltaV = kept;
    draft_.deltaVChosen = chosen;
}

void ManeuverPanel::applyValidation(PanelInput input, const Validation& v) {
    NumericEntry& e = entry(input);
    if (v.warning) e.warn({utf8(v.warning->text), utf8(v.warning->title)});
    if (v.barPosition) setBarQuietly(input, *v.barPosition);
    e.setText(utf8(v.text));
}

void ManeuverPanel::validate(PanelInput input) {
    // An empty or unreadable text changed no value: the box shows the stored value again.
    switch (input) {
    case PanelInput::height: validateHeight(); break;
    case PanelInput::maxHeight: applyValidation(input, ValidateMaxHeight(draft_.MaxHeight, natural(), comma())); break;
    case PanelInput::deltaV:
        applyValidation(input, ValidateDeltaV(draft_.DeltaV, natural(), draft_.InitialHeight, comma()));
        break;
    case PanelInput::atmosphere:
        applyValidation(input, ValidateAtmosphere(draft_.AtmosphereHeight, natural(), draft_.InitialHeight, comma()));
        break;
    case PanelInput::resistance: applyValidation(input, ValidateResistance(draft_.DragCoefficient, comma())); break;
    case PanelInput::time: validateTime(); break;
    }
}

void ManeuverPanel::validateHeight() {
    // The range is held first: a height raised above the shown maximum is still tested, so the
    // bar never has to stand beyond its end.
    applyValidation(PanelInput::height, ValidateHeight(draft_.InitialHeight, natural(), comma()));
    if (draft_.MaxHeight < draft_.InitialHeight) textChanged(PanelInput::maxHeight, entry(PanelInput::maxHeight).text());
}

void ManeuverPanel::heightBarLeft() {
    if (draft_.MaxHeight < draft_.InitialHeight) {
        textChanged(PanelInput::maxHeight, entry(PanelInput::maxHeight).text());
        return;
    }
    // The station's height in the atmosphere's unit, as the two labels' kilometres compare them.
    if (draftDrags() && !(StationHeightInOrbitRadii(draft_.InitialHeight) > draft_.AtmosphereHeight)) {
        entry(PanelInput::height).warn({utf8(kAtmosphereAboveStation), utf8("Initial Height")});
        raiseHeightToClearAtmosphere(2);
        bar(PanelInput::height).setFocus();
    }
}

bool ManeuverPanel::stationHeightClears(double times) const {
    return !(StationHeightInOrbitRadii(draft_.InitialHeight) < times * draft_.AtmosphereHeight);
}

void ManeuverPanel::raiseHeightToClearAtmosphere(double times) {
    // The bar's step up from the lowest height that clears, and on while the height its box reads
    // back falls short.
    QScrollBar& heightBar = bar(PanelInput::height);
    draft_.InitialHeight = StationHeightClearing(draft_.AtmosphereHeight, times);
    heightBar.setValue(static_cast<int>(std::min<double>(std::ceil(draft_.InitialHeight * 2000), heightBar.maximum())));
    while (!stationHeightClears(times) && heightBar.value() < heightBar.maximum()) heightBar.setValue(heightBar.value() + 1);
}

bool ManeuverPanel::stationClearsAtmosphere() {
    // Both heights in the atmosphere's unit, so that the check says what the two labels' kilometres say.
    if (!draftDrags() || stationHeightClears(2)) return true;
    // Told over the height box it raises, the panel's window in front of the one a command came from.
    tessmoor::messageAbout(ctx_, entry(PanelInput::height).box(),
                           {.text = utf8(kAtmosphereHalfStation), .title = utf8("Начальная высота")},
                           tessmoor::Dialogs::Icon::Warning);
    // The next OK then takes the raised height.
    raiseHeightToClearAtmosphere(2);
    entry(PanelInput::height).box().setFocus();
    return false;
}

std::optional<std::int32_t> ManeuverPanel::typedStep() {
    const std::optional<double> t = tessmoor::parseLocaleNumber(entry(PanelInput::time).text().toStdString(), comma());
    // A time past the limit is held to it when the box is left; before that it names no step.
    if (!t || !(*t <= 400000)) return std::nullopt;
    return TimeToStep(static_cast<float>(*t), natural(), draft_.InitialHeight);
}

void ManeuverPanel::validateTime() {
    NumericEntry& e = entry(PanelInput::time);
    const std::optional<double> t = tessmoor::parseLocaleNumber(e.text().toStdString(), comma());
    if (t) {
        if (const std::optional<Validation> v = ValidateTime(*t, natural(), comma())) {
            applyValidation(PanelInput::time, *v);
        }
    }
    if (e.text().isEmpty()) {
        add_->setText(utf8("Добавить"));
    } else if (const auto step = typedStep();
               step && *step < s_.ManeuverList[static_cast<std::size_t>(FindLastManeuver(s_))].Time) {
        add_->setText(utf8("Вставить"));
    }
}

void ManeuverPanel::showDirection(int direction) {
    if (direction >= 0 && direction < 4) directions_[direction]->setChecked(true);
}

void ManeuverPanel::chooseDirection(int direction) { s_.CurrentManeuver.Direction = static_cast<std::int16_t>(direction); }

void ManeuverPanel::setUnits(bool isNatural) {
    s_.NaturalUnitsFlag = tessmoor::AsFlag(isNatural);
    natural_->setChecked(isNatural);
    si_->setChecked(!isNatural);
    for (PanelInput input : {PanelInput::height, PanelInput::maxHeight, PanelInput::deltaV, PanelInput::atmosphere}) {
        showDraftInUnits(input);
    }
    // The time keeps its text, which now counts in the other units: every command that takes the
    // panel's boxes checks it as typed in them.
    if (!entry(PanelInput::time).text().isEmpty()) entry(PanelInput::time).checkAsTyped();
    refreshRows();
}

void ManeuverPanel::refreshRows() {
    list_->clear();
    for (int i = 0; i <= s_.ManeuverCount(); ++i) list_->addItem(utf8(ManeuverRowText(s_, i, draft_.InitialHeight)));
}

void ManeuverPanel::dropDraft() {
    entry(PanelInput::time).setText(QString());
    natural_->setChecked(natural());
    si_->setChecked(!natural());
    const PanelDraftValues record{s_.InitialHeight, s_.MaxHeight, s_.AtmosphereHeight, s_.DragCoefficient,
                                  s_.ManeuverList.back().DeltaV};
    draft_ = record;
    deltaVShown_ = record.DeltaV;
    writing_ = true;
    const double values[] = {draft_.InitialHeight, draft_.MaxHeight, draft_.DeltaV, draft_.AtmosphereHeight,
                             draft_.DragCoefficient};
    for (std::size_t i = 0; i < std::size(kBarred); ++i) {
        NumericEntry& e = entry(kBarred[i]);
        setBarQuietly(kBarred[i],
                      tessmoor::heldBarPosition(values[i] * e.config().factor, 0, bar(kBarred[i]).maximum()).value_or(0));
    }
    for (std::size_t i = 0; i < std::size(kBarred); ++i) {
        entry(kBarred[i]).showStoredText(utf8(FillText(kBarred[i], values[i], natural(), values[0], comma())), values[i]);
    }
    // The texts were written without the change hook: every label is written from them, so that
    // each says the kilometres of its value.
    for (const PanelInput input : kBarred) textChanged(input, entry(input).text());
    writing_ = false;
    // The draft is the record's values themselves, not as the boxes round them.
    draft_ = record;
    refreshRows();
}

void ManeuverPanel::open() {
    show();
    raise();
    list_->clearSelection();
    list_->setCurrentRow(-1);
    remove_->setEnabled(false);
    for (int i = 0; i < 4; ++i) {
        if (directions_[i]->isChecked()) s_.CurrentManeuver.Direction = static_cast<std::int16_t>(i);
    }
    add_->setText(utf8("Добавить"));
}

void ManeuverPanel::add() {
    NumericEntry& time = entry(PanelInput::time);
    const bool timed = !time.text().isEmpty();
    // The time is read in the units the panel shows now, which may not be those it was typed and
    // checked in: Add holds it to their limit, as leaving the box does.
    if (timed && !time.validate()) return;
    const std::optional<std::int32_t> step = typedStep();
    if (timed && !step) return;
    // The list is the flight's: the heights and air it flies by are taken with it, checked as Ok
    // checks them.
    if (!stationClearsAtmosphere()) return;
    const int selected = list_->currentItem() && list_->currentItem()->isSelected() ? list_->currentRow() : -1;
    const std::optional<int> at = AddManeuver(s_, step, draft_.DeltaV, selected);
    if (!at) {
        ctx_.dialogs().message(utf8("Для этого момента маневр уже задан! Выберите другое время маневра."), utf8("Маневр"),
                               tessmoor::Dialogs::Icon::Information);
        entry(PanelInput::time).box().setFocus();
        return;
    }
    // A maneuver added changes the flight: Ok takes the default scale for it.
    s_.InputsChanged = tessmoor::kTrue;
    tessmoor::takePanelDraft(*this);
    entry(PanelInput::time).setText(QString());
    refreshRows();
    list_->setCurrentRow(*at);
}

void ManeuverPanel::remove() {
    const int selected = list_->currentItem() && list_->currentItem()->isSelected() ? list_->currentRow() : -1;
    const std::optional<int> at = RemoveManeuver(s_, selected);
    refreshRows();
    add_->setText(utf8("Добавить"));
    if (at && *at < list_->count()) {
        list_->setCurrentRow(*at);
    } else {
        remove_->setEnabled(false);
    }
}

void ManeuverPanel::clear() {
    ClearManeuvers(s_);
    refreshRows();
    add_->setText(utf8("Добавить"));
}

bool ManeuverPanel::eventFilter(QObject* watched, QEvent* event) {
    // Another window taking the activation (a message box among them) does not leave the bar.
    if (event->type() == QEvent::FocusOut && watched == &bar(PanelInput::height)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) heightBarLeft();
    }
    if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == QLatin1String("Label10")) {
        list_->clearSelection();
        list_->setCurrentRow(-1);
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace maneuvers
