// The main view window: its controls, menus and window events.

#include "threebody/ui/views/view_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include "common/ui/app_context.h"
#include "common/ui/window_showing.h"
#include "common/ui/fonts.h"
#include "common/ui/named_controls.h"
#include "common/ui/named_menus.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "common/ui/run_window_kit.h"
#include "common/ui/window_kit.h"
#include "threebody/ui/views/three_body_views.h"
#include "common/ui/window_frame.h"
#include "threebody/draw/window_layout.h"

namespace threebody {

using tessmoor::addNamedItem;
using tessmoor::addNamedMenu;

namespace {

// Design sizes of the windows (outer, twips) and of their pictures.
constexpr TwipsSize kSingleDesign{6300, 7116};
// Outer size, in twips, of a two-pane window. Its two pictures sit side by side, each 5535 twips
// wide, at x = 120 and x = 5760.
constexpr TwipsSize kTwoPaneDesign{11400, 7068};
constexpr TwipsRect kSinglePicture{120, 600, 6015, 6375};
constexpr std::array<TwipsRect, 2> kTwoPanePictures{{{120, 600, 5535, 6375}, {5760, 600, 5535, 6375}}};

// The years counter's fill, given in BGR order through fromBgr.
constexpr tessmoor::Color kCounterBackground = tessmoor::fromBgr(0x80FFFF);

// Places `w` at the twips rectangle `r`. No object name is passed, unlike the Picture1 placement.
void Place(QWidget& w, const TwipsRect& r) { tessmoor::placeNamed(&w, nullptr, r); }

QColor ToQColor(tessmoor::Color c) { return QColor(c.r, c.g, c.b); }

// Lays out the tool row in twips. The Go, Restart and Erase buttons are each 975 wide and start
// 1200 apart (120, 1320, 2520). The speed bar is flanked by a blue "slower" and a right-aligned
// red "faster" label. A caption and a bold, centred years counter start at "0".
tessmoor::ToolRow ViewToolRow(const ViewWindowProfile& window, const ViewsProfile& views) {
    using tessmoor::ContextRole;
    tessmoor::ToolRow row;
    row.go = {120, 120, 975, 375};
    row.goTip = window.goTip;
    row.restart = {1320, 120, 975, 375};
    row.restartTip = QStringLiteral(" Восстановить начальное состояние ");
    row.buttons = {{"Command_Erase", QStringLiteral("&Стереть"), QStringLiteral(" Стереть старые траектории "),
                    {2520, 120, 975, 375}, ContextRole::Erase}};
    row.buttonFocus = Qt::TabFocus;
    row.speedBar = {3720, 120, 1455, 240};
    row.slower.at = {3540, 360, 0, 0};
    row.slower.look.colour = ToQColor(tessmoor::colors::blue);
    row.faster.at = {4620, 360, 0, 0};
    row.faster.look.colour = ToQColor(tessmoor::colors::red);
    row.faster.look.alignment = Qt::AlignRight | Qt::AlignTop;
    row.captions = {{"Label3", views.counterCaption, {5496, 0, 0, 0}, {}, false, {}}};
    tessmoor::LabelLook counter;
    counter.font = tessmoor::FontChoice{"MS Sans Serif", 10.8, true};
    counter.background = ToQColor(kCounterBackground);
    counter.alignment = Qt::AlignCenter;
    row.counters = {{"Label_Years", QStringLiteral("0"), {5520, 240, 615, 285}, counter, false, {}}};
    return row;
}

// The context menu gets the window's own restart item plus the settings item. The kit's general
// help topic and physics topic both take physicsHelpTopic.
tessmoor::RunWindowConfig ViewRunConfig(const ViewWindowProfile& window, const ViewsProfile& views) {
    tessmoor::RunWindowConfig config;
    config.contextItems = tessmoor::viewWindowContextItems(QString::fromLatin1(window.restartContextName),
                                                           QStringLiteral("Menu_Settings"));
    config.timerName = QStringLiteral("Timer1");
    config.helpTopic = views.physicsHelpTopic;
    config.physicsTopic = views.physicsHelpTopic;
    config.howToTopic = views.howToHelpTopic;
    return config;
}

}  // namespace

// Construction order matters. The client area comes first, so the tool row and pictures have a
// parent. The kit comes before buildToolRow and buildMenus, which use kit_. The pictures exist
// before they become context-menu targets. The window is sized last, to the one- or two-pane
// design size.
ViewWindow::ViewWindow(ThreeBodyViews& views, int viewIndex, const ViewWindowProfile& profile)
    : views_(views), viewIndex_(viewIndex), profile_(profile) {
    setObjectName(QString::fromLatin1(ViewRowOf(viewIndex).Form.data(), ViewRowOf(viewIndex).Form.size()));
    setWindowTitle(profile.caption);
    setFont(tessmoor::programFont("MS Sans Serif", 7.8, true));
    // Every resize of the client area runs clientResized.
    client_ = new tessmoor::ClientAreaWidget([this] { clientResized(); }, this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->holdAtLeast(kMainWindowLeast, tessmoor::TwipsScale::ofScreen());
    setCentralWidget(client_);
    tessmoor::WindowRoles roles = tessmoor::viewWindowRoles(*this);
    roles.input = [this] { OpenSettings(); };
    roles.examples = [this] { OpenExamples(); };
    roles.reverse = [this] { ReverseMotion(); };
    roles.quit = [this] { views_.host().QuitProgram(); };
    roles.about = [this] { views_.host().ShowAboutBox(); };
    roles.physicsTopic = [this] { return PhysicsHelpTopic(); };
    kit_ = new tessmoor::RunWindowKit(views.host().context(), *this, ViewRunConfig(profile, views.profile()),
                                      std::move(roles));
    // Each timer tick advances the simulation through SimulationTick.
    kit_->bindTimerWork(tessmoor::TimerVariant::StopsWhenIdle, [this] { SimulationTick(); });

    buildToolRow();
    buildPictures();
    buildMenus();
    kit_->addContextTargets({client_, pictures_[0], pictures_[1]});
    resize(ClientPixelsOfOuter(isTwoPane() ? kTwoPaneDesign : kSingleDesign, tessmoor::TwipsScale::ofScreen()));
}

ViewWindow::~ViewWindow() = default;

// The pane count comes from the view's row, so it is fixed by the view index.
bool ViewWindow::isTwoPane() const { return ViewRowOf(viewIndex_).PaneCount == 2; }

int ViewWindow::paneCount() const { return ViewRowOf(viewIndex_).PaneCount; }

// Any pane other than 1 maps to pane 0.
tessmoor::PictureBox& ViewWindow::picture(int pane) { return *pictures_[static_cast<std::size_t>(pane == 1 ? 1 : 0)]; }

void ViewWindow::setFigure(std::unique_ptr<ViewFigure> figure) { figure_ = std::move(figure); }

ThreeBodyState& ViewWindow::state() { return views_.state(); }

tessmoor::ViewTimer& ViewWindow::timer() { return kit_->timer(); }

void ViewWindow::buildToolRow() {
    kit_->buildToolRow(*client_, ViewToolRow(profile_, views_.profile()));
    // A named place only: the program starts the view by calling StartViewAfterApply.
    tessmoor::placeNamed(new QWidget(client_), "Picture1", {6120, 0, 135, 135})->setFocusPolicy(Qt::NoFocus);
}

// Each pane starts white on black until sky colours are applied. It is placed at its design
// rectangle here, and layOutPictures places it again on every resize.
void ViewWindow::buildPictures() {
    const ViewRow& row = ViewRowOf(viewIndex_);
    for (int i = 0; i < row.PaneCount; ++i) {
        tessmoor::PictureBox* p = views_.makePicture(client_);
        const std::string_view name = row.Panes[static_cast<std::size_t>(i)].Picture;
        p->setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        p->setFont(tessmoor::FontChoice{"MS Sans Serif", 7.8, true});
        p->setBackColor(tessmoor::colors::black);
        p->setForeColor(tessmoor::colors::white);
        Place(*p, row.PaneCount == 1 ? kSinglePicture : kTwoPanePictures[static_cast<std::size_t>(i)]);
        pictures_[static_cast<std::size_t>(i)] = p;
    }
}

// Items wrapped by `runs` commit pending entry edits first. Settings is connected directly,
// without that step. Quit is bound twice: File's Exit and the bar's own Exit item.
void ViewWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    const auto barItem = [bar](const char* name, const QString& text) { return addNamedItem(*bar, name, text); };

    QMenu* file = addNamedMenu(*this, nullptr, bar, "Mnu_File", QStringLiteral("&Файл"));
    // The items that run or restart take the program's values as its windows show them: a box
    // being typed in the parameter panel is checked first, and its warning stops the item.
    const auto runs = &tessmoor::commitEditedEntriesOnTrigger;
    runs(*addNamedItem(*file, "Mnu_Print", QStringLiteral("&Печать")),
         [this] { views_.host().PrintCurrentView(viewIndex()); });
    kit_->bind(*addNamedItem(*file, "Mnu_Exit", QStringLiteral("&Выход")), tessmoor::ContextRole::Quit);
    runs(*barItem("Mnu_Examples", profile_.examplesText), [this] { OpenExamples(); });
    connect(barItem("Mnu_Settings", QStringLiteral("Вво&д")), &QAction::triggered, this, [this] { OpenSettings(); });
    buildOptionsMenu(*addNamedMenu(*this, nullptr, bar, "Mnu_Options", QStringLiteral("&Опции")));
    buildViewMenu(*addNamedMenu(*this, nullptr, bar, "Mnu_View", profile_.viewMenuText));

    QMenu* zoom = addNamedMenu(*this, nullptr, bar, "Mnu_Zoom", QStringLiteral("&Масштаб"));
    runs(*addNamedItem(*zoom, "Mnu_Out", QStringLiteral("Уменьшить")), [this] { ZoomStep(ZoomDirection::Out); });
    runs(*addNamedItem(*zoom, "Mnu_In", QStringLiteral("Увеличить")), [this] { ZoomStep(ZoomDirection::In); });
    zoom->addSeparator();
    runs(*addNamedItem(*zoom, "Mnu_Rescale", QStringLiteral("Пересчитать")), [this] { RescaleFromExtents(); });
    runs(*addNamedItem(*zoom, "Mnu_InScale", QStringLiteral("Исходный")), [this] { RestoreOriginalScale(); });

    kit_->bind(*barItem("Mnu_Close", QStringLiteral("&Выход")), tessmoor::ContextRole::Quit);

    QMenu* help = addNamedMenu(*this, nullptr, bar, "Mnu_Help", QStringLiteral("&Помощь"));
    kit_->addHelpItems(*help, {.how = profile_.howText, .about = QStringLiteral("&О программе ...")});
}

// Items are built in the profile's order, and each is stored in options_ under its OptionItem. The
// Marks submenu case leaves a null entry there.
void ViewWindow::buildOptionsMenu(QMenu& options) {
    ThreeBodyState& s = state();
    for (const OptionItem option : profile_.optionOrder) {
        QAction* item = nullptr;
        switch (option) {
        case OptionItem::Dark:
            item = addNamedItem(options, "Mnu_Dark", QStringLiteral("&Черное небо"));
            tessmoor::bindOptionToggle(*item, s.DarkSkyFlag, [this] { DarkSkyToggled(); });
            break;
        case OptionItem::Stars:
            item = addNamedItem(options, "Mnu_Stars", profile_.starsText);
            tessmoor::bindOptionToggle(*item, s.StarsFlag, [this] { StarsToggled(); });
            break;
        case OptionItem::Head:
            item = addNamedItem(options, "Mnu_Head", QStringLiteral("&Яркая точка"));
            tessmoor::bindOptionToggle(*item, s.BrightPointFlag, [this] { BrightPointToggled(); });
            break;
        case OptionItem::Oscul:
            item = addNamedItem(options, "Mnu_Oscul", profile_.osculText);
            tessmoor::bindOptionToggle(*item, s.OsculOrbitsFlag);
            break;
        case OptionItem::Traces:
            item = addNamedItem(options, "Mnu_Traces", QStringLiteral("&Следы"));
            tessmoor::bindOptionToggle(*item, s.TracesFlag);
            break;
        case OptionItem::Thick:
            item = addNamedItem(options, "Mnu_Thick", profile_.thickText);
            item->setCheckable(true);
            item->setChecked(s.TraceWidth != 1);
            // Example: a TraceWidth of 3 shows checked; unchecking then sets 1, and checking sets
            // 2.
            connect(item, &QAction::triggered, this, [this, item] { state().TraceWidth = item->isChecked() ? 2 : 1; });
            break;
        case OptionItem::Marks:
            if (views_.profile().timeMarksItem == TimeMarksItem::PerRevolutionSubmenu) {
                buildMarksSubmenu(options);
            } else {
                // Checked at the start; the program's window takes its clicks.
                item = addNamedItem(options, "Mnu_Marks", profile_.marksText);
                item->setCheckable(true);
                item->setChecked(true);
            }
            break;
        }
        options_[static_cast<std::size_t>(option)] = item;
    }
    options.addSeparator();
    tessmoor::commitEditedEntriesOnTrigger(*addNamedItem(options, "Mnu_Reverse", profile_.reverseText),
                                           [this] { ReverseMotion(); });
    QMenu* change = addNamedMenu(*this, &options, nullptr, "Mnu_Change", profile_.changeText);
    increase_ = addNamedItem(*change, "Mnu_Increase", profile_.increaseText);
    decrease_ = addNamedItem(*change, "Mnu_Decrease", profile_.decreaseText);
    tessmoor::commitEditedEntriesOnTrigger(*increase_, [this] { IncreaseStep(); });
    tessmoor::commitEditedEntriesOnTrigger(*decrease_, [this] { DecreaseStep(); });
}

// Each item calls SelectTimeMarks with its count of marks per revolution: 0, 1, 2, 6 or 12. The
// count is copied into the lambda because `m` is loop-local.
void ViewWindow::buildMarksSubmenu(QMenu& options) {
    QMenu* marks = addNamedMenu(*this, &options, nullptr, "Mnu_Marks", profile_.marksText);
    const struct {
        const char* name;
        QString text;
        int marks;
    } kMarks[] = {{"Mnu_m0", QStringLiteral("&Нет меток"), 0},
                  {"Mnu_m1", QStringLiteral("&Каждый оборот"), 1},
                  {"Mnu_m2", QStringLiteral("1/2 &оборота"), 2},
                  {"Mnu_m6", profile_.m6Text, 6},
                  {"Mnu_m12", QStringLiteral("1/12 оборот&а"), 12}};
    for (const auto& m : kMarks) {
        const int n = m.marks;
        tessmoor::commitEditedEntriesOnTrigger(*addNamedItem(*marks, m.name, m.text), [this, n] { SelectTimeMarks(n); });
    }
}

// An aux item drives the light star only when its name is "Mnu_Geo", otherwise the heavy one. The
// heavy item always fits on show; the light item fits unless lightItemKeepsZoom. A frame entry
// with no name becomes a separator. Frame items go into a submenu only when framesText is set.
void ViewWindow::buildViewMenu(QMenu& viewMenu) {
    for (const MenuEntry& entry : profile_.auxItems) {
        QAction* item = addNamedItem(viewMenu, entry.name, entry.text);
        const AuxStar star = QByteArray(entry.name) == "Mnu_Geo" ? AuxStar::Light : AuxStar::Heavy;
        const bool fit = star == AuxStar::Heavy || !profile_.lightItemKeepsZoom;
        item->setCheckable(true);
        item->setChecked(true);
        auxItems_[star == AuxStar::Light ? 0 : 1] = item;
        connect(item, &QAction::triggered, this,
                [this, star, fit](bool checked) { views_.ToggleAuxWindow(star, checked, fit); });
    }
    QMenu* frames = &viewMenu;
    if (!profile_.framesText.isEmpty())
        frames = addNamedMenu(*this, &viewMenu, nullptr, "Mnu_Frames", profile_.framesText);
    for (const MenuEntry& entry : profile_.frameItems) {
        if (!entry.name) {
            frames->addSeparator();
            continue;
        }
        // SwitchView ignores an index out of range or equal to this window's own.
        const int to = ViewOfMenuItem(entry.name);
        tessmoor::commitEditedEntriesOnTrigger(*addNamedItem(*frames, entry.name, entry.text),
                                               [this, to] { views_.SwitchView(*this, to); });
    }
}

// Geometry is set only on the first show. The screen size comes from the state when both sides are
// positive, otherwise from the display. Example: a 19200 by 10800 twips screen gives a single-pane
// outer size of 11520 by 9720, or 17280 wide for two panes, at 960, 540. The menu bar's height is
// added to the client height.
void ViewWindow::ShowWindow(bool normalState) {
    if (!placed_) {
        const ThreeBodyState& s = state();
        tessmoor::ScreenTwips screen = tessmoor::screenSizeTwips();
        if (s.ScreenWidth > 0 && s.ScreenHeight > 0) screen = {s.ScreenWidth, s.ScreenHeight};
        const double w = static_cast<double>(screen.width), h = static_cast<double>(screen.height);
        const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
        const auto outer = TwipsSize{static_cast<std::int32_t>((isTwoPane() ? 0.9 : 0.6) * w),
                                     static_cast<std::int32_t>(0.9 * h)};
        const QSize clientSize = ClientPixelsOfOuter(outer, scale);
        const QRect at = scale.toPixels(0.05 * w, 0.05 * h, 0, 0);
        setGeometry(at.left(), at.top(), clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());
    }
    if (normalState) {
        tessmoor::showNormalThroughTheWindowManager(*this);
    } else if (isMinimized()) {
        // Left on the screen by the panel's Ok (not hidden and shown again), a minimised view
        // comes back: it holds the run's only buttons.
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    // Set after showing, so later shows keep whatever geometry the user has given the window.
    placed_ = true;
}

// Minimized resizes are skipped. Rescaling and redrawing wait until the window has been placed and
// given a figure, so resizes during construction only lay out the pictures.
void ViewWindow::clientResized() {
    if (isMinimized()) return;
    layOutPictures(OuterTwipsOfClient(client_->size(), tessmoor::TwipsScale::ofScreen()));
    if (placed_ && figure_) {
        figure_->ChooseScale(state());
        RedrawFigure();
    }
}

// The layout returns Count rectangles, one per pane, for the given outer size.
void ViewWindow::layOutPictures(TwipsSize outer) {
    const MainWindowPictures layout = LayOutMainWindow(outer, isTwoPane());
    for (int i = 0; i < layout.Count; ++i) {
        Place(*pictures_[static_cast<std::size_t>(i)], layout.Pictures[static_cast<std::size_t>(i)]);
    }
}

// Each activation points the kit's help at this window's physics topic.
void ViewWindow::Activated() { kit_->setHelpTopic(PhysicsHelpTopic()); }

int ViewWindow::PhysicsHelpTopic() const { return views_.profile().physicsHelpTopic; }

// Activation is noted, then every event goes on to QMainWindow unchanged.
bool ViewWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Activated();
    return QMainWindow::event(event);
}

// The close is refused, so the window stays alive, and the program quits instead.
void ViewWindow::closeEvent(QCloseEvent* event) {
    // The program hides its windows and never closes them: a close is the user's close box.
    event->ignore();
    views_.host().QuitProgram();
}

}  // namespace threebody
