// The controls and menus of the launcher window, placed in twips as the window was designed.

#include "launcher/ui/launcher_window.h"
#include "launcher/draw/launcher_colors.h"

#include "common/ui/app_context.h"
#include "common/ui/fonts.h"
#include "common/ui/named_controls.h"
#include "common/ui/named_menus.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_kit.h"
#include "launcher/draw/decorations.h"
#include "launcher/model/launcher_texts.h"
#include "launcher/ui/caption_button.h"
#include "launcher/ui/row_picture.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace zentaro {

namespace {


// The buttons of the many-body frame and the descriptions they show under the mouse.
struct ManyBodyButton {
    // Object name passed to placeNamed.
    const char* name;
    // The ampersand marks the letter used as the Alt shortcut.
    const char* caption;
    LaunchButton launch;
    // Index into ProgramDescriptions, 7 to 10, shown while the mouse is over the button.
    int description;
};

// Listed from top to bottom; buildFrames places each button 480 twips below the one before.
constexpr ManyBodyButton kManyBodyButtons[] = {
    {"Command_Double", "&hestrin", LaunchButton::Double, 7},
    {"Command_Planet", "&lindaro", LaunchButton::Planet, 8},
    {"Command_Star", "&quessel", LaunchButton::Star, 9},
    {"Command_System", "&morvane", LaunchButton::System, 10},
};

// Places and names a HoverPicture in twips and returns it, so callers can draw on it or give it a
// click.
HoverPicture* AddDecoration(QWidget& parent, const char* name, int left, int top, int width, int height) {
    auto* picture = tessmoor::placeNamed(new HoverPicture(&parent), name, left, top, width, height);
    return picture;
}

}  // namespace

// The background is drawn before any child is added. The frames are built last, so as later
// siblings they stack above the rows they cover.
void LauncherWindow::buildClient() {
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    client_ = new tessmoor::PictureBox(this);
    client_->setObjectName(QStringLiteral("LauncherClient"));
    client_->QWidget::setFont(tessmoor::programFont("Arial", 7.8, true));
    setCentralWidget(client_);
    // The outer minimum size in twips is turned into a client size in pixels for this screen, and
    // the client starts at that size.
    const QSize smallest =
        tessmoor::ClientPixelsOfOuter({kMinimumWidthTwips, kMinimumHeightTwips}, scale);
    client_->setMinimumSize(smallest);
    client_->resize(smallest);
    drawBackground();

    auto* image1 = AddDecoration(*client_, "Image1", 360, 240, 1200, 768);
    DrawOrbitEmblem(*image1);
    buildRows();
    buildPanel();
    buildFrames();
}

void LauncherWindow::drawBackground() {
    tessmoor::PictureBox& back = *client_;
    back.setBackColor(palette::silver);
    back.clear();
    back.setScaleTwips();
    back.setPenWidth(2);
    // box takes left, top, right and bottom in twips. This one draws a 9255 by 4815 outline round
    // the rows and the panel, at pen width 2.
    back.box(360, 1320, 360 + 9255, 1320 + 4815, tessmoor::BoxFill::outline, palette::black);
    back.setPenWidth(1);
    // The shadow right of and below the frame.
    back.box(9600, 1560, 9600 + 255, 1560 + 4695, tessmoor::BoxFill::filled, palette::shadow);
    back.box(600, 6120, 600 + 9255, 6120 + 255, tessmoor::BoxFill::filled, palette::shadow);
}

void LauncherWindow::buildRows() {
    for (int row = 0; row < kRowCount; ++row) {
        const std::size_t i = static_cast<std::size_t>(row);
        // Rows are 600 twips apart and 615 tall, so neighbouring rows overlap by 15; the last row
        // is 735 tall.
        const int height = row == 6 ? 735 : 615;
        auto* picture = tessmoor::placeNamed(new HoverPicture(client_), qPrintable(QStringLiteral("Picture2_%1").arg(row)),
                                             600, 1560 + 600 * row, 5655, height);
        picture->setBackColor(palette::grey);
        picture->clear();
        picture->setHovered([this, row] { HoverRowPicture(row); });
        rowPictures_[i] = picture;

        // The captions &1 to &7 give each row an Alt+digit shortcut.
        auto* button = tessmoor::placeNamed(new CaptionButton(QStringLiteral("&%1").arg(row + 1), picture),
                                            qPrintable(QStringLiteral("Command3D1_%1").arg(row)), 120, 120, 735, 375);
        button->setFont(tessmoor::programFont("Arial", 12));
        // Hovering over the button applies the frame rules and focuses it; gaining the focus then
        // runs FocusRow.
        button->setHovered([this, row] { HoverRowButton(row); });
        button->setFocused([this, row] { FocusRow(row); });
        rowButtons_[i] = button;

        // Rows 0, 1 and 6 open their frame and show it. Every other row launches its program and
        // returns before showFrames, leaving the frames as they are.
        auto click = [this, row] {
            switch (row) {
            case 0: frames_.Tutor = true; break;
            case 1: frames_.Kepler = true; break;
            case 6: frames_.Many = true; break;
            default: LaunchProgram(rowLaunchButton(row)); return;
            }
            showFrames();
        };
        connect(button, &QPushButton::clicked, this, click);
        // The row picture is clickable too and does the same as the button.
        picture->setClicked(click);
    }
}

void LauncherWindow::buildPanel() {
    auto* panel = tessmoor::placeNamed(new QGroupBox(QStringLiteral("  Аннотация"), client_), "Panel3D1", 6480, 1560,
                                       2892, 4332);
    panel->setFont(tessmoor::programFont("Tahoma", 8.25));
    // The animation picture; its width decides whether the load shows the low-resolution warning.
    picture1_ = AddDecoration(*panel, "Picture1", 240, 240, 2415, 1695);
    picture1_->setBackColor(palette::black);
    picture1_->clear();
    label1_ = tessmoor::addNamedControl<QLabel>(*panel, "Label1", QString(), {240, 2280, 2412, 1932});
    label1_->setFont(tessmoor::programFont("Times New Roman", 9.6));
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QGroupBox* LauncherWindow::addFrame(const char* name, const char* caption, int left, int top, int width,
                                    int height) {
    // Frames start hidden; showFrames shows them according to frames_.
    auto* frame = tessmoor::placeNamed(new QGroupBox(QString::fromUtf8(caption), client_), name, left, top, width, height);
    frame->setFont(tessmoor::programFont("Times New Roman", 9.75, true));
    frame->setAutoFillBackground(true);
    frame->hide();
    return frame;
}

CaptionButton* LauncherWindow::addFrameButton(QGroupBox& frame, const char* name, const char* caption, int left,
                                              int top, int width, int height) {
    auto* button = tessmoor::placeNamed(new CaptionButton(QString::fromUtf8(caption), &frame), name, left, top, width,
                                        height);
    button->setFont(tessmoor::programFont("Times New Roman", 9.75));
    // Frame buttons take the focus under the mouse, and on gaining it turn every other red caption
    // black. The button's own focusInEvent has already made its caption red before this runs.
    button->setHovered([button] { button->setFocus(); });
    button->setFocused([this] { showFocusedCaption(); });
    return button;
}

void LauncherWindow::addFrameCancel(QGroupBox& frame, const char* name, int left, int top, int width, int height,
                                    bool LauncherFrames::*shown) {
    auto* cancel = addFrameButton(frame, name, "Отмена", left, top, width, height);
    connect(cancel, &QPushButton::clicked, this, [this, shown] {
        frames_.*shown = false;
        showFrames();
    });
}

void LauncherWindow::buildFrames() {
    frameTutor_ = addFrame("Frame_Tutor", "  Обзор программ", 1560, 1680, 4452, 1572);
    auto* overview = addFrameButton(*frameTutor_, "Command_Overview", "С чего начать", 240, 480, 1932, 372);
    auto* tutorial = addFrameButton(*frameTutor_, "Command_Tutorial", "Подробности", 240, 960, 1932, 372);
    addFrameCancel(*frameTutor_, "Command_Tutor_Cancel", 2640, 960, 1212, 372, &LauncherFrames::Tutor);
    auto* image4 = AddDecoration(*frameTutor_, "Image4", 2640, 360, 384, 384);
    auto* image5 = AddDecoration(*frameTutor_, "Image5", 3360, 360, 384, 384);
    DrawHelpMark(*image4, "?");
    DrawHelpMark(*image5, "i");
    connect(overview, &QPushButton::clicked, this, [this] { OpenHelpTopic(20); });
    // Image4 opens help topic 20, the same as the overview button; Image5 gets no click.
    image4->setClicked([this] { OpenHelpTopic(20); });
    connect(tutorial, &QPushButton::clicked, this, [this] { OpenHelpTopic(50); });

    frameKepler_ = addFrame("Frame_Kepler", "  Законы Кеплера:", 1560, 2196, 4452, 1932);
    const char* keplerCaptions[] = {"&Первый закон", "&Второй закон", "&Третий закон"};
    const LaunchButton keplerLaunches[] = {LaunchButton::KeplerFirst, LaunchButton::KeplerSecond,
                                           LaunchButton::KeplerThird};
    // Three Kepler buttons 480 twips apart, each launching the program for its own law.
    for (int i = 0; i < 3; ++i) {
        auto* button = addFrameButton(*frameKepler_, qPrintable(QStringLiteral("Command_Kepler_%1").arg(i)),
                                      keplerCaptions[i], 240, 360 + 480 * i, 1695, 375);
        const LaunchButton launch = keplerLaunches[i];
        connect(button, &QPushButton::clicked, this, [this, launch] { LaunchProgram(launch); });
    }
    addFrameCancel(*frameKepler_, "Command_KepCancel", 2520, 1320, 1215, 375, &LauncherFrames::Kepler);
    DrawOrbitEmblem(*AddDecoration(*frameKepler_, "Image2", 2520, 240, 1200, 768));

    frameMany_ = addFrame("Frame_Many", "  Задача многих тел:", 1560, 3360, 4452, 2292);
    int top = 360;
    for (const ManyBodyButton& entry : kManyBodyButtons) {
        auto* button = addFrameButton(*frameMany_, entry.name, entry.caption, 240, top, 2292, 372);
        top += 480;
        const int description = entry.description;
        // Replaces the hover set by addFrameButton, so this program's description is shown as well
        // as the focus being moved.
        button->setHovered([this, button, description] {
            showDescription(description);
            button->setFocus();
        });
        const LaunchButton launch = entry.launch;
        connect(button, &QPushButton::clicked, this, [this, launch] { LaunchProgram(launch); });
    }
    addFrameCancel(*frameMany_, "Command_CancelM", 2880, 1560, 1215, 375, &LauncherFrames::Many);
    DrawOrbitEmblem(*AddDecoration(*frameMany_, "Image3", 2760, 360, 1200, 768));
}

void LauncherWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    // Keeps the menu bar inside the window instead of in a platform menu bar.
    bar->setNativeMenuBar(false);
    QMenu* file = bar->addMenu(QStringLiteral("&Файл"));
    file->setObjectName(QStringLiteral("Menu_File"));
    QAction* exit = file->addAction(QStringLiteral("&Выход"));
    exit->setObjectName(QStringLiteral("Mnu_Exit"));

    QMenu* help = bar->addMenu(QStringLiteral("&Помощь"));
    help->setObjectName(QStringLiteral("Menu_Help"));
    // Opening the Help menu sets the topic to 0. An item chosen from the menu then sets its own
    // topic, so 0 remains only when the menu closes with no choice made.
    connect(help, &QMenu::aboutToShow, this, [this] { helpTopic_ = 0; });
    struct HelpItem {
        const char* name;
        const char* caption;
        int topic;
    };
    // Topics 20 and 50 are the same ones the Tutor frame's buttons open.
    for (const HelpItem& item : {HelpItem{"Mnu_Overview", "&С чего начать (обзор)", 20},
                                 HelpItem{"Mnu_How", "&Как пользоваться программой", 100},
                                 HelpItem{"Mnu_Contents", "&Обзор моделирующих программ", 50}}) {
        QAction* action = help->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromUtf8(item.name));
        const int topic = item.topic;
        connect(action, &QAction::triggered, this, [this, topic] { OpenHelpTopic(topic); });
    }
    QAction* about = help->addAction(QStringLiteral("О &программе ..."));
    about->setObjectName(QStringLiteral("Mnu_About"));
    connect(about, &QAction::triggered, this, [this] { ShowLauncherAbout(); });

    // A second exit item placed directly on the bar, beside the one in the file menu; both run the
    // same end.
    QAction* quit = tessmoor::addNamedItem(*bar, "Menu_Quit", QStringLiteral("&Выход"));
    // Stops the timer first so no animation tick runs during shutdown, then asks the context to
    // quit with code 0 and closes the window.
    auto end = [this] {
        timer_->stop();
        ctx_.quit(0);
        close();
    };
    connect(exit, &QAction::triggered, this, end);
    connect(quit, &QAction::triggered, this, end);
}

}  // namespace zentaro
