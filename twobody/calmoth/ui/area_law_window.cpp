/*
 * Builds the area-law window: a surface filling the client area with the kit's tool row, the sky
 * checkbox and the speed box with its bar, a picture box for the orbit, and the menus. A
 * RunWindowKit built from areaLawBehaviourConfig binds the timer to Tick and serves the run
 * commands and help, and the menu toggles write into options_. The order of construction matters.
 * The kit comes before the controls, the controls before the context targets and menus, and the
 * picture object last, since it takes picture_, surface_, run_ and options_.
 */
#include "twobody/calmoth/ui/area_law_window.h"

#include "common/ui/app_context.h"
#include "common/ui/fonts.h"
#include "common/ui/named_controls.h"
#include "common/ui/named_menus.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "common/ui/utf8_text.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

namespace calmoth {

using tessmoor::utf8;
using tessmoor::addNamedItem;
using tessmoor::ContextRole;

namespace {

// The design's twips on the client area: the picture's top edge and margins, and the smallest
// window with its frame and menu bar.
constexpr double kAreaPictureTop = 1200;
constexpr double kAreaMargin = 120;
constexpr double kAreaLeastOuterWidth = 5280;
constexpr double kAreaLeastOuterHeight = 4000;

// The three twip rectangles go to toolRowWithUsualTips as given. Only the restart tip and the
// slower and faster labels' place, Arial font, colour and tip change here.
tessmoor::ToolRow areaLawToolRow() {
    tessmoor::ToolRow row =
        tessmoor::toolRowWithUsualTips({120, 120, 975, 375}, {1320, 120, 975, 375}, {2520, 240, 1455, 255});
    row.restartTip = utf8(" Возврат к начальному состоянию ");
    const tessmoor::FontChoice arial{"Arial", 8.4, false};
    row.slower.at = {2400, 0, 0, 0};
    row.slower.look.font = arial;
    row.slower.look.colour = QColor(0, 0, 128);
    row.slower.look.tip = utf8(" Скорость анимации ");
    row.faster.at = {3450, 0, 0, 0};
    row.faster.look.font = arial;
    row.faster.look.colour = QColor(192, 0, 0);
    row.faster.look.tip = utf8(" Скорость анимации ");
    return row;
}

}  // namespace

// Timer interval and speed-bar steps for the kit; help and physics both open kPhysicsHelpTopic,
// and the close box quits the program.
tessmoor::RunWindowConfig areaLawBehaviourConfig() {
    tessmoor::RunWindowConfig config;
    config.contextItems = tessmoor::runControlContextItems();
    config.slowestInterval = 120;
    config.speedSmallChange = 5;
    config.speedLargeChange = 10;
    config.speedValue = 20;
    config.timerName = QStringLiteral("Timer1");
    config.helpTopic = kPhysicsHelpTopic;
    config.physicsTopic = kPhysicsHelpTopic;
    config.closeBox = tessmoor::CloseBox::QuitsProgram;
    return config;
}

AreaLawWindow::AreaLawWindow(tessmoor::AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(" calmoth"));
    setFont(tessmoor::programFont("MS Sans Serif", 7.8, true));
    // The roles call ToggleRun and RestartRun and ask running. Pause and state changes are added
    // before the kit is built, because the roles are moved into it.
    tessmoor::WindowRoles roles =
        tessmoor::runRoles(*this, &AreaLawWindow::ToggleRun, &AreaLawWindow::RestartRun, &AreaLawWindow::running);
    roles.pause = [this] { Pause(); };
    // Minimised (the kit's pause first), maximised or restored, a running run pauses and is reset.
    roles.stateChanged = [this] {
        // Until the window is loaded, state changes are ignored.
        if (!loaded_) return;
        Pause();
        RestartRun();
    };
    kit_ = new tessmoor::RunWindowKit(ctx_, *this, areaLawBehaviourConfig(), std::move(roles));
    // The controls need kit_ for the tool row, so they are built after it.
    buildControls();
    // The timer ticks all the time; a tick works only while the run runs, and then lets events run.
    kit_->bindTimerWork(tessmoor::TimerVariant::IdleTickDoesNothingYieldsWhenRunning, [this] { Tick(); });
    // surface_ and picture_ exist only after buildControls.
    kit_->addContextTargets({surface_, picture_});
    // Menus come after the controls, because the dark-sky item is paired with background_.
    buildMenus();
    // Built last, from the finished picture and surface and the shared run_ and options_.
    figure_ = std::make_unique<AreaLawPicture>(*picture_, *surface_, run_, options_);
}

AreaLawWindow::~AreaLawWindow() = default;

void AreaLawWindow::buildControls() {
    // The client area is the window's own surface: the figures are printed on it, under its
    // controls.
    surface_ = new tessmoor::PictureBox(this);
    surface_->setObjectName(QStringLiteral("Form1_Surface"));
    setCentralWidget(surface_);
    QWidget* client = surface_;
    kit_->buildToolRow(*client, areaLawToolRow());

    auto* skyLabel = tessmoor::addNamedControl<QLabel>(*client, "Label3", utf8("Фон:"), {4320, 0, 600, 240});
    skyLabel->setFont(tessmoor::programFont("Tahoma", 7.8, true));
    skyLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    background_ = tessmoor::addNamedControl<QCheckBox>(*client, "Check_Background", utf8("черный"), {4200, 240, 972, 252});
    background_->setToolTip(utf8(" Использовать черный или светлый фон "));
    // Starts checked, with the black sky.
    background_->setChecked(true);

    tessmoor::addNamedControl<QLabel>(*client, "Label4", utf8("Нач. скорость:"), {120, 600, 1400, 285});
    speedText_ = tessmoor::placeNamed(new QLineEdit(client), "Text_Velocity", {1560, 600, 615, 285});
    speedText_->setAlignment(Qt::AlignCenter);
    speedBar_ = tessmoor::placeNamed(new QScrollBar(Qt::Horizontal, client), "Scroll_Velocity", {2160, 610, 1572, 280});

    picture_ = new tessmoor::PictureBox(client);
    picture_->setObjectName(QStringLiteral("Picture1"));

    tessmoor::NumericEntryConfig entry;
    // The bar holds thousandths: 350 to 1600 is the speed range 0.35 to 1.6, with a small step of
    // 0.01 and a large one of 0.1.
    entry.barMinimum = 350;
    entry.barMaximum = 1600;
    entry.barSmallChange = 10;
    entry.barLargeChange = 100;
    entry.factor = 1000;
    entry.barFormat = QStringLiteral("0.00##");
    speedEntry_ = new tessmoor::NumericEntry(
        ctx_, *speedText_, speedBar_, entry,
        {.changed = [this](tessmoor::NumericEntry&, const QString& text) { speedTyped(text); },
         .storedValue = [this] { return draftSpeed_; },
         .validate = [this](tessmoor::NumericEntry& e) { validateSpeed(e); },
         .enterPressed = {},
         .refused = {},
         // A move of the bar starts the run afresh with the speed it shows.
         .barMovedByUser = [this](tessmoor::NumericEntry&) { RestartRun(); },
         // The speed typed keeps its digits past the box's four, and its square that of the text.
         .keptBeyondText = tessmoor::keepingValues(draftSpeed_, draftSpeedSq_)},
        this);

    tessmoor::setLeastOuterSizeInTwips(*this, kAreaLeastOuterWidth, kAreaLeastOuterHeight);
}

void AreaLawWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = tessmoor::addNamedMenu(*this, nullptr, bar, "Menu_File", utf8("&Файл"));
    // Exit asks the kit to quit, as the close box does.
    connect(addNamedItem(*file, "Mnu_Exit", "&Выход"), &QAction::triggered, this, [this] { kit_->quitProgram(); });

    QMenu* options = tessmoor::addNamedMenu(*this, nullptr, bar, "Mnu_Options", utf8("&Опции"));
    tessmoor::bindDarkSkyPair(*addNamedItem(*options, "Mnu_Dark", "&Черное небо"), *background_, darkFlag_,
                              [this] { applySky(); });
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Stars", "&Звезды на небе"), starsFlag_, [this] {
        // Stars and the predicted orbit change the drawing, so their toggles reset the run through
        // ResetAreaLaw.
        options_.Stars = tessmoor::IsSet(starsFlag_);
        ResetAreaLaw();
    });
    tessmoor::bindThickLines(*addNamedItem(*options, "Mnu_Thick", "&Жирный след"), options_.TraceWidth);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Theor", "&Теор. орбита"), theoryFlag_, [this] {
        options_.Predicted = tessmoor::IsSet(theoryFlag_);
        ResetAreaLaw();
    });
    // The arrows show from the next sector boundary on; nothing is redrawn.
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Velocity", "&Вектор скорости"), velocityFlag_,
                               [this] { options_.VelocityArrows = tessmoor::IsSet(velocityFlag_); });

    QMenu* examples = tessmoor::addNamedMenu(*this, nullptr, bar, "Mnu_Examples", utf8("При&меры"));
    connect(addNamedItem(*examples, "Mnu_Exampl_Elliptic", "&Эллиптич. орбита"), &QAction::triggered, this,
            [this] { ChooseExample(AreaLawExample::elliptic); });
    connect(addNamedItem(*examples, "Mnu_Exampl_Parabolic", "&Параболич. траект."), &QAction::triggered, this,
            [this] { ChooseExample(AreaLawExample::parabolic); });
    connect(addNamedItem(*examples, "Mnu_Exampl_Hyperbolic", "&Гиперболич. движ."), &QAction::triggered, this,
            [this] { ChooseExample(AreaLawExample::hyperbolic); });

    QMenu* help = tessmoor::addNamedMenu(*this, nullptr, bar, "Menu_Help", utf8("&Помощь"));
    kit_->addHelpItems(*help);

    // A Quit item placed directly on the menu bar, besides the one in the File menu.
    kit_->bind(*addNamedItem(*bar, "Menu_Quit", utf8("&Выход")), ContextRole::Quit);
}

// The picture starts 1200 twips from the top with 120-twip margins, below the controls, whose
// lowest row ends at 610 + 280 = 890 twips.
void AreaLawWindow::layoutPictures() {
    tessmoor::placePictureOnClient(*centralWidget(), *picture_, kAreaMargin, kAreaPictureTop, kAreaMargin);
}

}  // namespace calmoth
