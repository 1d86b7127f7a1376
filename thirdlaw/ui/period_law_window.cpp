#include "thirdlaw/ui/period_law_window.h"

#include "common/ui/app_context.h"
#include "common/ui/fonts.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_kit.h"
#include "common/ui/named_menus.h"
#include "thirdlaw/model/period_law_inputs.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

namespace thirdlaw {

using tessmoor::addNamedItem;

using tessmoor::ContextRole;

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// The design's twips; the client area starts below the menu bar.
constexpr double kPictureLeft = 120;
constexpr double kPictureTop = 1080;
constexpr double kPictureMargin = 120;
// The smallest client area: the design width, so that the top row of controls stays whole, and
// the least outer height of 4000 twips less the caption, menu bar and frame.
constexpr double kMinimumClientWidth = 5460;
constexpr double kMinimumClientHeight = 4000 - 765;

QLabel* makeLabel(QWidget* parent, const char* name, const char* text, bool bordered = false) {
    auto* label = new QLabel(u(text), parent);
    label->setObjectName(u(name));
    label->setFont(tessmoor::programFont("Arial", 8.4));
    if (bordered) {
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
    }
    return label;
}

}  // namespace

tessmoor::WindowBehaviourConfig periodLawBehaviourConfig() {
    tessmoor::WindowBehaviourConfig config;
    config.contextMenuCaption = QStringLiteral("Context Menu");
    config.contextItems = {
        {ContextRole::StartPause, QStringLiteral("Menu_StartPause"), u("Пуск / Пауза")},
        {ContextRole::Restart, QStringLiteral("Menu_Restart"), u("Рестарт")},
        {ContextRole::PhysicsHelp, QStringLiteral("Menu_Help1"), u("Помощь")},
        {ContextRole::Quit, QStringLiteral("Menu_Exit"), u("Выход")},
    };
    config.slowestInterval = 120;
    config.speedSmallChange = 5;
    config.speedLargeChange = 10;
    config.speedValue = 20;
    config.helpTopic = kPhysicsHelpTopic;
    config.physicsTopic = kPhysicsHelpTopic;
    return config;
}

PeriodLawWindow::PeriodLawWindow(tessmoor::AppContext& ctx, PeriodLawShared& shared, tessmoor::UniformRandom& random)
    : ctx_(ctx), shared_(shared), random_(random) {
    setObjectName(QStringLiteral("FormM"));
    setWindowTitle(QStringLiteral("  sarnith"));
    setFont(tessmoor::programFont("MS Sans Serif", 7.8, true));
    timer_ = new tessmoor::ViewTimer(ctx_, this);
    buildControls();
    behaviours_ = new tessmoor::WindowBehaviours(
        ctx_, *this, periodLawBehaviourConfig(),
        {.go = [this] { Go(); },
         .restart = [this] { Restart(); },
         .isRunning = [this] { return tessmoor::IsSet(state_.RunningFlag); },
         .input = {},
         .examples = {},
         .erase = {},
         .close = {}});
    behaviours_->bindTimerWork(*timer_, tessmoor::TimerVariant::StopsWhenIdle, [this] { PeriodLawTick(); });
    behaviours_->addContextTargets({centralWidget(), picture_});
    behaviours_->bindSpeedBar(*speedBar_, *timer_);
    buildMenus();
    figure_ = std::make_unique<PeriodLawPicture>(*picture_, state_, shared_);
}

PeriodLawWindow::~PeriodLawWindow() = default;

void PeriodLawWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("FormM_Client"));
    setCentralWidget(client);

    go_ = new QPushButton(u(tessmoor::kGoCaption), client);
    go_->setObjectName(QStringLiteral("Command_Go"));
    go_->setToolTip(u(" Пуск или пауза "));
    connect(go_, &QPushButton::clicked, this, [this] { Go(); });
    restart_ = new QPushButton(u("&Рестарт"), client);
    restart_->setObjectName(QStringLiteral("Command_Restart"));
    restart_->setToolTip(u(" Начальное состояние "));
    connect(restart_, &QPushButton::clicked, this, [this] { Restart(); });

    auto* slower = makeLabel(client, "Label1", "Замедлить");
    slower->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128)"));
    auto* faster = makeLabel(client, "Label2", "Ускорить");
    faster->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0)"));
    for (QLabel* l : {slower, faster}) l->setToolTip(u("Скорость анимации"));
    speedBar_ = new QScrollBar(Qt::Horizontal, client);
    speedBar_->setObjectName(QStringLiteral("Scroll_Speed"));

    auto* sky = makeLabel(client, "Label3", "  Фон:");
    sky->setFont(tessmoor::programFont("Arial", 8.4, true));
    background_ = new QCheckBox(u("&черный"), client);
    background_->setObjectName(QStringLiteral("Check_Background"));

    labelM_ = makeLabel(client, "LabelM", "");
    labelM_->setFont(tessmoor::programFont("Arial", 8.4, true));
    velocityText_ = new QLineEdit(client);
    velocityText_->setObjectName(QStringLiteral("Text_Velocity"));
    velocityText_->setAlignment(Qt::AlignCenter);
    velocityText_->setToolTip(u("Горизонтальная начальная скорость "));
    velocityBar_ = new QScrollBar(Qt::Horizontal, client);
    velocityBar_->setObjectName(QStringLiteral("Scroll_Velocity"));
    velocityBar_->setRange(kSpeedBarMin, kSpeedBarMax);
    velocityBar_->setSingleStep(10);
    velocityBar_->setPageStep(100);
    velocityBar_->setTracking(true);
    velocityBar_->setValue(kSpeedBarStart);
    connect(velocityBar_, &QScrollBar::valueChanged, this, [this](int position) { speedBarMoved(position); });

    labelA_ = makeLabel(client, "LabelA", "");
    labelAA_ = makeLabel(client, "LabelAA", "", true);
    labelB_ = makeLabel(client, "LabelB", "");
    labelBB_ = makeLabel(client, "LabelBB", "", true);
    auto* timeCaption = makeLabel(client, "Label4", "Время:");
    labelTime_ = makeLabel(client, "Label_time", "", true);
    for (QLabel* l : {timeCaption, labelTime_}) l->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0)"));

    picture_ = new tessmoor::PictureBox(client);
    picture_->setObjectName(QStringLiteral("Picture1"));

    tessmoor::NumericEntryConfig entry;
    entry.allowMinus = false;
    velocityEntry_ = new tessmoor::NumericEntry(
        ctx_, *velocityText_, nullptr, entry,
        {.changed = [this](tessmoor::NumericEntry&, const QString&) { state_.InputChangedFlag = tessmoor::kTrue; },
         .storedValue = {},
         .validate = [this](tessmoor::NumericEntry& e) { validateInput(e); },
         // Enter validates and moves on to Restart, unless the value was refused.
         .enterPressed =
             [this](tessmoor::NumericEntry& e) {
                 e.validate();
                 if (!inputRefused_) restart_->setFocus(Qt::TabFocusReason);
             },
         .refused = {}},
        this);

    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    auto place = [&scale](QWidget* w, double l, double t, double wd, double h) {
        tessmoor::placeInTwips(*w, l, t, wd, h, scale);
    };
    place(go_, 120, 120, 975, 375);
    place(restart_, 1320, 120, 975, 375);
    // The bar is a little wider than at design, so that "Замедлить" and "Ускорить" stand
    // whole over its two ends.
    place(speedBar_, 2400, 240, 1980, 255);
    place(slower, 2400, 0, 1100, 240);
    place(faster, 3400, 0, 980, 240);
    faster->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    slower->raise();
    place(sky, 4560, 0, 900, 240);
    place(background_, 4440, 240, 1000, 252);
    place(labelM_, 120, 480, 2300, 240);
    place(velocityText_, 120, 720, 735, 285);
    place(velocityBar_, 840, 720, 1455, 285);
    place(labelA_, 2520, 480, 960, 240);
    place(labelAA_, 2520, 720, 852, 285);
    place(labelB_, 3480, 480, 960, 240);
    place(labelBB_, 3480, 720, 852, 285);
    place(timeCaption, 4440, 480, 900, 240);
    place(labelTime_, 4440, 720, 852, 285);
    setMinimumSize(static_cast<int>(scale.toPixelsX(kMinimumClientWidth)),
                   static_cast<int>(scale.toPixelsY(kMinimumClientHeight)));
}

void PeriodLawWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    auto menu = [](QWidget* parent, const char* name, const char* text) {
        auto* m = new QMenu(u(text), parent);
        m->setObjectName(u(name));
        return m;
    };

    QMenu* file = menu(bar, "Mnu_File", "&Файл");
    bar->addMenu(file);
    connect(addNamedItem(*file, "Mnu_Exit", "&Выход"), &QAction::triggered, this,
            [this] { behaviours_->quitProgram(); });

    QMenu* orbits = menu(bar, "Mnu_Orbits", "&Орбиты");
    bar->addMenu(orbits);
    // Opening the menu pauses a running window.
    connect(orbits, &QMenu::aboutToShow, this, [this] {
        if (tessmoor::IsSet(state_.RunningFlag)) Go();
    });
    QMenu* common = menu(orbits, "Mnu_Common", "&С общей точкой ...");
    orbits->addMenu(common);
    QMenu* arbitrary = menu(orbits, "Mnu_Arbitrary", "&Произвольные ...");
    orbits->addMenu(arbitrary);
    auto opener = [this](QAction* a, OrbitSetKind kind) {
        connect(a, &QAction::triggered, this, [this, kind] {
            if (openOrbitSet_) openOrbitSet_(kind);
        });
    };
    opener(addNamedItem(*common, "Mnu_CPseq", "&Последовательный старт"), OrbitSetKind::CPseq);
    opener(addNamedItem(*common, "Mnu_CPsim", "&Одновременный старт"), OrbitSetKind::CPsim);
    opener(addNamedItem(*arbitrary, "Mnu_ARseq", "&Последовательный старт"), OrbitSetKind::ARseq);
    opener(addNamedItem(*arbitrary, "Mnu_ARsim", "&Одновременный старт"), OrbitSetKind::ARsim);

    QMenu* input = menu(bar, "Mnu_Input", "&Ввод");
    bar->addMenu(input);
    mnuVeloc_ = addNamedItem(*input, "Mnu_veloc", "Начальная &скорость");
    mnuMajor_ = addNamedItem(*input, "Mnu_major", "&Большая полуось");
    mnuPeriod_ = addNamedItem(*input, "Mnu_period", "&Период");
    const std::pair<QAction*, InputQuantity> choices[] = {{mnuVeloc_, InputQuantity::speed},
                                                          {mnuMajor_, InputQuantity::semiMajorAxis},
                                                          {mnuPeriod_, InputQuantity::period}};
    for (auto [action, quantity] : choices) {
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, q = quantity] { ChooseInput(q); });
    }

    QMenu* options = menu(bar, "Mnu_Options", "&Опции");
    bar->addMenu(options);
    mnuTraces_ = addNamedItem(*options, "Mnu_Traces", "&Траектории");
    tessmoor::bindOptionToggle(*mnuTraces_, shared_.TracesFlag);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Marks", "&Метки времени"), state_.MarksFlag);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Theor", "&Теоретич. орбита"), state_.TheorFlag);
    mnuStars_ = addNamedItem(*options, "Mnu_Stars", "&Звезды на небе");
    tessmoor::bindOptionToggle(*mnuStars_, shared_.StarsFlag);
    mnuDark_ = addNamedItem(*options, "Mnu_Dark", "&Черное небо");
    tessmoor::bindDarkSkyPair(*mnuDark_, *background_, shared_.DarkSkyFlag, [this] { applySky(); });
    mnuHead_ = addNamedItem(*options, "Mnu_Head", "&Яркая точка");
    mnuHead_->setCheckable(true);
    connect(mnuHead_, &QAction::triggered, this, [this] { toggleBrightPoint(); });
    tessmoor::bindThickLines(*addNamedItem(*options, "Mnu_Thick", "&Жирные кривые"), state_.LineWidth);

    QMenu* help = menu(bar, "Mnu_Help", "По&мощь");
    bar->addMenu(help);
    behaviours_->bindHowToHelp(*addNamedItem(*help, "Mnu_How", "&Как ..."));
    behaviours_->bind(*addNamedItem(*help, "Mnu_Physics", "Помощь по &физике"), ContextRole::PhysicsHelp);
    help->addSeparator();
    behaviours_->bindAbout(*addNamedItem(*help, "Mnu_About", "&О программе"));

    QAction* quit = bar->addAction(u("&Выход"));
    quit->setObjectName(QStringLiteral("Menu_Quit"));
    behaviours_->bind(*quit, ContextRole::Quit);
}

void PeriodLawWindow::layoutControls() {
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    const QWidget* client = centralWidget();
    const int left = static_cast<int>(scale.toPixelsX(kPictureLeft));
    const int top = static_cast<int>(scale.toPixelsY(kPictureTop));
    const int margin = static_cast<int>(scale.toPixelsX(kPictureMargin));
    picture_->setGeometry(left, top, std::max(1, client->width() - 2 * left),
                          std::max(1, client->height() - top - margin));
}

void PeriodLawWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program.
    behaviours_->quitProgram();
    event->accept();
}

}  // namespace thirdlaw
