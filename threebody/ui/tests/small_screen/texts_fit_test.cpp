// Every window and dialog of quessel and lindaro, walked widget by widget on an 800 x 600
// screen: each text has the room it needs and each window fits the screen.

#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>

#include <functional>
#include <memory>

#include "common/testing/text_fit.h"
#include "common/ui/qt_dialogs.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "common/ui/window_kit.h"
#include "threebody/lindaro/ui/lindaro_examples_host.h"
#include "threebody/lindaro/ui/lindaro_program.h"
#include "threebody/quessel/ui/quessel_examples_host.h"
#include "threebody/quessel/ui/quessel_program.h"
#include "threebody/ui/tests/settings_panel_test_support.h"
#include "threebody/lindaro/ui/views/lindaro_views.h"

namespace threebody::testing {
namespace {

// A program's sets are copied in before start-up, so its example manager has data. `make` builds
// the program, and `examples` supplies the texts of the manager's prompt and help dialogs.
struct ProgramCase {
    const char* name;
    QStringList shippedSets;
    std::function<std::unique_ptr<ThreeBodyProgram>(tessmoor::AppContext&)> make;
    std::function<tessmoor::ExampleManagerConfig()> examples;
};
// Without this, gtest would print the parameter as raw bytes in failure messages; this prints only
// the program's name.
void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

const ProgramCase kPrograms[] = {
    {"quessel",
     {QStringLiteral("quessa1.dat"), QStringLiteral("quessa2.dat")},
     [](tessmoor::AppContext& ctx) {
         // The program gets its real view windows, so they exist as top-level widgets to be
         // walked.
         return std::make_unique<QuesselProgram>(ctx, QuesselViews());
     },
     QuesselExampleManagerConfig},
    {"lindaro",
     {QStringLiteral("lindaro1.dat"), QStringLiteral("lindaro2.dat")},
     [](tessmoor::AppContext& ctx) {
         return std::make_unique<LindaroProgram>(ctx, [](ViewsHost& host) {
             // The host's simulation is cast down to `LindaroSim`, which the lindaro views take.
             return std::make_unique<LindaroViews>(host, static_cast<LindaroSim&>(host.sim()));
         });
     },
     LindaroExampleManagerConfig},
};

class TextsFit : public ::testing::TestWithParam<ProgramCase> {
protected:
    // The program's own windows: its panel, view windows, example manager and print dialog.
    static QList<QWidget*> programWindows() {
        QList<QWidget*> windows;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Menus and unnamed top-level widgets are left out. A window without an object name
            // would therefore never be walked, which the name check below would catch.
            if (!qobject_cast<QMenu*>(w) && !w->objectName().isEmpty()) windows << w;
        }
        return windows;
    }

    tessmoor::TestAppContext ctx_;
};

TEST_P(TextsFit, InEveryWindowAndDialogOnASmallScreen) {
    const ProgramCase& c = GetParam();
    ASSERT_TRUE(copyShippedFiles(ctx_, c.shippedSets));
    std::unique_ptr<ThreeBodyProgram> program = c.make(ctx_);
    program->Main();
    // Start-up, the example manager and the print call together create every window the test
    // walks.
    program->ShowExampleManager();
    const QString pdf = ctx_.programFolder() + QStringLiteral("/sheet.pdf");
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Yes);  // print the run so far
    // The printer answer accepts and points output at a PDF in the program folder, so the print
    // dialog opens without a real printer.
    ctx_.scripted().answerPrinter(true, [&](QPrinter& p) { tessmoor::testing::setUpPdfPrinter(p, pdf); });
    program->PrintCurrentView(view::Helio);

    const QList<QWidget*> windows = programWindows();
    QStringList names;
    for (const QWidget* w : windows) names << w->objectName();
    // Each expected window name must be present, so a window that failed to open cannot pass
    // unnoticed.
    for (const char* expected : {"Form_Settings", "Form_Helio", "Form_Planet", "Form_Cen", "Form_HelCen",
                                 "Form_HelGeo", "Form_GeoCen", "Form_Geo", "Form_Hel", "Examples", "PrintSet"}) {
        EXPECT_TRUE(names.contains(QString::fromLatin1(expected))) << expected << " not walked";
    }
    const QStringList problems = tessmoor::textFitProblems(windows);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();

    // The manager's set label takes the longest set name with the extended set.
    QWidget* manager = nullptr;
    for (QWidget* w : windows) {
        // If several windows share the name, the last one found is kept.
        if (w->objectName() == QLatin1String("Examples")) manager = w;
    }
    ASSERT_NE(manager, nullptr);
    // The extended set brings in longer set names, so the manager is checked again for text fit.
    manager->findChild<QRadioButton*>(QStringLiteral("Option_Extended"))->click();
    const QStringList extended = tessmoor::textFitProblems({manager});
    EXPECT_TRUE(extended.isEmpty()) << extended.join(QLatin1Char('\n')).toStdString();

    // The boxes the dialogs service shows: the manager's prompts and its help, and About.
    const tessmoor::ExampleManagerTexts texts = c.examples().texts;
    std::vector<std::unique_ptr<QDialog>> dialogs;
    // Each of the three input prompts is built with its title and the same proposed name as the
    // default text.
    for (const auto& [prompt, title] : {std::pair{texts.createPrompt, texts.createTitle},
                                        std::pair{texts.renamePrompt, texts.renameTitle},
                                        std::pair{texts.setNamePrompt, texts.setNameTitle}}) {
        dialogs.push_back(tessmoor::makeInputDialog(prompt, title, texts.createProposedName));
    }
    dialogs.push_back(tessmoor::makeMessageBox(texts.helpText, texts.helpTitle, tessmoor::Dialogs::Icon::Information,
                                               tessmoor::Dialogs::Buttons::Ok));
    dialogs.push_back(tessmoor::makeMessageBox(tessmoor::aboutText(), QString::fromUtf8(tessmoor::kAboutTitle),
                                               tessmoor::Dialogs::Icon::Information, tessmoor::Dialogs::Buttons::Ok));
    QList<QWidget*> shown;
    for (auto& d : dialogs) {
        // Each dialog's object name is set to its title, so it gets a name like the named windows
        // above.
        d->setObjectName(d->windowTitle());
        d->show();
        shown << d.get();
    }
    const QStringList dialogProblems = tessmoor::textFitProblems(shown);
    EXPECT_TRUE(dialogProblems.isEmpty()) << dialogProblems.join(QLatin1Char('\n')).toStdString();
}

// Each program gets its own test instance named after it.
INSTANTIATE_TEST_SUITE_P(Programs, TextsFit, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace threebody::testing
