/*
 * Builds hestrin's main window: the run kit with its tool row and timer, four boxed value labels,
 * a hidden doorbell widget, the picture, the input panel, the menus, and a separate relative
 * window with the figure that draws on both pictures. The constructor's order is needed: the kit
 * exists before buildControls uses it, the picture before the figure takes it, and the relative
 * window before the context targets and the figure's relative picture refer to it. Once `loaded_`
 * is set, every resize and state change stops a running run, lays the picture out again and
 * restarts it. The relative window follows the main window's minimise and maximise through the
 * shared flags RelWindowShown, Star1Frame and Star2Frame.
 */
#include "twobody/hestrin/ui/binary_star_window.h"

#include "common/ui/app_context.h"
#include "common/ui/utf8_text.h"
#include "twobody/hestrin/ui/binary_relative_window.h"
#include "common/core/numbers.h"
#include "common/ui/fonts.h"
#include "common/ui/named_controls.h"
#include "common/ui/named_menus.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_activation.h"
#include "common/ui/window_showing.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace hestrin {

using tessmoor::utf8;
using tessmoor::ContextRole;
using tessmoor::IsSet;

namespace {

// The design's twips on the client area.
constexpr double kPictureLeft = 120;
constexpr double kPictureTop = 1200;
// The picture starts 1200 twips down, below the value rows, which end at 840 + 255 = 1095 twips.
constexpr double kPictureMargin = 120;
// The least outer size.
constexpr double kLeastOuterWidth = 5280;
constexpr double kLeastOuterHeight = 4000;

// One font for the captions, the value cells and the tool row's labels.
const tessmoor::FontChoice kLabelFont{"Arial", 8.4, false};

// The look of a boxed, centred value cell on a pale yellow background; the time counter takes it
// with red text.
tessmoor::LabelLook valueLook() {
    tessmoor::LabelLook look;
    look.boxed = true;
    look.alignment = Qt::AlignCenter;
    look.background = QColor(255, 255, 225);  // the system's tooltip background
    look.font = kLabelFont;
    return look;
}

// Twip positions: Go and Restart side by side, the speed bar to their right with its slower and
// faster labels at its ends, and the time caption above the red time counter at x 4320.
tessmoor::ToolRow binaryStarToolRow() {
    tessmoor::ToolRow row;
    row.go = {120, 120, 1095, 375};
    row.restart = {1320, 120, 1095, 375};
    row.speedBar = {2520, 240, 1680, 255};
    row.labelsAtBarEnds = true;
    row.slower.look.font = kLabelFont;
    row.faster.look.font = kLabelFont;
    tessmoor::LabelLook red = valueLook();
    red.colour = QColor(255, 0, 0);
    row.captions = {{"Label_TimeCaption", utf8("Время"), {4320, 0, 1000, 240}, {kLabelFont, {}, {}, false, {}, {}}, false, {}}};
    row.counters = {{"Label_time", utf8("0.000"), {4320, 240, 1000, 285}, red, false, utf8("00.000")}};
    return row;
}

}  // namespace

// The context menu adds an Input item to the kit's run-control items; both help topics are
// kHelpTopic, and the close box quits the whole program.
tessmoor::RunWindowConfig binaryStarBehaviourConfig() {
    tessmoor::RunWindowConfig config;
    config.contextMenuCaption = utf8("Контекстное меню");
    config.contextItems =
        tessmoor::runControlContextItems({{ContextRole::Input, QStringLiteral("Menu_Input"), utf8("Ввод данных")}});
    config.slowestInterval = 80;
    config.speedSmallChange = 5;
    config.speedLargeChange = 10;
    config.speedValue = 20;
    config.helpTopic = kHelpTopic;
    config.physicsTopic = kHelpTopic;
    config.closeBox = tessmoor::CloseBox::QuitsProgram;
    return config;
}

BinaryStarWindow::BinaryStarWindow(tessmoor::AppContext& ctx, BinaryStarShared& shared)
    : ctx_(ctx), shared_(shared) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(" hestrin"));
    setFont(tessmoor::programFont("MS Sans Serif", 7.8, true));
    tessmoor::WindowRoles roles = tessmoor::runRoles(*this, &BinaryStarWindow::ToggleRun, &BinaryStarWindow::RestartRun,
                                                     &BinaryStarWindow::running);
    roles.input = [this] { ShowInput(); };
    roles.stateChanged = [this] { windowStateChanged(); };
    // Created before buildControls, which builds the tool row through the kit and reads its
    // counter.
    kit_ = new tessmoor::RunWindowKit(ctx_, *this, binaryStarBehaviourConfig(), std::move(roles));
    buildControls();
    // The timer runs on; an idle tick does nothing, and only a working tick lets events run.
    kit_->bindTimerWork(tessmoor::TimerVariant::IdleTickDoesNothingYieldsWhenRunning, [this] { Tick(); });
    // Used for both the relative window's doorbell and its resize report, so neither restarts the
    // run while the main window is hidden.
    const auto ring = [this] {
        if (isVisible()) StartPrintRun();
    };
    // Owned here but built without a parent, so it is its own top-level window.
    rel_ = std::make_unique<BinaryRelativeWindow>(
        ring, ring, [this] { relativeClosed(); });
    kit_->addContextTargets({centralWidget(), picture_, rel_.get(), &rel_->picture()});
    buildMenus();
    // Built only after buildControls has made `picture_` and after `rel_` exists.
    figure_ = std::make_unique<BinaryStarFigure>(*picture_, shared_, run_);
    figure_->setRelativePicture(&rel_->picture());
    // Turned to from another window: the window's own help topic again, and an open panel
    // closes without its values (its draft is dropped).
    tessmoor::onActivation(*this, [this] {
        kit_->setHelpTopic(kHelpTopic);
        hidePanel();
    });
}

// Defined here, where BinaryRelativeWindow is a complete type, so the unique_ptr members can be
// destroyed.
BinaryStarWindow::~BinaryStarWindow() = default;

void BinaryStarWindow::setPrinting(tessmoor::PrintDialog* dialog, tessmoor::LiveDataFile* dataFile,
                                   std::function<void()> printMenu) {
    // The pointers are stored, not owned; `printMenu_` may stay empty, and the Print item then
    // does nothing.
    printDialog_ = dialog;
    dataFile_ = dataFile;
    printMenu_ = std::move(printMenu);
}

void BinaryStarWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1_Client"));
    setCentralWidget(client);
    kit_->buildToolRow(*client, binaryStarToolRow());
    // The tool row declares a single counter, the time label.
    labelTime_ = &kit_->counter(0);

    auto caption = [&](const char* name, const char* text, tessmoor::TwipsRect at) {
        auto* l = tessmoor::addNamedControl<QLabel>(*client, name, utf8(text), at);
        l->setFont(tessmoor::programFont(kLabelFont));
        return l;
    };
    // Value cells start empty; they share valueLook's colour and font but are styled by hand on a
    // plain QLabel.
    auto value = [&](const char* name, tessmoor::TwipsRect at) {
        auto* l = tessmoor::addNamedControl<QLabel>(*client, name, QString(), at);
        l->setFont(tessmoor::programFont(kLabelFont));
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QColor(255, 255, 225));
        l->setPalette(p);
        return l;
    };
    caption("Label_RatioCaption", "Отношение масс m/M:", {120, 564, 1740, 240});
    labelRatio_ = value("Label_ratio", {1860, 540, 600, 255});
    caption("Label_RelatCaption", "Относительная скор.", {120, 840, 1740, 240});
    labelRelat_ = value("Label_relat", {1860, 840, 600, 255});
    caption("Label_CenterCaption", "Скорость центра масс:", {2520, 564, 1800, 240});
    labelCenter_ = value("Label_center", {4320, 540, 660, 255});
    caption("Label_AngleCaption", "Направление скорости", {2520, 840, 1800, 240});
    labelAngle_ = value("Label_angle", {4320, 840, 660, 255});

    // The start doorbell of printing is rung by a direct call; the widget only holds its name
    // and place, and takes no focus, so that no click or Tab of the user rings it.
    doorbell_ = tessmoor::placeNamed(new QWidget(client), "Picture2", {4920, 720, 135, 255});
    doorbell_->setFocusPolicy(Qt::NoFocus);
    // Hidden as well as unfocusable, so it never draws or takes input.
    doorbell_->hide();

    picture_ = new tessmoor::PictureBox(client);
    picture_->setObjectName(QStringLiteral("Picture1"));
    // Built after the picture, so as a later sibling the panel is stacked above it.
    buildPanel(*client);

    tessmoor::setLeastOuterSizeInTwips(*this, kLeastOuterWidth, kLeastOuterHeight);
}

void BinaryStarWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    using tessmoor::addNamedItem;
    using tessmoor::addNamedMenu;

    QMenu* file = addNamedMenu(*this, nullptr, bar, "Mnu_File", utf8("&Файл"));
    // The printed figure starts afresh from the panel's values: a box's warning stops it.
    connect(addNamedItem(*file, "Mnu_Print", utf8("&Печать")), &QAction::triggered, this, [this] {
        // An empty `printMenu_` skips the commit too, so no box is checked.
        if (printMenu_ && tessmoor::commitEditedEntries(*this)) printMenu_();
    });
    file->addSeparator();
    kit_->bind(*addNamedItem(*file, "Mnu_Exit", utf8("&Выход")), ContextRole::Quit);

    // Input sits on the menu bar itself and runs ShowInput through the kit's Input role.
    kit_->bind(*addNamedItem(*bar, "Mnu_Input", utf8("Вво&д")), ContextRole::Input);

    QMenu* options = addNamedMenu(*this, nullptr, bar, "Mnu_Options", utf8("&Опции"));
    mnuCenter_ = addNamedItem(*options, "Mnu_Center", utf8("Система &центра масс"));
    mnuCenter_->setCheckable(true);
    connect(mnuCenter_, &QAction::triggered, this, [this] { ToggleCentreFrame(); });
    // Marks, Stars and Theor restart the run; Dark and Head restart and redraw; Traces only flips
    // its flag; Thick sets TraceWidth.
    auto restarts = [this] { RestartRun(); };
    auto redraws = [this] { RestartAndRedraw(); };
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Marks", utf8("&Метки времени")), run_.MarksFlag, restarts);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Dark", utf8("&Черное небо")), shared_.DarkSkyFlag, redraws);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Stars", utf8("&Звезды на небе")), shared_.StarsFlag, restarts);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Theor", utf8("&Теоретич. кривая")), run_.TheorFlag, restarts);
    mnuHead_ = addNamedItem(*options, "Mnu_Head", utf8("&Яркая точка"));
    tessmoor::bindOptionToggle(*mnuHead_, run_.BrightPointFlag, redraws);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Traces", utf8("&Следы")), run_.TracesFlag);
    tessmoor::bindThickLines(*addNamedItem(*options, "Mnu_Thick", utf8("&Жирные следы")), run_.TraceWidth);

    QMenu* frames = addNamedMenu(*this, nullptr, bar, "Mnu_Frames", utf8("&Системы"));
    mnuCenter2_ = addNamedItem(*frames, "Mnu_Center2", utf8("&Центр масс"));
    mnuCenter2_->setCheckable(true);
    // Both centre-of-mass items, in Options and in Systems, call the same ToggleCentreFrame.
    connect(mnuCenter2_, &QAction::triggered, this, [this] { ToggleCentreFrame(); });
    frames->addSeparator();
    connect(addNamedItem(*frames, "Mnu_Frame1", utf8("&Система тела m")), &QAction::triggered, this,
            [this] { ShowRelativeFrame(true); });
    connect(addNamedItem(*frames, "Mnu_Frame2", utf8("Система &тела M")), &QAction::triggered, this,
            [this] { ShowRelativeFrame(false); });

    kit_->addHelpItems(*addNamedMenu(*this, nullptr, bar, "Mnu_Help", utf8("&Помощь")));

    kit_->bind(*addNamedItem(*bar, "Menu_Quit", utf8("&Выход")), ContextRole::Quit);
}

void BinaryStarWindow::layoutPicture() {
    tessmoor::placePictureOnClient(*centralWidget(), *picture_, kPictureLeft, kPictureTop, kPictureMargin);
}

void BinaryStarWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Resizes before Load has set `loaded_` do not restart anything.
    if (loaded_) restartAfterResize();
}

void BinaryStarWindow::windowStateChanged() {
    if (!loaded_) return;
    // Minimised, restored or maximised, the run starts again as after any resize: a restore
    // that keeps the window's size brings no resize of its own.
    restartAfterResize();
    // With the relative window out of use only the restart is needed.
    if (!tessmoor::IsSet(shared_.RelWindowShown)) return;
    // Minimised or maximised, the main window takes the relative window out of use.
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) {
        rel_->hide();
        // With all three flags clear, the next frame item finds no frame shown and shows the
        // window afresh through showNormalAndRing.
        shared_.RelWindowShown = shared_.Star1Frame = shared_.Star2Frame = tessmoor::kFalse;
    } else if (!rel_->isVisible()) {
        tessmoor::showNormalThroughTheWindowManager(*rel_);
    }
}

void BinaryStarWindow::restartAfterResize() {
    // The panel closes without its checks, dropping its draft: the run starts again from the
    // record.
    if (running()) {
        // The Go button reads Пуск again, so after the restart the run waits for Go.
        run_.Running = tessmoor::kFalse;
        kit_->setGoCaption(utf8("Пуск"));
    }
    layoutPicture();
    RestartRun();
}

void BinaryStarWindow::ShowRelativeFrame(bool frameOfM) {
    // The restart takes the panel's boxes as they show; a box's warning stops the item.
    if (!tessmoor::commitEditedEntries(*this)) return;
    shared_.RelWindowShown = tessmoor::kTrue;
    if (isMaximized()) tessmoor::showNormalThroughTheWindowManager(*this);
    // Star1Frame is the frame of m and Star2Frame that of M; asking again for the frame already on
    // screen only brings its window to normal and redraws.
    const bool already = tessmoor::IsSet(frameOfM ? shared_.Star1Frame : shared_.Star2Frame);
    if (already && rel_->isVisible()) {
        tessmoor::showNormalThroughTheWindowManager(*rel_);
        RestartAndRedraw();
        return;
    }
    shared_.Star1Frame = tessmoor::AsFlag(frameOfM);
    shared_.Star2Frame = tessmoor::AsFlag(!frameOfM);
    if (!rel_->isVisible()) {
        // A hidden relative window rings the doorbell (StartPrintRun) only if the main window is
        // visible; a visible one just redraws in the new frame.
        rel_->showNormalAndRing(isVisible());
    } else {
        RestartAndRedraw();
    }
}

void BinaryStarWindow::relativeClosed() {
    // After this, ShowRelativeFrame treats neither frame as shown.
    shared_.RelWindowShown = shared_.Star1Frame = shared_.Star2Frame = tessmoor::kFalse;
    if (isMinimized() || isMaximized()) tessmoor::showNormalThroughTheWindowManager(*this);
    // Only an open input panel makes the close restart and run at once; otherwise the run is left
    // as it is.
    if (panel_->isVisible()) StartPrintRun();
}

void BinaryStarWindow::showRelativeCaption() {
    // No title to write while the relative window is out of use.
    if (!tessmoor::IsSet(shared_.RelWindowShown)) return;
    // Star2Frame chooses M; otherwise the frame is m's. The ratio is formatted with the pattern
    // 0.0# and the shared DecimalCommaFlag.
    const char* lead = tessmoor::IsSet(shared_.Star2Frame) ? "Система отсчета тела M (" : "Система отсчета тела m (";
    rel_->setWindowTitle(utf8(lead) +
                         QString::fromStdString(tessmoor::formatNumber(figure_->relativeRatio(), "0.0#",
                                                                       tessmoor::IsSet(shared_.DecimalCommaFlag))) +
                         QStringLiteral(" : 1)"));
}

}  // namespace hestrin
