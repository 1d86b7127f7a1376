/*
 * Builds the hodograph window by handing a settings description to the speed-box base. The
 * description covers the title, tool row, mode list, speed label, box and bar, sky chooser, labels
 * over both pictures and picture placement, all in twips. The constructor wires the base's hooks
 * to Go, Restart, pause and ChooseMode before calling build. After build it adds the hidden
 * completion label on the velocity picture, the figure that draws both pictures, the print host
 * and the menus.
 */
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

// Starts from the shared speed-box behaviour for the physics help topic and overrides only two
// values, so every other setting stays the base's.
tessmoor::RunWindowConfig hodographBehaviourConfig() {
    tessmoor::RunWindowConfig config = twobody::speedBoxBehaviourConfig(kPhysicsHelpTopic);
    config.slowestInterval = 80;
    config.speedSmallChange = 5;
    return config;
}

namespace {

twobody::SpeedBoxWindowSettings hodographWindowSettings() {
    twobody::SpeedBoxWindowSettings desc;
    desc.title = QStringLiteral(" fiskell");
    desc.font = tessmoor::FontChoice{"MS Sans Serif", 8.25, false};
    desc.toolRow = twobody::speedBoxToolRow(utf8(" Пуск и пауза "), utf8(" Восстановить нач. состояние "));
    desc.behaviour = hodographBehaviourConfig();
    // The timer ticks all the time; a tick works only while the run runs, and then lets events run.
    desc.timerVariant = tessmoor::TimerVariant::IdleTickDoesNothingYieldsWhenRunning;
    // One combo item per conic kind in enum order, so combo index m is HodographMode m; the
    // modeChosen hook and ChooseMode cast between the two on that basis.
    for (int m = 0; m < twobody::kConicKindCount; ++m)
        desc.modeItems << utf8(SettingsOf(static_cast<HodographMode>(m)).Item);
    desc.comboTip = utf8(" Выбор формы траектории ");
    desc.speedLabel = {"Label4", utf8("Нач. скорость (горизонтальная)"), {120, 360, 2580, 240},
                       tessmoor::FontChoice{"MS Sans Serif", 7.5, false}, false};
    desc.speedBox = {120, 600, 615, 285};
    desc.speedBoxTip = utf8(" Значение начальной скорости ");
    desc.speedBar = {720, 600, 1815, 285};
    // The bar opens on the ellipse's range because Load starts in ellipse mode; ChooseMode sets
    // the range again for the other modes.
    desc.firstBarMinimum = SettingsOf(HodographMode::ellipse).BarMinimum;
    desc.firstBarMaximum = SettingsOf(HodographMode::ellipse).BarMaximum;
    desc.skyLabel = {"Label3", utf8("Фон:"), {7365, 0, 700, 240}, std::nullopt, false};
    desc.skyBoxText = "Черный";
    desc.skyBox = {7080, 240, 1100, 252};
    desc.skyBoxTip = utf8(" Черный или белый фон ");
    desc.orbitLabel = {"Label5", utf8("Движение по орбите"), {2760, 720, 2300, 240}, std::nullopt, false};
    desc.secondLabel = {"Label_hodograph", utf8("Пространство скоростей"), {5160, 720, 2700, 240}, std::nullopt, false};
    // The pictures' top edge, and the smallest window 8500 twips wide with its frame.
    desc.pictures.top = 960;
    desc.pictures.minimumClientWidth = 8500 - 120;
    return desc;
}

}  // namespace

HodographWindow::HodographWindow(tessmoor::AppContext& ctx, HodographShared& shared)
    : SpeedBoxWindow(ctx), shared_(shared) {
    twobody::SpeedBoxHooks hooks;
    hooks.roles.go = [this] { Go(); };
    hooks.roles.restart = [this] { Restart(); };
    hooks.roles.pause = [this] { pause(); };
    // The index is cast straight to HodographMode, which holds only while the items above stay in
    // enum order.
    hooks.modeChosen = [this](int index) { ChooseMode(static_cast<HodographMode>(index)); };
    // Enter moves on to Restart without pressing it; leaving the box validates.
    hooks.speedEnterPressed = [this](tessmoor::NumericEntry&) { kit_->restartButton().setFocus(Qt::TabFocusReason); };
    build(hodographWindowSettings(), std::move(hooks));
    doneLabel_ = tessmoor::addNamedControl<QLabel>(velocityPicture(), "Label7", QString(), {120, 120, 3012, 732});
    doneLabel_->setWordWrap(true);
    doneLabel_->hide();
    // run_ and options_ are declared before figure_, so both are already constructed when the
    // figure is given them here.
    figure_ = std::make_unique<HodographPicture>(orbitPicture(), velocityPicture(), run_, options_);
    // The print host calls StartPrintRun when its dialog starts a printed run.
    print_ = std::make_unique<HodographPrintHost>(ctx_, shared_, *this, [this] { StartPrintRun(); });
    // The option items are bound to options_.Theory and options_.TraceWidth, with Restart given as
    // the callback.
    buildMenus({"&Печать ... ", "&Черный фон", "&Теор. траектория", "&Жирные кривые"}, *print_,
               {&options_.Theory, &options_.TraceWidth, [this] { Restart(); }});
}

// Defined here rather than in the header, where HodographPrintHost is only forward-declared,
// because unique_ptr needs the complete type to delete it.
HodographWindow::~HodographWindow() = default;

}  // namespace fiskell
