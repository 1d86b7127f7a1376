// pellizo's main window (with its input panel open, in SI units, and recording a stretch to print),
// its relative window, its print dialog and its example manager on
// an 800 x 600 screen: each text has the room it needs and each window fits the screen.

#include <QAction>
#include <QApplication>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "common/testing/test_app_context.h"
#include "common/testing/text_fit.h"
#include "common/ui/example_manager.h"
#include "common/ui/print_dialog.h"
#include "common/ui/picture_box.h"
#include "maneuvers/ui/maneuver_program.h"
#include "maneuvers/ui/maneuver_window.h"
#include "maneuvers/ui/relative_window.h"

namespace maneuvers {
namespace {

QString Problems(const QList<QWidget*>& windows) {
    QApplication::processEvents();
    return tessmoor::textFitProblems(windows).join(QLatin1Char('\n'));
}

TEST(PellizoTexts, FitOnASmallScreen) {
    tessmoor::TestAppContext ctx;
    ASSERT_TRUE(tessmoor::copyShippedFiles(ctx, {QStringLiteral("pellizo_1.dat")}));
    ManeuverProgram program(ctx);
    program.Main();
    ManeuverWindow& main = program.window();
    main.ShowRelative(true);
    const QString shown = Problems({&main, &program.relativeWindow()});
    EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();

    main.findChild<QAction*>(QStringLiteral("Mnu_Input"))->trigger();
    const QString withPanel = Problems({&main});
    EXPECT_TRUE(withPanel.isEmpty()) << "with its panel\n" << withPanel.toStdString();
    main.findChild<QRadioButton*>(QStringLiteral("Option_SI"))->click();
    const QString si = Problems({&main});
    EXPECT_TRUE(si.isEmpty()) << "in SI units\n" << si.toStdString();
    // The panel lies inside the picture it covers.
    EXPECT_LE(main.panel().width(), main.picture().width());
    EXPECT_LE(main.panel().height(), main.picture().height());

    program.setPrinterProbe([] { return true; });
    main.findChild<QAction*>(QStringLiteral("Mnu_Print"))->trigger();
    ASSERT_TRUE(program.printDialog().isVisible());
    main.StartPrintRecording();
    const QString printing = Problems({&main, &program.printDialog()});
    EXPECT_TRUE(printing.isEmpty()) << "printing\n" << printing.toStdString();

    program.examples().showManager();
    const QString examples = Problems({&program.examples()});
    EXPECT_TRUE(examples.isEmpty()) << "examples\n" << examples.toStdString();
}

}  // namespace
}  // namespace maneuvers
