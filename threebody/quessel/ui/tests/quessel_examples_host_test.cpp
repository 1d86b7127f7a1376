// quessel's examples through the real example manager: the shipped sets, an example applied with
// Ok (it waits at the panel) or a double click (it runs at once), a new example made of the
// current settings, a record the program cannot take, and the start on example N.

#include "threebody/quessel/ui/quessel_examples_host.h"

#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "threebody/quessel/model/quessel_example.h"
#include "threebody/quessel/model/quessel_sim.h"
#include "threebody/model/tests/model_test_support.h"
#include "threebody/ui/tests/examples_test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace threebody {
namespace {

using tessmoor::DialogKind;
using Answer = tessmoor::Dialogs::Answer;

// Make copies these two files into the test context before building a manager, so a test that
// saves or changes a set works on copies; the first is the basic set, the second the extended one.
const QStringList kShippedFiles{QStringLiteral("quessa1.dat"), QStringLiteral("quessa2.dat")};

// A load yields either an ExampleSet or another alternative. Anything but a set records a
// non-fatal failure naming the path and returns an empty set, so the test goes on and fails on its
// later comparisons instead of stopping here.
tessmoor::ExampleSet ReadSet(const QString& path) {
    tessmoor::ExampleSetLoad load =
        tessmoor::loadExampleSet(QFile::encodeName(path).toStdString(), quessel::ExampleFormat());
    if (auto* set = std::get_if<tessmoor::ExampleSet>(&load)) return std::move(*set);
    ADD_FAILURE() << path.toStdString() << " does not read";
    return {};
}

// Precondition: the example holds a quessel::ExampleRecord, because the pointer from exampleValues
// is dereferenced without a check.
const quessel::ExampleRecord& RecordOf(const tessmoor::Example& example) {
    return *tessmoor::exampleValues<quessel::ExampleRecord>(example);
}

// The record the state holds now, taken without touching the state.
quessel::ExampleRecord RecordInState(const ThreeBodyState& s) {
    // CreateExampleRecord takes a non-const state, so it is given a copy, and whatever it changes
    // stays in that copy.
    ThreeBodyState copy = s;
    return quessel::CreateExampleRecord(copy);
}

class QuesselExamplesHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::RunStartUp(sim);
        // The start-up's doorbell accepted once and set the flag.
        sim.state().AutoOkFlag = kTrue;
    }
    // Resetting here ends the manager while sim, ctx and host still exist, before the fixture
    // itself is destroyed.
    void TearDown() override { manager.reset(); }

    // The shipped set `file` as the build wrote it.
    tessmoor::ExampleSet Shipped(const QString& file) const {
        // Reading from the build's output folder rather than the program folder gives the set as
        // shipped, even after a test has saved over its copy.
        return ReadSet(QDir(QStringLiteral(TESSMOOR_BIN_DIR)).filePath(file));
    }
    tessmoor::ExampleManager& Make() {
        copyShippedFiles(ctx, kShippedFiles);
        // Each call copies the shipped files again and replaces any earlier manager, destroying
        // it.
        manager = std::make_unique<tessmoor::ExampleManager>(ctx, QuesselExampleManagerConfig(), host);
        return *manager;
    }
    tessmoor::ExampleManager& Shown() {
        Make().showManager();
        return *manager;
    }

    template <class T>
    T* Child(const char* name) const {
        return &tessmoor::testing::requireChild<T>(*manager, name);
    }
    QListWidget& List() const { return *Child<QListWidget>("List1"); }
    QStringList Rows() const {
        QStringList names;
        for (int i = 0; i < List().count(); ++i) names << List().item(i)->text();
        return names;
    }
    QPoint RowCentre(int row) const { return List().visualItemRect(List().item(row)).center(); }
    // The click lands on the viewport at the row's centre, so the selection goes through the
    // list's own mouse handling.
    void SelectRow(int row) { QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, RowCentre(row)); }
    void DoubleClickRow(int row) {
        SelectRow(row);
        // The row is selected by a single click first, so the double click that follows acts on
        // this row.
        QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, RowCentre(row));
    }
    void Click(const char* button) { Child<QAbstractButton>(button)->click(); }
    void Trigger(const char* item) { Child<QAction>(item)->trigger(); }

    // The panel as the host sees it: shown, and its doorbell, which accepts once while
    // AutoOkFlag is not set (the accept restarts the run with NewParamsFlag).
    void RefreshPanel() {
        ++refreshes;
        // The flag is recorded before anything changes it. A test can then tell whether the host
        // asked for an immediate run (flag clear) or a wait at the panel (flag set).
        autoOkAtRefresh = sim.state().AutoOkFlag;
        if (!IsSet(sim.state().AutoOkFlag)) {
            sim.ApplyParameters();
            // Only these automatic accepts are counted, not panel shows or refreshes.
            ++accepts;
            sim.state().AutoOkFlag = kTrue;
        }
    }

    QuesselSim sim;
    tessmoor::TestAppContext ctx;
    int panelShown = 0;
    int refreshes = 0;
    int accepts = 0;
    Flag autoOkAtRefresh = kTrue;
    // The host is built after sim, because sim is declared earlier. Its two callbacks count panel
    // shows and run RefreshPanel.
    ThreeBodyExamplesHost host{sim.state(), QuesselExampleRecordOps(sim), {[this] { ++panelShown; }, [this] { RefreshPanel(); }}};
    std::unique_ptr<tessmoor::ExampleManager> manager;
};

// The names in file order, for comparison with the list's rows.
QStringList NamesOf(const tessmoor::ExampleSet& set) {
    QStringList names;
    for (const tessmoor::Example& e : set.examples) names << QString::fromStdString(e.name);
    return names;
}

// The manager opens on the basic set, with the first example's comment; the Option_Extended radio
// then swaps in quessa2.dat and its label.
TEST_F(QuesselExamplesHostTest, OpensTheShippedBasicSetAndSwitchesToTheExtendedOne) {
    const tessmoor::ExampleSet basic = Shipped(QStringLiteral("quessa1.dat"));
    const tessmoor::ExampleSet extended = Shipped(QStringLiteral("quessa2.dat"));
    ASSERT_FALSE(basic.examples.empty());
    Shown();
    EXPECT_TRUE(manager->isVisible());
    EXPECT_EQ(Rows(), NamesOf(basic));
    EXPECT_EQ(Child<QLabel>("Label_Comment")->text(), QString::fromStdString(basic.examples[0].comment));
    EXPECT_EQ(Child<QLabel>("Label_Examples")->text(), QStringLiteral("Основной набор примеров"));

    Click("Option_Extended");
    EXPECT_EQ(Rows(), NamesOf(extended));
    EXPECT_EQ(Child<QLabel>("Label_Examples")->text(), QStringLiteral("Расширенный набор примеров"));
    EXPECT_EQ(manager->exampleSet().SetFileName, "quessa2.dat");
}

// quessel's own wording of the window, where lindaro's differs.
TEST_F(QuesselExamplesHostTest, TheWindowShowsQuesselsOwnTexts) {
    Shown();
    EXPECT_EQ(manager->windowTitle(), QStringLiteral(" Примеры "));
    const std::pair<const char*, QString> texts[] = {
        {"Label_Title", QStringLiteral("Выберите пример из списка и нажмите Ok")},
        {"Label_SetsTitle", QStringLiteral("Набор примеров:")},
        {"Label_ComTitle", QStringLiteral("Комментарий:")},
        {"Mnu_SaveAs", QStringLiteral("Сохранить как ...")},
        {"Mnu_Up", QStringLiteral("Переместить пример &вверх")},
        {"Mnu_Down", QStringLiteral("&Переместить пример вниз")},
    };
    for (const auto& [name, text] : texts) {
        const QObject* shown = manager->findChild<QObject*>(QString::fromLatin1(name));
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_EQ(shown->property("text").toString(), text) << name;
    }
}

// Ok on row 3, the fourth example, copies it into the state, switches its view on, and shows and
// refreshes the panel once. AutoOkFlag was already set, so the refresh makes no accept.
TEST_F(QuesselExamplesHostTest, OkPutsTheExampleIntoTheStateAndStopsAtThePanel) {
    const tessmoor::ExampleSet basic = Shipped(QStringLiteral("quessa1.dat"));
    ASSERT_GE(basic.examples.size(), 4u);
    const quessel::ExampleRecord& chosen = RecordOf(basic.examples[3]);
    Shown();
    SelectRow(3);
    Click("Command_OK");

    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(RecordInState(sim.state()), chosen);
    EXPECT_EQ(sim.state().ViewFlags[chosen.ViewIndex], kTrue);
    EXPECT_EQ(panelShown, 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(autoOkAtRefresh, kTrue);
    EXPECT_EQ(accepts, 0) << "the example waits at the panel for its OK";
    // The example's own step counts, not an accept's: 200 ticks a revolution for a planet
    // within 2 of the centre of mass and farther than 0.4 from the light star, over 12 marks.
    ASSERT_EQ(chosen.MarksStyle, 12);
    // 200 ticks a revolution over 12 marks gives 16.67 ticks a mark, held as 17.
    EXPECT_EQ(sim.state().TicksPerMark, 17);
}

TEST_F(QuesselExamplesHostTest, ADoubleClickRunsTheExampleAtOnce) {
    const tessmoor::ExampleSet basic = Shipped(QStringLiteral("quessa1.dat"));
    Shown();
    // NewParamsFlag is cleared first, so finding it set afterwards can only come from the accept
    // the double click causes.
    sim.state().NewParamsFlag = kFalse;
    DoubleClickRow(1);

    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(RecordInState(sim.state()), RecordOf(basic.examples[1]));
    EXPECT_EQ(panelShown, 1);
    // The host cleared AutoOkFlag before refreshing, which is what makes the refresh perform the
    // accept and set the flag again.
    EXPECT_EQ(autoOkAtRefresh, kFalse);
    EXPECT_EQ(accepts, 1);
    EXPECT_EQ(sim.state().AutoOkFlag, kTrue);
    EXPECT_EQ(sim.state().NewParamsFlag, kTrue) << "the accept restarts the run";
}

TEST_F(QuesselExamplesHostTest, CreateStoresTheCurrentSettingsAndTheSavedSetReadsBack) {
    Shown();
    Click("Option_Custom");
    const int before = List().count();

    ThreeBodyState& s = sim.state();
    // Only the third view flag is set, and the expected record's ViewIndex is view::Cen.
    s.ViewFlags = {kFalse, kFalse, kTrue, kFalse, kFalse, kFalse};
    s.OriginLightFlag = kFalse;
    s.OriginCentreFlag = kTrue;
    s.LightAuxFlag = kFalse;
    s.HeavyAuxFlag = kFalse;
    s.MassRatio = 1;
    s.InputDistance = 2.5;
    // The shares and the initial state are rebuilt from the new inputs before Create, so the
    // stored record reflects them.
    ComputeMassShares(s);
    sim.InitialStateFromInputs();

    // Mnu_Create's name prompt takes this scripted answer; the stored name comes back with a
    // leading space.
    ctx.scripted().answerInput(QStringLiteral("Мой пример"));
    Trigger("Mnu_Create");
    Child<QPlainTextEdit>("Text_Comment")->setPlainText(QStringLiteral("Планета далеко от звезд."));
    Click("Command_OK");

    quessel::ExampleRecord expected;
    expected.PreRunFlag = 0;  // 2.5 from the centre of mass
    expected.ViewIndex = view::Cen;
    expected.AuxWindowCode = 0;
    expected.OriginIndex = origin::Centre;
    expected.MassRatio = 1;
    expected.InputDistance = 2.5;
    const tessmoor::ExampleSet& set = manager->exampleSet();
    ASSERT_EQ(List().count(), before + 1);
    EXPECT_EQ(set.examples.back().name, " Мой пример");
    EXPECT_EQ(RecordOf(set.examples.back()), expected);
    EXPECT_EQ(s.PreRunFlag, 0);

    // Mnu_Save's dialogs take the scripted Yes and then the set name in that order; the set is
    // written as quessa3.dat in the program folder.
    ctx.scripted().answerMessage(Answer::Yes);
    ctx.scripted().answerInput(QStringLiteral("Мои примеры"));
    Trigger("Mnu_Save");
    EXPECT_FALSE(manager->exampleSet().SetModified);
    // Reading the file back through the format checks what was written, not only the set held in
    // memory.
    const tessmoor::ExampleSet saved = ReadSet(ctx.pathInProgramFolder(QStringLiteral("quessa3.dat")));
    EXPECT_EQ(saved.SetName, "Мои примеры");
    ASSERT_EQ(saved.examples.size(), set.examples.size());
    EXPECT_EQ(saved.examples.back().comment, "Планета далеко от звезд.");
    EXPECT_EQ(RecordOf(saved.examples.back()), expected);
    EXPECT_EQ(Shipped(QStringLiteral("quessa1.dat")).examples.size(),
              ReadSet(ctx.pathInProgramFolder(QStringLiteral("quessa1.dat"))).examples.size())
        << "the shipped set is left alone";
}

TEST_F(QuesselExamplesHostTest, ARecordTheProgramCannotTakeIsRefusedAndChangesNothing) {
    quessel::ExampleRecord record;
    // ViewIndex 7 lies outside the range 0 to 5 that the refusal names; every other field keeps
    // its default.
    record.ViewIndex = 7;
    const QString path = ctx.pathInProgramFolder(QStringLiteral("bad.dat"));
    ASSERT_NO_FATAL_FAILURE(testing::WriteOneExampleSet(path, record, quessel::ExampleFormat()));

    Shown();
    ctx.scripted().answerOpenFile(path);
    Trigger("Mnu_Open");
    // The open-file prompt is answered with the written path, and the one example becomes the only
    // row.
    ASSERT_EQ(Rows(), QStringList{QStringLiteral(" Плохой")});

    const quessel::ExampleRecord before = RecordInState(sim.state());
    const std::int32_t ticksBefore = sim.state().TicksPerMark;
    // Ok dismisses the refusal. The manager stays open, and the record, tick count and AutoOkFlag
    // all match their values from before.
    ctx.scripted().answerMessage(Answer::Ok);
    DoubleClickRow(0);
    const tessmoor::DialogCall& call = ctx.scripted().calls().back();
    EXPECT_EQ(call.text, QStringLiteral("This example data is corrupted!  The view code must lie between 0 and 5."));
    EXPECT_EQ(call.title, QStringLiteral("Examples"));
    EXPECT_TRUE(manager->isVisible());
    EXPECT_EQ(RecordInState(sim.state()), before);
    EXPECT_EQ(sim.state().TicksPerMark, ticksBefore);
    EXPECT_EQ(sim.state().AutoOkFlag, kTrue);
    EXPECT_EQ(panelShown, 0);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(QuesselExamplesHostTest, ACommandLineNumberRunsThatExampleOfTheBasicSet) {
    const tessmoor::ExampleSet basic = Shipped(QStringLiteral("quessa1.dat"));
    ASSERT_GE(basic.examples.size(), 3u);
    Make();
    // The command-line number counts from 1, so "3" picks examples[2]. It runs at once, as a
    // double click does, and raises no dialog.
    EXPECT_TRUE(StartExampleFromCommandLine(*manager, {QStringLiteral("3")}));
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(RecordInState(sim.state()), RecordOf(basic.examples[2]));
    EXPECT_EQ(autoOkAtRefresh, kFalse);
    EXPECT_EQ(accepts, 1) << "the example runs at once";
    EXPECT_TRUE(ctx.scripted().calls().empty());
}

TEST_F(QuesselExamplesHostTest, ANumberBeyondTheSetRunsNothingAndSaysSo) {
    const auto count = Shipped(QStringLiteral("quessa1.dat")).examples.size();
    // count + 1 is the first number past the set's end.
    const QString beyond = QString::number(count + 1);
    Make();
    const quessel::ExampleRecord before = RecordInState(sim.state());
    ctx.scripted().answerMessage(Answer::Ok);
    // The message names the number asked for and the set's count, and the state stays as it was.
    EXPECT_FALSE(StartExampleFromCommandLine(*manager, {beyond}));
    EXPECT_EQ(ctx.scripted().calls().back().text, QStringLiteral("Пример с номером ") + beyond +
                                                      QStringLiteral(" в наборе не найден. Число примеров в наборе: ") +
                                                      QString::number(count) + QStringLiteral(". "));
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(RecordInState(sim.state()), before);
    EXPECT_EQ(panelShown, 0);
    EXPECT_EQ(accepts, 0);
}

TEST_F(QuesselExamplesHostTest, NoCommandLineLeavesTheManagerUnread) {
    Make();
    // An empty argument list loads nothing, so the manager's set stays empty and no dialog
    // appears.
    EXPECT_FALSE(StartExampleFromCommandLine(*manager, {}));
    EXPECT_TRUE(manager->exampleSet().examples.empty());
    EXPECT_TRUE(ctx.scripted().calls().empty());
}

TEST_F(QuesselExamplesHostTest, WithoutTheBasicSetTheUserIsSentBackToThePanel) {
    // Make is bypassed, so no shipped file is copied and showManager cannot find quessa1.dat.
    manager = std::make_unique<tessmoor::ExampleManager>(ctx, QuesselExampleManagerConfig(), host);
    // The No declines the search for the file; the user is sent back to the panel, and the panel
    // is not refreshed.
    ctx.scripted().answerMessage(Answer::No);
    manager->showManager();
    EXPECT_EQ(ctx.scripted().calls().back().text,
              QStringLiteral("Файл quessa1.dat с примерами не найден.Попытаетесь найти его самостоятельно?"));
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(panelShown, 1);
    EXPECT_EQ(refreshes, 0);
}

}  // namespace
}  // namespace threebody
