#include "twobody/fiskell/ui/hodograph_window.h"

#include "common/ui/app_context.h"
#include "common/ui/named_controls.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "common/ui/utf8_text.h"
#include "twobody/fiskell/model/hodograph_modes.h"
#include "twobody/fiskell/ui/hodograph_printing.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace fiskell {

using tessmoor::ContextRole;
using tessmoor::utf8;

tessmoor::RunWindowConfig hodographBehaviourConfig() {
    tessmoor::RunWindowConfig config = twobody::speedBoxBehaviourConfig(kPhysicsHelpTopic);
    config.slowestInterval = 80;
    config.speedSmallChange = 5;
    return config;
}

namespace {

twobody::SpeedBoxWindowSpec hodographWindowSpec() {
    twobody::SpeedBoxWindowSpec spec;
    spec.title = QStringLiteral(" fiskell");
    spec.font = tessmoor::FontSpec{"MS Sans Serif", 8.25, false};
    spec.toolRow = twobody::speedBoxToolRow(utf8(" Пуск и пауза "), utf8(" Восстановить нач. состояние "));
    spec.behaviour = hodographBehaviourConfig();
    // The timer ticks all the time; a tick works only while the run runs, and then lets events run.
    spec.timerVariant = tessmoor::TimerVariant::IdleTickDoesNothingYieldsWhenRunning;
    for (int m = 0; m < twobody::kConicKindCount; ++m)
        spec.modeItems << utf8(SettingsOf(static_cast<HodographMode>(m)).Item);
    spec.comboTip = utf8(" Выбор формы траектории ");
    spec.speedLabel = {"Label4", utf8("Нач. скорость (горизонтальная)"), {120, 360, 2580, 240},
                       tessmoor::FontSpec{"MS Sans Serif", 7.5, false}, false};
    spec.speedBox = {120, 600, 615, 285};
    spec.speedBoxTip = utf8(" Значение начальной скорости ");
    spec.speedBar = {720, 600, 1815, 285};
    spec.firstBarMinimum = SettingsOf(HodographMode::ellipse).BarMinimum;
    spec.firstBarMaximum = SettingsOf(HodographMode::ellipse).BarMaximum;
    spec.skyLabel = {"Label3", utf8("Фон:"), {7365, 0, 700, 240}, std::nullopt, false};
    spec.skyBoxText = "Черный";
    spec.skyBox = {7080, 240, 1100, 252};
    spec.skyBoxTip = utf8(" Черный или белый фон ");
    spec.orbitLabel = {"Label5", utf8("Движение по орбите"), {2760, 720, 2300, 240}, std::nullopt, false};
    spec.secondLabel = {"Label_hodograph", utf8("Пространство скоростей"), {5160, 720, 2700, 240}, std::nullopt, false};
    // The pictures' top edge, and the smallest window 8500 twips wide with its frame.
    spec.pictures.top = 960;
    spec.pictures.minimumClientWidth = 8500 - 120;
    return spec;
}

}  // namespace

HodographWindow::HodographWindow(tessmoor::AppContext& ctx, HodographShared& shared)
    : SpeedBoxWindow(ctx), shared_(shared) {
    twobody::SpeedBoxHooks hooks;
    hooks.roles.go = [this] { Go(); };
    hooks.roles.restart = [this] { Restart(); };
    hooks.roles.pause = [this] { pause(); };
    hooks.modeChosen = [this](int index) { ChooseMode(static_cast<HodographMode>(index)); };
    // Enter moves on to Restart without pressing it; leaving the box validates.
    hooks.speedEnterPressed = [this](tessmoor::NumericEntry&) { kit_->restartButton().setFocus(Qt::TabFocusReason); };
    build(hodographWindowSpec(), std::move(hooks));
    connect(speedBar_, &QScrollBar::actionTriggered, this, [this](int action) { speedBarActed(action); });
    connect(speedBar_, &QScrollBar::sliderReleased, this, [this] { Restart(); });
    doneLabel_ = tessmoor::addNamedControl<QLabel>(velocityPicture(), "Label7", QString(), {120, 120, 3012, 732});
    doneLabel_->setWordWrap(true);
    doneLabel_->hide();
    figure_ = std::make_unique<HodographPicture>(orbitPicture(), velocityPicture(), run_, options_);
    print_ = std::make_unique<HodographPrintHost>(ctx_, shared_, *this, [this] { StartPrintRun(); });
    buildMenus({"&Печать ... ", "&Черный фон", "&Теор. траектория", "&Жирные кривые"}, *print_,
               {&options_.Theory, &options_.TraceWidth, [this] { Restart(); }});
}

HodographWindow::~HodographWindow() = default;

}  // namespace fiskell
