#include "thirdlaw/ui/orbit_set_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/fonts.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/window_kit.h"
#include "thirdlaw/ui/orbit_set_window.h"

namespace thirdlaw {

using tessmoor::EntryMessage;
using tessmoor::NumericEntry;

namespace {
// The bar and the limits of a quantity in a window.
struct QuantityRule {
    int barMin, barMax, barStart;
    double factor;
    double lo, hi;
    const char* message;
    const char* title;
    const char* loText;  // what the box shows after a value below or above the range
    const char* hiText;
};

constexpr char kSpeedMessage[] = "Допустимые значения лежат в интервале от 0.35 до 1.35";

QuantityRule RuleOf(OrbitSetKind kind, InputQuantity q) {
    if (kind == OrbitSetKind::CPseq) {
        // The bar always gives the speed; the limits of a and T are those of its ends.
        switch (q) {
        case InputQuantity::speed:
            return {7000, 27000, 25400, 20000, 0.35, 1.35, kSpeedMessage, "Начальная скорость", "0.35", "1.35"};
        case InputQuantity::semiMajorAxis:
            return {7000, 27000, 25400, 20000, 0.533, 5.634,
                    "Допустимые значения лежат в интервале от 0.533 до 5.634", "Большая полуось", "0.533", "5.634"};
        case InputQuantity::period:
            return {7000, 27000, 25400, 20000, 0.389, 13.372,
                    "Допустимые значения лежат в интервале от 0.390 до 13.37", "Период обращения", "0.389", "13.372"};
        }
    }
    switch (q) {
    case InputQuantity::speed:
        return {7000, 27000, 25400, 20000, 0.35, 1.35, kSpeedMessage, "Начальная скорость", "0.35", "1.35"};
    case InputQuantity::semiMajorAxis:
        return {1650, 24000, 12000, 3000, 0.55, 8, "Допустимые значения лежат в интервале от 0.55 до 8.0",
                "Большая полуось", "0.55", "8.0"};
    case InputQuantity::period:
        break;
    }
    return {400, 20000, 5000, 1000, 0.4, 20, "Допустимые значения лежат в интервале от 0.4 до 20.0",
            "Период обращения", "0.4", "20.0"};
}

double ValueOf(const SetOrbit& o, InputQuantity q) { return OrderValue(o, q); }
}  // namespace

OrbitSetPanel::OrbitSetPanel(tessmoor::AppContext& ctx, OrbitSetForm& window)
    : QFrame(&window.body()), ctx_(ctx), window_(window), kind_(window.kind()) {
    setObjectName("Panel_Settings");
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    build();
    hide();
}

int OrbitSetPanel::twips(double t) const { return static_cast<int>(tessmoor::TwipsScale::ofScreen().toPixelsX(t)); }

void OrbitSetPanel::build() {
    const bool cp = StartsAtCommonPoint(kind_);
    auto place = [](QWidget* w, double x, double y, double width, double height) {
        tessmoor::placeInTwips(*w, x, y, width, height);
    };
    auto label = [&](const char* name, const QString& text, double x, double y, double w, bool boxed = false) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        if (boxed) {
            l->setFrameShape(QFrame::Box);
            l->setAlignment(Qt::AlignCenter);
        }
        place(l, x, y, w, 270);
        return l;
    };
    auto button = [&](const char* name, const QString& text, const QString& tip, double x, double y, double w) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setToolTip(tip);
        place(b, x, y, w, 375);
        return b;
    };

    double y = 60;
    if (kind_ == OrbitSetKind::ARsim) {
        label("Label3", "Параметры орбиты:", 120, y, 2600);
        y += 270;
    }
    inputLabel_ = label(cp ? "Label_Input" : "Label_Input1", "", 120, y, 2600);
    mainBox_ = new QLineEdit(this);
    mainBox_->setObjectName(cp ? "Text_Velocity" : "Text_Semiaxis");
    mainBox_->setAlignment(Qt::AlignCenter);
    place(mainBox_, 120, y + 280, 1000, 300);
    mainBar_ = new QScrollBar(Qt::Horizontal, this);
    mainBar_->setObjectName(cp ? "Scroll_Velocity" : "Scroll_Semiaxis");
    place(mainBar_, 1200, y + 280, 2400, 300);
    y += 680;

    tessmoor::NumericEntryHooks hooks;
    hooks.changed = [this](NumericEntry&, const QString&) { markEdited(); };
    hooks.validate = [this](NumericEntry& e) { validateMain(e); };
    mainEntry_ = new NumericEntry(ctx_, *mainBox_, nullptr, tessmoor::NumericEntryConfig{}, hooks, this);
    connect(mainBar_, &QScrollBar::valueChanged, this, [this](int p) { barChanged(p); });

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
        label("Label_Input2", "Эксцентриситет:", 120, y, 2000);
        eccBox_ = new QLineEdit(this);
        eccBox_->setObjectName("Text_Eccs");
        eccBox_->setAlignment(Qt::AlignCenter);
        if (kind_ == OrbitSetKind::ARsim) eccBox_->setToolTip(" Eccentricity of the orbit ");
        place(eccBox_, 120, y + 280, 1000, 300);
        eccBar_ = new QScrollBar(Qt::Horizontal, this);
        eccBar_->setObjectName("Scroll_Eccs");
        eccBar_->setRange(0, 8000);
        eccBar_->setSingleStep(10);
        eccBar_->setPageStep(100);
        place(eccBar_, 1200, y + 280, 1950, 300);
        tessmoor::NumericEntryHooks eh;
        eh.changed = [this](NumericEntry&, const QString&) { markEdited(); };
        eh.validate = [this](NumericEntry& e) { validateEccentricity(e); };
        eccEntry_ = new NumericEntry(ctx_, *eccBox_, nullptr, tessmoor::NumericEntryConfig{}, eh, this);
        connect(eccBar_, &QScrollBar::valueChanged, this, [this](int p) { eccentricityBarChanged(p); });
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
    connect(list_, &QListWidget::itemClicked, this, [this] { removeButton_->setEnabled(list_->count() > 0); });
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
    addButton_ = button("Command_Add", "Добавить",
                        seqTips ? " Добавить орбиту с введенными параметрами  " : " Добавить орбиты с введенными параметрами  ",
                        120, y, 1150);
    removeButton_ = button("Command_Remove", "Удалить", removeTip, 1330, y, 1050);
    button("Command_Default", "Предуст.", defaultTip, 2440, y, 1050);
    auto* ok = button("Command_Ok", kind_ == OrbitSetKind::ARseq ? "O&k" : "Ok", okTip, 3550, y, 970);
    removeButton_->setEnabled(false);
    connect(addButton_, &QPushButton::clicked, this, [this] { add(); });
    connect(removeButton_, &QPushButton::clicked, this, [this] { remove(); });
    connect(findChild<QPushButton*>("Command_Default"), &QPushButton::clicked, this, [this] { loadDefaults(); });
    connect(ok, &QPushButton::clicked, this, [this] { window_.acceptPanel(); });
    setFixedSize(twips(4640), twips(y + 500));
    if (eccEntry_) eccEntry_->writeValue(0, "0.0##");
}

double OrbitSetPanel::barFactor() const { return RuleOf(kind_, quantity_).factor; }

void OrbitSetPanel::chooseQuantity(InputQuantity q) {
    const bool changed = q != quantity_ || inputLabel_->text().isEmpty();
    quantity_ = q;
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
    const QuantityRule rule = RuleOf(kind_, q);
    if (kind_ == OrbitSetKind::CPseq && mainBar_->maximum() == rule.barMax) {
        mainEntry_->writeValue(ValueOf(edited_, q), "0.0##");
        showDerived();
        return;
    }
    settingBar_ = true;
    mainBar_->setRange(rule.barMin, rule.barMax);
    mainBar_->setSingleStep(cp ? 10 : 30);
    mainBar_->setPageStep(cp ? 100 : 300);
    settingBar_ = false;
    if (mainBar_->value() == rule.barStart) {
        barChanged(rule.barStart);
    } else {
        mainBar_->setValue(rule.barStart);
    }
}

void OrbitSetPanel::barChanged(int position) {
    if (settingBar_) return;
    const bool comma = ctx_.decimalComma();
    if (kind_ == OrbitSetKind::CPseq) {
        edited_ = CommonPointFromSpeed(position / 20000.0);
        mainEntry_->writeValue(ValueOf(edited_, quantity_), "0.0##");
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
    eccEntry_->writeValue(position / 10000.0, "0.0##");
    const double e =
        tessmoor::parseLocaleNumber(eccBox_->text().toStdString(), ctx_.decimalComma()).value_or(position / 10000.0);
    edited_ = PerihelionFromSemiAxis(edited_.SemiAxis, e);
    showDerived();
    markEdited();
}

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

void OrbitSetPanel::markEdited() {
    editedFlag_ = true;
    addButton_->setEnabled(true);
}

void OrbitSetPanel::validateMain(NumericEntry& entry) {
    const QuantityRule rule = RuleOf(kind_, quantity_);
    const std::optional<double> typed = entry.value();
    if (!typed) {
        // Empty, or a separator alone: the current value comes back.
        const char* pattern = kind_ == OrbitSetKind::ARseq || (kind_ == OrbitSetKind::CPseq && quantity_ != InputQuantity::semiMajorAxis)
                                  ? "0.0######"
                                  : "0.0#####";
        entry.showValueAgain(ValueOf(edited_, quantity_), pattern);
        return;
    }
    const double v = *typed;
    if (v < rule.lo || v > rule.hi) {
        entry.warn(EntryMessage{QString::fromUtf8(rule.message), QString::fromUtf8(rule.title)});
        const int end = v < rule.lo ? rule.barMin : rule.barMax;
        settingBar_ = true;
        mainBar_->setValue(end);
        settingBar_ = false;
        barChanged(end);
        if (kind_ == OrbitSetKind::CPsim) {
            entry.writeValue(v < rule.lo ? rule.lo : rule.hi, "0.0#####");
        } else {
            entry.setText(QString::fromUtf8(v < rule.lo ? rule.loText : rule.hiText));
        }
        entry.returnFocus();
        return;
    }
    followFrom(v);
    showDerived();
    if (kind_ == OrbitSetKind::CPseq) {
        settingBar_ = true;
        mainBar_->setValue(tessmoor::roundToInt16(edited_.Speed * 20000));
        settingBar_ = false;
    } else if (kind_ == OrbitSetKind::ARsim) {
        entry.writeValue(v, "0.0#####");
    }
}

void OrbitSetPanel::validateEccentricity(NumericEntry& entry) {
    const std::optional<double> typed = entry.value();
    double e = edited_.Eccentricity;
    if (!typed) {
        if (kind_ == OrbitSetKind::ARsim) {
            entry.writeValue(e, "0.0####");
            return;
        }
        entry.setText("0.0");
        e = 0;
    } else if (*typed > 0.8) {
        entry.warn(EntryMessage{"Допустимые значения лежат в интервале от 0.0 до 0.80", "Эксцентриситет:"});
        settingBar_ = true;
        eccBar_->setValue(8000);
        settingBar_ = false;
        edited_ = PerihelionFromSemiAxis(edited_.SemiAxis, 0.8);
        showDerived();
        entry.setText("0.8");
        if (kind_ == OrbitSetKind::ARseq) entry.returnFocus();
        return;
    } else {
        e = *typed;
        entry.writeValue(e, kind_ == OrbitSetKind::ARsim ? "0.0####" : "0.0######");
    }
    edited_ = PerihelionFromSemiAxis(edited_.SemiAxis, e);
    showDerived();
}

void OrbitSetPanel::showRows(const char* periodPattern) {
    list_->clear();
    for (const std::string& row : OrbitRows(kind_, window_.orbitList(), ctx_.decimalComma(), periodPattern))
        list_->addItem(QString::fromStdString(row));
}

void OrbitSetPanel::open() {
    if (kind_ == OrbitSetKind::CPseq) {
        mainEntry_->writeValue(ValueOf(edited_, quantity_), "0.0##");
        showDerived();
    }
    show();
    raise();
    removeButton_->setEnabled(list_->currentRow() >= 0 && list_->currentItem() && list_->currentItem()->isSelected());
}

void OrbitSetPanel::add() {
    if (!editedFlag_) return;
    editedFlag_ = false;
    addButton_->setEnabled(false);
    const SetOrbit orbit = edited_;
    AddOrbit(window_.orbitList(), orbit, quantity_);
    if (kind_ != OrbitSetKind::CPseq) {
        mainBar_->setValue(tessmoor::roundToInt16(ValueOf(orbit, quantity_) * barFactor()));
        if (eccBar_) eccBar_->setValue(tessmoor::roundToInt16(orbit.Eccentricity * 10000));
    }
    showRows();
}

void OrbitSetPanel::remove() {
    const int row = list_->currentRow();
    const bool selected = row >= 0 && list_->currentItem() && list_->currentItem()->isSelected();
    if (selected && RemoveOrbit(window_.orbitList(), row + 1)) showRows();
    removeButton_->setEnabled(false);
}

void OrbitSetPanel::loadDefaults() {
    list_->clear();
    window_.orbitList() = DefaultOrbits(kind_);
    showRows(kind_ == OrbitSetKind::CPseq ? "#0.0##" : "#0.000");
    if (!StartsAtCommonPoint(kind_)) edited_ = PerihelionFromSemiAxis(3, 0);
}

}  // namespace thirdlaw
