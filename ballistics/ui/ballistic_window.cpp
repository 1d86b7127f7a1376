#include "ballistics/ui/ballistic_window.h"

#include "ballistics/draw/magnifier_view.h"
#include "ballistics/ui/launch_input_panel.h"
#include "ballistics/ui/magnifier_window.h"
#include "ballistics/ui/varnok_examples.h"
#include "ballistics/ui/varnok_print.h"
#include "common/ui/app_context.h"
#include "common/ui/fonts.h"
#include "common/ui/named_menus.h"
#include "common/ui/picture_box.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSize>

namespace ballistics {

using tessmoor::addNamedItem;
using tessmoor::ContextRole;
using tessmoor::IsSet;

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// The client area's twips: the tool row above the picture.
constexpr double kToolRowHeight = 540;
constexpr double kPictureMargin = 60;
// The least outer size of the window, and its height while the input panel is open; the client
// area is what the caption, menu bar and frame leave of it.
constexpr double kMinimumWidth = 5310;
constexpr double kMinimumHeight = 4000;
constexpr double kMinimumHeightWithPanel = 8055;
constexpr double kPanelWindowWidth = 5505;
constexpr double kFrameWidth = 120;
constexpr double kCaptionAndMenuHeight = 765;

tessmoor::ToolRow ballisticToolRow() {
    tessmoor::ToolRow row;
    row.go = {60, 90, 975, 375};
    row.goTip = u(" Пуск или пауза ");
    row.restart = {1095, 90, 975, 375};
    row.restartTip = u(" Начальное состояние ");
    row.speedBar = {2190, 270, 1800, 240};
    const QString tip = u("Скорость анимации");
    row.slower.at = {2190, 30, 0, 0};
    row.slower.look.tip = tip;
    row.faster.at = {3090, 30, 900, 240};
    row.faster.look.tip = tip;
    row.faster.look.alignment = Qt::AlignRight | Qt::AlignVCenter;
    tessmoor::ToolLabel time;
    time.name = "Label_time";
    time.text = u("0.232");
    time.at = {4110, 150, 1000, 285};
    time.widestText = u("00:00:00");
    time.look.boxed = true;
    time.look.alignment = Qt::AlignCenter;
    time.look.tip = u(" Время полета ");
    row.counters = {time};
    return row;
}

}  // namespace

tessmoor::RunWindowConfig ballisticBehaviourConfig() {
    tessmoor::RunWindowConfig config;
    config.contextItems = {
        {ContextRole::StartPause, QStringLiteral("Menu_StartPause"), u("Пуск / Пауза")},
        {ContextRole::Restart, QStringLiteral("Menu_Restart"), u("Рестарт")},
        {ContextRole::Magnifier, QStringLiteral("Menu_Zoom"), u("Лупа")},
        {ContextRole::Examples, QStringLiteral("Menu_Examp"), u("Примеры")},
        {ContextRole::Input, QStringLiteral("Menu_Input"), u("Ввод данных")},
        {ContextRole::Quit, QStringLiteral("Menu_Exit"), u("Выход")},
    };
    config.slowestInterval = 80;
    config.speedSmallChange = 1;
    config.speedLargeChange = 10;
    config.speedValue = 20;
    config.helpTopic = kVarnokHelpTopic;
    config.physicsTopic = kVarnokHelpTopic;
    return config;
}

BallisticWindow::BallisticWindow(tessmoor::AppContext& ctx, BallisticModel& model) : ctx_(ctx), model_(model) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(" varnok"));
    setFont(tessmoor::programFont("MS Sans Serif", 8.25, false));
    tessmoor::WindowRoles roles;
    roles.go = [this] { Go(); };
    roles.restart = [this] { Restart(); };
    roles.isRunning = [this] { return running(); };
    roles.input = [this] { ShowInputPanel(); };
    roles.examples = [this] { ShowExamples(); };
    // The context menu's magnifier acts only on sequential launches.
    roles.magnifier = [this] {
        if (IsSet(model_.shared.SequentialFlag)) OpenMagnifier();
    };
    roles.quit = [this] {
        examples_->prepareToQuit();
        ctx_.quit(0);
    };
    roles.physicsTopic = [this] { return static_cast<int>(model_.shared.CurrentHelpContext); };
    kit_ = new tessmoor::RunWindowKit(ctx_, *this, ballisticBehaviourConfig(), std::move(roles));
    buildControls();
    kit_->bindTimerWork(tessmoor::TimerVariant::IdleTickDoesNothingYieldsWhenRunning, [this] { Tick(); });
    kit_->addContextTargets({centralWidget(), picture_});
    buildPrinting();
    buildMenus();
    figure_ = std::make_unique<LaunchScenePicture>(*picture_, model_, options_);
    buildMagnifier();
    examples_ = std::make_unique<VarnokExamples>(ctx_, *this);
}

BallisticWindow::~BallisticWindow() = default;

void BallisticWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1_Client"));
    setCentralWidget(client);
    kit_->buildToolRow(*client, ballisticToolRow());
    picture_ = new tessmoor::PictureBox(client);
    picture_->setObjectName(QStringLiteral("Picture1"));

    LaunchPanelHost host;
    host.accept = [this] { AcceptPanel(); };
    host.launchModeChanged = [this] { mirrorLaunchMode(); };
    host.autoscaleChanged = [this] { mnuAutoscaling_->setChecked(IsSet(model_.shared.AutoscaleFlag)); };
    host.timeMarksChanged = [this] { mnuMarks_->setChecked(IsSet(model_.shared.TimeMarksFlag)); };
    host.helpTopic = [this](int topic) { kit_->setHelpTopic(topic); };
    panel_ = new LaunchInputPanel(ctx_, model_, std::move(host), *client);
    setMinimumForPanel(false);
}

void BallisticWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    auto topItem = [bar](const char* name, const char* text) { return tessmoor::addNamedItem(*bar, name, u(text)); };

    QMenu* file = tessmoor::addNamedMenu(*this, nullptr, bar, "Mnu_File", u("&Файл"));
    connect(addNamedItem(*file, "Mnu_Print", u("&Печать ...")), &QAction::triggered, this,
            [this] { ShowPrintDialog(); });
    file->addSeparator();
    kit_->bind(*addNamedItem(*file, "Mnu_Exit", u("&Выход")), ContextRole::Quit);

    connect(topItem("Mnu_Examples", "При&меры"), &QAction::triggered, this, [this] { ShowExamples(); });
    kit_->bind(*topItem("Mnu_Input", "Вво&д"), ContextRole::Input);

    QMenu* options = tessmoor::addNamedMenu(*this, nullptr, bar, "Mnu_Options", u("&Опции"));
    BallisticShared& s = model_.shared;
    mnuAutoscaling_ = addNamedItem(*options, "Mnu_Autoscaling", u("&Автомасштабирование"));
    tessmoor::bindOptionToggle(*mnuAutoscaling_, s.AutoscaleFlag, [this] {
        panel_->MirrorFlags();
        if (!IsSet(model_.shared.AutoscaleFlag)) return;
        model_.shared.KeepPlanetCentre = tessmoor::kFalse;
        model_.shared.ScaleOrbitIndex = 0;
        ComputeScale();
        RedrawScene();
    });
    mnuSimultaneous_ = addNamedItem(*options, "Mnu_Simultaneous", u("&Последовательные пуски"));
    mnuSimultaneous_->setCheckable(true);
    connect(mnuSimultaneous_, &QAction::triggered, this, [this] { SwitchLaunchMode(); });
    mnuMarks_ = addNamedItem(*options, "Mnu_Marks", u("&Метки времени"));
    tessmoor::bindOptionToggle(*mnuMarks_, s.TimeMarksFlag);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Dark", u("&Черное небо")), options_.DarkSky,
                               [this] { applySky(); });
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Stars", u("&Звезды на небе")), options_.StarsOn,
                               [this] { RedrawScene(); });
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Theor", u("&Теоретич. траектория")), s.TheoreticalFlag,
                               [this] { Restart(); });
    mnuHead_ = addNamedItem(*options, "Mnu_Head", u("&Яркая точка"));
    mnuHead_->setCheckable(true);
    connect(mnuHead_, &QAction::triggered, this, [this] { toggleBrightPoint(); });
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Traces", u("&Траектории")), options_.TracesFlag);
    tessmoor::bindThickLines(*addNamedItem(*options, "Mnu_Thick", u("&Жирные следы")), options_.TraceWidth);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Sounds", u("&Звуки")), model_.run.SoundsFlag);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Auto", u("Автоматический &старт")), model_.run.AutoStart,
                               [this] {
                                   if (!running() && IsSet(model_.run.AutoStart)) Go();
                               });

    mnuZoom_ = topItem("Mnu_Zoom", "&Лупа");
    connect(mnuZoom_, &QAction::triggered, this, [this] { OpenMagnifier(); });
    kit_->bind(*topItem("Mnu_Close", "&Выход"), ContextRole::Quit);

    QMenu* help = tessmoor::addNamedMenu(*this, nullptr, bar, "Mnu_Help", u("&Помощь"));
    kit_->addHelpItems(*help, {.physics = u("&Помощь по физике"), .about = u("&О программе ...")});
}

void BallisticWindow::layoutPicture() {
    tessmoor::placePictureOnClient(*centralWidget(), *picture_, kPictureMargin, kToolRowHeight, kPictureMargin);
    panel_->move(picture_->pos());
}

void BallisticWindow::setMinimumForPanel(bool panelShown) {
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    const double height = (panelShown ? kMinimumHeightWithPanel : kMinimumHeight) - kCaptionAndMenuHeight;
    const QSize least(static_cast<int>(scale.toPixelsX(kMinimumWidth - kFrameWidth)),
                      static_cast<int>(scale.toPixelsY(height)));
    if (panelShown) {
        const QSize room = size().expandedTo(least).expandedTo(
            QSize(static_cast<int>(scale.toPixelsX(kPanelWindowWidth - kFrameWidth)), least.height()));
        if (room != size()) enlargedForPanel_ = room;
        setMinimumSize(least);
        if (room != size()) resize(room);
        return;
    }
    setMinimumSize(least);
}

void BallisticWindow::closeEvent(QCloseEvent* event) {
    kit_->quitProgram();
    event->accept();
}

}  // namespace ballistics
