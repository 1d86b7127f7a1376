// sarnith's main window and its four orbit-set windows, each with its input panel open, on an
// 800 x 600 screen: each text has the room it needs and each window fits the screen.

#include <QApplication>

#include <gtest/gtest.h>

#include "common/testing/test_app_context.h"
#include "common/testing/text_fit.h"
#include "thirdlaw/ui/orbit_set_window.h"
#include "thirdlaw/ui/period_law_program.h"

namespace thirdlaw {
namespace {

QString Problems(const QList<QWidget*>& windows) {
    QApplication::processEvents();
    return tessmoor::textFitProblems(windows).join(QLatin1Char('\n'));
}

TEST(SarnithTexts, FitOnASmallScreen) {
    tessmoor::TestAppContext ctx;
    PeriodLawProgram program(ctx);
    program.Main();
    const QString mainProblems = Problems({&program.window()});
    EXPECT_TRUE(mainProblems.isEmpty()) << mainProblems.toStdString();

    for (const OrbitSetKind kind :
         {OrbitSetKind::CPseq, OrbitSetKind::CPsim, OrbitSetKind::ARseq, OrbitSetKind::ARsim}) {
        program.showOrbitSet(kind);
        auto* window = dynamic_cast<OrbitSetForm*>(program.orbitSetWindow(kind));
        ASSERT_NE(window, nullptr);
        const QString shown = Problems({window});
        EXPECT_TRUE(shown.isEmpty()) << window->objectName().toStdString() << "\n" << shown.toStdString();
        window->openPanel();
        const QString withPanel = Problems({window});
        EXPECT_TRUE(withPanel.isEmpty()) << window->objectName().toStdString() << " with its panel\n"
                                         << withPanel.toStdString();
        program.closeOrbitSet(kind);
    }
}

}  // namespace
}  // namespace thirdlaw
