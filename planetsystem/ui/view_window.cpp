/*
 * Builds a planet view window from its traits. It copies each pane's settings into `panes_`,
 * creates the client area whose resizes lay the pictures out, then creates the run kit with the
 * window's roles and timer work. Next come the tool row, the one or two pictures with a mouse
 * filter each that routes the mouse to the window's Picture* handlers, and the menus. `kit_` must
 * exist before the tool row and menus are built, since both bind into it, and `toolRowWidth_` must
 * be set before the minimum size is computed. LayOut places the pictures in twips and rescales and
 * redraws only once the window is placed, visible and not inside Activate. A close request that
 * comes from outside the program quits the program instead.
 */
#include "planetsystem/ui/view_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "common/ui/app_context.h"
#include "common/ui/fonts.h"
#include "common/ui/named_menus.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "common/ui/run_window_kit.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_kit.h"
#include "planetsystem/model/colours.h"
#include "planetsystem/model/simulation.h"
#include "planetsystem/ui/host.h"

namespace planetsystem {

using tessmoor::addNamedItem;
using tessmoor::ZoomSelection;

namespace {

// Forwards the mouse over a picture to its window's selection handling. The right button is the
// context menu's.
class PictureMouse final : public QObject {
public:
    // The filter is a child of the window, so the window deletes it; `pane_` tells the handlers
    // which picture the mouse is over.
    PictureMouse(PlanetViewWindow& window, int pane) : QObject(&window), window_(window), pane_(pane) {}

protected:
    // Every mouse case returns false, so the picture still handles the event after the window has
    // seen it. Any other event goes to the base filter.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                auto* e = static_cast<QMouseEvent*>(event);
                window_.PicturePress(pane_, ButtonOf(e), e->position().x(), e->position().y());
                return false;
            }
            case QEvent::MouseMove: {
                auto* e = static_cast<QMouseEvent*>(event);
                window_.PictureMove(pane_, e->position().x(), e->position().y());
                return false;
            }
            case QEvent::MouseButtonRelease: {
                auto* e = static_cast<QMouseEvent*>(event);
                // A right-button release is not forwarded, while a right press still is, as
                // Button::right.
                if (e->button() != Qt::RightButton) window_.PictureRelease(pane_, ButtonOf(e));
                return false;
            }
            // The double click is forwarded with no check of which button made it.
            case QEvent::MouseButtonDblClick:
                window_.PictureDoubleClick(pane_);
                return false;
            default: return QObject::eventFilter(watched, event);
        }
    }

private:
    // Any button other than right or middle, including no button, counts as left.
    static ZoomSelection::Button ButtonOf(const QMouseEvent* e) {
        if (e->button() == Qt::RightButton) return ZoomSelection::Button::right;
        if (e->button() == Qt::MiddleButton) return ZoomSelection::Button::middle;
        return ZoomSelection::Button::left;
    }

    PlanetViewWindow& window_;
    int pane_;
};

tessmoor::ToolRow ViewToolRow(const WindowTraits& traits) {
    using tessmoor::ContextRole;
    tessmoor::ToolRow row;
    // Each button starts 1320 after the previous one (120, 1440, 2760), which leaves 225 between
    // buttons of width 1095.
    row.go = {120, 120, 1095, 375};
    row.goTip = QStringLiteral(" Пуск - пауза ");
    row.restart = {1440, 120, 1095, 375};
    row.restartTip = QStringLiteral(" Восстановить начальное состояние ");
    // The erase button gets its tip only in the CenGeo frame mode; elsewhere the tip is empty.
    row.buttons = {{"Command_Erase", QStringLiteral("&Стереть"),
                    traits.frameMode == frame::CenGeo ? QStringLiteral(" Стереть траектории ") : QString(),
                    {2760, 120, 1095, 375}, ContextRole::Erase}};
    // The speed bar's end labels stand over its two ends; the bar is made wide enough for both
    // to show whole, and the year counter follows it.
    row.speedBar = {3960, 240, 1455, 255};
    row.labelsAtBarEnds = true;
    const tessmoor::FontChoice small{"Arial", 8.4, false};
    row.slower.look = {small, QColor(0, 0, 128), {}, false, {}, {}};
    row.faster.look = {small, QColor(255, 0, 0), {}, false, {}, {}};
    row.captions = {{"Label3", QStringLiteral("Время:"), {150, 0, 0, 0}, {small, {}, {}, false, {}, {}}, true, {}}};
    const tessmoor::LabelLook counter{tessmoor::FontChoice{"MS Sans Serif", 10.8, true}, QColor(0, 0, 0),
                                      QColor(255, 255, 0), false, Qt::AlignCenter, {}};
    row.counters = {{"Label_Years", QStringLiteral("0"), {150, 240, 495, 300}, counter, true, QStringLiteral("-00000")}};
    return row;
}

tessmoor::RunWindowConfig ViewRunConfig() {
    tessmoor::RunWindowConfig config;
    // The context menu's restart and input items are given by these object names.
    config.contextItems = tessmoor::viewWindowContextItems(QStringLiteral("Menu_Restart"), QStringLiteral("Menu_Input"));
    // The physics topic of the default system, until the window's activation sets the record's.
    config.helpTopic = 9;
    return config;
}

}  // namespace

PlanetViewWindow::PlanetViewWindow(MorvaneHost& host, const WindowTraits& traits)
    : host_(host), traits_(traits) {
    setObjectName(traits.name);
    setWindowTitle(QString::fromUtf8(traits.caption));
    // Only the first `paneCount` panes take settings from the traits; in a one-pane window, pane 1
    // keeps its defaults.
    for (int i = 0; i < traits.paneCount; ++i) {
        const PaneTraits& p = traits.panes[i];
        PaneView& v = panes_[i];
        v.frame = p.frame;
        v.sizes = p.sizes;
        v.OrbitLimit = p.orbitLimit;
        v.OrbitsOnlyUpToScale1000 = p.orbitsOnlyUpToScale1000;
        v.StarStartMark = p.starStartMark;
        v.ScaleIsViewScale = p.scaleIsViewScale;
    }
    // The client area's resize lays the pictures out.
    client_ = new tessmoor::ClientAreaWidget([this] { LayOut(); }, this);
    client_->setObjectName("Client");
    setCentralWidget(client_);
    tessmoor::WindowRoles roles = tessmoor::viewWindowRoles(*this);
    roles.input = [this] { OpenInputFromView(); };
    roles.examples = [this] { OpenExamplesFromView(); };
    roles.reverse = [this] { ReverseTime(); };
    roles.quit = [this] { host_.QuitProgram(); };
    // The topic is read from the record on each request, so it follows the record's
    // CurrentHelpContext as that changes.
    roles.physicsTopic = [this] { return static_cast<int>(sim().CurrentHelpContext); };
    kit_ = new tessmoor::RunWindowKit(host_.context(), *this, ViewRunConfig(), std::move(roles));
    // Each tick of the kit's timer runs one SimulationTick.
    kit_->bindTimerWork(tessmoor::TimerVariant::StopsWhenIdle, [this] { SimulationTick(); });
    buildToolRow(client_);
    for (int i = 0; i < traits.paneCount; ++i) {
        pictures_[i] = makePicture(client_, traits.panes[i]);
        // Each picture gets its own filter that carries the pane index i.
        pictures_[i]->installEventFilter(new PictureMouse(*this, i));
    }
    buildMenus();
    kit_->addContextTargets({client_, pictures_[0], pictures_[1]});
    const tessmoor::TwipsScale twips = tessmoor::TwipsScale::ofScreen();
    const bool twin = traits.paneCount == 2;
    // The design size in twips, converted to pixels less the frame's share, but never narrower
    // than the tool row. At 15 twips per pixel, a two-pane window gets 6500/15 − 8 ≈ 425 pixels
    // wide, unless `toolRowWidth_` is larger.
    setMinimumSize(std::max<int>(static_cast<int>(twips.toPixelsX(twin ? 6500 : 6550)) - 8, toolRowWidth_),
                   static_cast<int>(twips.toPixelsY(twin ? 4500 : 4600)) - 40);
    // Runs last, as it colours and clears pictures that must already exist.
    ApplyPictureColours();
}

PlanetViewWindow::~PlanetViewWindow() = default;

PlanetarySim& PlanetViewWindow::sim() { return host_.sim(); }

tessmoor::ViewTimer& PlanetViewWindow::timer() { return kit_->timer(); }

tessmoor::PictureBox* PlanetViewWindow::makePicture(QWidget* parent, const PaneTraits& pane) {
    auto* pic = new tessmoor::PictureBox(parent);
    pic->setObjectName(pane.pictureName);
    // Mouse tracking makes moves with no button held reach the filter, and so PictureMove.
    pic->setMouseTracking(true);
    // The call is qualified with QtCanvasPainter, so it sets the canvas painter's font at 7.8
    // points in the traits' font.
    pic->tessmoor::QtCanvasPainter::setFont({traits_.pictureFont, 7.8, true});
    return pic;
}

void PlanetViewWindow::buildToolRow(QWidget* client) {
    kit_->buildToolRow(*client, ViewToolRow(traits_));
    doorbell_ = new QWidget(client);
    doorbell_->setObjectName("Picture1");
    // A 9 by 9 widget placed 7 pixels right of the year counter.
    doorbell_->setGeometry(kit_->counter().geometry().right() + 7, 0, 9, 9);
    // The row's width ends 120 twips past that widget; the constructor's minimum width uses it.
    toolRowWidth_ = doorbell_->geometry().right() + static_cast<int>(tessmoor::TwipsScale::ofScreen().toPixelsX(120));
}

void PlanetViewWindow::buildMenus() {
    const MenuTexts& t = traits_.menu;
    PlanetarySim& s = sim();
    QMenuBar* bar = menuBar();

    // The items that run or restart take the values as the program's windows show them: a box
    // being typed in the input panel is checked first, and its warning stops the item.
    const auto runs = &tessmoor::commitEditedEntriesOnTrigger;
    QMenu* file = bar->addMenu("&Файл");
    file->setObjectName("Mnu_File");
    // The print item and its separator exist only when the traits give a print text; the same
    // holds for the sounds item.
    if (t.print) {
        runs(*addNamedItem(*file, "Mnu_Print", t.print), [this] { host_.panel().PrintCurrentView(traits_.frameMode); });
        file->addSeparator()->setObjectName("Mnu_Sep");
    }
    kit_->bind(*addNamedItem(*file, "Mnu_Exit", "&Выход"), tessmoor::ContextRole::Quit);

    QAction* examples = bar->addAction(t.examples);
    examples->setObjectName("Mnu_Examples");
    runs(*examples, [this] { OpenExamplesFromView(); });
    QAction* input = bar->addAction("&Ввод");
    input->setObjectName("Mnu_Input");
    // Input is connected directly rather than through `runs`, so it does not commit edited entries
    // before it fires.
    connect(input, &QAction::triggered, this, [this] { OpenInputFromView(); });

    QMenu* options = bar->addMenu("&Опции");
    options->setObjectName("Mnu_Options");
    dark_ = addNamedItem(*options, "Mnu_Dark", "&Черное небо");
    tessmoor::bindOptionToggle(*dark_, s.DarkSkyFlag, [this] {
        PlanetarySim& st = sim();
        // When merges have left fewer planets than at the start, the initial set is restored,
        // reset and rescaled before recolouring.
        if (st.PlanetCount < st.StartPlanetCount) {
            RestoreInitialSet(st);
            ResetSimulation(st);
            ScaleView();
        }
        AssignPlanetColours(st);
        host_.ApplySkyColours();
        RedrawWindow();
    });
    stars_ = addNamedItem(*options, "Mnu_Stars", "&Звезды на небе");
    // Toggling stars erases the traces. With no planets left, that erase becomes a restart.
    tessmoor::bindOptionToggle(*stars_, s.StarsFlag, [this] { EraseTraces(); });
    traces_ = addNamedItem(*options, "Mnu_Traces", t.traces);
    tessmoor::bindOptionToggle(*traces_, s.TracesFlag);
    thick_ = addNamedItem(*options, "Mnu_Thick", t.thick);
    tessmoor::bindThickLines(*thick_, s.TraceWidth);
    oscul_ = addNamedItem(*options, "Mnu_Oscul", t.oscul);
    tessmoor::bindOptionToggle(*oscul_, s.OsculOrbitsFlag);
    QMenu* marks = options->addMenu(t.marks);
    marks->menuAction()->setObjectName("Mnu_Marks");
    runs(*addNamedItem(*marks, "Mnu_No", "&Нет меток"), [this] { SelectTimeMarks(0); });
    runs(*addNamedItem(*marks, "Mnu_Year", "&Каждый год"), [this] { SelectTimeMarks(1); });
    runs(*addNamedItem(*marks, "Mnu_Half", "&Полгода"), [this] { SelectTimeMarks(2); });
    runs(*addNamedItem(*marks, "Mnu_Month", "Каждый &месяц"), [this] { SelectTimeMarks(12); });
    if (t.sounds) {
        sounds_ = addNamedItem(*options, "Mnu_Sounds", t.sounds);
        tessmoor::bindOptionToggle(*sounds_, s.SoundsFlag);
    }
    options->addSeparator()->setObjectName("Mnu_Sep4");
    runs(*addNamedItem(*options, "Mnu_Reverse", t.reverse), [this] { ReverseTime(); });
    QMenu* change = options->addMenu("&Шаг интегрирования ...");
    change->menuAction()->setObjectName("Mnu_Change");
    decrease_ = addNamedItem(*change, "Mnu_Decrease", "&Уменьшить");
    runs(*decrease_, [this] { DecreaseStep(); });
    increase_ = addNamedItem(*change, "Mnu_Increase", t.increase);
    runs(*increase_, [this] { IncreaseStep(); });

    frameMenu_ = bar->addMenu("&Система");
    frameMenu_->setObjectName("Mnu_View");
    connect(frameMenu_, &QMenu::aboutToShow, this, [this] { FrameMenuOpened(); });
    for (const MenuItemText& item : t.frames) {
        // An entry with no name becomes a separator.
        if (!item.name) {
            frameMenu_->addSeparator()->setObjectName("Mnu_Sep3");
            continue;
        }
        const std::string name = item.name;
        // Any name not matched below, including the heliocentric item, keeps frame::Helio. The
        // code is captured by value, so each item switches to its own frame.
        std::int16_t code = frame::Helio;
        if (name == "Mnu_Center") code = frame::Center;
        if (name == "Mnu_Geo") code = frame::Geo;
        if (name == "Mnu_HelCen") code = frame::HelCen;
        if (name == "Mnu_HelGeo") code = frame::HelGeo;
        if (name == "Mnu_CenGeo") code = frame::CenGeo;
        runs(*addNamedItem(*frameMenu_, item.name, item.text), [this, code] { SwitchView(code); });
    }

    QMenu* zoom = bar->addMenu("&Масштаб");
    zoom->setObjectName("Mnu_Zoom");
    runs(*addNamedItem(*zoom, "Mnu_In", "&Увеличить"), [this] { ZoomIn(); });
    runs(*addNamedItem(*zoom, "Mnu_Out", "У&меньшить"), [this] { ZoomOut(); });
    zoom->addSeparator()->setObjectName("Mnu_Sep2");
    runs(*addNamedItem(*zoom, "Mnu_Rescale", "&Авто"), [this] { AutoScale(); });

    QMenu* help = bar->addMenu("&Помощь");
    help->setObjectName("Mnu_Help");
    kit_->addHelpItems(*help, {.physics = t.physics, .about = t.about})->setObjectName("Mnu_Sep1");
}

void PlanetViewWindow::closeEvent(QCloseEvent* event) {
    // A close that comes from outside the program, such as the title bar's close button, is
    // refused and quits the whole program instead. Calls of close() from code pass through.
    if (event->spontaneous()) {
        event->ignore();
        host_.QuitProgram();
        return;
    }
    QMainWindow::closeEvent(event);
}

// The resize only passes through; the client area's own resize calls LayOut.
void PlanetViewWindow::resizeEvent(QResizeEvent* event) { QMainWindow::resizeEvent(event); }

void PlanetViewWindow::LayOut() {
    if (!client_) return;
    const tessmoor::TwipsScale twips = tessmoor::TwipsScale::ofScreen();
    const double w = twips.toTwipsX(client_->width());
    const double h = twips.toTwipsY(client_->height());
    if (traits_.paneCount == 1) {
        // One pane fills the client area less a 120 margin at each side, 600 above and 120 below,
        // at least 15 twips each way.
        pictures_[0]->setGeometry(twips.toPixels(120, 600, std::max(w - 240, 15.0), std::max(h - 720, 15.0)));
    } else {
        // For a 9000 by 6000 client: 9000 > 5580, so side by side. pw = floor(8640 / 2) = 4320,
        // pane 1 starts at 4560 and ends at 8880, leaving 120 at the right.
        const bool sideBySide = w > h - 420;
        if (sideBySide) {
            const double pw = std::floor((w - 360) / 2);
            pictures_[0]->setGeometry(twips.toPixels(120, 600, pw, std::max(h - 720, 15.0)));
            pictures_[1]->setGeometry(twips.toPixels(240 + pw, 600, pw, std::max(h - 720, 15.0)));
        } else {
            // For a 5000 by 8000 client: stacked, with ph = floor(7180 / 2) = 3590. Pane 0 spans
            // 600 to 4190 and pane 1 starts at 4290, 100 twips lower.
            const double ph = std::floor((h - 820) / 2);
            pictures_[0]->setGeometry(twips.toPixels(120, 600, w - 240, std::max(ph, 15.0)));
            pictures_[1]->setGeometry(twips.toPixels(120, 700 + ph, w - 240, std::max(ph, 15.0)));
        }
    }
    laidOut_ = true;
    // Inside Activate, `activating_` holds this back, because Activate scales and redraws once
    // itself after calling LayOut.
    if (placed_ && isVisible() && !activating_) {
        ScaleView();
        RedrawWindow(true);
        // For the heliocentric window, a relayout also enables the go button.
        if (traits_.frameMode == frame::Helio) kit_->goButton().setEnabled(true);
    }
}

}  // namespace planetsystem
