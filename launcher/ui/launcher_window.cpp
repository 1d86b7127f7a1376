/*
 * Runs the launcher window. The load draws the heading and title picture and starts a timer whose
 * ticks feed the animation into the picture through a TitleTrailsSink. Row focus drives the red
 * caption, the yellow row title and the description text, while hovering over rows opens or closes
 * the pop-up frames through the shared LauncherFrames rules. Launching resolves a program file in
 * the launcher's own folder, checks that it exists and is executable, and hands it to the
 * ProgramStarter, reporting each failure in a message under the entry's title.
 */
#include "launcher/ui/launcher_window.h"
#include "launcher/draw/launcher_colors.h"

#include "common/ui/app_context.h"
#include "common/ui/fonts.h"
#include "common/ui/help.h"
#include "common/ui/window_kit.h"
#include "common/ui/utf8_text.h"
#include "launcher/model/launcher_texts.h"
#include "launcher/ui/caption_button.h"
#include "launcher/ui/program_starter.h"
#include "launcher/ui/row_picture.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

namespace zentaro {

using tessmoor::utf8;

namespace {

// `text` in `colour` at (left, top) in the picture's twips, over its black shadow 30 twips below
// and to the right.
void printShadowed(tessmoor::PictureBox& picture, int left, int top, std::string_view text, tessmoor::Color colour) {
    // The shadow is printed first so that the coloured text lands on top of it.
    picture.setForeColor(palette::black);
    picture.setCurrentPosition(left + 30, top + 30);
    picture.print(text);
    picture.setForeColor(colour);
    picture.setCurrentPosition(left, top);
    picture.print(text);
}

}  // namespace

LauncherWindow::LauncherWindow(tessmoor::AppContext& ctx, ProgramStarter& starter)
    : ctx_(ctx), starter_(starter) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(utf8(kLauncherCaption));
    buildClient();
    buildMenus();
    // F1 reads helpTopic_ at the moment it is pressed, so later changes of the topic take effect.
    tessmoor::answerHelpKey(*this, [this] { ctx_.showHelp(helpTopic_); });
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(kTitleTimerInterval);
    connect(timer_, &QTimer::timeout, this, [this] { TitleTick(); });
}

LauncherWindow::~LauncherWindow() = default;

tessmoor::PictureBox& LauncherWindow::rowPicture(int row) { return *rowPictures_.at(static_cast<std::size_t>(row)); }

tessmoor::PictureBox& LauncherWindow::animationPicture() { return *picture1_; }

void LauncherWindow::LoadLauncher() {
    rowButtons_[0]->setCaptionRed(true);
    SetTitleConstants(animation_);
    // This is checked before the window is shown, so the warning comes first.
    if (picture1_->width() < kSmallestAnimationWidth) {
        ctx_.dialogs().message(utf8(kLowResolutionText), utf8(kLowResolutionTitle),
                               tessmoor::Dialogs::Icon::Information);
    }
    show();
    DrawTitleHeading();

    // The layout needs the picture's size. The orbit is reset after it and the trails after that,
    // because the trails start from the planet's position.
    picture_ = LayOutTitlePicture(animation_, picture1_->width(), picture1_->height());
    DrawTitleBackdrop(*picture1_, picture_);
    ResetTitleOrbit(animation_);
    ResetTitleTrails(picture_, animation_);
    DrawTitleVelocityArrow(*picture1_, picture_, animation_);
    // FocusRow paints the current row. setFocus can then run it again with the same row through
    // the button's focused callback.
    FocusRow(currentRow_);
    rowButtons_[static_cast<std::size_t>(currentRow_)]->setFocus();

    helpTopic_ = 50;
    // From here on TitleTick runs every kTitleTimerInterval milliseconds, 60 ms, with three frames
    // each time.
    timer_->start();
}

void LauncherWindow::TitleTick() {
    TitleTrailsSink sink(*picture1_, picture_);
    TitleAnimationTick(animation_, sink);
}

void LauncherWindow::LaunchProgram(LaunchButton button) {
    const LaunchEntry entry = launchEntry(button);
    // Only the launcher's own folder, by the folder the system reports for the running launcher:
    // no search of the PATH, and no current folder that a dialog may have moved.
    const QString folder = ctx_.programFolder();
    const QString path = QDir(folder).absoluteFilePath(QString::fromStdString(programFileName(entry.program)));
    const QFileInfo file(path);
    // A file that exists but cannot be executed gets its own message; a missing path or a folder
    // gets the not-found message.
    if (!file.isFile() || !file.isExecutable()) {
        const std::string_view text = file.isFile() ? kUnstartableProgramText : kMissingProgramText;
        ctx_.dialogs().message(utf8(text), utf8(entry.messageTitle), tessmoor::Dialogs::Icon::Warning);
        return;
    }
    // Starting can still fail after both checks; the message then names the file.
    if (!starter_.startDetached(path, folder)) {
        ctx_.dialogs().message(QStringLiteral("Не удалось запустить программу %1").arg(file.fileName()),
                               utf8(entry.messageTitle), tessmoor::Dialogs::Icon::Warning);
    }
}

void LauncherWindow::OpenHelpTopic(int topic) {
    helpTopic_ = topic;
    ctx_.showHelp(helpTopic_);
}

void LauncherWindow::showFocusedCaption() {
    // Searches all child buttons, including the frame buttons, and turns black any red caption
    // whose button no longer holds the focus.
    for (QPushButton* pushButton : findChildren<QPushButton*>()) {
        auto* button = dynamic_cast<CaptionButton*>(pushButton);
        if (button && button->captionRed() && !button->hasFocus()) button->setCaptionRed(false);
    }
}

void LauncherWindow::FocusRow(int row) {
    showFocusedCaption();
    // Set after the sweep, so the new row's caption stays red even before its button has the
    // focus.
    rowButtons_.at(static_cast<std::size_t>(row))->setCaptionRed(true);
    currentRow_ = row;
    DrawRowTitles();
    showDescription(row);
}

void LauncherWindow::HoverRowButton(int row) {
    zentaro::HoverRowButton(frames_, row);
    showFrames();
    rowButtons_.at(static_cast<std::size_t>(row))->setFocus();
}

void LauncherWindow::HoverRowPicture(int row) {
    const bool focus = zentaro::HoverRowPicture(frames_, row);
    showFrames();
    if (focus) rowButtons_.at(static_cast<std::size_t>(row))->setFocus();
}

void LauncherWindow::ShowLauncherAbout() {
    ctx_.dialogs().message(tessmoor::aboutText(), utf8(kAboutTitle), tessmoor::Dialogs::Icon::Information);
}

void LauncherWindow::showFrames() {
    auto apply = [](QGroupBox* frame, bool visible) {
        // Raising only a frame that is just being shown puts the newest frame on top where frames
        // overlap, without reordering the ones already visible.
        if (visible && !frame->isVisible()) frame->raise();
        frame->setVisible(visible);
    };
    apply(frameTutor_, frames_.Tutor);
    apply(frameKepler_, frames_.Kepler);
    apply(frameMany_, frames_.Many);
}

void LauncherWindow::showDescription(int index) {
    label1_->setText(utf8(ProgramDescriptions.at(static_cast<std::size_t>(index))));
}

void LauncherWindow::drawRowTitle(int row, bool highlighted) {
    tessmoor::PictureBox& picture = *rowPictures_[static_cast<std::size_t>(row)];
    picture.setScaleTwips();
    picture.setDrawMode(tessmoor::DrawMode::copy);
    // Fills the row picture grey in twips before printing, so the previous title colour is
    // overwritten.
    picture.box(0, 0, 5650, 610, tessmoor::BoxFill::filled, palette::grey);
    picture.setFont({"Times New Roman Cyr", 14, false});
    printShadowed(picture, 1000, 170, RowTitles[static_cast<std::size_t>(row)],
                  highlighted ? palette::yellow : palette::white);
}

void LauncherWindow::DrawRowTitles() {
    for (int row = 0; row < kRowCount; ++row) drawRowTitle(row, row == currentRow_);
}

void LauncherWindow::DrawTitleHeading() {
    // All rows start without highlight; FocusRow later redraws them with the current row in
    // yellow.
    for (int row = 0; row < kRowCount; ++row) drawRowTitle(row, false);
    tessmoor::PictureBox& back = *client_;
    back.setScaleTwips();
    back.setFont({"Times New Roman Cyr", 18, false, true});
    printShadowed(back, 2000, 100, PackageSubtitle, palette::lightCyan);
    back.setFont({"Times New Roman Cyr", 22, true});
    printShadowed(back, 2000, 500, PackageTitle, palette::white);
}

void LauncherWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // On reactivation this restores the red caption of the current row, which focusOutEvent turned
    // black when the window lost the focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        rowButtons_[static_cast<std::size_t>(currentRow_)]->setCaptionRed(true);
    }
}

}  // namespace zentaro
