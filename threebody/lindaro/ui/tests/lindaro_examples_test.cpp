// lindaro's examples through its program and the real example manager: the shipped sets with
// lindaro's texts, an example run by a double click, a new example saved and read back, a record
// the program cannot take, and the questions about missing and unsaved sets.

#include <QListWidget>
#include <QScrollBar>
#include <QPlainTextEdit>

#include <cmath>

#include "common/testing/named_child.h"
#include "common/testing/scroll_bar_gestures.h"
#include "threebody/lindaro/model/lindaro_example.h"
#include "threebody/ui/tests/examples_test_support.h"
#include "threebody/lindaro/ui/tests/lindaro_test_support.h"

namespace threebody::testing {
namespace {

using Answer = tessmoor::Dialogs::Answer;

class LindaroExamples : public LindaroBeforeStart {
protected:
    // Starts lindaro with the shipped sets beside it and opens the manager from the panel.
    void OpenManager(bool withShippedSets = true) {
        if (withShippedSets) {
            ASSERT_TRUE(copyShippedFiles(ctx_, {QStringLiteral("lindaro1.dat"), QStringLiteral("lindaro2.dat")}));
        }
        startLindaro();
        item("Mnu_Examples").trigger();
    }

    template <class T>
    T& InManager(const char* name) {
        if (!manager()) throw std::runtime_error("no example manager");
        return tessmoor::testing::requireChild<T>(*manager(), name);
    }
    QListWidget& List() { return InManager<QListWidget>("List1"); }
    QStringList Rows() {
        QStringList rows;
        for (int i = 0; i < List().count(); ++i) rows << List().item(i)->text();
        return rows;
    }
    void DoubleClickRow(int row) {
        const QPoint at = List().visualItemRect(List().item(row)).center();
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, at);
    }

    tessmoor::ExampleSet ReadSet(const QString& file) {
        tessmoor::ExampleSetLoad load =
            tessmoor::loadExampleSet(ctx_.pathInProgramFolder(file).toStdString(), lindaro::ExampleFormat());
        if (auto* set = std::get_if<tessmoor::ExampleSet>(&load)) return std::move(*set);
        ADD_FAILURE() << file.toStdString() << " does not read";
        return {};
    }
    static QStringList NamesOf(const tessmoor::ExampleSet& set) {
        QStringList names;
        for (const tessmoor::Example& e : set.examples) names << QString::fromStdString(e.name);
        return names;
    }
    // A new example made of the run in the manager's custom set, named `name` with `comment`, and
    // the set saved as "Мои примеры" into a new file (lindaro3.dat).
    void SaveANewExample(const QString& name, const QString& comment) {
        program_->ShowExampleManager();
        ctx_.scripted().answerInput(name);
        InManager<QAction>("Mnu_Create").trigger();
        if (!comment.isEmpty()) InManager<QPlainTextEdit>("Text_Comment").setPlainText(comment);
        InManager<QPushButton>("Command_OK").click();
        ctx_.scripted().answerMessage(Answer::Yes);
        ctx_.scripted().answerInput(QStringLiteral("Мои примеры"));
        InManager<QAction>("Mnu_Save").trigger();
    }
    static const lindaro::ExampleRecord& RecordOf(const tessmoor::Example& example) {
        return *tessmoor::exampleValues<lindaro::ExampleRecord>(example);
    }
};

TEST_F(LindaroExamples, ManagerShowsLindarosSetsWithItsTexts) {
    OpenManager();
    ASSERT_NE(manager(), nullptr);
    EXPECT_TRUE(manager()->isVisible());
    // The manager's title is compared with its leading space; the row lists are compared with the
    // example names of each set in file order, and no dialog may come up on the way.
    EXPECT_EQ(manager()->windowTitle(), QStringLiteral(" Примеры"));
    EXPECT_EQ(Rows(), NamesOf(ReadSet(QStringLiteral("lindaro1.dat"))));
    EXPECT_EQ(InManager<QLabel>("Label_Examples").text(), QStringLiteral("Основной набор примеров"));

    InManager<QRadioButton>("Option_Extended").click();
    EXPECT_EQ(Rows(), NamesOf(ReadSet(QStringLiteral("lindaro2.dat"))));
    EXPECT_EQ(InManager<QLabel>("Label_Examples").text(), QStringLiteral("Расширенный набор примеров"));
    EXPECT_TRUE(ctx_.scripted().calls().empty());
}

// TicksPerMark and CurrentHelpContext are first set to values the example must replace, and the
// views are cleared, so shownView can only come from this double click.
TEST_F(LindaroExamples, ADoubleClickRunsTheExampleWithAMonthOfHundredTicks) {
    OpenManager();
    const tessmoor::ExampleSet basic = ReadSet(QStringLiteral("lindaro1.dat"));
    ASSERT_GE(basic.examples.size(), 8u);
    state().TicksPerMark = 1000;
    own().CurrentHelpContext = 12;
    views_->clear();
    DoubleClickRow(7);

    EXPECT_FALSE(manager()->isVisible());
    // The manager and the panel both close, so the double click accepts the panel at once rather
    // than leaving it open for Ok.
    EXPECT_FALSE(panel().isVisible()) << "the doorbell accepted at once";
    // The run takes the help context from the record, but the record built back from the run
    // carries kPhysicsHelpTopic, so the expected record is changed before the two are compared.
    lindaro::ExampleRecord expected = RecordOf(basic.examples[7]);
    EXPECT_EQ(own().CurrentHelpContext, expected.CurrentHelpContext);
    expected.CurrentHelpContext = lindaro::kPhysicsHelpTopic;
    EXPECT_EQ(lindaro::CreateExampleRecord(lindaro().lindaroSim()), expected);
    // TicksPerMark 100 and MarksPerPeriod 12 replace the 1000 set above, whatever the example
    // holds.
    EXPECT_EQ(state().TicksPerMark, 100);
    EXPECT_EQ(state().MarksPerPeriod, 12);
    EXPECT_EQ(views_->shownView(), expected.ViewIndex);
}

TEST_F(LindaroExamples, ANewExampleIsSavedWithTheMagicAndReadsBack) {
    OpenManager();
    InManager<QRadioButton>("Option_Custom").click();
    // The settings the example is made of: the star as origin, the centre-of-mass view.
    panel().ShowPanel();
    // The star as origin becomes OriginIndex Heavy, and only Check_Center left on becomes
    // ViewIndex Cen; the Mnu_Marks trigger clears the time marks, which start checked, so
    // TimeMarksFlag is saved false.
    find<QRadioButton>("Option_Helio").click();
    typeAndEnter("Text_Distance", QStringLiteral("0.5"));
    find<QCheckBox>("Check_Helio").setChecked(false);
    find<QCheckBox>("Check_Center").setChecked(true);
    find<QPushButton>("Command_Ok").click();
    item("Mnu_Marks").trigger();

    SaveANewExample(QStringLiteral("Мой пример"), QStringLiteral("Спутник около звезды."));
    const auto bytes = tessmoor::readWholeFile(ctx_.pathInProgramFolder(QStringLiteral("lindaro3.dat")).toStdString());
    ASSERT_TRUE(bytes.ok());
    // The saved file opens with the format's quoted magic line ended by CR and LF.
    EXPECT_EQ(bytes.value().substr(0, 6), "\"$2\"\r\n");

    const tessmoor::ExampleSet saved = ReadSet(QStringLiteral("lindaro3.dat"));
    ASSERT_FALSE(saved.examples.empty());
    const tessmoor::Example& mine = saved.examples.back();
    // The name reads back with a leading space that was not typed; the comment comes back as
    // typed.
    EXPECT_EQ(mine.name, " Мой пример");
    EXPECT_EQ(mine.comment, "Спутник около звезды.");
    const lindaro::ExampleRecord& record = RecordOf(mine);
    EXPECT_EQ(record.OriginIndex, origin::Heavy);
    EXPECT_EQ(record.ViewIndex, view::Cen);
    EXPECT_EQ(record.TimeMarksFlag, kFalse);
    EXPECT_EQ(record.CurrentHelpContext, 8);
    EXPECT_EQ(record.InputDistance, 0.5);

    // Applied again, it gives the same start.
    const PhasePoint start = state().TestBodyStart;
    ASSERT_EQ(lindaro::ApplyExampleRecord(lindaro().lindaroSim(), record), std::nullopt);
    ExpectNear(state().TestBodyStart, start, 1e-12);
}

// The teacher types the planet's mass key by key, once with a leading zero and once without:
// the zero the box shows for a moment is no accepted mass, and leaves the units of the satellite's
// speed as they were. Ok's run flies the speed in the satellite's units, and the example saved
// from it holds the speed as typed.
class LindaroMassTyped : public LindaroExamples, public ::testing::WithParamInterface<const char*> {};

TEST_P(LindaroMassTyped, FliesAndSavesTheSatellitesSpeedInTheUnitsShown) {
    // The sets are copied and the program started without opening the manager, so the panel is
    // typed into first and the manager is opened only after Ok.
    ASSERT_TRUE(copyShippedFiles(ctx_, {QStringLiteral("lindaro1.dat"), QStringLiteral("lindaro2.dat")}));
    startLindaro();
    const QString units = find<QLabel>("Label_Units").text();
    // The speed is typed first, so the mass keys pass through a momentary "0" or "." while the
    // satellite's units are already shown; the label must still read as before.
    typeInThePanel("Text_Velsat", QStringLiteral("1.23456789"));
    typeInThePanel("Text_Mass", QString::fromLatin1(GetParam()));
    EXPECT_EQ(find<QLabel>("Label_Units").text().toStdString(), units.toStdString());
    tessmoor::clickAsTeacher(ctx_.scripted(), find<QPushButton>("Command_Ok"));
    ASSERT_FALSE(panel().isVisible());
    EXPECT_TRUE(ctx_.scripted().calls().empty());

    // About the planet, 0.3 from it: V = 1.23456789 sqrt(muL / 0.3) with muL = 0.5 / 1.5.
    EXPECT_EQ(own().SatelliteUnitsFlag, kTrue);
    // Worked: muL = 0.5 / 1.5 = 1/3, sqrt((1/3) / 0.3) = 1.0541, times 1.23456789 gives about
    // 1.3013; vx adds the planet's own speed 1.08 x (1 / 1.5) = 0.72.
    EXPECT_NEAR(state().LightFrameStart.Speed, 1.23456789 * std::sqrt((0.5 / 1.5) / 0.3), 1e-12);
    EXPECT_NEAR(state().TestBodyStart.vx, state().LightFrameStart.Speed + 1.08 / 1.5, 1e-12);

    program_->ShowExampleManager();
    InManager<QRadioButton>("Option_Custom").click();
    ctx_.scripted().answerInput(QStringLiteral("Масса"));
    InManager<QAction>("Mnu_Create").trigger();
    InManager<QPushButton>("Command_OK").click();
    ctx_.scripted().answerMessage(Answer::Yes);
    ctx_.scripted().answerInput(QStringLiteral("Мои примеры"));
    InManager<QAction>("Mnu_Save").trigger();
    const tessmoor::ExampleSet saved = ReadSet(QStringLiteral("lindaro3.dat"));
    ASSERT_FALSE(saved.examples.empty());
    const lindaro::ExampleRecord& record = RecordOf(saved.examples.back());
    // The record holds the mass and the speed exactly as typed, not the speed converted for the
    // run.
    EXPECT_EQ(record.MassRatio, 0.5);
    EXPECT_EQ(record.InputSpeed, 1.23456789);
}

// The same test runs with "0.5" and ".5", named by index.
INSTANTIATE_TEST_SUITE_P(Typings, LindaroMassTyped, ::testing::Values("0.5", ".5"),
                         [](const auto& info) { return std::string(info.index == 0 ? "LeadingZero" : "NoLeadingZero"); });

// A record with distance 0 is written to bad.dat and opened through Mnu_Open, with the file dialog
// answered by the script; its one row reads " Плохой".
TEST_F(LindaroExamples, ARecordTheProgramCannotTakeIsRefusedWithItsReason) {
    lindaro::ExampleRecord record;
    record.InputDistance = 0;
    const QString path = ctx_.pathInProgramFolder(QStringLiteral("bad.dat"));
    ASSERT_NO_FATAL_FAILURE(WriteOneExampleSet(path, record, lindaro::ExampleFormat()));
    OpenManager();
    ctx_.scripted().answerOpenFile(path);
    InManager<QAction>("Mnu_Open").trigger();
    ASSERT_EQ(Rows(), QStringList{QStringLiteral(" Плохой")});

    const PhasePoint before = state().TestBodyStart;
    // The Ok for the warning is queued before the double click that shows it.
    answerOk();
    DoubleClickRow(0);
    expectMessage(QStringLiteral("This example data is corrupted!  "
                                 "The satellite cannot start nearer the planet than the planet's radius."),
                  QStringLiteral("Examples"), tessmoor::Dialogs::Icon::Warning);
    EXPECT_TRUE(manager()->isVisible());
    // After the refusal the manager stays open and the satellite's start is the one from before
    // the double click.
    EXPECT_EQ(state().TestBodyStart, before);
}

TEST_F(LindaroExamples, WithoutTheBasicSetTheQuestionSendsTheUserBackToThePanel) {
    // The answer No is queued before the start, since the question about the missing basic set
    // comes while the manager is opening.
    ctx_.scripted().answerMessage(Answer::No);
    OpenManager(false);
    expectMessage(QStringLiteral("Файл lindaro1.dat (с примерами) не найден. "
                                 "Хотите попытаться найти его самостоятельно?"),
                  QStringLiteral("Examples"), tessmoor::Dialogs::Icon::Question);
    EXPECT_FALSE(manager()->isVisible());
    EXPECT_TRUE(panel().isVisible());
}

TEST_F(LindaroExamples, ClosingWithUnsavedChangesAsksAndStaysOnScreen) {
    OpenManager();
    InManager<QRadioButton>("Option_Custom").click();
    ctx_.scripted().answerInput(QStringLiteral("Новый"));
    InManager<QAction>("Mnu_Create").trigger();
    InManager<QPushButton>("Command_OK").click();
    // Creating an example marks the custom set modified, which is what makes the close ask.
    ASSERT_TRUE(manager()->exampleSet().SetModified);

    ctx_.scripted().answerMessage(Answer::No);
    manager()->close();
    // The question is checked only by its title, its start and its end, because the set's name
    // stands between them.
    EXPECT_EQ(ctx_.scripted().calls().back().title, QStringLiteral("Примеры"));
    EXPECT_TRUE(ctx_.scripted().calls().back().text.startsWith(
        QStringLiteral("Вы внесли изменения в пользовательский набор примеров <<")));
    EXPECT_TRUE(ctx_.scripted().calls().back().text.endsWith(
        QStringLiteral(">. Хотите сохранить модифицированный набор, записав его в файл? ")));
    EXPECT_TRUE(manager()->isVisible());
}

// The record's mass 1/3, shown as 0.33333: the bar's right arrow writes 0.3343 and its left arrow
// 0.3333, the bar's own pattern; back where it stood for 1/3 it stands for 1/3 again, and an
// example made after Ok holds every digit, as one made after a plain Ok does.
TEST_F(LindaroExamples, TheMassBarMovedAndMovedBackSavesTheRecordsMassEveryDigit) {
    // The panel is made the active window before the bar is clicked, and the test waits until it
    // is.
    OpenManager();
    InManager<QRadioButton>("Option_Custom").click();
    panel().ShowPanel();
    panel().activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&panel()));
    ASSERT_EQ(state().MassRatio, 1.0 / 3);
    ASSERT_EQ(box("Text_Mass").text(), QStringLiteral("0.33333"));
    QScrollBar& mass = bar("Scroll_Mass");
    // The add-line and sub-line arrows move the bar one step each way; the box shows 0.3343 after
    // the first and 0.33333 again after the second.
    tessmoor::clickScrollBarPart(mass, QStyle::SC_ScrollBarAddLine);
    ASSERT_EQ(box("Text_Mass").text(), QStringLiteral("0.3343"));
    tessmoor::clickScrollBarPart(mass, QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(box("Text_Mass").text(), QStringLiteral("0.33333")) << "the box shows again what it showed";
    tessmoor::clickAsTeacher(ctx_.scripted(), find<QPushButton>("Command_Ok"));
    EXPECT_EQ(state().MassRatio, 1.0 / 3) << "the run took the bar's 0.3333";

    SaveANewExample(QStringLiteral("Масса туда и обратно"), {});
    const auto bytes = tessmoor::readWholeFile(ctx_.pathInProgramFolder(QStringLiteral("lindaro3.dat")).toStdString());
    ASSERT_TRUE(bytes.ok());
    // The file writes the mass with a leading space, no leading zero and fifteen threes; that
    // value is also what reads back.
    EXPECT_NE(bytes.value().find(" .333333333333333"), std::string::npos)
        << "the file holds the mass as " << bytes.value();
    const tessmoor::ExampleSet saved = ReadSet(QStringLiteral("lindaro3.dat"));
    ASSERT_FALSE(saved.examples.empty());
    EXPECT_EQ(RecordOf(saved.examples.back()).MassRatio, 0.333333333333333);
}

}  // namespace
}  // namespace threebody::testing
