// The window's controls, its input panel's controls and its menus.

#include "twobody/vaunder/ui/precession_window.h"

#include "common/ui/app_context.h"
#include "common/ui/dialog_over_window.h"
#include "common/ui/entry_row.h"
#include "common/ui/fonts.h"
#include "common/ui/named_controls.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/panel_draft.h"
#include "common/ui/named_menus.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_activation.h"
#include "common/ui/utf8_text.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace vaunder {

using tessmoor::utf8;
using tessmoor::addNamedItem;
using tessmoor::ContextRole;

namespace {

// The design's twips: the picture below the read-outs, the panel inside the picture.
constexpr double kPictureLeft = 120;
// The picture's top sits below the read-outs: their counters, at top 720 with height 252, end at
// 972 twips.
constexpr double kPictureTop = 1080;
// The panel sits this far inside the picture's top-left corner, at (120 + 120, 1080 + 120) = (240,
// 1200) twips in the client.
constexpr double kPanelOffset = 120;
// The smallest window, outer.
constexpr double kLeastOuterWidth = 5280;
constexpr double kLeastOuterHeight = 6000;

// The window's own font and every panel label take this choice; only the panel caption switches to
// the bold form.
const tessmoor::FontChoice kLabelFont{"MS Sans Serif", 8.25, false};

tessmoor::ToolRow precessionToolRow() {
    tessmoor::ToolRow row;
    // Positions are in twips: Go at 120, Restart at 1320 and the speed bar at 2520 keep a
    // 1200-twip step between their left edges.
    row.go = {120, 120, 975, 375};
    row.restart = {1320, 120, 975, 375};
    row.speedBar = {2520, 240, 1455, 255};
    row.labelsAtBarEnds = true;
    // Each read-out caption lies at 525 in the same column as its counter at 720; the time caption
    // alone sits in the top row.
    row.captions = {
        {"Label4", utf8("Время:"), {4320, 36, 0, 0}, {}, false, {}},
        {"Label_Obl", utf8("Сжатие:"), {120, 525, 972, 200}, {}, false, {}},
        {"Label_Md", utf8("Мин. расст.:"), {1320, 525, 972, 200}, {}, false, {}},
        {"Label_MinVel", utf8("Макс. расст.:"), {2520, 525, 972, 200}, {}, false, {}},
        {"Label12", utf8("Нач. скорость:"), {3720, 525, 1250, 200}, {}, false, {}},
    };
    // Only the time counter is red; all five counters are boxed and centred.
    tessmoor::LabelLook time;
    time.colour = QColor(255, 0, 0);
    time.boxed = true;
    time.alignment = Qt::AlignCenter;
    tessmoor::LabelLook readOut;
    readOut.boxed = true;
    readOut.alignment = Qt::AlignCenter;
    // The run code addresses these counters by position through showCounter: 0 time, 1 oblateness,
    // 2 minimum distance, 3 maximum distance, 4 speed.
    row.counters = {
        {"Label_time", utf8("0.00"), {4200, 240, 732, 252}, time, false, utf8("00.00")},
        {"Label_oblateness", {}, {120, 720, 972, 252}, readOut, false, utf8("-0.000")},
        {"Label_mind", {}, {1320, 720, 972, 252}, readOut, false, utf8("00.000")},
        {"Label_maxd", {}, {2520, 720, 972, 252}, readOut, false, utf8("00.000")},
        {"Label_velocity", {}, {3720, 720, 972, 252}, readOut, false, utf8("0.000")},
    };
    return row;
}

// A box whose value keeps to `range`, the message of the range on both sides.
tessmoor::NumericEntryConfig rangeEntry(const InputRange& range, int barMinimum, int barMaximum, double factor,
                                        const char* barFormat) {
    // The bar's integer positions are scaled by factor into values. For b, -20000..20000 over
    // 20000 gives -1..1; the distance's 2000..20000 over 1000 gives 2..20.
    return tessmoor::withRange(tessmoor::barEntry(barMinimum, barMaximum, factor, utf8(barFormat)), range.minimum,
                               range.maximum, {utf8(range.message), utf8(range.title)}, {});
}

// Both ends count as in range. The changed and Enter hooks use this so that a distance outside its
// range never updates the speeds or starts a restart.
bool distanceInRange(double distance) {
    return distance >= kDistanceRange.minimum && distance <= kDistanceRange.maximum;
}

// Adds a named label to the panel at a twips rect, in the label font; callers that need bold or
// wrapping change it afterwards.
QLabel* panelLabel(QWidget& panel, const char* name, const char* text, tessmoor::TwipsRect at) {
    auto* label = tessmoor::addNamedControl<QLabel>(panel, name, utf8(text), at);
    label->setFont(tessmoor::programFont(kLabelFont));
    return label;
}

}  // namespace

// The run kit's settings for this window: the context menu gets Erase and Input besides the run
// controls, the speed bar starts at 20 and steps by 5 or 20, and the close box quits the program.
tessmoor::RunWindowConfig precessionBehaviourConfig() {
    tessmoor::RunWindowConfig config;
    config.contextItems = tessmoor::runControlContextItems({
        {ContextRole::Erase, QStringLiteral("Menu_Erase"), utf8("Стереть")},
        {ContextRole::Input, QStringLiteral("Menu_Input"), utf8("Ввод")},
    });
    config.slowestInterval = 100;
    config.speedSmallChange = 5;
    config.speedLargeChange = 20;
    config.speedValue = 20;
    config.timerName = QStringLiteral("Timer1");
    // Help and physics point to the same topic; an example's topic replaces the help topic only
    // until the window is next activated.
    config.helpTopic = kPhysicsHelpTopic;
    config.physicsTopic = kPhysicsHelpTopic;
    config.closeBox = tessmoor::CloseBox::QuitsProgram;
    return config;
}

PrecessionWindow::PrecessionWindow(tessmoor::AppContext& ctx, PrecessionShared& shared,
                                   tessmoor::UniformRandom& random)
    : ctx_(ctx), shared_(shared), random_(random) {
    // Object names match the form's control names, and Load finds the option items by them through
    // findChild.
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(" vaunder"));
    setFont(tessmoor::programFont(kLabelFont));
    tessmoor::WindowRoles roles =
        tessmoor::runRoles(*this, &PrecessionWindow::Go, &PrecessionWindow::Restart, &PrecessionWindow::running);
    roles.input = [this] { OpenPanel(); };
    roles.erase = [this] { RedrawScene(); };
    roles.quit = [this] { quit(); };
    // Minimised (the kit's pause first), restored or maximised, the run starts again.
    roles.stateChanged = [this] { restartOnWindowEvent(); };
    // The kit must exist before buildControls, which builds the tool row through it, and before
    // buildMenus, which binds items to it.
    kit_ = new tessmoor::RunWindowKit(ctx_, *this, precessionBehaviourConfig(), std::move(roles));
    buildControls();
    // On the shared commit, takeDraft moves the draft into the record; when the draft is given up,
    // dropDraft rewrites the boxes from the record.
    tessmoor::declarePanelDraft(*panel_, [this] { takeDraft(); }, [this] { dropDraft(); });
    // Load starts this timer straight away, so the tick work is bound here, before any run can
    // begin.
    kit_->bindTimerWork(tessmoor::TimerVariant::IdleTickDoesNothingYieldsWhenRunning, [this] { PrecessionTick(); });
    // The kit's context menu opens over both the client area and the picture.
    kit_->addContextTargets({centralWidget(), picture_});
    buildMenus();
    // The figure needs the picture from buildControls. The menu handlers that use figure_ only run
    // once the constructor has returned.
    figure_ = std::make_unique<PrecessionPicture>(*picture_, shared_, run_);
    // The print host restarts the figure through StartPrintedFigure, and it reads the Go button
    // from the kit each time it asks for it.
    print_ = std::make_unique<PrecessionPrintHost>(ctx_, shared_, [this] { StartPrintedFigure(); },
                                                   [this]() -> QWidget* { return &kit_->goButton(); });
    // Пуск takes the keyboard after the dialog's Начать: the dialog stays over this window.
    tessmoor::standOver(print_->dialog(), *this);
    // The picture reads the dialog's active page on each request, together with the host's printed
    // figure.
    figure_->setPageSource([this] { return print_->dialog().activePage(); }, print_->printFigure());
    // An example's help topic lasts until the window is next turned to from another window.
    tessmoor::onActivation(*this, [this] { kit_->setHelpTopic(kPhysicsHelpTopic); });
}

PrecessionWindow::~PrecessionWindow() = default;

// The picture is created before the panel, so the panel, a later child of the same client, is
// stacked above it.
void PrecessionWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1_Client"));
    setCentralWidget(client);
    kit_->buildToolRow(*client, precessionToolRow());
    picture_ = new tessmoor::PictureBox(client);
    picture_->setObjectName(QStringLiteral("Picture1"));
    buildPanel(*client);
    // The window cannot be resized below 5280 by 6000 twips, outer size.
    tessmoor::setLeastOuterSizeInTwips(*this, kLeastOuterWidth, kLeastOuterHeight);
}

// The panel is built hidden. Its three entry rows write only draft_; the record takes the draft
// only when the panel's checks pass.
void PrecessionWindow::buildPanel(QWidget& client) {
    panel_ = new QFrame(&client);
    panel_->setObjectName(QStringLiteral("Panel_Settings"));
    panel_->setFrameShape(QFrame::Panel);
    panel_->setFrameShadow(QFrame::Raised);
    panel_->setAutoFillBackground(true);
    tessmoor::placeInTwips(*panel_, kPictureLeft + kPanelOffset, kPictureTop + kPanelOffset, 4692, 3852);
    QWidget& p = *panel_;
    auto* caption = panelLabel(p, "Label_Caption", "*  Искажение формы планеты и нач. условия: ", {120, 90, 4450, 240});
    caption->setFont(tessmoor::programFont("MS Sans Serif", 8.25, true));

    // What each row's box means, beside it where the row leaves room.
    auto* explainB = panelLabel(p, "Label6", "(положительные значе- ния b  --  осевое сжатие; отрицат. -- растяжение) ",
                                {2400, 420, 2200, 660});
    // The explanatory labels are narrower than their text, so they wrap onto several lines.
    explainB->setWordWrap(true);
    auto* explainR = panelLabel(p, "Label10", "(расстояние от центра в ед. радиуса планеты)", {2400, 1140, 2200, 480});
    explainR->setWordWrap(true);
    auto* explainV = panelLabel(p, "Label11", "(единиц круговой скорости)", {2280, 2560, 1050, 640});
    explainV->setWordWrap(true);

    panelLabel(p, "Label_Left", "Круговая скорость:", {240, 1680, 1750, 240});
    panelLabel(p, "Label7", "Скор. освобождения:", {240, 1920, 1750, 240});
    // Only this caption is kept as a member. The five empty labels to the right of the captions
    // hold the characteristic speeds and distances.
    labelM_ = panelLabel(p, "Label_M", "Миним. скорость:", {240, 2160, 1750, 240});
    panelLabel(p, "Label8", "Миним. расстояние:", {240, 3240, 1750, 240});
    panelLabel(p, "Label9", "Максим. расстояние:", {240, 3480, 1750, 240});
    labelCirc_ = panelLabel(p, "Label_circ", "", {2040, 1680, 900, 240});
    labelEsc_ = panelLabel(p, "Label_esc", "", {2040, 1920, 900, 240});
    labelMin_ = panelLabel(p, "Label_min", "", {2040, 2160, 900, 240});
    labelMinDist_ = panelLabel(p, "Label_MinDist", "", {2040, 3240, 900, 240});
    labelMaxDist_ = panelLabel(p, "Label_MaxDist", "", {2040, 3480, 900, 240});

    // Every panel button stands in one column at left 3360, 975 by 375 twips; a tooltip is set
    // only when one is given.
    auto button = [&](const char* name, const char* text, const char* tip, double top) {
        auto* b = tessmoor::addNamedControl<QPushButton>(p, name, utf8(text), {3360, static_cast<int>(top), 975, 375});
        if (tip) b->setToolTip(utf8(tip));
        return b;
    };
    QPushButton* ok = button("Command_Ok", "O&k", " Принять значения и закрыть панель ", 1920);
    // Any box still being edited is committed before AcceptPanel runs, so a value typed without
    // leaving its box still counts.
    tessmoor::commitEditedEntriesOnPress(*ok, [this] { AcceptPanel(); });
    // The print dialog's Start runs with the panel's values: checked as Ok checks them. The
    // window's own commands check them already (panelAccepted).
    tessmoor::declareValuesTogetherCheck(*panel_, tessmoor::ValuesCheckReach::OtherWindows,
                                         [this] { return checkPanel(); });
    connect(button("Command_Default", "Предуст.", " Значения по умолчанию ", 2520), &QPushButton::clicked, this,
            [this] { SetDefaultInputs(); });
    // Справка always opens the physics help, never an example's topic.
    connect(button("Command_Help", "Справка", nullptr, 3120), &QPushButton::clicked, this,
            [this] { kit_->showPhysicsHelp(); });

    // The rows b, r0 and v0: the caption over the box and its bar.
    const tessmoor::EntryRowLayout layout{
        .caption = {240, -240, 2100, 240}, .box = {240, 0, 615, 285}, .bar = {840, 0, 1335, 285}};
    // Each row ties its entry config to the draft field it writes, through a pointer to member. It
    // also holds a reference to the member pointer that receives the created entry.
    struct Row {
        tessmoor::EntryRow row;
        double PanelValues::*stored;
        tessmoor::NumericEntry*& entry;
    };
    // Worked ranges: the speed bar's 3500..13500 over 10000 gives 0.35..1.35.
    const Row rows[] = {
        {{.captionName = utf8("Label3"), .boxName = utf8("Text_Oblat"), .barName = utf8("Scroll_Oblat"), .top = 720,
          .caption = utf8("Сжатие планеты b:"), .entry = rangeEntry(kOblatenessRange, -20000, 20000, 20000, "0.0#####")},
         &PanelValues::oblateness, oblatEntry_},
        {{.captionName = utf8("Label5"), .boxName = utf8("Text_Distance"), .barName = utf8("Scroll_Distance"),
          .top = 1320, .caption = utf8("Начальн. расстояние:"),
          .entry = rangeEntry(kDistanceRange, 2000, 20000, 1000, "#0.0####")},
         &PanelValues::startDistance, distanceEntry_},
        {{.captionName = utf8("Label_Input"), .boxName = utf8("Text_Velocity"), .barName = utf8("Scroll_Velocity"),
          .top = 2760, .caption = utf8("Начальн. скорость:"),
          .entry = rangeEntry(kSpeedRange, 3500, 13500, 10000, "0.0#####")},
         &PanelValues::startSpeed, velocityEntry_},
    };
    for (const Row& row : rows) {
        tessmoor::NumericEntryHooks hooks;
        // Speed and distance rows are told apart by the draft field they write.
        const bool speed = row.stored == &PanelValues::startSpeed;
        const bool distance = row.stored == &PanelValues::startDistance;
        hooks.changed = [this, stored = row.stored, speed, distance](tessmoor::NumericEntry& e, const QString&) {
            // Text that stands for no number leaves the draft field as it was.
            if (const std::optional<double> v = e.standsFor()) draft_.*stored = *v;
            // A new speed changes only the distances. A new b or r0 changes the characteristic
            // speeds, but a distance outside its range is skipped.
            if (speed) {
                showDistances();
            } else if (!distance || distanceInRange(draft_.startDistance)) {
                updateCharacteristicSpeeds();
            }
        };
        // The box's stored value is the draft, not the record, so an uncommitted value survives
        // the box's own refresh.
        hooks.storedValue = [this, stored = row.stored] { return draft_.*stored; };
        // A value typed keeps its digits past those its box shows.
        hooks.keptBeyondText = tessmoor::keepingValues(draft_.*row.stored);
        hooks.validate = [this](tessmoor::NumericEntry& e) { validateBox(e); };
        hooks.enterPressed = [this, distance](tessmoor::NumericEntry& e) {
            // Enter starts from the panel's values (through the panel's checks); a distance out of
            // its range only gets the box's own check.
            if (distance && !distanceInRange(draft_.startDistance)) {
                e.validate();
                return;
            }
            // With the panel open, Restart passes it through panelAccepted and resets only if the
            // panel is accepted.
            Restart();
        };
        // Through the Row's reference, this sets oblatEntry_, distanceEntry_ and velocityEntry_ by
        // the end of the loop.
        row.entry = tessmoor::placeEntryRow(ctx_, p, layout, row.row, std::move(hooks)).entry;
    }
    // panelOpen reads the hidden state, so the window starts with the panel closed.
    panel_->hide();
}

void PrecessionWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    using tessmoor::addNamedMenu;
    // The bar gets Файл, Ввод, Опции, Масштаб, Примеры and Помощь in that order, then a top-level
    // Выход.
    QMenu* file = addNamedMenu(*this, nullptr, bar, "Menu_File", utf8("&Файл"));
    // The printed figure starts afresh from the panel's values: with the panel open they are
    // checked first, as its Ok checks them.
    connect(addNamedItem(*file, "Mnu_Print", "&Печать ..."), &QAction::triggered, this, [this] {
        // A refusal leaves the panel open and opens no dialog.
        if (!panelOpen() || panelAccepted()) print_->showPrintDialog(*this);
    });
    // Both Выход items take the Quit role, which the constructor routes to quit().
    kit_->bind(*addNamedItem(*file, "Mnu_Exit", utf8("&Выход")), ContextRole::Quit);

    // Ввод stands on the bar itself; its Input role opens the panel through OpenPanel.
    kit_->bind(*addNamedItem(*bar, "Mnu_Input", utf8("Вво&д")), ContextRole::Input);

    QMenu* options = addNamedMenu(*this, nullptr, bar, "Mnu_Options", utf8("&Опции"));
    // Only the unperturbed orbit, dark sky and stars pass a callback that redraws the scene; time
    // marks and the osculating orbit redraw nothing here.
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Marks", "&Метки времени"), run_.MarksFlag);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Theor", "&Невозмущ. орбита"), run_.TheorFlag,
                               [this] { RedrawScene(); });
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Oscul", "&Оскул. орбита"), run_.OsculFlag);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Dark", "&Черное небо"), run_.DarkSkyFlag, [this] {
        // The sky colours change before the redraw, so the redraw uses the new colours.
        figure_->ApplySkyColors();
        RedrawScene();
    });
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Stars", "&Звезды на небе"), run_.StarsFlag,
                               [this] { RedrawScene(); });
    // The bright point is wired by hand: toggleBrightPoint reads this item's check mark into the
    // flag and swaps the marker style.
    mnuHead_ = addNamedItem(*options, "Mnu_Head", "&Яркая точка");
    mnuHead_->setCheckable(true);
    connect(mnuHead_, &QAction::triggered, this, [this] { toggleBrightPoint(); });
    // Load sets TraceWidth to 1 and clears this item's mark.
    tessmoor::bindThickLines(*addNamedItem(*options, "Mnu_Thick", "&Жирные линии"), run_.TraceWidth);

    QMenu* zoom = addNamedMenu(*this, nullptr, bar, "Mnu_Zoom", utf8("&Масштаб"));
    // The print host's armed figure is finished before any zoom item can run.
    connect(zoom, &QMenu::aboutToShow, this, [this] { print_->finishArmedFigure(); });
    connect(addNamedItem(*zoom, "Mnu_Zoom_Out", "Уменьшить"), &QAction::triggered, this, [this] {
        // The scale changes first, then the whole scene is redrawn at the new scale.
        figure_->ZoomOut();
        RedrawScene();
    });
    connect(addNamedItem(*zoom, "Mnu_Zoom_In", "Увеличить"), &QAction::triggered, this, [this] {
        figure_->ZoomIn();
        RedrawScene();
    });
    connect(addNamedItem(*zoom, "Mnu_Rescale", "Пересчитать"), &QAction::triggered, this, [this] { Rescale(); });

    QMenu* examples = addNamedMenu(*this, nullptr, bar, "Mnu_Examp", utf8("Пр&имеры"));
    connect(examples, &QMenu::aboutToShow, this, [this] {
        // As with the zoom menu, the print host's armed figure is finished first.
        print_->finishArmedFigure();
        // The menu closes the panel without its checks: its draft is dropped, the run keeps the
        // record.
        hidePanel();
    });
    // There is one item per kExamples entry, and each handler captures its entry by reference.
    for (const PrecessionExample& example : kExamples) {
        // The item name is copied into a std::string to pass a null-terminated name; the copy
        // lives until the call returns.
        QAction* item = addNamedItem(*examples, std::string(example.item).c_str(), utf8(example.caption));
        connect(item, &QAction::triggered, this, [this, &example] { ChooseExample(example); });
    }

    // The kit supplies the Help menu's items.
    kit_->addHelpItems(*addNamedMenu(*this, nullptr, bar, "Menu_Help", utf8("&Помощь")));

    kit_->bind(*addNamedItem(*bar, "Menu_Quit", utf8("&Выход")), ContextRole::Quit);
}

void PrecessionWindow::layoutControls() {
    // The picture keeps its design offsets in the client; resizeEvent calls this before the run
    // restarts.
    tessmoor::placePictureOnClient(*centralWidget(), *picture_, kPictureLeft, kPictureTop, kPictureLeft);
}

// Unlike isVisible, isHidden ignores whether the window itself is shown, so the panel counts as
// open even while the window is minimised or not yet shown.
bool PrecessionWindow::panelOpen() const { return !panel_->isHidden(); }

}  // namespace vaunder
