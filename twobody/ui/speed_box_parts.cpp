#include "twobody/ui/speed_box_parts.h"

#include "common/ui/named_menus.h"
#include "common/ui/run_window_kit.h"
#include "common/ui/window_kit.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include <algorithm>

namespace twobody {

using tessmoor::addNamedItem;
using tessmoor::addNamedMenu;
using tessmoor::ContextRole;
using tessmoor::NumericEntry;
using tessmoor::RunWindowKit;
using tessmoor::TwipsScale;

QAction* buildOrbitDemoMenus(QMainWindow& window, RunWindowKit& kit, const SpeedBoxMenuItems& desc) {
    QMenuBar* bar = window.menuBar();
    QMenu* file = addNamedMenu(window, nullptr, bar, "Menu_File", QStringLiteral("&Файл"));
    QAction* print = addNamedItem(*file, "Mnu_Print", desc.printText);
    QObject::connect(print, &QAction::triggered, &window, desc.print);
    QObject::connect(addNamedItem(*file, "Mnu_Exit", "&Выход"), &QAction::triggered, &window,
                     [&kit] { kit.quitProgram(); });

    QMenu* options = addNamedMenu(window, nullptr, bar, "Mnu_Options", QStringLiteral("&Опции"));
    tessmoor::bindDarkSkyPair(*addNamedItem(*options, "Mnu_Dark", desc.darkText), *desc.background, *desc.darkFlag,
                              desc.applySky);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Stars", "&Звезды на небе"), *desc.starsFlag,
                               desc.starsChanged);
    tessmoor::bindOptionToggle(*addNamedItem(*options, "Mnu_Theor", desc.theoryText), *desc.theoryFlag,
                               desc.theoryChanged);
    tessmoor::bindThickLines(*addNamedItem(*options, "Mnu_Thick", desc.thickText), *desc.traceWidth);

    QMenu* help = addNamedMenu(window, nullptr, bar, "Menu_Help", QStringLiteral("&Помощь"));
    kit.addHelpItems(*help);
    kit.bind(*addNamedItem(*bar, "Menu_Quit", QStringLiteral("&Выход")), ContextRole::Quit);
    return print;
}

bool holdStartSpeed(NumericEntry& entry, const StartSpeedRange& range, double speed) {
    // No number at all (NaN) counts as too slow.
    const bool below = !(speed >= range.lowest);
    if (!below && !(speed > range.highest)) return false;
    // The box holds the speed taken before the warning shows, so that whatever runs while it is
    // shown (a timer tick, another reset) finds a speed in range.
    if (!range.barEnabled) {
        entry.writeValue(range.onlySpeed, QStringLiteral("0.000"));
    } else {
        if (QScrollBar* bar = entry.bar()) bar->setValue(below ? bar->minimum() : bar->maximum());
        entry.writeValue(below ? range.lowest : range.highest, QStringLiteral("0.0##"));
    }
    entry.warn(range.warning);
    return true;
}

void placePicturesSideBySide(const QWidget& client, QWidget& left, QWidget& right, double topTwips,
                             double marginTwips) {
    const TwipsScale scale = TwipsScale::ofScreen();
    const int margin = static_cast<int>(scale.toPixelsX(marginTwips));
    const int top = static_cast<int>(scale.toPixelsY(topTwips));
    const int width = std::max(1, (client.width() - 3 * margin) / 2);
    const int height = std::max(1, client.height() - top - margin);
    left.setGeometry(margin, top, width, height);
    right.setGeometry(2 * margin + width, top, width, height);
}

}  // namespace twobody
