/*
 * Tests the example manager of the Morvane panels against a fake host. SetUp copies the two
 * shipped set files into the host's program folder and builds the panels on that host. Each test
 * then drives the manager's list, radio options, buttons and menu actions. Effects are read from
 * the host's shown frames, simulation state and hide count. Messages are read from the scripted
 * dialog calls, whose answers are queued before the action that shows them. The custom set lives
 * in "morvane3.dat", which tests write as raw bytes or through the manager's Save.
 */
#include "planetsystem/ui/morvane_panels.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "common/core/example_set.h"
#include "planetsystem/model/morvane_example.h"
#include "planetsystem/ui/tests/panel_test_support.h"

namespace planetsystem {
namespace {

using tessmoor::Dialogs;
using testing::Child;

class MorvaneExamplesTest : public ::testing::Test {
protected:
    // The set files are copied before the panels exist. A failed copy stops the test here.
    void SetUp() override {
        ASSERT_TRUE(tessmoor::copyShippedFiles(host.ctx, {"morvane1.dat", "morvane2.dat"}));
        panels = std::make_unique<MorvanePanels>(host);
    }
    // Destroys the panels explicitly while the host they were built on still exists.
    void TearDown() override { panels.reset(); }

    tessmoor::ExampleManager& Manager() { return panels->examples(); }
    QListWidget& List() { return Child<QListWidget>(Manager(), "List1"); }
    const std::vector<tessmoor::DialogCall>& Calls() { return host.ctx.scripted().calls(); }

    // Sets the current row before emitting the signal, so a handler reading the current row and
    // one reading the item both see the same example.
    void DoubleClickRow(int row) {
        List().setCurrentRow(row);
        emit List().itemDoubleClicked(List().item(row));
    }

    // Writes the bytes exactly as given, so a test can put a well-formed or a damaged set file
    // beside the copied ones. A failed open ends only this helper through the ASSERT.
    void WriteFile(const char* name, const std::string& bytes) {
        QFile file(host.ctx.programFolder() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    testing::FakeMorvaneHost host;
    std::unique_ptr<MorvanePanels> panels;
};

// The extended option lists eight examples, and row 7 is the last. TickCounter is set to 500
// first, so the expected 0 shows that the double click restarted the run.
TEST_F(MorvaneExamplesTest, ADoubleClickRunsTheExampleInTheWindowOfItsFrames) {
    Manager().showManager();
    Child<QRadioButton>(Manager(), "Option_Extended").click();
    ASSERT_EQ(List().count(), 8);
    host.s.TickCounter = 500;
    DoubleClickRow(7);  // the Trojan planet: heliocentric and geocentric frames
    EXPECT_EQ(host.shownFrames, std::vector<int>{frame::HelGeo});
    EXPECT_EQ(host.s.PlanetCount, 2);
    EXPECT_EQ(host.s.TickCounter, 0);
    EXPECT_DOUBLE_EQ(host.s.BodyMass[2], 0.000001);
    // The year of the new planet 1 at 1 AU: 2 pi / sqrt(1.001).
    EXPECT_NEAR(host.s.YearLength, 2 * 3.14159265358979 / std::sqrt(1.001), 1e-12);
    // The host counts hides; at least one is expected when the run starts from the manager.
    EXPECT_GE(host.hides, 1);
    EXPECT_TRUE(Manager().isVisible()) << "the manager stays open behind the view";
    EXPECT_FALSE(panels->panel().isVisible());
}

// OK copies the example into the panel's fields without starting anything. Only the panel's own
// Command_Ok, a different object name, starts the heliocentric run.
TEST_F(MorvaneExamplesTest, OkTakesTheExampleToThePanelAndNothingRuns) {
    Manager().showManager();
    List().setCurrentRow(1);  // the 2:1 resonance
    Child<QPushButton>(Manager(), "Command_OK").click();
    EXPECT_TRUE(host.shownFrames.empty());
    ASSERT_TRUE(panels->panel().isVisible());
    EXPECT_EQ(Child<QListWidget>(panels->panel(), "List1").count(), 2);
    EXPECT_EQ(Child<QLineEdit>(panels->panel(), "Text_Distance").text(), "1.5874");
    EXPECT_EQ(Child<QLineEdit>(panels->panel(), "Text_Position").text(), "180.0");
    // The panel's OK starts it.
    Child<QPushButton>(panels->panel(), "Command_Ok").click();
    EXPECT_EQ(host.shownFrames, std::vector<int>{frame::Helio});
}

TEST_F(MorvaneExamplesTest, TheCommandLineRunsAnExampleOfTheBasicSet) {
    // The example is chosen by its number as text, and the run starts without the manager ever
    // being shown.
    EXPECT_TRUE(panels->RunCommandLineExample({"4"}));
    EXPECT_EQ(host.shownFrames, std::vector<int>{frame::Helio});
    EXPECT_EQ(host.s.PlanetCount, 3);
    EXPECT_DOUBLE_EQ(host.s.BodyMass[1], 0.003);
    EXPECT_FALSE(Manager().isVisible());
}

// Builds a one-example set around a default ExampleRecord, encodes it in the example format and
// writes it as the custom file.
TEST_F(MorvaneExamplesTest, AnExampleWithoutPlanetsIsRefusedAsCorruptedAndChangesNothing) {
    tessmoor::ExampleSet set;
    set.SetName = "Пустой";
    ExampleRecord empty;
    set.examples.push_back({" Без планет", "", empty});
    const auto bytes = tessmoor::encodeExampleSet(set, ExampleFormat());
    ASSERT_TRUE(bytes.ok());
    WriteFile("morvane3.dat", bytes.value());
    Manager().showManager();
    Child<QRadioButton>(Manager(), "Option_Custom").click();
    ASSERT_EQ(List().count(), 1);
    // Snapshot of the whole simulation, compared after the refusal to show that nothing was
    // applied.
    const PlanetarySim before = host.s;
    // The Ok answer is queued before the double click, so the corruption message is dismissed when
    // it appears.
    host.ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    DoubleClickRow(0);
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls().back().title, "Examples");
    EXPECT_EQ(Calls().back().text, "This example data is corrupted!  The example holds no planet.");
    EXPECT_EQ(host.s, before);
    EXPECT_TRUE(host.shownFrames.empty());
}

TEST_F(MorvaneExamplesTest, ADamagedSetFileIsRefusedWithItsMessage) {
    // Bytes the set reader rejects with the overflow message below.
    WriteFile("morvane3.dat", "\"$1$\"\r\n\"s\"\r\n 0 \r\n 25 \r\n\"a\"\r\n\"\"\r\n");
    Manager().showManager();
    // Count of the shown set, taken before the damaged file is loaded.
    const std::size_t before = List().count();
    // The answer is queued before the click, because the error appears as soon as the custom
    // option loads the file.
    host.ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    Child<QRadioButton>(Manager(), "Option_Custom").click();
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls().back().text, "Overflow (Error  6)");
    EXPECT_EQ(Calls().back().title, "Examples");
    EXPECT_TRUE(Manager().isVisible());
    EXPECT_EQ(static_cast<std::size_t>(List().count()), before) << "the shown set is left as it was";
}

// With no custom file, choosing the custom option starts the custom set from the examples shown.
// The queued answers follow the order of the prompts: the example's name, Yes to save into the
// set's own file, then the set's name.
TEST_F(MorvaneExamplesTest, CreatedExamplesAreSavedInTheCustomSetAndFoundThereAgain) {
    Manager().showManager();
    // Without a custom file the examples shown start the custom set, kept in "morvane3.dat".
    Child<QRadioButton>(Manager(), "Option_Custom").click();
    ASSERT_TRUE(Manager().customSetActive());
    host.ctx.scripted().answerInput(QStringLiteral("Мой пример"));
    Child<QAction>(Manager(), "Mnu_Create").trigger();
    Child<QPushButton>(Manager(), "Command_OK").click();      // ends the comment edit
    host.ctx.scripted().answerMessage(Dialogs::Answer::Yes);  // save into the custom set's own file
    host.ctx.scripted().answerInput(QStringLiteral("Мои примеры"));
    Child<QAction>(Manager(), "Mnu_Save").trigger();
    ASSERT_TRUE(QFile::exists(host.ctx.programFolder() + "/morvane3.dat"));
    // The shipped set is never written over.
    EXPECT_EQ(tessmoor::readWholeFile((host.ctx.programFolder() + "/morvane1.dat").toStdString()).value(),
              tessmoor::readWholeFile(std::string(TESSMOOR_BIN_DIR) + "/morvane1.dat").value());

    // The next start finds the example under the custom set's option.
    panels = std::make_unique<MorvanePanels>(host);
    // A fresh panels object reads "morvane3.dat" from disk. The list shows the six examples plus
    // the created one at index 6, with a leading space in its text.
    Manager().showManager();
    Child<QRadioButton>(Manager(), "Option_Custom").click();
    ASSERT_EQ(List().count(), 7);
    EXPECT_EQ(List().item(6)->text(), " Мой пример");
    // Null when the last example's values are not an ExampleRecord, which the ASSERT catches.
    const auto* record = tessmoor::exampleValues<ExampleRecord>(Manager().exampleSet().examples.back());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Planets.size(), 3u);
    EXPECT_EQ(record->Planets[0].Mass, 0.006);
}

}  // namespace
}  // namespace planetsystem
