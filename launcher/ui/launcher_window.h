#pragma once
// The launcher's window, `Form1`: seven numbered rows (four start a program, three open a
// pop-up frame of programs or help), the annotation panel with the title animation and the
// description of the row or program under the mouse, and a menu with help and exit.

#include "launcher/draw/title_picture.h"
#include "launcher/model/launch_table.h"
#include "launcher/model/title_animation.h"

#include <QMainWindow>

#include <array>

class QGroupBox;
class QLabel;
class QTimer;

namespace tessmoor {
class AppContext;
class PictureBox;
}  // namespace tessmoor

namespace zentaro {

class CaptionButton;
class HoverPicture;
class ProgramStarter;

// The interval of the title animation's timer, milliseconds.
inline constexpr int kTitleTimerInterval = 60;

class LauncherWindow final : public QMainWindow {
public:
    LauncherWindow(tessmoor::AppContext& ctx, ProgramStarter& starter);
    ~LauncherWindow() override;

    // The window's load: texts, the resolution check, the window shown, heading, backdrop and
    // orbit, help topic 50; the animation's timer runs from here on.
    void LoadLauncher();

    // Starts the program of `button` from the launcher's folder, or says that its file is missing.
    void LaunchProgram(LaunchButton button);
    // The window's help topic becomes `topic` and the help opens at it.
    void OpenHelpTopic(int topic);
    void FocusRow(int row);
    void HoverRowButton(int row);
    void HoverRowPicture(int row);
    void ShowLauncherAbout();
    // One tick of the title animation.
    void TitleTick();

    int CurrentRow() const { return currentRow_; }
    int helpTopic() const { return helpTopic_; }
    const LauncherFrames& frames() const { return frames_; }
    const TitleAnimation& titleAnimation() const { return animation_; }
    const TitlePicture& titlePicture() const { return picture_; }
    tessmoor::PictureBox& rowPicture(int row);
    tessmoor::PictureBox& animationPicture();
    QTimer& timer() { return *timer_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildClient();
    void buildRows();
    void buildPanel();
    void buildFrames();
    void buildMenus();
    QGroupBox* addFrame(const char* name, const char* caption, int left, int top, int width, int height);
    CaptionButton* addFrameButton(QGroupBox& frame, const char* name, const char* caption, int left, int top,
                                  int width, int height);
    // The frame's "Отмена": the frame's flag `shown` cleared, and the frames shown anew.
    void addFrameCancel(QGroupBox& frame, const char* name, int left, int top, int width, int height,
                        bool LauncherFrames::*shown);
    void showFrames();
    void drawBackground();
    void DrawRowTitles();
    void DrawTitleHeading();
    void drawRowTitle(int row, bool highlighted);
    void showDescription(int index);
    // Red for the button with the focus, black for every other.
    void showFocusedCaption();

    tessmoor::AppContext& ctx_;
    ProgramStarter& starter_;
    tessmoor::PictureBox* client_ = nullptr;
    std::array<HoverPicture*, 7> rowPictures_{};
    std::array<CaptionButton*, 7> rowButtons_{};
    HoverPicture* picture1_ = nullptr;
    QLabel* label1_ = nullptr;
    QGroupBox* frameTutor_ = nullptr;
    QGroupBox* frameKepler_ = nullptr;
    QGroupBox* frameMany_ = nullptr;
    QTimer* timer_ = nullptr;

    LauncherFrames frames_;
    int currentRow_ = 0;
    int helpTopic_ = 50;
    TitleAnimation animation_;
    TitlePicture picture_;
};

}  // namespace zentaro
