/*
 * Describes druvane's main window and connects it to the run. orbitShapeWindowSettings gathers the
 * tool row, the behaviour, the combo items and the placement of labels, boxes and pictures. The
 * constructor routes the kit's Go, pause, restart, erase and shape-choice hooks to the window's
 * run methods, then calls build. After that it creates the figure over the orbit and chart
 * pictures, the print host, and the menus.
 */
#include "twobody/druvane/ui/orbit_shape_window.h"

#include "common/ui/app_context.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "common/ui/utf8_text.h"
#include "twobody/druvane/model/orbit_shape_modes.h"
#include "twobody/druvane/ui/orbit_shape_printing.h"


namespace druvane {

using tessmoor::ContextRole;

namespace {

// Both speed buttons get the same font and tip, and differ only in colour.
tessmoor::ToolRow orbitShapeToolRow() {
    tessmoor::ToolRow row =
        twobody::speedBoxToolRow(QStringLiteral(" Пуск или пауза "), QStringLiteral(" Начальное состояние "));
    row.slower.look.font = tessmoor::FontChoice{"Arial", 8.4, false};
    row.slower.look.colour = QColor(0, 0, 128);
    row.slower.look.tip = QStringLiteral("Скорость анимации");
    row.faster.look.font = tessmoor::FontChoice{"Arial", 8.4, false};
    row.faster.look.colour = QColor(192, 0, 0);
    row.faster.look.tip = QStringLiteral("Скорость анимации");
    return row;
}

}  // namespace

// The base config supplies the help topic and a single extra context item, Erase.
tessmoor::RunWindowConfig orbitShapeBehaviourConfig() {
    tessmoor::RunWindowConfig config = twobody::speedBoxBehaviourConfig(
        kPhysicsHelpTopic, {{ContextRole::Erase, QStringLiteral("Menu_Erase"), QStringLiteral("Стереть")}});
    config.slowestInterval = 200;
    config.speedSmallChange = 10;
    return config;
}

namespace {

twobody::SpeedBoxWindowSettings orbitShapeWindowSettings() {
    const tessmoor::FontChoice tahoma{"Tahoma", 9, false};
    twobody::SpeedBoxWindowSettings desc;
    desc.title = QStringLiteral(" druvane");
    desc.font = tessmoor::FontChoice{"MS Sans Serif", 7.8, true};
    desc.toolRow = orbitShapeToolRow();
    desc.behaviour = orbitShapeBehaviourConfig();
    // The timer runs only while the run runs; an idle tick stops it.
    desc.timerVariant = tessmoor::TimerVariant::StopsWhenIdle;
    // One item is added per conic kind, in OrbitMode order. That is why the hook below can cast a
    // combo index straight back to an OrbitMode.
    for (int m = 0; m < twobody::kConicKindCount; ++m)
        desc.modeItems << tessmoor::utf8(SettingsOf(static_cast<OrbitMode>(m)).Item);
    desc.comboTip = QStringLiteral(" Замкнутые или открытые орбиты ");
    desc.speedLabel = {"Label4", QStringLiteral("Начальная скорость:"), {120, 320, 2415, 225}, tahoma, false};
    desc.speedBox = {120, 545, 615, 285};
    desc.speedBoxTip = QStringLiteral(" Горизонтальная начальная скорость ");
    desc.speedBar = {720, 545, 1815, 285};
    // The bar opens with the ellipse's range, because Load starts on the ellipse.
    desc.firstBarMinimum = SettingsOf(OrbitMode::ellipse).BarMinimum;
    desc.firstBarMaximum = SettingsOf(OrbitMode::ellipse).BarMaximum;
    desc.skyLabel = {"Label3", QStringLiteral("Фон :"), {7200, 0, 1000, 240}, tessmoor::FontChoice{"Arial", 8.4, true},
                     false};
    desc.skyBoxText = "&черный";
    desc.skyBox = {7200, 240, 1092, 288};
    desc.skyBoxTip = QStringLiteral(" Использовать черный или светлый фон ");
    desc.skyBoxChecked = true;
    desc.orbitLabel = {"Label5", QStringLiteral("Движение по орбите "), {2760, 600, 2300, 240}, tahoma, true};
    desc.secondLabel = {"Label_addition", QStringLiteral("Сложение расстояний"), {5160, 600, 3600, 240}, tahoma, false};
    // The pictures' top edge, and the smallest window 8600 twips wide with its frame.
    desc.pictures.top = 840;
    // 8600 − 120 leaves a minimum client width of 8480.
    desc.pictures.minimumClientWidth = 8600 - 120;
    return desc;
}

}  // namespace

OrbitShapeWindow::OrbitShapeWindow(tessmoor::AppContext& ctx, OrbitShapeShared& shared)
    : SpeedBoxWindow(ctx), shared_(shared) {
    twobody::SpeedBoxHooks hooks;
    // Each hook captures `this`, so the window must outlive the kit that calls them.
    hooks.roles.go = [this] { ToggleRun(); };
    hooks.roles.pause = [this] { Pause(); };
    hooks.roles.restart = [this] { RestartRun(); };
    hooks.roles.erase = [this] { EraseFigure(); };
    hooks.modeChosen = [this](int index) { ChooseShape(static_cast<OrbitMode>(index)); };
    build(orbitShapeWindowSettings(), std::move(hooks));
    figure_ = std::make_unique<OrbitShapePicture>(orbitPicture(), chartPicture(), run_, options_);
    // The print host must exist before buildMenus, which takes *print_. The doorbell's
    // StartPrintRun acts only while a figure is printing on the ellipse.
    print_ = std::make_unique<OrbitShapePrintHost>(ctx_, shared_, *this, [this] { StartPrintRun(); });
    // printItem_ is kept so that ChooseShape can disable printing for open shapes. The
    // predicted-orbit and thick-line menu items act on options_, and ResetOrbitShape is passed
    // along with them.
    printItem_ = buildMenus({"&Печать графиков ...", "&Черное небо", "&Предсказанная орбита", "&Толстые линии"},
                            *print_, {&options_.Predicted, &options_.TraceWidth, [this] { ResetOrbitShape(); }});
}

OrbitShapeWindow::~OrbitShapeWindow() = default;

}  // namespace druvane
