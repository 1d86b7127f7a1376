// varnok's main window, with and without its input panel, on an 800 x 600 screen: each text
// has the room it needs and the window fits the screen.

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

#include "ballistics/ui/launch_input_panel.h"
#include "ballistics/ui/magnifier_window.h"
#include "ballistics/ui/varnok_examples.h"
#include "ballistics/ui/varnok_program.h"
#include "common/testing/test_app_context.h"
#include "common/testing/text_fit.h"

namespace ballistics {
namespace {

QString Problems(QWidget& window) {
    QApplication::processEvents();
    return tessmoor::textFitProblems({&window}).join(QLatin1Char('\n'));
}

QString ProblemsOf(const QList<QWidget*>& windows) {
    QApplication::processEvents();
    return tessmoor::textFitProblems(windows).join(QLatin1Char('\n'));
}

TEST(VarnokTexts, FitOnASmallScreen) {
    tessmoor::TestAppContext ctx;
    VarnokProgram program(ctx);
    program.Main();
    const QString plain = Problems(program.window());
    EXPECT_TRUE(plain.isEmpty()) << plain.toStdString();

    program.window().ShowInputPanel();
    const QString withPanel = Problems(program.window());
    EXPECT_TRUE(withPanel.isEmpty()) << "with the input panel\n" << withPanel.toStdString();

    program.shared().shared.NaturalUnitsFlag = tessmoor::kFalse;
    program.window().panel().RefillLaunchList();
    const QString inKm = Problems(program.window());
    EXPECT_TRUE(inKm.isEmpty()) << "in km and km/s\n" << inKm.toStdString();
}

// The magnifier with its ratio caption, and the example manager with each of its three sets.
TEST(VarnokTexts, TheMagnifierAndTheExampleManagerFitOnASmallScreen) {
    tessmoor::TestAppContext ctx;
    ASSERT_TRUE(tessmoor::copyShippedFiles(ctx, {QStringLiteral("varnok_r1.dat"), QStringLiteral("varnok_r2.dat")}));
    VarnokProgram program(ctx);
    program.Main();
    BallisticWindow& main = program.window();
    main.OpenMagnifier();
    main.Go();
    const QString zoom = ProblemsOf({&main, &main.magnifier()});
    EXPECT_TRUE(zoom.isEmpty()) << "magnifier\n" << zoom.toStdString();

    main.ShowExamples();
    tessmoor::ExampleManager& manager = main.examples().manager();
    for (const char* set : {"Mnu_Basic", "Mnu_Extended", "Mnu_Custom"}) {
        manager.findChild<QAction*>(QString::fromLatin1(set))->trigger();
        const QString examples = ProblemsOf({&manager});
        EXPECT_TRUE(examples.isEmpty()) << set << "\n" << examples.toStdString();
    }
}

}  // namespace
}  // namespace ballistics
