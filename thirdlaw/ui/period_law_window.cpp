/*
 * Builds the main window: a run kit made from periodLawBehaviourConfig, the row of controls, the
 * speed box and bar, the value labels and the picture, then the menus, all placed in design twips.
 * The kit is created before any control or menu because both builders place run buttons and bind
 * items through it. The Орбиты items pass the chosen OrbitSetKind to the opener the program
 * installs. The Опции items toggle flags in shared_ or state_, and the Ввод items go through
 * ChooseInputFromMenu. The picture is fitted to the client area on each resize by layoutControls.
 */
#include "thirdlaw/ui/period_law_window.h"

#include "common/ui/app_context.h"
#include "common/ui/fonts.h"
#include "common/ui/bar_gesture_origin.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_kit.h"
#include "common/ui/named_controls.h"
#include "common/ui/named_menus.h"
#include "common/ui/utf8_text.h"
#include "thirdlaw/model/period_law_inputs.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

namespace thirdlaw {

using tessmoor::utf8;
using tessmoor::addNamedItem;

using tessmoor::ContextRole;

namespace {

// The design's twips; the client area starts below the menu bar.
constexpr double kPictureLeft = 120;
// The second row of controls ends at 720 + 285 = 1005 twips, so the picture starts just below it.
constexpr double kPictureTop = 1080;
constexpr double kPictureMargin = 120;
// The smallest client area: the design width, so that the top row of controls stays whole, and
// the least outer height of 4000 twips less the caption, menu bar and frame.
constexpr double kMinimumClientWidth = 5460;
constexpr double kMinimumClientHeight = 4000 - 765;

// The labels' font, and the window's colours of its speed labels and its time.
const tessmoor::FontChoice kLabelFont{"Arial", 8.4, false};
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);

// Adds a named label at a twips rectangle in the labels' font; the bordered ones (LabelAA,
// LabelBB, Label_time) are framed and centred value displays. Callers may set another font
// afterwards, as Label3 and LabelM do.
QLabel* makeLabel(QWidget& parent, const char* name, const char* text, tessmoor::TwipsRect at, bool bordered = false) {
    auto* label = tessmoor::addNamedControl<QLabel>(parent, name, utf8(text), at);
    label->setFont(tessmoor::programFont(kLabelFont));
    if (bordered) {
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
    }
    return label;
}

// Starts from the kit's usual tool row with its tips, then moves and restyles only the slower and
// faster captions.
tessmoor::ToolRow periodLawToolRow() {
    // The bar is a little wider than at design, so that "Замедлить" and "Ускорить" stand
    // whole over its two ends.
    tessmoor::ToolRow row =
        tessmoor::toolRowWithUsualTips({120, 120, 975, 375}, {1320, 120, 975, 375}, {2400, 240, 1980, 255});
    const QString tip = utf8("Скорость анимации");
    // The slower caption starts at 2400 and the faster one ends at 3400 + 980 = 4380, the same
    // edges as the third rectangle (2400 + 1980 = 4380). The faster caption is right-aligned so
    // its text ends over the right end; both captions share one tooltip.
    row.slower.at = {2400, 0, 1100, 240};
    row.slower.look = {kLabelFont, kNavy, {}, false, {}, tip};
    row.faster.at = {3400, 0, 980, 240};
    row.faster.look = {kLabelFont, kMaroon, {}, false, Qt::AlignRight | Qt::AlignVCenter, tip};
    return row;
}

}  // namespace

// Consumed once, by the constructor's RunWindowKit; the context menu is the run controls' items
// plus one help item, and help and physics use the same topic number.
tessmoor::RunWindowConfig periodLawBehaviourConfig() {
    tessmoor::RunWindowConfig config;
    config.contextItems =
        tessmoor::runControlContextItems({{ContextRole::PhysicsHelp, QStringLiteral("Menu_Help1"), utf8("Помощь")}});
    config.slowestInterval = 120;
    config.speedSmallChange = 5;
    config.speedLargeChange = 10;
    config.speedValue = 20;
    config.helpTopic = kPhysicsHelpTopic;
    config.physicsTopic = kPhysicsHelpTopic;
    // Closing the main window ends the program.
    config.closeBox = tessmoor::CloseBox::QuitsProgram;
    return config;
}

// The order matters: the kit must exist before buildControls and buildMenus, and figure_ comes
// last because it needs picture_, which buildControls creates.
PeriodLawWindow::PeriodLawWindow(tessmoor::AppContext& ctx, PeriodLawShared& shared, tessmoor::UniformRandom& random)
    : ctx_(ctx), shared_(shared), random_(random) {
    setObjectName(QStringLiteral("FormM"));
    setWindowTitle(QStringLiteral("  sarnith"));
    setFont(tessmoor::programFont("MS Sans Serif", 7.8, true));
    tessmoor::WindowRoles roles =
        tessmoor::runRoles(*this, &PeriodLawWindow::Go, &PeriodLawWindow::Restart, &PeriodLawWindow::running);
    // Minimised (after the kit's pause) or restored, the window starts afresh.
    roles.stateChanged = [this] {
        // loaded_ stays false until the load ends, so a state change before then does not reset a
        // window whose inputs are not set.
        if (loaded_) Restart();
    };
    kit_ = new tessmoor::RunWindowKit(ctx_, *this, periodLawBehaviourConfig(), std::move(roles));
    buildControls();
    // Each timer event runs one step of the orbit through PeriodLawTick.
    kit_->bindTimerWork(tessmoor::TimerVariant::StopsWhenIdle, [this] { PeriodLawTick(); });
    kit_->addContextTargets({centralWidget(), picture_});
    buildMenus();
    // The figure is given the picture, this window's state and the shared flags; every later
    // drawing call goes through it.
    figure_ = std::make_unique<PeriodLawPicture>(*picture_, state_, shared_);
}

PeriodLawWindow::~PeriodLawWindow() = default;

void PeriodLawWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("FormM_Client"));
    setCentralWidget(client);
    kit_->buildToolRow(*client, periodLawToolRow());

    auto* sky = makeLabel(*client, "Label3", "  Фон:", {4560, 0, 900, 240});
    sky->setFont(tessmoor::programFont("Arial", 8.4, true));
    // Paired with Mnu_Dark in buildMenus, so the box and the item move together on DarkSkyFlag.
    background_ = tessmoor::addNamedControl<QCheckBox>(*client, "Check_Background", utf8("&черный"), {4440, 240, 1000, 252});

    labelM_ = makeLabel(*client, "LabelM", "", {120, 480, 2300, 240});
    labelM_->setFont(tessmoor::programFont("Arial", 8.4, true));
    // The box edits whichever quantity the Ввод menu chose; ShowInputLabels rewrites its caption
    // and text on each change.
    velocityText_ = tessmoor::placeNamed(new QLineEdit(client), "Text_Velocity", {120, 720, 735, 285});
    velocityText_->setAlignment(Qt::AlignCenter);
    velocityText_->setToolTip(utf8("Горизонтальная начальная скорость "));
    velocityBar_ = tessmoor::placeNamed(new QScrollBar(Qt::Horizontal, client), "Scroll_Velocity", {840, 720, 1455, 285});
    // In the starting window one arrow click, 10 units, moves the axis shown from 4.000 to 4.020.
    // Tracking sends every drag position to speedBarMoved.
    velocityBar_->setRange(kSpeedBarMin, kSpeedBarMax);
    velocityBar_->setSingleStep(10);
    velocityBar_->setPageStep(100);
    velocityBar_->setTracking(true);
    velocityBar_->setValue(kSpeedBarStart);
    // The orbit the inputs gave where the bar's gestures begin, and the box as it showed it.
    speedBarOrigin_ = new tessmoor::BarGestureOrigin(
        *velocityBar_,
        [this]() -> tessmoor::BarGestureOrigin::Restore {
            // An empty function from keepShown means there is nothing to bring back, so no restore
            // is offered.
            std::function<void()> box = velocityEntry_->keepShown();
            if (!box) return {};
            // The inputs are captured now, at the gesture's start, not when the restore runs.
            return [this, box = std::move(box), kept = OrbitInputsOf(state_)] {
                // The labels are refreshed before box() runs, because ShowInputLabels writes the
                // rounded value into the box and box() must have the last word.
                PutOrbitInputs(state_, kept);
                ShowInputLabels();
                box();
            };
        },
        this);
    // setValue calls from validateInput also arrive here. That is why validateInput puts the exact
    // inputs back after moving the bar.
    connect(velocityBar_, &QScrollBar::valueChanged, this, [this](int position) { speedBarMoved(position); });

    labelA_ = makeLabel(*client, "LabelA", "", {2520, 480, 960, 240});
    labelAA_ = makeLabel(*client, "LabelAA", "", {2520, 720, 852, 285}, true);
    labelB_ = makeLabel(*client, "LabelB", "", {3480, 480, 960, 240});
    labelBB_ = makeLabel(*client, "LabelBB", "", {3480, 720, 852, 285}, true);
    auto* timeCaption = makeLabel(*client, "Label4", "Время:", {4440, 480, 900, 240});
    labelTime_ = makeLabel(*client, "Label_time", "", {4440, 720, 852, 285}, true);
    // The time caption and its value share the maroon of the faster caption.
    for (QLabel* l : {timeCaption, labelTime_}) {
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, kMaroon);
        l->setPalette(palette);
    }

    // Left unplaced here; layoutControls sizes it on every resize.
    picture_ = new tessmoor::PictureBox(client);
    picture_->setObjectName(QStringLiteral("Picture1"));

    tessmoor::NumericEntryConfig entry;
    // None of the three quantities is typed with a sign.
    entry.allowMinus = false;
    // The typed text stays the box's own until its check takes it; whether it changed since the
    // last reset is the box's to tell (changedSinceUsed), for Go's reset.
    velocityEntry_ = new tessmoor::NumericEntry(
        ctx_, *velocityText_, nullptr, entry,
        {.changed = {},
         .storedValue = {},
         .validate = [this](tessmoor::NumericEntry& e) { validateInput(e); },
         // Enter validates and moves on to Restart, unless the value was refused.
         .enterPressed =
             [this](tessmoor::NumericEntry& e) {
                 e.validate();
                 // inputRefused_ is set by validateInput. On a refusal the box keeps the focus, so
                 // focus moves to the restart button only for accepted or empty input.
                 if (!inputRefused_) kit_->restartButton().setFocus(Qt::TabFocusReason);
             },
         .refused = {}},
        this);

    // The minimum applies to the client area, so the top row of controls cannot be cut by a narrow
    // window.
    tessmoor::setMinimumSizeInTwips(*this, kMinimumClientWidth, kMinimumClientHeight);
}

void PeriodLawWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    using tessmoor::addNamedMenu;

    QMenu* file = addNamedMenu(*this, nullptr, bar, "Mnu_File", utf8("&Файл"));
    kit_->bind(*addNamedItem(*file, "Mnu_Exit", utf8("&Выход")), ContextRole::Quit);

    QMenu* orbits = addNamedMenu(*this, nullptr, bar, "Mnu_Orbits", utf8("&Орбиты"));
    // Opening the menu pauses a running window.
    connect(orbits, &QMenu::aboutToShow, this, [this] {
        // Go toggles, so the running() check keeps opening the menu from starting a paused run.
        if (running()) Go();
    });
    QMenu* common = addNamedMenu(*this, orbits, nullptr, "Mnu_Common", utf8("&С общей точкой ..."));
    QMenu* arbitrary = addNamedMenu(*this, orbits, nullptr, "Mnu_Arbitrary", utf8("&Произвольные ..."));
    // The items do nothing until the program has called setOrbitSetOpener.
    auto opener = [this](QAction* a, OrbitSetKind kind) {
        connect(a, &QAction::triggered, this, [this, kind] {
            if (openOrbitSet_) openOrbitSet_(kind);
        });
    };
    opener(addNamedItem(*common, "Mnu_CPseq", "&Последовательный старт"), OrbitSetKind::CPseq);
    opener(addNamedItem(*common, "Mnu_CPsim", "&Одновременный старт"), OrbitSetKind::CPsim);
    opener(addNamedItem(*arbitrary, "Mnu_ARseq", "&Последовательный старт"), OrbitSetKind::ARseq);
    opener(addNamedItem(*arbitrary, "Mnu_ARsim", "&Одновременный старт"), OrbitSetKind::ARsim);

    QMenu* input = addNamedMenu(*this, nullptr, bar, "Mnu_Input", utf8("&Ввод"));
    mnuVeloc_ = addNamedItem(*input, "Mnu_veloc", "Начальная &скорость");
    mnuMajor_ = addNamedItem(*input, "Mnu_major", "&Большая полуось");
    mnuPeriod_ = addNamedItem(*input, "Mnu_period", "&Период");
    const std::pair<QAction*, InputQuantity> choices[] = {{mnuVeloc_, InputQuantity::speed},
                                                          {mnuMajor_, InputQuantity::semiMajorAxis},
                                                          {mnuPeriod_, InputQuantity::period}};
    // Each item is checkable, but its mark is set by ChooseInput, or put back by
    // ChooseInputFromMenu when the box's value is refused.
    for (auto [action, quantity] : choices) {
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, q = quantity] { ChooseInputFromMenu(q); });
    }

    QMenu* options = addNamedMenu(*this, nullptr, bar, "Mnu_Options", utf8("&Опции"));
    mnuTraces_ = addNamedItem(*options, "Mnu_Traces", "&Траектории");
    // The Traces, Stars and dark-sky flags live in shared_; Marks, Theor and the line width belong
    // to this window's state_.
    tessmoor::bindOptionToggle(*mnuTraces_, shared_.TracesFlag);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Marks", "&Метки времени"), state_.MarksFlag);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Theor", "&Теоретич. орбита"), state_.TheorFlag);
    mnuStars_ = addNamedItem(*options, "Mnu_Stars", "&Звезды на небе");
    tessmoor::bindOptionToggle(*mnuStars_, shared_.StarsFlag);
    mnuDark_ = addNamedItem(*options, "Mnu_Dark", "&Черное небо");
    // A change of sky repaints its colours and resets the run through applySky.
    tessmoor::bindDarkSkyPair(*mnuDark_, *background_, shared_.DarkSkyFlag, [this] { applySky(); });
    mnuHead_ = addNamedItem(*options, "Mnu_Head", "&Яркая точка");
    mnuHead_->setCheckable(true);
    // Bound by hand, not through bindOptionToggle: toggleBrightPoint copies the check into
    // BrightPointFlag and swaps the marker style without a reset.
    connect(mnuHead_, &QAction::triggered, this, [this] { toggleBrightPoint(); });
    tessmoor::bindThickLines(*addNamedItem(*options, "Mnu_Thick", "&Жирные кривые"), state_.LineWidth);

    kit_->addHelpItems(*addNamedMenu(*this, nullptr, bar, "Mnu_Help", utf8("По&мощь")));

    // A second quit item on the menu bar itself, bound to the same Quit role as Файл > Выход.
    kit_->bind(*addNamedItem(*bar, "Menu_Quit", utf8("&Выход")), ContextRole::Quit);
}

void PeriodLawWindow::layoutControls() {
    // The picture fills the client from 120 twips left and 1080 down, less a 120-twip margin.
    // resizeEvent calls this before Restart, so the reset sees the new picture size.
    tessmoor::placePictureOnClient(*centralWidget(), *picture_, kPictureLeft, kPictureTop, kPictureMargin);
}

}  // namespace thirdlaw
