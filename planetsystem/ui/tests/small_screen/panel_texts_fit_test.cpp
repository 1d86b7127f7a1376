// morvane's configuration panel, example manager and print dialog on an 800 x 600 screen: each
// text has the room it needs and each window fits the screen.

#include <QApplication>
#include <QPrinter>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "common/testing/text_fit.h"
#include "common/ui/print_dialog.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "planetsystem/ui/morvane_panels.h"
#include "planetsystem/ui/tests/panel_test_support.h"

namespace planetsystem {
namespace {

TEST(MorvanePanelTexts, FitOnASmallScreen) {
    testing::FakeMorvaneHost host;
    // The ASSERT stops the test here if either shipped file cannot be copied into the test
    // context, before any panel is made.
    ASSERT_TRUE(tessmoor::copyShippedFiles(host.ctx, {"morvane1.dat", "morvane2.dat"}));
    MorvanePanels panels(host);
    panels.ShowInputPanel();
    panels.ShowExampleManager();
    host.s.ViewNormScale = {0.2f, 0.5f, 0.52f};
    const QString pdf = host.ctx.programFolder() + QStringLiteral("/sheet.pdf");
    // Both scripted answers are queued before PrintCurrentView asks for them: a Yes for its
    // message box, and an accepted printer that writes to sheet.pdf in the program folder.
    host.ctx.scripted().answerMessage(tessmoor::Dialogs::Answer::Yes);
    host.ctx.scripted().answerPrinter(true, [&](QPrinter& p) { tessmoor::testing::setUpPdfPrinter(p, pdf); });
    panels.PrintCurrentView(frame::Helio);
    // The checks below measure this dialog, so a missing one ends the test here.
    ASSERT_NE(panels.printing().dialog(), nullptr);

    const QList<QWidget*> windows{&panels.panel(), &panels.examples(), panels.printing().dialog()};
    const QStringList problems = tessmoor::textFitProblems(windows);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();

    // The extended option is measured in a second pass because the first pass saw the example
    // manager only as it opened.
    panels.examples().findChild<QRadioButton*>(QStringLiteral("Option_Extended"))->click();
    const QStringList extended = tessmoor::textFitProblems({&panels.examples()});
    EXPECT_TRUE(extended.isEmpty()) << extended.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace planetsystem
