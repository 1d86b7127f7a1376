// varnok's main window, with and without its input panel, on an 800 x 600 screen: each text
// has the room it needs and the window fits the screen.

#include <QApplication>

#include <gtest/gtest.h>

#include "ballistics/ui/launch_input_panel.h"
#include "ballistics/ui/varnok_program.h"
#include "common/testing/test_app_context.h"
#include "common/testing/text_fit.h"

namespace ballistics {
namespace {

QString Problems(QWidget& window) {
    QApplication::processEvents();
    return tessmoor::textFitProblems({&window}).join(QLatin1Char('\n'));
}

TEST(VarnokTexts, FitOnASmallScreen) {
    tessmoor::TestAppContext ctx;
    VarnokProgram program(ctx);
    program.Main();
    const QString plain = Problems(program.mainWindow());
    EXPECT_TRUE(plain.isEmpty()) << plain.toStdString();

    program.mainWindow().ShowInputPanel();
    const QString withPanel = Problems(program.mainWindow());
    EXPECT_TRUE(withPanel.isEmpty()) << "with the input panel\n" << withPanel.toStdString();

    program.model().shared.NaturalUnitsFlag = tessmoor::kFalse;
    program.mainWindow().panel().RefillLaunchList();
    const QString inKm = Problems(program.mainWindow());
    EXPECT_TRUE(inKm.isEmpty()) << "in km and km/s\n" << inKm.toStdString();
}

}  // namespace
}  // namespace ballistics
