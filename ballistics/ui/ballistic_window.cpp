/*
 * Builds varnok's main window: a client widget holding the tool row, the picture and the launch
 * input panel, the menus bound to the model's shared flags and the scene options, and the run kit
 * that drives Go, Restart and the timer's Tick. The constructor's order matters. The kit is
 * created before the controls and the timer work that use it, and the picture exists before the
 * context targets and the scene figure that need it. Sizes are kept in twips and turned into
 * pixels with the screen's scale, and the window's minimum height grows while the input panel is
 * shown.
 */
#include "ballistics/ui/ballistic_window.h"

#include "ballistics/draw/magnifier_view.h"
#include "ballistics/model/launch_list.h"
#include "ballistics/ui/launch_input_panel.h"
#include "ballistics/ui/magnifier_window.h"
#include "ballistics/ui/varnok_examples.h"
#include "ballistics/ui/varnok_print.h"
#include "common/ui/app_context.h"
#include "common/ui/fonts.h"
#include "common/ui/named_menus.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "common/ui/utf8_text.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSize>

namespace ballistics {

using tessmoor::addNamedItem;
using tessmoor::ContextRole;
using tessmoor::IsSet;

namespace {

// The client area's twips: the tool row above the picture.
constexpr double kToolRowHeight = 540;
constexpr double kPictureMargin = 60;
// The least outer size of the window, and its height while the input panel is open; the client
// area is what the caption, menu bar and frame leave of it.
constexpr double kMinimumWidth = 5310;
constexpr double kMinimumHeight = 4000;
constexpr double kMinimumHeightWithPanel = 8055;
// The outer width the window grows to, at least, when the input panel opens.
constexpr double kPanelWindowWidth = 5505;

// Start and Restart as two buttons, the animation speed bar with its slower and faster labels, and
// one counter, the flight clock.
tessmoor::ToolRow ballisticToolRow() {
    using tessmoor::utf8;
    tessmoor::ToolRow row =
        tessmoor::toolRowWithUsualTips({60, 90, 975, 375}, {1095, 90, 975, 375}, {2190, 270, 1800, 240});
    const QString tip = utf8("Скорость анимации");
    row.slower.at = {2190, 30, 0, 0};
    row.slower.look.tip = tip;
    // Both speed labels carry the same tip; the faster one sits at the right end of the bar.
    row.faster.at = {3090, 30, 900, 240};
    row.faster.look.tip = tip;
    row.faster.look.alignment = Qt::AlignRight | Qt::AlignVCenter;
    tessmoor::ToolLabel time;
    time.name = "Label_time";
    time.text = utf8("0.232");
    time.at = {4110, 150, 1000, 285};
    // The clock starts with a short value but must hold the longest time text, so the label is
    // given room for this width.
    time.widestText = utf8("00:00:00");
    time.look.boxed = true;
    time.look.alignment = Qt::AlignCenter;
    time.look.tip = utf8(" Время полета ");
    row.counters = {time};
    return row;
}

}  // namespace

// The context menu adds the magnifier, examples and input items to the run controls. The speed bar
// moves by 1 or 10 and starts at 20. Closing the window quits the program.
tessmoor::RunWindowConfig ballisticBehaviourConfig() {
    using tessmoor::utf8;
    tessmoor::RunWindowConfig config;
    config.contextItems = tessmoor::runControlContextItems({
        {ContextRole::Magnifier, QStringLiteral("Menu_Zoom"), utf8("Лупа")},
        {ContextRole::Examples, QStringLiteral("Menu_Examp"), utf8("Примеры")},
        {ContextRole::Input, QStringLiteral("Menu_Input"), utf8("Ввод данных")},
    });
    config.slowestInterval = 80;
    config.speedSmallChange = 1;
    config.speedLargeChange = 10;
    config.speedValue = 20;
    config.helpTopic = kVarnokHelpTopic;
    config.physicsTopic = kVarnokHelpTopic;
    config.closeBox = tessmoor::CloseBox::QuitsProgram;
    return config;
}

BallisticWindow::BallisticWindow(tessmoor::AppContext& ctx, BallisticModel& model) : ctx_(ctx), model_(model) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(" varnok"));
    setFont(tessmoor::programFont("MS Sans Serif", 8.25, false));
    tessmoor::WindowRoles roles = tessmoor::runRoles(*this, &BallisticWindow::Go, &BallisticWindow::Restart,
                                                     &BallisticWindow::running);
    roles.input = [this] { ShowInputPanel(); };
    roles.examples = [this] { ShowExamples(); };
    // The context menu's magnifier acts only where the menu bar's item is offered.
    roles.magnifier = [this] {
        if (magnifierOffered()) OpenMagnifier();
    };
    roles.quit = [this] {
        // The examples may refuse the quit, and then the program stays open.
        if (!examples_->prepareToQuit()) return;
        ctx_.quit(0);
    };
    // The physics help topic is read from the model each time it is asked for, so it follows the
    // current help context.
    roles.physicsTopic = [this] { return static_cast<int>(model_.shared.CurrentHelpContext); };
    roles.stateChanged = [this] { windowStateChanged(); };
    kit_ = new tessmoor::RunWindowKit(ctx_, *this, ballisticBehaviourConfig(), std::move(roles));
    buildControls();
    // Tick becomes the timer's work, which needs the kit made above.
    kit_->bindTimerWork(tessmoor::TimerVariant::IdleTickDoesNothingYieldsWhenRunning, [this] { Tick(); });
    kit_->addContextTargets({centralWidget(), picture_});
    buildPrinting();
    buildMenus();
    // The figure draws on the picture made in buildControls, with the window's scene options.
    figure_ = std::make_unique<LaunchScenePicture>(*picture_, model_, options_);
    buildMagnifier();
    examples_ = std::make_unique<VarnokExamples>(ctx_, *this);
}

BallisticWindow::~BallisticWindow() {
    // The panel is a Qt child of the client area and outlives this body. It is told to forget its
    // host so that it makes no more calls to the host's callbacks, which capture this window.
    if (panel_) panel_->forgetHost();
}

void BallisticWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1_Client"));
    setCentralWidget(client);
    kit_->buildToolRow(*client, ballisticToolRow());
    picture_ = new tessmoor::PictureBox(client);
    picture_->setObjectName(QStringLiteral("Picture1"));

    LaunchPanelHost host;
    host.accept = [this] { AcceptPanel(); };
    host.launchModeChanged = [this] {
        // The magnifier is offered only in sequential mode, so switching to simultaneous launches
        // closes it.
        if (!IsSet(model_.shared.SequentialFlag)) CloseMagnifier();
        mirrorLaunchMode();
    };
    // These two keep the menu check marks in step with the flags the panel changed.
    host.autoscaleChanged = [this] { mnuAutoscaling_->setChecked(IsSet(model_.shared.AutoscaleFlag)); };
    host.timeMarksChanged = [this] { mnuMarks_->setChecked(IsSet(model_.shared.TimeMarksFlag)); };
    host.helpTopic = [this](int topic) { kit_->setHelpTopic(topic); };
    host.shownOrHidden = [this] { updateZoomItem(); };
    panel_ = new LaunchInputPanel(ctx_, model_, std::move(host), *client);
    // The window starts with the minimum for a hidden panel.
    setMinimumForPanel(false);
}

void BallisticWindow::buildMenus() {
    using tessmoor::utf8;
    QMenuBar* bar = menuBar();
    auto topItem = [bar](const char* name, const char* text) { return tessmoor::addNamedItem(*bar, name, utf8(text)); };

    QMenu* file = tessmoor::addNamedMenu(*this, nullptr, bar, "Mnu_File", utf8("&Файл"));
    // Printing and the launch mode prepare the launches anew: with the panel's boxes as they show.
    QAction* print = addNamedItem(*file, "Mnu_Print", utf8("&Печать ..."));
    tessmoor::commitEditedEntriesOnTrigger(*print, [this] { ShowPrintDialog(); });
    file->addSeparator();
    kit_->bind(*addNamedItem(*file, "Mnu_Exit", utf8("&Выход")), ContextRole::Quit);

    connect(topItem("Mnu_Examples", "При&меры"), &QAction::triggered, this, [this] { ShowExamples(); });
    kit_->bind(*topItem("Mnu_Input", "Вво&д"), ContextRole::Input);

    QMenu* options = tessmoor::addNamedMenu(*this, nullptr, bar, "Mnu_Options", utf8("&Опции"));
    BallisticShared& s = model_.shared;
    mnuAutoscaling_ = addNamedItem(*options, "Mnu_Autoscaling", utf8("&Автомасштабирование"));
    // Switching autoscaling on drops the kept planet centre and the chosen orbit, then fits and
    // redraws the scene. Switching it off keeps the current scale.
    tessmoor::bindOptionToggle(*mnuAutoscaling_, s.AutoscaleFlag, [this] {
        panel_->MirrorFlags();
        if (!IsSet(model_.shared.AutoscaleFlag)) return;
        model_.shared.KeepPlanetCentre = tessmoor::kFalse;
        model_.shared.ScaleOrbitIndex = 0;
        ComputeScale();
        RedrawScene();
    });
    mnuSimultaneous_ = addNamedItem(*options, "Mnu_Simultaneous", utf8("&Последовательные пуски"));
    mnuSimultaneous_->setCheckable(true);
    connect(mnuSimultaneous_, &QAction::triggered, this, [this] {
        // If the edited entries cannot be committed, the check mark, already toggled by the
        // trigger, is turned back so it still shows the current mode.
        if (tessmoor::commitEditedEntries(*mnuSimultaneous_)) {
            SwitchLaunchMode();
        } else {
            mnuSimultaneous_->setChecked(!mnuSimultaneous_->isChecked());
        }
    });
    mnuMarks_ = addNamedItem(*options, "Mnu_Marks", utf8("&Метки времени"));
    tessmoor::bindOptionToggle(*mnuMarks_, s.TimeMarksFlag);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Dark", utf8("&Черное небо")), options_.DarkSky,
                               [this] { applySky(); });
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Stars", utf8("&Звезды на небе")), options_.StarsOn,
                               [this] { RedrawScene(); });
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Theor", utf8("&Теоретич. траектория")), s.TheoreticalFlag,
                               [this] { Restart(); });
    mnuHead_ = addNamedItem(*options, "Mnu_Head", utf8("&Яркая точка"));
    mnuHead_->setCheckable(true);
    connect(mnuHead_, &QAction::triggered, this, [this] { toggleBrightPoint(); });
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Traces", utf8("&Траектории")), options_.TracesFlag);
    tessmoor::bindThickLines(*addNamedItem(*options, "Mnu_Thick", utf8("&Жирные следы")), options_.TraceWidth);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Sounds", utf8("&Звуки")), model_.run.SoundsFlag);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Auto", utf8("Автоматический &старт")), model_.run.AutoStart,
                               [this] {
                                   // Turning automatic start on while stopped starts the launches
                                   // at once.
                                   if (!running() && IsSet(model_.run.AutoStart)) Go();
                               });

    mnuZoom_ = topItem("Mnu_Zoom", "&Лупа");
    connect(mnuZoom_, &QAction::triggered, this, [this] { OpenMagnifier(); });
    // A second exit item on the menu bar, also bound to Quit.
    kit_->bind(*topItem("Mnu_Close", "&Выход"), ContextRole::Quit);

    QMenu* help = tessmoor::addNamedMenu(*this, nullptr, bar, "Mnu_Help", utf8("&Помощь"));
    kit_->addHelpItems(*help, {.physics = utf8("&Помощь по физике"), .about = utf8("&О программе ...")});
}

void BallisticWindow::layoutPicture() {
    tessmoor::placePictureOnClient(*centralWidget(), *picture_, kPictureMargin, kToolRowHeight, kPictureMargin);
    // The panel is moved to the picture's top-left corner, so it lies over the picture.
    panel_->move(picture_->pos());
}

void BallisticWindow::setMinimumForPanel(bool panelShown) {
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    // Frame twips are taken off the outer size, since the minimum applies to what the frame
    // leaves.
    const double height = (panelShown ? kMinimumHeightWithPanel : kMinimumHeight) - tessmoor::kFrameTwipsHeight;
    const QSize least(static_cast<int>(scale.toPixelsX(kMinimumWidth - tessmoor::kFrameTwipsWidth)),
                      static_cast<int>(scale.toPixelsY(height)));
    if (panelShown) {
        // The window grows to at least the least size and the panel's width. A window already
        // larger than both keeps its size, so nothing is recorded and no resize happens.
        const QSize room = size().expandedTo(least).expandedTo(
            QSize(static_cast<int>(scale.toPixelsX(kPanelWindowWidth - tessmoor::kFrameTwipsWidth)), least.height()));
        // The size is recorded before the resize, so the resize it causes can be told apart from
        // the user's.
        if (room != size()) enlargedForPanel_ = room;
        setMinimumSize(least);
        if (room != size()) resize(room);
        return;
    }
    // Without the panel only the minimum shrinks; the window keeps the size it grew to.
    setMinimumSize(least);
}

}  // namespace ballistics
