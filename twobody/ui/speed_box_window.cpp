/*
 * Builds and lays out the speed-box window: the tool row, the kind-of-motion combo box, the
 * start-speed box with its bar, the sky check box, two labelled pictures and the menus. build
 * creates the RunWindowKit before the controls, because buildControls puts the tool row on it and
 * buildMenus later binds items through it and through the sky check box, so buildMenus must come
 * after build. The speed box is a NumericEntry whose hooks call back into the window, and a move
 * of its bar restarts the run. placeOnScreen sets loaded_, after which every resize re-places the
 * pictures and reports the resize to the program.
 */
#include "twobody/ui/speed_box_window.h"

#include "common/ui/fonts.h"
#include "common/ui/named_controls.h"
#include "common/ui/named_menus.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/palette_colour.h"
#include "common/ui/picture_box.h"
#include "twobody/ui/speed_box_parts.h"
#include "twobody/ui/speed_box_printing.h"
#include "common/ui/run_window_kit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollBar>
#include <QPushButton>

namespace twobody {

namespace {

// The font is replaced only when the description names one, and adjustSize runs only when fitText
// asks, so other labels keep the size of their place.
QLabel* addLabel(QWidget& client, const SpeedBoxLabel& desc) {
    auto* label = tessmoor::addNamedControl<QLabel>(client, desc.name, desc.text, desc.place);
    if (desc.font) label->setFont(tessmoor::programFont(*desc.font));
    if (desc.fitText) label->adjustSize();
    return label;
}

}  // namespace

tessmoor::ToolRow speedBoxToolRow(const QString& goTip, const QString& restartTip) {
    tessmoor::ToolRow row;
    // Read as left, top, width and height in twips: Go ends at 2760 + 975 = 3735 and Restart
    // starts at 3960, a gap of 225; Restart ends at 4935 and the bar starts at 5160, the same 225.
    row.go = {2760, 120, 975, 405};
    row.goTip = goTip;
    row.restart = {3960, 120, 975, 405};
    row.restartTip = restartTip;
    row.speedBar = {5160, 240, 1695, 285};
    row.labelsAtBarEnds = true;
    return row;
}

tessmoor::RunWindowConfig speedBoxBehaviourConfig(int helpTopic,
                                                  std::initializer_list<tessmoor::ContextItem> ownContextItems) {
    tessmoor::RunWindowConfig config;
    config.contextItems = tessmoor::runControlContextItems(ownContextItems);
    // The speed control's large step and its starting value are both 20.
    config.speedLargeChange = 20;
    config.speedValue = 20;
    config.helpTopic = helpTopic;
    // The help item and the physics item open the same topic.
    config.physicsTopic = helpTopic;
    return config;
}

SpeedBoxWindow::SpeedBoxWindow(tessmoor::AppContext& ctx) : ctx_(ctx) {}

SpeedBoxWindow::~SpeedBoxWindow() = default;

void SpeedBoxWindow::build(const SpeedBoxWindowSettings& desc, SpeedBoxHooks hooks) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(desc.title);
    setFont(tessmoor::programFont(desc.font));
    pictures_ = desc.pictures;
    // These two roles are set here over whatever the program passed, so running state and restore
    // always come from this window.
    hooks.roles.isRunning = [this] { return running(); };
    hooks.roles.restored = [this] { resized(); };
    // The window is its program's only one: its close box ends the program.
    tessmoor::RunWindowConfig behaviour = desc.behaviour;
    behaviour.closeBox = tessmoor::CloseBox::QuitsProgram;
    // restart is copied before the roles are moved into the kit, because the bar's hook built in
    // buildControls still needs it afterwards.
    std::function<void()> restart = hooks.roles.restart;
    kit_ = new tessmoor::RunWindowKit(ctx_, *this, std::move(behaviour), std::move(hooks.roles));
    buildControls(desc, hooks, std::move(restart));
    kit_->bindTimerWork(desc.timerVariant, [this] { Tick(); });
    // The context menu goes on the client and both pictures, which buildControls has just created;
    // before that call these pointers would be null.
    kit_->addContextTargets({centralWidget(), orbitPicture_, secondPicture_});
}

void SpeedBoxWindow::buildControls(const SpeedBoxWindowSettings& desc, SpeedBoxHooks& hooks,
                                   std::function<void()> restart) {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1_Client"));
    setCentralWidget(client);
    kit_->buildToolRow(*client, desc.toolRow);

    combo_ = tessmoor::placeNamed(new QComboBox(client), "Combo1", {120, 0, 2415, 312});
    combo_->setFont(tessmoor::programFont("Tahoma", 9, false));
    tessmoor::setComboBoxGround(*combo_, QColor(255, 255, 224));
    combo_->setToolTip(desc.comboTip);
    combo_->addItems(desc.modeItems);
    // QComboBox::activated is emitted on a user's choice, not when the index is set from code, so
    // modeChosen sees only choices made in the box.
    connect(combo_, &QComboBox::activated, this, std::move(hooks.modeChosen));

    addLabel(*client, desc.speedLabel);
    speedText_ = tessmoor::placeNamed(new QLineEdit(client), "Text_Velocity", desc.speedBox);
    speedText_->setAlignment(Qt::AlignCenter);
    speedText_->setToolTip(desc.speedBoxTip);
    speedBar_ = tessmoor::placeNamed(new QScrollBar(Qt::Horizontal, client), "Scroll_Velocity", desc.speedBar);

    addLabel(*client, desc.skyLabel);
    background_ = tessmoor::addNamedControl<QCheckBox>(*client, "Check_Background", QString::fromUtf8(desc.skyBoxText),
                                                       desc.skyBox);
    background_->setToolTip(desc.skyBoxTip);
    // The box stays unchecked unless the settings ask otherwise.
    if (desc.skyBoxChecked) background_->setChecked(true);

    addLabel(*client, desc.orbitLabel);
    // Only the second label is kept, so keepSecondLabelOverPicture can move it with the second
    // picture.
    secondLabel_ = addLabel(*client, desc.secondLabel);

    orbitPicture_ = new tessmoor::PictureBox(client);
    orbitPicture_->setObjectName(QStringLiteral("Picture1"));
    secondPicture_ = new tessmoor::PictureBox(client);
    secondPicture_->setObjectName(QStringLiteral("Picture2"));

    // The bar holds the speed x 1000 and shows it in the box with up to three decimals.
    tessmoor::NumericEntryConfig entry;
    // The bar starts with the first mode's range; with the factor of 1000 a small step of 10 is
    // 0.01 in speed and a large step of 100 is 0.1.
    entry.barMinimum = desc.firstBarMinimum;
    entry.barMaximum = desc.firstBarMaximum;
    entry.barSmallChange = 10;
    entry.barLargeChange = 100;
    entry.factor = 1000;
    entry.barFormat = QStringLiteral("0.00#");
    tessmoor::NumericEntryHooks speed{
        .changed = [this](tessmoor::NumericEntry&, const QString& text) { speedTyped(text); },
        .storedValue = [this] { return storedSpeed(); },
        .validate = [this](tessmoor::NumericEntry& e) { validateSpeed(e); },
        .enterPressed = std::move(hooks.speedEnterPressed),
        .refused = {},
        // A move of the bar starts the run afresh with the speed it shows.
        .barMovedByUser = [restart = std::move(restart)](tessmoor::NumericEntry&) { restart(); },
        // A speed typed keeps its digits past those of the bar's text the box shows.
        .keptBeyondText = tessmoor::keepingValues(speedDraft_)};
    // The entry is parented to the window, and typed values reach speedDraft_ through
    // keepingValues.
    speedEntry_ = new tessmoor::NumericEntry(ctx_, *speedText_, speedBar_, entry, std::move(speed), this);

    // The window cannot be shrunk below the pictures' minimum client size.
    tessmoor::setMinimumSizeInTwips(*this, desc.pictures.minimumClientWidth, desc.pictures.minimumClientHeight);
}

QAction* SpeedBoxWindow::buildMenus(const SpeedBoxMenuTexts& texts, SpeedBoxPrintHost& printing,
                                    SpeedBoxOptionTargets options) {
    using tessmoor::addNamedItem;
    using tessmoor::addNamedMenu;
    QMenuBar* bar = menuBar();
    QMenu* file = addNamedMenu(*this, nullptr, bar, "Menu_File", QStringLiteral("&Файл"));
    // This print action is also returned to the caller.
    QAction* print = addNamedItem(*file, "Mnu_Print", texts.print);
    // The print dialog's Start runs afresh with the speed the box shows: a box's warning stops it.
    tessmoor::commitEditedEntriesOnTrigger(*print, [&printing] { printing.ShowPrintDialog(); });
    // The print dialog's Start is the kit's Go button, looked up each time it is asked for.
    printing.setStartControl([this]() -> QWidget* { return &kit_->goButton(); });
    connect(addNamedItem(*file, "Mnu_Exit", "&Выход"), &QAction::triggered, this, [this] { kit_->quitProgram(); });

    QMenu* optionMenu = addNamedMenu(*this, nullptr, bar, "Mnu_Options", QStringLiteral("&Опции"));
    // The Dark item and the sky check box share darkFlag_, and a change of either one calls
    // applySky.
    tessmoor::bindDarkSkyPair(*addNamedItem(*optionMenu, "Mnu_Dark", texts.dark), *background_, darkFlag_,
                              [this] { applySky(); });
    tessmoor::bindOptionToggle(*addNamedItem(*optionMenu, "Mnu_Stars", "&Звезды на небе"), starsFlag_, options.changed);
    tessmoor::bindOptionToggle(*addNamedItem(*optionMenu, "Mnu_Theor", texts.theory), theoryFlag_,
                               [this, theoryShown = options.theoryShown, changed = options.changed] {
                                   *theoryShown = tessmoor::IsSet(theoryFlag_);
                                   changed();
                               });
    tessmoor::bindThickLines(*addNamedItem(*optionMenu, "Mnu_Thick", texts.thick), *options.traceWidth);

    kit_->addHelpItems(*addNamedMenu(*this, nullptr, bar, "Menu_Help", QStringLiteral("&Помощь")));
    // A second Quit sits directly on the menu bar, besides Exit in the File menu.
    kit_->bind(*addNamedItem(*bar, "Menu_Quit", QStringLiteral("&Выход")), tessmoor::ContextRole::Quit);
    return print;
}

void SpeedBoxWindow::checkAllOptions() {
    // Mnu_Thick is only marked checked here; none of this window's flags is set for it.
    darkFlag_ = starsFlag_ = theoryFlag_ = tessmoor::kTrue;
    tessmoor::markNamedItems(*this, {"Mnu_Dark", "Mnu_Stars", "Mnu_Theor", "Mnu_Thick"}, true);
}

void SpeedBoxWindow::placeOnScreen(const tessmoor::ScreenTwips& screen, double left, double top, double width,
                                   double height) {
    screen_ = screen;
    tessmoor::placeByScreenFraction(*this, left, top, width, height, screen);
    layoutPictures();
    // loaded_ is set last, so resizes raised while the window is being placed re-lay the pictures
    // without calling resized.
    loaded_ = true;
}

void SpeedBoxWindow::layoutPictures() {
    // The second label follows its picture's new left edge each time the pictures are placed.
    placePicturesSideBySide(*centralWidget(), *orbitPicture_, *secondPicture_, pictures_.top, pictures_.margin);
    keepSecondLabelOverPicture();
}

bool SpeedBoxWindow::speedNotYetUsed() const { return speedEntry_->changedSinceUsed(); }

std::optional<double> SpeedBoxWindow::checkedSpeed() const {
    // While the box holds an edit not yet validated there is no speed; otherwise the value kept in
    // speedDraft_ is returned.
    if (speedEntry_->edited()) return std::nullopt;
    return speedDraft_;
}

// Only the label's x follows the picture; its y stays where it was placed.
void SpeedBoxWindow::keepSecondLabelOverPicture() { secondLabel_->move(secondPicture_->x(), secondLabel_->y()); }

void SpeedBoxWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutPictures();
    // The pictures are always re-laid, but resized is called only after placeOnScreen and never
    // while the window is minimised.
    if (loaded_ && !isMinimized()) resized();
}

}  // namespace twobody
