#pragma once
// The menus and the pictures of a single-window orbit demonstration: File with Print and Exit,
// the four options (dark sky paired with its check box, stars, the theoretical curve, thick
// lines), the help items and Exit on the menu bar; two pictures side by side below the window's
// controls.

#include "common/core/model_basics.h"

#include <functional>

class QAction;
class QCheckBox;
class QMainWindow;
class QWidget;

namespace tessmoor {

class RunWindowKit;

struct OrbitDemoMenuSpec {
    const char* printText = "";  // `Mnu_Print`
    std::function<void()> print;
    QCheckBox* background = nullptr;  // `Check_Background`, paired with `Mnu_Dark`
    const char* darkText = "";
    Flag* darkFlag = nullptr;
    std::function<void()> applySky;
    Flag* starsFlag = nullptr;  // `Mnu_Stars` "&Звезды на небе"
    std::function<void()> starsChanged;
    const char* theoryText = "";  // `Mnu_Theor`
    Flag* theoryFlag = nullptr;
    std::function<void()> theoryChanged;
    const char* thickText = "";  // `Mnu_Thick`
    int* traceWidth = nullptr;
};

// Builds the menu bar; returns the Print item.
QAction* buildOrbitDemoMenus(QMainWindow& window, RunWindowKit& kit, const OrbitDemoMenuSpec& spec);

// The two pictures side by side on `client`, `topTwips` below its top, with `marginTwips` at the
// sides, between them and below them.
void placePicturesSideBySide(const QWidget& client, QWidget& left, QWidget& right, double topTwips,
                             double marginTwips);

}  // namespace tessmoor
