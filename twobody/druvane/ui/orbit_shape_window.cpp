#include "twobody/druvane/ui/orbit_shape_window.h"

#include "common/ui/app_context.h"
#include "common/ui/fonts.h"
#include "common/ui/named_controls.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/orbit_demo_window.h"
#include "common/ui/picture_box.h"
#include "twobody/druvane/model/orbit_shape_modes.h"
#include "twobody/druvane/ui/orbit_shape_printing.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace druvane {

using tessmoor::ContextRole;

namespace {

QString shapeText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The design's twips on the client area: the pictures' top edge, the margin beside and between
// them, and the smallest window (8600 x 6000 twips with its frame and menu bar).
constexpr double kShapePictureTop = 840;
constexpr double kShapeMargin = 120;
constexpr double kShapeMinimumClientWidth = 8600 - 120;
constexpr double kShapeMinimumClientHeight = 6000 - 765;

tessmoor::ToolRow orbitShapeToolRow() {
    tessmoor::ToolRow row;
    row.go = {2760, 120, 975, 405};
    row.goTip = QStringLiteral(" Пуск или пауза ");
    row.restart = {3960, 120, 975, 405};
    row.restartTip = QStringLiteral(" Начальное состояние ");
    row.speedBar = {5160, 240, 1695, 285};
    row.labelsAtBarEnds = true;
    row.slower.look.font = tessmoor::FontSpec{"Arial", 8.4, false};
    row.slower.look.colour = QColor(0, 0, 128);
    row.slower.look.tip = QStringLiteral("Скорость анимации");
    row.faster.look.font = tessmoor::FontSpec{"Arial", 8.4, false};
    row.faster.look.colour = QColor(192, 0, 0);
    row.faster.look.tip = QStringLiteral("Скорость анимации");
    return row;
}

}  // namespace

tessmoor::RunWindowConfig orbitShapeBehaviourConfig() {
    tessmoor::RunWindowConfig config;
    config.contextItems = {
        {ContextRole::StartPause, QStringLiteral("Menu_StartPause"), QStringLiteral("Пуск / Пауза")},
        {ContextRole::Restart, QStringLiteral("Menu_Restart"), QStringLiteral("Рестарт")},
        {ContextRole::Erase, QStringLiteral("Menu_Erase"), QStringLiteral("Стереть")},
        {ContextRole::Quit, QStringLiteral("Menu_Exit"), QStringLiteral("Выход")},
    };
    config.slowestInterval = 200;
    config.speedSmallChange = 10;
    config.speedLargeChange = 20;
    config.speedValue = 20;
    config.helpTopic = kPhysicsHelpTopic;
    config.physicsTopic = kPhysicsHelpTopic;
    return config;
}

OrbitShapeWindow::OrbitShapeWindow(tessmoor::AppContext& ctx, OrbitShapeShared& shared) : ctx_(ctx), shared_(shared) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(" druvane"));
    setFont(tessmoor::programFont("MS Sans Serif", 7.8, true));
    tessmoor::WindowRoles roles;
    roles.go = [this] { ToggleRun(); };
    roles.pause = [this] { Pause(); };
    roles.restart = [this] { RestartRun(); };
    roles.erase = [this] { EraseFigure(); };
    roles.isRunning = [this] { return running(); };
    // A window restored from the task bar starts its run afresh, as every other new size does.
    roles.restored = [this] { RestartRun(); };
    kit_ = new tessmoor::RunWindowKit(ctx_, *this, orbitShapeBehaviourConfig(), std::move(roles));
    buildControls();
    // The timer runs only while the run runs; an idle tick stops it.
    kit_->bindTimerWork(tessmoor::TimerVariant::StopsWhenIdle, [this] { Tick(); });
    kit_->addContextTargets({centralWidget(), orbitPicture_, chartPicture_});
    figure_ = std::make_unique<OrbitShapePicture>(*orbitPicture_, *chartPicture_, run_, options_);
    print_ = std::make_unique<OrbitShapePrintHost>(ctx_, shared_, *this, [this] { StartPrintRun(); });
    buildMenus();
}

OrbitShapeWindow::~OrbitShapeWindow() = default;

void OrbitShapeWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1_Client"));
    setCentralWidget(client);
    kit_->buildToolRow(*client, orbitShapeToolRow());
    const tessmoor::FontSpec tahoma{"Tahoma", 9, false};

    combo_ = tessmoor::placeNamed(new QComboBox(client), "Combo1", {120, 0, 2415, 312});
    combo_->setFont(tessmoor::programFont(tahoma.name.c_str(), tahoma.size, false));
    combo_->setStyleSheet(QStringLiteral("QComboBox { background: rgb(255, 255, 224); }"));
    combo_->setToolTip(QStringLiteral(" Замкнутые или открытые орбиты "));
    for (int m = 0; m < kShapeCount; ++m) combo_->addItem(shapeText(SettingsOf(static_cast<OrbitMode>(m)).Item));
    connect(combo_, &QComboBox::activated, this, [this](int index) { ChooseShape(static_cast<OrbitMode>(index)); });

    auto* speedLabel =
        tessmoor::addNamedControl<QLabel>(*client, "Label4", QStringLiteral("Начальная скорость:"), {120, 320, 2415, 225});
    speedLabel->setFont(tessmoor::programFont("Tahoma", 9, false));
    speedText_ = tessmoor::placeNamed(new QLineEdit(client), "Text_Velocity", {120, 545, 615, 285});
    speedText_->setAlignment(Qt::AlignCenter);
    speedText_->setToolTip(QStringLiteral(" Горизонтальная начальная скорость "));
    speedBar_ = tessmoor::placeNamed(new QScrollBar(Qt::Horizontal, client), "Scroll_Velocity", {720, 545, 1815, 285});

    auto* skyLabel = tessmoor::addNamedControl<QLabel>(*client, "Label3", QStringLiteral("Фон :"), {7200, 0, 1000, 240});
    skyLabel->setFont(tessmoor::programFont("Arial", 8.4, true));
    background_ =
        tessmoor::addNamedControl<QCheckBox>(*client, "Check_Background", QStringLiteral("&черный"), {7200, 240, 1092, 288});
    background_->setToolTip(QStringLiteral(" Использовать черный или светлый фон "));
    background_->setChecked(true);

    auto* orbitLabel =
        tessmoor::addNamedControl<QLabel>(*client, "Label5", QStringLiteral("Движение по орбите "), {2760, 600, 2300, 240});
    orbitLabel->setFont(tessmoor::programFont("Tahoma", 9, false));
    orbitLabel->adjustSize();
    chartLabel_ = tessmoor::addNamedControl<QLabel>(*client, "Label_addition", QStringLiteral("Сложение расстояний"),
                                                    {5160, 600, 3600, 240});
    chartLabel_->setFont(tessmoor::programFont("Tahoma", 9, false));

    orbitPicture_ = new tessmoor::PictureBox(client);
    orbitPicture_->setObjectName(QStringLiteral("Picture1"));
    chartPicture_ = new tessmoor::PictureBox(client);
    chartPicture_->setObjectName(QStringLiteral("Picture2"));

    tessmoor::NumericEntryConfig entry;
    entry.barMinimum = SettingsOf(OrbitMode::ellipse).BarMinimum;
    entry.barMaximum = SettingsOf(OrbitMode::ellipse).BarMaximum;
    entry.barSmallChange = 10;
    entry.barLargeChange = 100;
    entry.factor = 1000;
    entry.barFormat = QStringLiteral("0.00#");
    speedEntry_ = new tessmoor::NumericEntry(
        ctx_, *speedText_, speedBar_, entry,
        {.changed = [this](tessmoor::NumericEntry&, const QString& text) { speedTyped(text); },
         .storedValue = [this] { return static_cast<double>(shared_.InitialSpeed); },
         .validate = [this](tessmoor::NumericEntry& e) { validateSpeed(e); },
         .enterPressed = {},
         .refused = {}},
        this);

    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    setMinimumSize(static_cast<int>(scale.toPixelsX(kShapeMinimumClientWidth)),
                   static_cast<int>(scale.toPixelsY(kShapeMinimumClientHeight)));
}

void OrbitShapeWindow::buildMenus() {
    tessmoor::OrbitDemoMenuSpec menus;
    menus.printText = "&Печать графиков ...";
    menus.print = [this] { print_->ShowPrintDialog(); };
    menus.background = background_;
    menus.darkText = "&Черное небо";
    menus.darkFlag = &darkFlag_;
    menus.applySky = [this] { applySky(); };
    menus.starsFlag = &starsFlag_;
    menus.starsChanged = [this] { ResetOrbitShape(); };
    menus.theoryText = "&Предсказанная орбита";
    menus.theoryFlag = &predictedFlag_;
    menus.theoryChanged = [this] {
        options_.Predicted = tessmoor::IsSet(predictedFlag_);
        ResetOrbitShape();
    };
    menus.thickText = "&Толстые линии";
    menus.traceWidth = &options_.TraceWidth;
    printItem_ = tessmoor::buildOrbitDemoMenus(*this, *kit_, menus);
}

void OrbitShapeWindow::layoutPictures() {
    tessmoor::placePicturesSideBySide(*centralWidget(), *orbitPicture_, *chartPicture_, kShapePictureTop, kShapeMargin);
    chartLabel_->move(chartPicture_->x(), chartLabel_->y());
}

void OrbitShapeWindow::closeEvent(QCloseEvent* event) {
    kit_->quitProgram();
    event->accept();
}

}  // namespace druvane
