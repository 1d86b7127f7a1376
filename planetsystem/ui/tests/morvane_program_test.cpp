// morvane as a whole, with its panel, its example manager and printing: its start from the
// command line and its end.

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "common/core/example_set.h"
#include "common/testing/test_app_context.h"
#include "common/testing/unsaved_set_quit_checks.h"
#include "planetsystem/model/morvane_example.h"
#include "planetsystem/ui/morvane_panels.h"
#include "planetsystem/ui/program.h"
#include "planetsystem/ui/tests/panel_test_support.h"
#include "planetsystem/ui/view_window.h"

namespace planetsystem {
namespace {

using tessmoor::Dialogs;
using testing::Child;

class MorvaneProgramTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tessmoor::copyShippedFiles(ctx, {"morvane1.dat", "morvane2.dat"})); }

    void Start(const QStringList& arguments) {
        ctx.setArguments(arguments);
        program = std::make_unique<MorvaneProgram>(ctx, [this](MorvaneHost& host) {
            auto made = std::make_unique<MorvanePanels>(host);
            panels = made.get();
            return made;
        });
        program->StartProgram();
    }

    tessmoor::TestAppContext ctx;
    MorvanePanels* panels = nullptr;
    std::unique_ptr<MorvaneProgram> program;
};

class MorvaneLeavingWithAnUnsavedSet : public MorvaneProgramTest,
                                       public ::testing::WithParamInterface<tessmoor::UnsavedSetQuitCase> {
protected:
    tessmoor::ProgramWithExampleSets declaration() {
        Start({});
        tessmoor::ProgramWithExampleSets p;
        p.ctx = &ctx;
        QWidget* view = program->shownWindow();
        p.openManager = [this, view]() -> tessmoor::ExampleManager& {
            Child<QAction>(*view, "Mnu_Examples").trigger();
            return panels->examples();
        };
        p.quit = [view] { Child<QAction>(*view, "Mnu_Exit").trigger(); };
        p.closeBoxWindow = &panels->panel();
        return p;
    }
};
TESSMOOR_UNSAVED_SET_QUIT_CHECKS(Morvane, MorvaneLeavingWithAnUnsavedSet, declaration());

TEST_F(MorvaneProgramTest, QuittingWithAModifiedCustomSetAsksToSaveItAndKeepsItOnYes) {
    Start({});
    tessmoor::ExampleManager& manager = panels->examples();
    panels->ShowExampleManager();
    Child<QRadioButton>(manager, "Option_Custom").click();
    ctx.scripted().answerInput(QStringLiteral("Новый пример"));
    Child<QAction>(manager, "Mnu_Create").trigger();
    Child<QPlainTextEdit>(manager, "Text_Comment").setPlainText(QStringLiteral("Три планеты по умолчанию"));
    Child<QPushButton>(manager, "Command_OK").click();
    ASSERT_TRUE(manager.exampleSet().SetModified);
    ctx.scripted().clearCalls();

    ctx.scripted().answerMessage(Dialogs::Answer::Yes);  // save the modified set
    ctx.scripted().answerMessage(Dialogs::Answer::No);   // in the same file
    ctx.scripted().answerInput(QString());               // under the name it has
    Child<QAction>(*program->shownWindow(), "Mnu_Exit").trigger();

    EXPECT_TRUE(ctx.quitRequested());
    ASSERT_GE(ctx.scripted().calls().size(), 1u);
    EXPECT_TRUE(ctx.scripted().calls()[0].text.startsWith(QStringLiteral("You have changed the custom set")));
    const tessmoor::ExampleSetLoad saved =
        tessmoor::loadExampleSet(ctx.pathInProgramFolder(kSetFiles.custom).toStdString(), ExampleFormat());
    const auto* set = std::get_if<tessmoor::ExampleSet>(&saved);
    ASSERT_NE(set, nullptr) << "the custom set is written to its file";
    ASSERT_FALSE(set->examples.empty());
    EXPECT_EQ(set->examples.back().name, " Новый пример");
    EXPECT_EQ(set->examples.back().comment, "Три планеты по умолчанию");
}

TEST_F(MorvaneProgramTest, CommandLineTenMaximisesTheHeliocentricWindowAlsoWhenTheSetHasNoExampleTen) {
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    Start({QStringLiteral("10")});
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx.scripted().calls()[0].icon, Dialogs::Icon::Warning) << "the basic set has no example 10";
    PlanetViewWindow* helio = program->window(frame::Helio);
    EXPECT_EQ(program->shownWindow(), helio);
    EXPECT_TRUE(helio->windowState() & Qt::WindowMaximized);
}

TEST_F(MorvaneProgramTest, OtherCommandLinesLeaveTheWindowUnmaximised) {
    Start({QStringLiteral("2")});
    EXPECT_TRUE(ctx.scripted().calls().empty());
    EXPECT_FALSE(program->window(frame::Helio)->windowState() & Qt::WindowMaximized);
}

}  // namespace
}  // namespace planetsystem
