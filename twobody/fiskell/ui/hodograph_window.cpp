#include "twobody/fiskell/ui/hodograph_window.h"

#include "common/ui/app_context.h"
#include "common/ui/fonts.h"
#include "common/ui/named_controls.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/orbit_demo_window.h"
#include "common/ui/picture_box.h"
#include "twobody/fiskell/model/hodograph_modes.h"
#include "twobody/fiskell/ui/hodograph_printing.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace fiskell {

using tessmoor::ContextRole;

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }
QString u(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The design's twips on the client area: the pictures' top edge, the margins beside and
// between them, and the smallest window (8500 x 6000 twips with its frame and menu bar).
constexpr double kPictureTop = 960;
constexpr double kMargin = 120;
constexpr double kMinimumClientWidth = 8500 - 120;
constexpr double kMinimumClientHeight = 6000 - 765;

tessmoor::ToolRow hodographToolRow() {
    tessmoor::ToolRow row;
    row.go = {2760, 120, 975, 405};
    row.goTip = u(" Пуск и пауза ");
    row.restart = {3960, 120, 975, 405};
    row.restartTip = u(" Восстановить нач. состояние ");
    row.speedBar = {5160, 240, 1695, 285};
    row.labelsAtBarEnds = true;
    return row;
}

}  // namespace

tessmoor::RunWindowConfig hodographBehaviourConfig() {
    tessmoor::RunWindowConfig config;
    config.contextItems = tessmoor::runControlContextItems();
    config.slowestInterval = 80;
    config.speedSmallChange = 5;
    config.speedLargeChange = 20;
    config.speedValue = 20;
    config.helpTopic = kPhysicsHelpTopic;
    config.physicsTopic = kPhysicsHelpTopic;
    return config;
}

HodographWindow::HodographWindow(tessmoor::AppContext& ctx, HodographShared& shared)
    : ctx_(ctx), shared_(shared) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(" fiskell"));
    setFont(tessmoor::programFont("MS Sans Serif", 8.25, false));
    tessmoor::WindowRoles roles;
    roles.go = [this] { Go(); };
    roles.restart = [this] { Restart(); };
    roles.isRunning = [this] { return running(); };
    roles.pause = [this] { pause(); };
    // A window restored from the task bar starts its run afresh, as every other new size does.
    roles.restored = [this] { ResetHodograph(); };
    kit_ = new tessmoor::RunWindowKit(ctx_, *this, hodographBehaviourConfig(), std::move(roles));
    buildControls();
    // The timer ticks all the time; a tick works only while the run runs, and then lets events run.
    kit_->bindTimerWork(tessmoor::TimerVariant::IdleTickDoesNothingYieldsWhenRunning, [this] { Tick(); });
    kit_->addContextTargets({centralWidget(), orbitPicture_, velocityPicture_});
    buildMenus();
    figure_ = std::make_unique<HodographPicture>(*orbitPicture_, *velocityPicture_, run_, options_);
    print_ = std::make_unique<HodographPrintHost>(ctx_, shared_, *this, [this] { StartPrintRun(); });
}

HodographWindow::~HodographWindow() = default;

void HodographWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1_Client"));
    setCentralWidget(client);
    kit_->buildToolRow(*client, hodographToolRow());

    combo_ = tessmoor::placeNamed(new QComboBox(client), "Combo1", {120, 0, 2415, 312});
    combo_->setFont(tessmoor::programFont("Tahoma", 9, false));
    combo_->setStyleSheet(QStringLiteral("QComboBox { background: rgb(255, 255, 224); }"));
    combo_->setToolTip(u(" Выбор формы траектории "));
    for (int m = 0; m < kModeCount; ++m) combo_->addItem(u(SettingsOf(static_cast<HodographMode>(m)).Item));
    connect(combo_, &QComboBox::activated, this, [this](int index) { ChooseMode(static_cast<HodographMode>(index)); });

    auto* speedLabel =
        tessmoor::addNamedControl<QLabel>(*client, "Label4", u("Нач. скорость (горизонтальная)"), {120, 360, 2580, 240});
    speedLabel->setFont(tessmoor::programFont("MS Sans Serif", 7.5, false));
    speedText_ = tessmoor::placeNamed(new QLineEdit(client), "Text_Velocity", {120, 600, 615, 285});
    speedText_->setAlignment(Qt::AlignCenter);
    speedText_->setToolTip(u(" Значение начальной скорости "));
    speedBar_ = tessmoor::placeNamed(new QScrollBar(Qt::Horizontal, client), "Scroll_Velocity", {720, 600, 1815, 285});
    connect(speedBar_, &QScrollBar::actionTriggered, this, [this](int action) { speedBarActed(action); });
    connect(speedBar_, &QScrollBar::sliderReleased, this, [this] { Restart(); });

    tessmoor::addNamedControl<QLabel>(*client, "Label3", u("Фон:"), {7365, 0, 700, 240});
    background_ = tessmoor::addNamedControl<QCheckBox>(*client, "Check_Background", u("Черный"), {7080, 240, 1100, 252});
    background_->setToolTip(u(" Черный или белый фон "));

    orbitLabel_ = tessmoor::addNamedControl<QLabel>(*client, "Label5", u("Движение по орбите"), {2760, 720, 2300, 240});
    hodographLabel_ =
        tessmoor::addNamedControl<QLabel>(*client, "Label_hodograph", u("Пространство скоростей"), {5160, 720, 2700, 240});

    orbitPicture_ = new tessmoor::PictureBox(client);
    orbitPicture_->setObjectName(QStringLiteral("Picture1"));
    velocityPicture_ = new tessmoor::PictureBox(client);
    velocityPicture_->setObjectName(QStringLiteral("Picture2"));
    doneLabel_ = tessmoor::addNamedControl<QLabel>(*velocityPicture_, "Label7", QString(), {120, 120, 3012, 732});
    doneLabel_->setWordWrap(true);
    doneLabel_->hide();

    tessmoor::NumericEntryConfig entry;
    entry.barMinimum = SettingsOf(HodographMode::ellipse).BarMinimum;
    entry.barMaximum = SettingsOf(HodographMode::ellipse).BarMaximum;
    entry.barSmallChange = 10;
    entry.barLargeChange = 100;
    entry.factor = 1000;
    entry.barFormat = QStringLiteral("0.00#");
    speedEntry_ = new tessmoor::NumericEntry(
        ctx_, *speedText_, speedBar_, entry,
        {.changed = [this](tessmoor::NumericEntry&, const QString& text) { speedTyped(text); },
         .storedValue = [this] { return shared_.InitialSpeed; },
         .validate = [this](tessmoor::NumericEntry& e) { validateSpeed(e); },
         // Enter moves on to Restart without pressing it; leaving the box validates.
         .enterPressed = [this](tessmoor::NumericEntry&) { kit_->restartButton().setFocus(Qt::TabFocusReason); },
         .refused = {}},
        this);

    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    setMinimumSize(static_cast<int>(scale.toPixelsX(kMinimumClientWidth)),
                   static_cast<int>(scale.toPixelsY(kMinimumClientHeight)));
}

void HodographWindow::buildMenus() {
    tessmoor::OrbitDemoMenuSpec menus;
    menus.printText = "&Печать ... ";
    menus.print = [this] { print_->ShowPrintDialog(); };
    menus.background = background_;
    menus.darkText = "&Черный фон";
    menus.darkFlag = &darkFlag_;
    menus.applySky = [this] { applySky(); };
    menus.starsFlag = &starsFlag_;
    menus.starsChanged = [this] { Restart(); };
    menus.theoryText = "&Теор. траектория";
    menus.theoryFlag = &theoryFlag_;
    menus.theoryChanged = [this] {
        options_.Theory = tessmoor::IsSet(theoryFlag_);
        Restart();
    };
    menus.thickText = "&Жирные кривые";
    menus.traceWidth = &options_.TraceWidth;
    tessmoor::buildOrbitDemoMenus(*this, *kit_, menus);
}

void HodographWindow::layoutPictures() {
    tessmoor::placePicturesSideBySide(*centralWidget(), *orbitPicture_, *velocityPicture_, kPictureTop, kMargin);
    hodographLabel_->move(velocityPicture_->x(), hodographLabel_->y());
}

void HodographWindow::closeEvent(QCloseEvent* event) {
    kit_->quitProgram();
    event->accept();
}

}  // namespace fiskell
