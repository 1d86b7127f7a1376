/*
 * Builds pellizo's main window: the tool row with its time counter, the mode and orientation
 * groups, four push buttons, and the picture with the input panel and a hidden print frame over
 * it. It also builds the menus and sends each model tick's events through Sink to both pictures.
 * The constructor wires the kit's roles to the window's methods. It builds the controls before
 * binding the timer and the context targets, which need picture_. It builds the menus last, since
 * they need kit_. Many buttons and menu items go through commitEditedEntriesOnPress or
 * commitEditedEntriesOnTrigger, so a box being edited is checked and taken before the command
 * runs.
 */
#include "maneuvers/ui/maneuver_window.h"
#include "common/ui/utf8_text.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "common/ui/app_context.h"
#include "common/ui/fonts.h"
#include "common/ui/named_controls.h"
#include "common/ui/named_menus.h"
#include "common/ui/panel_draft.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_kit.h"
#include "maneuvers/model/maneuver_list.h"
#include "maneuvers/ui/relative_window.h"

namespace maneuvers {

using tessmoor::utf8;
using tessmoor::addNamedItem;
using tessmoor::ContextRole;
using tessmoor::IsSet;

namespace {

// Twips of the client area: the controls above the picture, the picture's margins.
constexpr double kPictureTop = 1860;
constexpr double kPictureMargin = 120;
// The least client area, so that the rows of controls stay whole.
constexpr double kLeastClientWidth = 5900;
constexpr double kLeastClientHeight = 5200;

// The usual run buttons and speed bar, with an Erase button placed between them. The slower and
// faster labels sit over the bar, and a single boxed time counter sits below them.
tessmoor::ToolRow maneuverToolRow() {
    tessmoor::ToolRow row =
        tessmoor::toolRowWithUsualTips({120, 80, 975, 375}, {1140, 80, 975, 375}, {3300, 270, 2460, 255});
    row.buttons = {{"Command_Erase", utf8("&Стереть"), utf8(" Стереть следы "), {2160, 80, 975, 375}, ContextRole::Erase}};
    row.slower.at = {3300, 20, 1200, 240};
    row.faster.at = {4560, 20, 1200, 240};
    row.faster.look.alignment = Qt::AlignRight | Qt::AlignVCenter;
    row.captions = {{"Label_TimeCaption", utf8("Время:"), {3520, 600, 700, 270}, {}, false, {}}};
    tessmoor::LabelLook boxed;
    boxed.boxed = true;
    boxed.alignment = Qt::AlignCenter;
    // The only counter of the row, so the window later finds it as counter 0.
    row.counters = {{"Label_time", utf8("0.000"), {4220, 580, 1200, 300}, boxed, false, utf8("00:00:00")}};
    return row;
}

}  // namespace

int screenPixelWidth(const QWidget& widget) {
    // A widget not yet on a screen is measured on the primary screen. Without any screen, the
    // width is 0.
    const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

tessmoor::RunWindowConfig maneuverBehaviourConfig() {
    tessmoor::RunWindowConfig config;
    config.contextItems = tessmoor::runControlContextItems({
        {ContextRole::Erase, QStringLiteral("Menu_Erase"), utf8("Стереть")},
        {ContextRole::Examples, QStringLiteral("Menu_Examples"), utf8("Примеры")},
        {ContextRole::Input, QStringLiteral("Menu_Input"), utf8("Ввод")},
    });
    config.slowestInterval = 80;
    config.speedSmallChange = 5;
    config.speedLargeChange = 20;
    config.speedValue = 20;
    config.helpTopic = kPhysicsHelpTopic;
    config.physicsTopic = kPhysicsHelpTopic;
    // Closing the main window ends the whole program.
    config.closeBox = tessmoor::CloseBox::QuitsProgram;
    return config;
}

// The tick's drawing: both pictures, the clock, the status line, the messages of an ended flight.
class ManeuverWindow::Sink final : public ManeuverSink {
public:
    // Holds only a reference to the window and reaches into its members. The relative picture is
    // drawn only while relativeShown holds.
    explicit Sink(ManeuverWindow& w) : w_(w) {}
    void impulse(const ImpulseEvent& e) override {
        if (IsSet(w_.s_.SoundsFlag)) w_.ctx_.beep();
        if (w_.relativeShown()) w_.relative_->figure().impulse(w_.s_, e);
        // The main figure's impulse may yield a conic, which recordConic takes.
        w_.recordConic(w_.figure_->impulse(w_.s_, e));
    }
    void nextManeuver() override {
        w_.showOrientation();
        w_.selectExecuteMode(IsSet(w_.s_.ExecuteMode));
        w_.figure_->statusLine(NextManeuverLine(w_.s_));
        // The list's rows are refreshed because the current maneuver moved on.
        w_.panel_->refreshRows();
    }
    void stepTaken() override { w_.figure_->clockHand(w_.s_); }
    void landed() override {
        w_.figure_->landed(w_.s_);
        if (w_.relativeShown()) w_.relative_->figure().landed(w_.s_);
        // true makes Go read "Рестарт" after a landing.
        w_.runEnded("Корабль достиг поверхности ...", true);
        // A landing ends the recorded stretch as a second press would.
        if (IsSet(w_.s_.PrintActive)) w_.PressBegin();
    }
    // An escape leaves Go's caption as it was.
    void escaped() override { w_.runEnded("Корабль ушел очень далеко ...", false); }
    // Lets the event loop run between model steps, so the window still answers during a long tick.
    void betweenSteps() override { w_.ctx_.processEvents(); }
    void bodiesStep() override {
        w_.figure_->step(w_.s_, w_.options_.TraceWidth);
        if (w_.relativeShown()) w_.relative_->figure().step(w_.s_, w_.options_.TraceWidth);
    }
    void timeMarks() override {
        w_.figure_->timeMarks(w_.s_);
        if (w_.relativeShown()) w_.relative_->figure().timeMark(w_.s_);
    }
    void tickDone() override { w_.ShowElapsedTime(); }

private:
    ManeuverWindow& w_;
};

ManeuverWindow::ManeuverWindow(tessmoor::AppContext& ctx, ManeuverShared& s, tessmoor::UniformRandom& random)
    : ctx_(ctx), s_(s), random_(random), sink_(std::make_unique<Sink>(*this)) {
    setObjectName(QStringLiteral("Form_Mnv"));
    setWindowTitle(QStringLiteral(" pellizo"));
    tessmoor::WindowRoles roles =
        tessmoor::runRoles(*this, &ManeuverWindow::Go, &ManeuverWindow::Restart, &ManeuverWindow::running);
    roles.input = [this] { OpenInput(); };
    roles.examples = [this] { Examples(); };
    roles.erase = [this] { Erase(); };
    roles.physicsTopic = [this] { return static_cast<int>(s_.CurrentHelpContext); };
    roles.quit = [this] {
        // A hook that returns false cancels the quit before anything is finished.
        if (beforeQuit_ && !beforeQuit_()) return;
        // A stretch being recorded goes onto the page, which the program sends as it ends.
        finishStretchOrGiveUpFrame();
        ctx_.quit(0);
    };
    roles.stateChanged = [this] { windowStateChanged(); };
    kit_ = new tessmoor::RunWindowKit(ctx_, *this, maneuverBehaviourConfig(), std::move(roles));
    buildControls();
    // The timer stops when idle and runs Tick. It is bound only after buildControls, because Tick
    // draws into the picture.
    kit_->bindTimerWork(tessmoor::TimerVariant::StopsWhenIdle, [this] { Tick(); });
    kit_->addContextTargets({centralWidget(), picture_});
    buildMenus();
}

ManeuverWindow::~ManeuverWindow() = default;

// Both the window pointer, set later by setRelativeWindow, and the record's RelativeViewOn flag
// are needed.
bool ManeuverWindow::relativeShown() const { return relative_ && IsSet(s_.RelativeViewOn); }

void ManeuverWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form_Mnv_Client"));
    setCentralWidget(client);
    kit_->buildToolRow(*client, maneuverToolRow());
    timeLabel_ = &kit_->counter(0);

    auto* modes = tessmoor::placeNamed(new QGroupBox(utf8("Маневры:"), client), "Frame_Mode", 120, 520, 1500, 1200);
    store_ = tessmoor::placeNamed(new QRadioButton(utf8("&Запомнить"), modes), "Option_Store", 100, 300, 1350, 300);
    reproduce_ = tessmoor::placeNamed(new QRadioButton(utf8("&Выполнить"), modes), "Option_Reproduce", 100, 700, 1350, 300);
    connect(store_, &QRadioButton::clicked, this, [this] { storeClicked(); });
    // Reproducing restarts the flight with the panel open: its values are taken first.
    tessmoor::commitEditedEntriesOnPress(*reproduce_, [this] { reproduceClicked(); });

    auto* orient = tessmoor::placeNamed(new QGroupBox(utf8("Ориентация по:"), client), "Frame_Orientation", 1680, 520,
                                        1760, 1200);
    byVelocity_ = tessmoor::placeNamed(new QRadioButton(utf8("&Скорости"), orient), "Option_Velocity", 100, 300, 1350, 300);
    bySpace_ = tessmoor::placeNamed(new QRadioButton(utf8("В&ертикали"), orient), "Option_Space", 100, 700, 1350, 300);
    // The orientation buttons write the current maneuver's orientation directly, without
    // restarting the flight.
    connect(byVelocity_, &QRadioButton::clicked, this, [this] { s_.CurrentManeuver.Orientation = kOrientVelocity; });
    connect(bySpace_, &QRadioButton::clicked, this, [this] { s_.CurrentManeuver.Orientation = kOrientVertical; });

    // The four push buttons stand as a cross: up, down, right (forward), left (back).
    struct PushItem {
        const char* text;
        double x, y;
    };
    // A cross around (3960, 1200) twips. The array index is the direction passed to Push: 0 up, 1
    // down, 2 forward, 3 back.
    const PushItem pushes[] = {{"↑", 3960, 960}, {"↓", 3960, 1440}, {"→", 4380, 1200}, {"←", 3540, 1200}};
    for (int i = 0; i < 4; ++i) {
        auto* b = tessmoor::placeNamed(new QPushButton(utf8(pushes[i].text), client),
                                       ("Command_Push" + std::to_string(i)).c_str(), pushes[i].x, pushes[i].y, 400, 300);
        b->setToolTip(utf8(" Импульс скорости "));
        // Tab reaches the button and Space pushes; a click leaves the focus where it was.
        b->setFocusPolicy(Qt::TabFocus);
        // A push with the panel open accepts it: a box being edited is checked first, since a
        // click on the button never makes the box lose the focus.
        tessmoor::commitEditedEntriesOnPress(*b, [this, i] { Push(i); });
    }

    picture_ = new tessmoor::PictureBox(client);
    picture_->setObjectName(QStringLiteral("Picture1"));
    figure_ = std::make_unique<ManeuverPicture>(*picture_);
    // The panel lies over the picture. Its "Предуст." ends any recorded stretch before the
    // defaults replace the record, so the stretch is not cut by the new flight.
    panel_ = new ManeuverPanel(ctx_, s_, *picture_, {[this] { AcceptPanel(); }, [this] {
                                                         endStretchBeforeRestart();
                                                         LoadDefaultManeuvers(s_);
                                                         FillPanel();
                                                         // The defaults set the options too.
                                                         SyncOptionMarks();
                                                         // The default flight restarts under the
                                                         // panel, which stays open.
                                                         restartFlight(RestartScale::Kept, true);
                                                     }});
    // The panel sits at the picture's top-left corner.
    panel_->move(0, 0);
    // A panel the program hid shows the record's values when it opens again.
    tessmoor::declarePanelDraft(*panel_, [this] { takeDraft(); }, [this] { panel_->dropDraft(); });

    // The recording frame of printing, hidden until the print dialog's Start.
    printFrame_ = tessmoor::placeNamed(new QGroupBox(utf8("Печать траектории:"), picture_), "Frame_Printing", 60, 700,
                                       2400, 800);
    // Fills its own background so the picture does not show through the frame.
    printFrame_->setAutoFillBackground(true);
    beginButton_ = tessmoor::placeNamed(new QPushButton(utf8("&Начать"), printFrame_), "Command_Begin", 100, 300, 1050, 375);
    auto* cancel = tessmoor::placeNamed(new QPushButton(utf8("Отмена"), printFrame_), "Command_Cancel", 1240, 300, 1050, 375);
    connect(beginButton_, &QPushButton::clicked, this, [this] { PressBegin(); });
    connect(cancel, &QPushButton::clicked, this, [this] { CancelRecording(); });
    // Hidden until recording starts.
    printFrame_->hide();

    tessmoor::setMinimumSizeInTwips(*this, kLeastClientWidth, kLeastClientHeight);
}

void ManeuverWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    using tessmoor::addNamedMenu;
    QMenu* file = addNamedMenu(*this, nullptr, bar, "Mnu_File", utf8("&Файл"));
    // The printed flight starts afresh from the panel's values: checked first, as its Ok checks them.
    QAction* print = addNamedItem(*file, "Mnu_Print", "&Печать ...");
    tessmoor::commitEditedEntriesOnTrigger(*print, [this] { ShowPrintDialog(); });
    file->addSeparator();
    // Bound to the same Quit role as the bar's own "&Выход", so both go through the quit lambda
    // and its beforeQuit check.
    kit_->bind(*addNamedItem(*file, "Mnu_Exit", "&Выход"), ContextRole::Quit);

    // A new example is made of the panel's values: taken as its Ok takes them.
    tessmoor::commitEditedEntriesOnTrigger(*addNamedItem(*bar, "Mnu_Examples", utf8("&Примеры")),
                                           [this] { Examples(); });

    QMenu* scale = addNamedMenu(*this, nullptr, bar, "Mnu_Scale", utf8("Масштаб"));
    rescale_ = addNamedItem(*scale, "Mnu_Rescale", "Пересчитать");
    // A new scale redraws the picture, which closes the panel: its values are taken first, as
    // its Ok takes them.
    tessmoor::commitEditedEntriesOnTrigger(*rescale_, [this] {
        // Sets the flag before rescaling, so the scale is taken from the extents.
        s_.ScaleFromExtentsFlag = tessmoor::kTrue;
        RescaleFromExtents();
        RedrawMainPicture();
    });
    // Zoom out by 1.25 and in by 0.8: one of each gives 1.25 × 0.8 = 1, the scale it started from.
    tessmoor::commitEditedEntriesOnTrigger(*addNamedItem(*scale, "Mnu_Out", "Уменьшить"), [this] { Zoom(1.25); });
    tessmoor::commitEditedEntriesOnTrigger(*addNamedItem(*scale, "Mnu_In", "Увеличить"), [this] { Zoom(0.8); });
    scale->addSeparator();
    QMenu* relative = addNamedMenu(*this, scale, nullptr, "Mnu_Relative", utf8("&Относит. движение"));
    // Switching the relative view takes no panel values.
    connect(addNamedItem(*relative, "Mnu_Global", "&Глобально"), &QAction::triggered, this,
            [this] { ShowRelative(true); });
    connect(addNamedItem(*relative, "Mnu_Local", "&Локально"), &QAction::triggered, this,
            [this] { ShowRelative(false); });

    kit_->bind(*addNamedItem(*bar, "Mnu_Input", utf8("Вв&од")), ContextRole::Input);

    QMenu* options = addNamedMenu(*this, nullptr, bar, "Mnu_Options", utf8("&Опции"));
    // Theory and bright point are checkable items with their own handlers, not toggles bound
    // directly to a flag.
    theory_ = addNamedItem(*options, "Mnu_Theory", "&Теор. траект.");
    theory_->setCheckable(true);
    connect(theory_, &QAction::triggered, this, [this] { toggleTheory(); });
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Marks", "&Метки времени"), s_.TimeMarksFlag);
    // Both sky options repaint the sky through skyChanged once their flag has been toggled.
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Dark", "&Черное небо"), options_.DarkSkyFlag,
                               [this] { skyChanged(); });
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Stars", "&Звезды на небе"), options_.StarsFlag,
                               [this] { skyChanged(); });
    bright_ = addNamedItem(*options, "Mnu_Bright", "&Яркая точка");
    bright_->setCheckable(true);
    connect(bright_, &QAction::triggered, this, [this] { toggleBrightPoint(); });
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Traces", "&Следы"), s_.TracesFlag);
    // The thick-lines item sets the trace width that Sink passes to both pictures at each step.
    tessmoor::bindThickLines(*addNamedItem(*options, "Mnu_Thick", "&Жирные линии"), options_.TraceWidth);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Sounds", "З&вуки"), s_.SoundsFlag);

    kit_->addHelpItems(*addNamedMenu(*this, nullptr, bar, "Mnu_Help", utf8("&Помощь")));

    kit_->bind(*addNamedItem(*bar, "Mnu_Close", utf8("&Выход")), ContextRole::Quit);
}

void ManeuverWindow::layoutPicture() {
    // Side and bottom margins of kPictureMargin; the top at kPictureTop leaves room for the
    // controls above the picture.
    tessmoor::placePictureOnClient(*centralWidget(), *picture_, kPictureMargin, kPictureTop, kPictureMargin);
}

}  // namespace maneuvers
