/*
 * Builds and drives one orbit-set window, whose layout, menus and run behaviour all depend on its
 * OrbitSetKind. The kinds are common-point (CPsim, CPseq) or arbitrary (ARsim, ARseq), each run at
 * once or one orbit after another. The constructor builds the controls through a RunWindowKit, and
 * load then resets run_ to the kind's fresh run. The program then calls activateOrbitSet, which
 * redraws and sets the run up. go toggles between start and pause, and the kit's timer calls tick,
 * which hands each step to OrbitSetTick and ends a revolution through endRevolution. Restart, the
 * panel's accept, examples, sky changes and resizes all meet in redrawOrbitSet, which calls
 * setUpRun to keep run_, scene_ and the button captions in step.
 */
#include "thirdlaw/ui/orbit_set_window.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/fonts.h"
#include "common/ui/paced_label.h"
#include "common/ui/picture_box.h"
#include "common/ui/named_controls.h"
#include "common/ui/run_window_kit.h"
#include "common/ui/window_kit.h"
#include "common/ui/named_menus.h"
#include "thirdlaw/ui/orbit_set_panel.h"

namespace thirdlaw {

using tessmoor::addNamedItem;

using tessmoor::IsSet;
using tessmoor::kFalse;
using tessmoor::kTrue;

namespace {
constexpr char kStart[] = "Пуск";
constexpr char kPause[] = "Пауза";
constexpr char kNext[] = "След.";
constexpr char kRestart[] = "Рестарт";

// Positions are in twips. The go and restart buttons sit side by side with the speed bar to their
// right, and the two small captions sit above the bar: the slower one dark blue, the faster one
// dark red and right-aligned.
tessmoor::ToolRow orbitSetToolRow() {
    tessmoor::ToolRow row;
    row.go = {120, 120, 975, 375};
    row.goCaption = kStart;
    row.pauseCaption = kPause;
    row.restart = {1200, 120, 975, 375};
    row.restartText = kRestart;
    row.speedBar = {2250, 240, 1850, 255};
    const tessmoor::FontChoice small{"MS Sans Serif", 7.8, false};
    row.slower.at = {2250, 0, 1000, 240};
    row.slower.look = {small, QColor(0, 0, 0x80), {}, false, {}, {}};
    row.faster.at = {3250, 0, 850, 240};
    row.faster.look = {small, QColor(0x80, 0, 0), {}, false, Qt::AlignRight, {}};
    return row;
}

// Tests the window's kind, not the run. IsSequential(run_) below tests the run, whose
// SequentialMode setUpRun copies from the panel's choice, so an ARsim run can be sequential while
// this stays false for it.
bool IsSequentialWindow(OrbitSetKind kind) { return kind == OrbitSetKind::CPseq || kind == OrbitSetKind::ARseq; }

// Smallest size in the normal state, and the picture's top, in twips.
struct WindowFrame {
    double minWidth, minHeight, pictureTop;
};
// The simultaneous kinds put the picture higher, under the time label. CPseq and ARseq leave room
// for their row of printed values, with captions at 540 and values at 770 twips.
WindowFrame FrameOf(OrbitSetKind kind) {
    switch (kind) {
    case OrbitSetKind::ARsim: return {5280, 4000, 640};
    case OrbitSetKind::CPsim: return {5200, 4000, 620};
    default: return {5280, 4000, 1080};
    }
}
}  // namespace

// The empty string is returned only for a value outside the four kinds.
const char* OrbitSetCaption(OrbitSetKind kind) {
    switch (kind) {
    case OrbitSetKind::CPsim: return "Общая начальная точка - одновременный пуск";
    case OrbitSetKind::CPseq: return " Орбиты с общей начальной точкой";
    case OrbitSetKind::ARsim: return " Орбиты - одновременный пуск ";
    case OrbitSetKind::ARseq: return "Произвольные орбиты - последовательный пуск";
    }
    return "";
}

// The order matters. run_ gets its kind from MakeOrbitSetRun before build, which reads run_.Kind.
// load comes after build because it uses kit_, panel_ and the menu items that build makes.
OrbitSetForm::OrbitSetForm(OrbitSetKind kind, OrbitSetHost& host)
    : ctx_(host.ctx), host_(host), shared_(host.shared), run_(MakeOrbitSetRun(kind)) {
    scene_.Kind = kind;
    setObjectName(orbitSetWindowName(kind));
    setWindowTitle(QString::fromUtf8(OrbitSetCaption(kind)));
    // 45 % of an 800-pixel screen is narrower than the caption: the window widens to show it whole.
    tessmoor::keepCaptionWhole(*this);
    setFont(tessmoor::programFont("MS Sans Serif", 7.8, true));
    // The sequential windows are loaded afresh at each opening.
    if (kind == OrbitSetKind::CPseq || kind == OrbitSetKind::ARseq) setAttribute(Qt::WA_DeleteOnClose);
    build();
    load();
}

OrbitSetForm::~OrbitSetForm() = default;

// kit_ is set only in build, so this is valid once construction has finished.
tessmoor::ViewTimer& OrbitSetForm::timer() { return kit_->timer(); }

void OrbitSetForm::build() {
    const OrbitSetKind kind = run_.Kind;
    const bool cp = StartsAtCommonPoint(kind);
    menuBar()->setNativeMenuBar(false);

    // Everything but the menu bar lies on the body, whose twips start under the menu bar.
    body_ = new QWidget(this);
    QWidget& body = *body_;
    setCentralWidget(body_);

    tessmoor::RunWindowConfig config;
    using tessmoor::ContextRole;
    // Common-point windows put the panel's input item in the context menu, and the arbitrary ones
    // a help item in its place. Both end with the quit item.
    if (cp) {
        config.contextItems = tessmoor::runControlContextItems(
            {{ContextRole::Input, "Menu_Input", "Ввод"}, {ContextRole::Close, "Menu_Close1", "Закрыть"}}, "Menu_Quit");
    } else {
        config.contextItems = tessmoor::runControlContextItems(
            {{ContextRole::PlainHelp, "Menu_Help1", "Помощь"},
             {ContextRole::Close, kind == OrbitSetKind::ARsim ? "Mnu_Close" : "Menu_Close", "Закрыть"}},
            "Menu_Quit");
    }
    if (kind == OrbitSetKind::CPseq) config.contextMenuCaption = "Context menu";
    config.slowestInterval = kind == OrbitSetKind::ARseq ? 120 : 100;
    config.helpTopic = 3;
    config.physicsTopic = 3;
    config.closeBox = tessmoor::CloseBox::RunsClose;
    // runRoles binds the kit's go and restart buttons and its running query to this window's go,
    // restart and isRunning.
    tessmoor::WindowRoles roles =
        tessmoor::runRoles(*this, &OrbitSetForm::go, &OrbitSetForm::restart, &OrbitSetForm::isRunning);
    roles.input = [this] { openPanel(); };
    roles.close = [this] { closeWindow(); };
    // Minimised (after the kit's pause), a window of a common start point starts afresh.
    roles.stateChanged = [this] {
        if (isMinimized() && StartsAtCommonPoint(run_.Kind)) restart();
    };
    // From here on, each timer tick of the kit runs tick().
    kit_ = new tessmoor::RunWindowKit(ctx_, *this, config, roles);
    kit_->buildToolRow(body, orbitSetToolRow());
    kit_->bindTimerWork(tessmoor::TimerVariant::StopsWhenIdle, [this] { tick(); });

    const QFont small = tessmoor::programFont("MS Sans Serif", 7.8, false);
    // Makes a named, empty label on the body with the given text colour. Its text arrives later
    // through showTime or showOrbitValues.
    auto valueLabel = [&](const char* name, tessmoor::TwipsRect at, QColor colour) {
        auto* l = tessmoor::placeNamed(new QLabel(&body), name, at);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
        return l;
    };
    // Only the sequential kinds get the four printed values and the background box. In the other
    // kinds printedSpeed_ and backgroundBox_ stay null, which showOrbitValues and buildMenus test.
    if (kind == OrbitSetKind::ARsim) {
        tessmoor::addNamedControl<QLabel>(body, nullptr, "Время:", {4250, 0, 1000, 240});
        timeLabel_ = tessmoor::addNamedControl<QLabel>(body, "Label_time", "0.000", {4250, 240, 900, 255});
        timeLabel_->setFrameShape(QFrame::Box);
        timeLabel_->setAlignment(Qt::AlignCenter);
    } else if (kind == OrbitSetKind::CPsim) {
        tessmoor::addNamedControl<QLabel>(body, nullptr, "Время:", {4300, 60, 900, 240});
        timeLabel_ = valueLabel("Label_PrintTime", {4300, 300, 900, 240}, Qt::red);
    } else {
        const char* captions[] = {"Нач. скорость:", "Б. полуось:", "Период:", "Время:"};
        // Column i sits at 120 + 1200·i twips, so the captions start at 120, 1320, 2520 and 3720,
        // the same x as the value labels below them.
        for (int i = 0; i < 4; ++i) {
            tessmoor::addNamedControl<QLabel>(body, nullptr, captions[i], {120 + 1200 * i, 540, 1200, 240})
                ->setFont(small);
        }
        printedSpeed_ = valueLabel("Label_PrintSpeed", {120, 770, 1100, 240}, Qt::black);
        printedAxis_ = valueLabel("Label_PrintAxis", {1320, 770, 1100, 240}, Qt::black);
        printedPeriod_ = valueLabel("Label_PrintPeriod", {2520, 770, 1100, 240}, Qt::black);
        timeLabel_ = valueLabel("Label_PrintTime", {3720, 770, 1100, 240}, Qt::red);
        tessmoor::addNamedControl<QLabel>(body, nullptr, "Фон:", {4300, 0, 700, 240});
        backgroundBox_ = tessmoor::addNamedControl<QCheckBox>(body, "Check_Background", "черный", {4150, 240, 1000, 255});
    }

    // The picture's top comes from FrameOf for the kind; layoutForSize later fits its size to the
    // body.
    picture_ = tessmoor::placeNamed(new tessmoor::PictureBox(&body), "Picture1",
                                    {120, static_cast<std::int32_t>(FrameOf(kind).pictureTop), 4935, 6015});
    // The panel lies over the picture's top-left corner; load hides it until openPanel, and
    // layoutForSize moves it along with the picture.
    panel_ = new OrbitSetPanel(ctx_, *this);
    panel_->move(picture_->pos());
    kit_->addContextTargets({picture_});

    buildMenus();

    // For example, ARsim, ARseq and CPseq get a minimum of 5280 by 4000 twips, and CPsim 5200 by
    // 4000.
    const WindowFrame frame = FrameOf(kind);
    tessmoor::setMinimumSizeInTwips(*this, frame.minWidth, frame.minHeight);
}

void OrbitSetForm::buildMenus() {
    const OrbitSetKind kind = run_.Kind;
    const bool cp = StartsAtCommonPoint(kind);

    QMenu* input = menuBar()->addMenu("Ввод");
    input->setObjectName("Mnu_Input");
    // Only common-point windows can enter an initial speed. Elsewhere veloc is null, and every
    // loop over the three items skips it.
    QAction* veloc = cp ? addNamedItem(*input, "Mnu_veloc", "Начальная скорость") : nullptr;
    QAction* major = addNamedItem(*input, "Mnu_major", "Большая полуось");
    QAction* period = addNamedItem(*input, "Mnu_period", kind == OrbitSetKind::ARseq ? "Период" : "Период обращения");
    input->addSeparator();
    QAction* change = addNamedItem(*input, "Mnu_Change", "Изменить орбиты");
    for (QAction* a : {veloc, major, period})
        if (a) a->setCheckable(true);
    // Keeping the current quantity always passes. Switching to another first asks the panel to
    // check the typed value. On refusal, the check marks are put back on the kept quantity,
    // because Qt has already toggled the clicked checkable item.
    auto choose = [this, veloc, major, period](InputQuantity q, QAction* chosen) {
        // Refused, the value typed keeps its quantity, and the marks name it.
        if (q != panel_->quantity() && !panel_->checkTypedValue()) {
            const InputQuantity kept = panel_->quantity();
            const QAction* marked = kept == InputQuantity::speed           ? veloc
                                    : kept == InputQuantity::semiMajorAxis ? major
                                                                           : period;
            for (QAction* a : {veloc, major, period})
                if (a) a->setChecked(a == marked);
            return;
        }
        for (QAction* a : {veloc, major, period})
            if (a) a->setChecked(a == chosen);
        panel_->chooseQuantity(q);
        openPanel();
    };
    if (veloc) connect(veloc, &QAction::triggered, this, [=] { choose(InputQuantity::speed, veloc); });
    connect(major, &QAction::triggered, this, [=] { choose(InputQuantity::semiMajorAxis, major); });
    connect(period, &QAction::triggered, this, [=] { choose(InputQuantity::period, period); });
    connect(change, &QAction::triggered, this, [this] { openPanel(); });
    // Opening "Ввод" pauses the perihelion windows; CPsim opens its panel at once.
    connect(input, &QMenu::aboutToShow, this, [this] {
        if (run_.Kind == OrbitSetKind::CPsim) {
            openPanel();
        } else if (!StartsAtCommonPoint(run_.Kind) && isRunning()) {
            // The run is running here, so go() pauses it.
            go();
        }
    });
    (cp ? veloc : major)->setChecked(true);

    QMenu* options = menuBar()->addMenu("Опции");
    options->setObjectName("Mnu_Options");
    QAction* thick = addNamedItem(*options, "Mnu_Thick", "Жирные следы");
    // Tied to scene_.LineWidth, which load resets to 1 with this item unmarked.
    tessmoor::bindThickLines(*thick, scene_.LineWidth);
    QAction* marks = addNamedItem(*options, "Mnu_Marks", "Метки времени");
    tessmoor::bindOptionToggle(*marks, run_.MarksFlag);
    starsItem_ = addNamedItem(*options, "Mnu_Stars", "Звезды на небе");
    // Stars and predicted orbits change what the background draws, so toggling either one restarts
    // the run.
    tessmoor::bindOptionToggle(*starsItem_, shared_.StarsFlag, [this] { restart(); });
    const char* theorText = kind == OrbitSetKind::CPsim   ? "Предсказанные орбиты"
                            : kind == OrbitSetKind::ARsim ? "Предсказанная кривая"
                                                          : "Предсказанная орбита";
    QAction* theor = addNamedItem(*options, "Mnu_Theor", theorText);
    tessmoor::bindOptionToggle(*theor, run_.TheorFlag, [this] { restart(); });
    darkItem_ = addNamedItem(*options, "Mnu_Dark", "Черное небо");
    // The sequential windows keep the menu item and the background box on one flag. The
    // simultaneous ones have only the menu item.
    if (backgroundBox_) {
        tessmoor::bindDarkSkyPair(*darkItem_, *backgroundBox_, shared_.DarkSkyFlag, [this] { switchSkyFromMenu(); });
    } else {
        tessmoor::bindOptionToggle(*darkItem_, shared_.DarkSkyFlag, [this] { switchSkyFromMenu(); });
    }
    headItem_ = addNamedItem(*options, "Mnu_Head", "Яркая точка");
    headItem_->setCheckable(true);
    // Writes the shared flag, which syncOptionMarks reads back at each activation, and redraws the
    // bright point in place without restarting the run.
    connect(headItem_, &QAction::triggered, this, [this](bool on) {
        shared_.BrightPointFlag = tessmoor::AsFlag(on);
        SwitchBrightPoint(*picture_, scene_, on);
    });
    if (IsSequentialWindow(kind)) {
        autoItem_ = addNamedItem(*options, "Mnu_Auto", "Автозапуск");
        autoItem_->setCheckable(true);
        connect(autoItem_, &QAction::triggered, this, [this](bool on) {
            // Turned on, it starts the run with the panel's values: a box's warning stops it,
            // the mark off.
            if (on && !tessmoor::commitEditedEntries(*autoItem_)) {
                autoItem_->setChecked(false);
                return;
            }
            // Turning the item off only clears the flag, and a running orbit goes on.
            run_.AutostartFlag = tessmoor::AsFlag(on);
            if (on && !isRunning()) go();
        });
    }

    // Only the simultaneous windows offer examples, two each. load can open the same lists from
    // the command-line number.
    if (kind == OrbitSetKind::CPsim || kind == OrbitSetKind::ARsim) {
        QMenu* examples = menuBar()->addMenu("Примеры");
        examples->setObjectName("Mnu_Examples");
        const auto add = [&](const char* name, OrbitExample ex) {
            connect(addNamedItem(*examples, name, QString::fromUtf8(ExampleCaption(ex))), &QAction::triggered,
                    this, [this, ex] { applyExample(ex); });
        };
        if (kind == OrbitSetKind::CPsim) {
            add("Mnu_Multiple", OrbitExample::MultiplePeriods);
            add("Mnu_Long", OrbitExample::LongPeriods);
        } else {
            add("Mnu_Ex_Equal", OrbitExample::EqualPeriods);
            add("Mnu_Ex_Circular", OrbitExample::CircularMultiples);
        }
    }

    QAction* help = menuBar()->addAction("Помощь");
    help->setObjectName("Menu_Help");
    // CPsim sets its help topic again before showing help; load sets topic 3 for every kind.
    connect(help, &QAction::triggered, this, [this] {
        if (run_.Kind == OrbitSetKind::CPsim) kit_->setHelpTopic(3);
        kit_->showPlainHelp();
    });
    QAction* close = menuBar()->addAction("Закрыть");
    close->setObjectName("Menu_CloseWindow");
    connect(close, &QAction::triggered, this, [this] { closeWindow(); });
}

// ---- Loading, activation, closing.

void OrbitSetForm::load() {
    // Resets all a fresh window shows: run_ goes back to the kind's new run, the panel is hidden
    // with its simulation option and default quantity, lines are thin, marks and predicted orbits
    // are on, and autostart is off.
    tessmoor::BusyCursor busy;
    const OrbitSetKind kind = run_.Kind;
    kit_->setHelpTopic(3);
    panel_->hide();
    run_ = MakeOrbitSetRun(kind);
    sequentialMode_ = kFalse;
    if (auto* sim = panel_->findChild<QAbstractButton*>("Option_Sim")) sim->setChecked(true);
    panel_->chooseQuantity(StartsAtCommonPoint(kind) ? InputQuantity::speed : InputQuantity::semiMajorAxis);
    scene_.LineWidth = 1;
    tessmoor::markNamedItems(*this, {"Mnu_Thick"}, false);
    tessmoor::markNamedItems(*this, {"Mnu_Marks", "Mnu_Theor"}, true);
    if (autoItem_) autoItem_->setChecked(false);
    // The command-line number picks the example list: 2 and 3 for ARsim, 1 and 4 for CPsim. Number
    // 5 opens ARsim with its default list.
    if (kind == OrbitSetKind::ARsim && host_.commandLineNumber == 2) {
        run_.List = ExampleOrbits(OrbitExample::EqualPeriods);
    } else if (kind == OrbitSetKind::ARsim && host_.commandLineNumber == 3) {
        run_.List = ExampleOrbits(OrbitExample::CircularMultiples);
    } else if (kind == OrbitSetKind::CPsim && host_.commandLineNumber == 1) {
        run_.List = ExampleOrbits(OrbitExample::MultiplePeriods);
    } else if (kind == OrbitSetKind::CPsim && host_.commandLineNumber == 4) {
        run_.List = ExampleOrbits(OrbitExample::LongPeriods);
    }
    panel_->showRows(kind == OrbitSetKind::CPseq ? "#0.0##" : "#0.000");
    applySky();
    setGoCaption(kStart);
    setRestartCaption(kRestart);
    if (kind == OrbitSetKind::ARsim) showTime(0.0);
    // Set only for ARsim opened with number 3, the circular example. The labels wait until
    // activateOrbitSet has redrawn the picture, the same order applyExample follows.
    ratioLabelsPending_ = kind == OrbitSetKind::ARsim && host_.commandLineNumber == 3;
    // While this is false, resizeEvent leaves the run alone during construction.
    loaded_ = true;
}

void OrbitSetForm::activateOrbitSet() {
    // The shared flags may have changed while the window was hidden, so the marks are read back
    // before the redraw.
    syncOptionMarks();
    applySky();
    redrawOrbitSet();
    // When ARsim is not running, restart redraws once more, back at orbit 1 when its run is
    // sequential.
    if (run_.Kind == OrbitSetKind::ARsim) restart();
    // The circular example the command line opened writes its ratios into the first picture.
    if (ratioLabelsPending_) {
        DrawRatioLabels(*picture_, scene_, run_.List, ctx_.decimalComma());
        ratioLabelsPending_ = false;
    }
}

void OrbitSetForm::closeWindow() {
    // Pausing through go() before handing over stops the timer, so it does not tick on a hidden
    // window.
    if (isRunning()) go();
    host_.closeOrbitSet(run_.Kind);
}

// ---- Palette, marks and printed values.

void OrbitSetForm::applySky() {
    // Sets only the scene's palette and the picture's colours and does not redraw, so each caller
    // follows it with redrawOrbitSet, either directly or through activation.
    ApplySkyColors(scene_, IsSet(shared_.DarkSkyFlag));
    picture_->setBackColor(scene_.Palette.Background);
    picture_->setForeColor(scene_.Palette.Text);
}

void OrbitSetForm::syncOptionMarks() {
    // Signals are blocked so that setting the marks runs none of the handlers bound to these
    // items, which would restart or redraw the run.
    const QSignalBlocker b1(starsItem_), b2(darkItem_), b3(headItem_);
    starsItem_->setChecked(IsSet(shared_.StarsFlag));
    darkItem_->setChecked(IsSet(shared_.DarkSkyFlag));
    headItem_->setChecked(IsSet(shared_.BrightPointFlag));
    if (backgroundBox_) {
        const QSignalBlocker b4(backgroundBox_);
        backgroundBox_->setChecked(IsSet(shared_.DarkSkyFlag));
    }
}

void OrbitSetForm::switchSkyFromMenu() {
    // A running window goes on running from the start of its setup.
    applySky();
    redrawOrbitSet();
}

void OrbitSetForm::setGoCaption(const QString& text) { kit_->setGoCaption(text); }
void OrbitSetForm::setRestartCaption(const QString& text) { kit_->restartButton().setText(text); }

void OrbitSetForm::showTime() { showTime(run_.ElapsedTime); }

void OrbitSetForm::showTime(double t) {
    const char* pattern = run_.Kind == OrbitSetKind::ARsim || run_.Kind == OrbitSetKind::CPsim ? "##0.000" : "#0.000";
    kit_->showCounter(*timeLabel_, QString::fromStdString(tessmoor::formatNumber(t, pattern, ctx_.decimalComma())));
}

void OrbitSetForm::showOrbitValues() {
    // Only the sequential kinds have these labels. They show the list's current orbit.
    if (!printedSpeed_) return;
    const SetOrbit& o = run_.List.current();
    const bool comma = ctx_.decimalComma();
    kit_->showCounter(*printedSpeed_, QString::fromStdString(tessmoor::formatNumber(o.Speed, "0.000", comma)));
    kit_->showCounter(*printedAxis_, QString::fromStdString(tessmoor::formatNumber(o.SemiAxis, "#0.000", comma)));
    kit_->showCounter(*printedPeriod_, QString::fromStdString(tessmoor::formatNumber(o.Period, "#0.000", comma)));
}

// ---- The run.

void OrbitSetForm::setUpRun() {
    // Copies the panel's mode, the scene's orientation and the shared traces and bright-point
    // flags into place before SetupRun, so both the run and the set-up figures use current values.
    run_.SequentialMode = sequentialMode_;
    run_.Landscape = scene_.Geometry.Landscape;
    scene_.TracesFlag = shared_.TracesFlag;
    scene_.BrightPointFlag = shared_.BrightPointFlag;
    SetupRun(run_);
    DrawSetupFigures(*picture_, scene_, run_);
    const bool running = isRunning();
    if (run_.Kind == OrbitSetKind::CPsim) {
        if (running) setGoCaption("&Pause");
    } else if (IsSequential(run_)) {
        // For example, a stopped sequential run at orbit 1 offers kStart, at orbit 2 kNext, and a
        // running one kPause.
        setGoCaption(running ? kPause : run_.List.CurrentOrbit == 1 ? kStart : kNext);
    } else {
        setGoCaption(running ? kPause : kStart);
    }
}

// Hides the panel and works out the star count from the window's outer size and the screen's size,
// both in twips. It then redraws the background with the program's one star generator before
// setting the run up again.
void OrbitSetForm::redrawOrbitSet() {
    tessmoor::BusyCursor busy;
    panel_->hide();
    const QSize outer = frameGeometry().size();
    const tessmoor::ScreenTwips screen = tessmoor::screenSizeTwips();
    const auto scale = tessmoor::TwipsScale::ofScreen();
    const std::int64_t stars = StarCountOf(run_.Kind, scale.toTwipsX(outer.width()), scale.toTwipsY(outer.height()),
                                           double(screen.width), double(screen.height));
    DrawOrbitSetBackground(*picture_, scene_, run_, IsSet(shared_.StarsFlag), stars, host_.random);
    // Common-point windows reset the go caption here; setUpRun may then change it if the run is
    // running.
    if (StartsAtCommonPoint(run_.Kind)) setGoCaption("&Пуск");
    setUpRun();
    if (run_.Kind == OrbitSetKind::CPsim) showTime();
    if (IsSequentialWindow(run_.Kind)) {
        showOrbitValues();
        showTime();
    }
}

void OrbitSetForm::pause() {
    run_.RunningFlag = kFalse;
    kit_->timer().stop();
    setGoCaption(kStart);
    // While a sequential run is running, its restart button reads kNext (see start), so pausing
    // puts kRestart back.
    if (IsSequential(run_)) setRestartCaption(kRestart);
}

void OrbitSetForm::start() {
    const bool sequential = IsSequential(run_);
    // Markers are shown once, on the first start after they were hidden; CPsim never toggles them.
    // ARsim reprints its time at that moment.
    if (run_.Kind != OrbitSetKind::CPsim && !scene_.MarkersShown) {
        ToggleMarkers(*picture_, scene_);
        if (run_.Kind == OrbitSetKind::ARsim) showTime();
    }
    // During a sequential run, the restart button moves on to the next orbit, as restart does when
    // the run is running.
    if (sequential) setRestartCaption(kNext);
    if (IsSequentialWindow(run_.Kind)) showOrbitValues();
    setGoCaption(kPause);
    run_.RunningFlag = kTrue;
    kit_->timer().start();
}

void OrbitSetForm::go() {
    // With the panel open, go first takes the panel's values, pausing before if needed.
    // acceptPanel's autostart may already have started the run.
    if (panel_->isVisible()) {
        if (isRunning()) pause();
        acceptPanel();
        if (isRunning()) return;  // Autostart has started it
    }
    if (isRunning()) {
        pause();
    } else {
        start();
    }
}

void OrbitSetForm::restart() {
    const OrbitSetKind kind = run_.Kind;
    // With the panel open, restart stops the run and redraws from the panel's list, which hides
    // the panel. ARseq then starts again through go.
    if (panel_->isVisible()) {
        run_.RunningFlag = kFalse;
        kit_->timer().stop();
        // ARsim accepts the panel, which starts again from orbit 1; the others keep their orbit.
        if (kind == OrbitSetKind::ARsim) run_.List.CurrentOrbit = 1;
        redrawOrbitSet();
        if (kind == OrbitSetKind::ARseq) go();
        return;
    }
    const bool wasRunning = isRunning();
    run_.RunningFlag = kFalse;
    kit_->timer().stop();
    if (IsSequential(run_) && wasRunning) {
        // The next orbit: it waits in ARsim and starts at once in CPseq and ARseq.
        run_.List.CurrentOrbit = run_.List.CurrentOrbit % run_.List.count() + 1;
        setUpRun();
        setRestartCaption(kRestart);
        if (kind != OrbitSetKind::ARsim) start();
        return;
    }
    // A stopped or non-sequential run goes back to orbit 1 and is fully redrawn.
    if (IsSequential(run_)) run_.List.CurrentOrbit = 1;
    if (kind == OrbitSetKind::ARseq) setGoCaption(kStart);
    setRestartCaption(kRestart);
    redrawOrbitSet();
}

void OrbitSetForm::tick() {
    // OrbitSetTick advances run_, draws through the picture wrapper, and reports the time to print
    // and whether the current revolution ended.
    OrbitSetPicture picture(*picture_, scene_, run_);
    const OrbitSetTickOutcome out = OrbitSetTick(run_, picture);
    showTime(out.TimeShown);
    if (out.RevolutionEnded) endRevolution();
}

void OrbitSetForm::endRevolution() {
    kit_->timer().stop();
    setRestartCaption(kRestart);
    // The caption offers kStart back at orbit 1 and kNext for a later orbit. A sequential window
    // with autostart starts again at once.
    setGoCaption(run_.List.CurrentOrbit == 1 ? kStart : kNext);
    if (IsSequentialWindow(run_.Kind) && IsSet(run_.AutostartFlag)) start();
}

// ---- Panel and examples.

void OrbitSetForm::openPanel() {
    // Common-point windows stop the timer and flag directly. The others pause through go, which
    // also puts back the restart caption of a sequential run.
    if (StartsAtCommonPoint(run_.Kind) && isRunning()) {
        run_.RunningFlag = kFalse;
        kit_->timer().stop();
        setGoCaption("&Go");
    } else if (isRunning()) {
        go();
    }
    panel_->open();
}

void OrbitSetForm::acceptPanel() {
    panel_->hide();
    // Every kind but CPsim starts the accepted list at orbit 1. The redraw then sets the run up,
    // and a sequential window with autostart starts at once.
    if (run_.Kind != OrbitSetKind::CPsim) run_.List.CurrentOrbit = 1;
    redrawOrbitSet();
    if (IsSequentialWindow(run_.Kind) && IsSet(run_.AutostartFlag) && !isRunning()) start();
}

void OrbitSetForm::applyExample(OrbitExample example) {
    // ARsim is stopped before its list is replaced. After the redraw, the circular example writes
    // its ratios onto the fresh picture.
    if (run_.Kind == OrbitSetKind::ARsim) {
        run_.RunningFlag = kFalse;
        kit_->timer().stop();
        setGoCaption(kStart);
    }
    run_.List = ExampleOrbits(example);
    panel_->showRows();
    redrawOrbitSet();
    if (example == OrbitExample::CircularMultiples) DrawRatioLabels(*picture_, scene_, run_.List, ctx_.decimalComma());
}

// ---- Sizes.

void OrbitSetForm::layoutForSize() {
    // Fits the picture to the body below the kind's picture top and keeps the panel on the
    // picture's corner.
    tessmoor::placePictureOnClient(*body_, *picture_, 120, FrameOf(run_.Kind).pictureTop, 120);
    panel_->move(picture_->pos());
}

void OrbitSetForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutForSize();
    // The run is touched only after load and while visible. For example, a running CPseq is
    // paused, then restarted, and since it is no longer running it goes back to orbit 1 and
    // redraws. ARseq resumes if it was running, and ARsim stays paused.
    if (!loaded_ || !isVisible()) return;
    const bool wasRunning = isRunning();
    if (wasRunning) pause();
    switch (run_.Kind) {
    case OrbitSetKind::CPsim:
    case OrbitSetKind::CPseq: restart(); break;
    case OrbitSetKind::ARseq:
        if (wasRunning) go();
        break;
    case OrbitSetKind::ARsim: break;
    }
}

}  // namespace thirdlaw
