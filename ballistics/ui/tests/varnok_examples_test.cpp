// varnok's example sets through the real example manager: the shipped basic set from the menu, an
// example applied (the list, options and atmosphere replaced, the scene ready for Start, the
// manager still shown), damaged files refused with their message and nothing changed, a new
// example from the present list, and the start on example N of the command line.

#include "ballistics/ui/tests/varnok_window_fixture.h"

#include "ballistics/examples/varnok_sets.h"
#include "ballistics/model/ballistic_example.h"
#include "ballistics/model/launch_list.h"
#include "ballistics/ui/magnifier_window.h"
#include "ballistics/ui/varnok_examples.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/example_route_checks.h"
#include "common/testing/unsaved_set_quit_checks.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

namespace ballistics {
namespace {

using Answer = tessmoor::Dialogs::Answer;

// Both shipped set files; each test copies them into the program folder, and index 0 is the basic
// set file that editedBasicSet reads as its source.
const QStringList kShippedSets{QStringLiteral("varnok_r1.dat"), QStringLiteral("varnok_r2.dat")};

// Starts the window on the copied sets for every test; its helpers reach the example manager
// through window().examples() and find its widgets by object name.
class VarnokExamplesTest : public VarnokWindowTest {
protected:
    void SetUp() override {
        // The copy comes before start() so that both set files are in the program folder when the
        // program starts; a failed copy stops the test.
        ASSERT_TRUE(tessmoor::copyShippedFiles(ctx_, kShippedSets));
        start();
    }
    tessmoor::ExampleManager& manager() { return window().examples().manager(); }
    template <class T>
    T* child(const char* name) {
        return &tessmoor::testing::requireChild<T>(manager(), name);
    }
    // Item texts of the manager's List1 in order; tests compare two such lists to show that the
    // shown set did not change.
    QStringList rows() {
        QStringList names;
        auto* list = child<QListWidget>("List1");
        for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
        return names;
    }
    // The row is made current before OK is clicked, so OK applies the example of that row.
    void applyRow(int row) {
        child<QListWidget>("List1")->setCurrentRow(row);
        child<QPushButton>("Command_OK")->click();
    }
    // Writes the raw bytes into the program folder and returns the full path; a failed open is
    // only recorded as a failure, and the test goes on.
    QString writeFile(const char* name, const std::string& bytes) {
        const QString path = QDir(ctx_.programFolder()).filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }
    // The basic set's bytes with `from` replaced by `to`.
    std::string editedBasicSet(const std::string& from, const std::string& to) {
        // Reads the copy in the program folder, not the shipped original.
        QFile f(QDir(ctx_.programFolder()).filePath(kShippedSets[0]));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        std::string bytes = f.readAll().toStdString();
        // Only the first occurrence of `from` is replaced; if it is absent, a failure is recorded
        // and the bytes come back unchanged.
        const auto at = bytes.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) bytes.replace(at, from.size(), to);
        return bytes;
    }
};

TEST_F(VarnokExamplesTest, TheMenuShowsTheBasicSetAndOkAppliesAnExampleReadyForStart) {
    find<QAction>("Mnu_Examples")->trigger();
    ASSERT_TRUE(manager().isVisible());
    // The basic set is entry 0 of ShippedSets(), the extended one entry 1.
    const auto& basic = ShippedSets()[0];
    ASSERT_EQ(rows().size(), static_cast<int>(basic.examples.size()));
    EXPECT_EQ(rows()[1], QString::fromUtf8(basic.examples[1].name));
    EXPECT_EQ(child<QLabel>("Label_Examples")->text(), QString::fromUtf8("Основной набор примеров"));

    // The family of launches, flown all at once.
    applyRow(2);
    // Row 2 is a family of launches; after OK the live state must turn back into exactly this
    // record.
    const ExampleRecord& record = basic.examples[2].record;
    EXPECT_EQ(shared().LaunchCount(), static_cast<int>(record.Launches.size()));
    EXPECT_EQ(shared().CurrentLaunch, 1);
    // Sequential off with the envelope case on is what makes the menu's simultaneous item checked.
    EXPECT_EQ(shared().SequentialFlag, kFalse);
    EXPECT_EQ(shared().EnvelopeCase, kTrue);
    EXPECT_EQ(CreateExampleRecord(shared()), record);
    EXPECT_TRUE(find<QAction>("Mnu_Simultaneous")->isChecked());
    EXPECT_FALSE(window().running());
    EXPECT_TRUE(manager().isVisible()) << "the manager stays on screen";
    // Focus on the go button means the next Enter starts the applied example.
    EXPECT_EQ(window().focusWidget(), &window().kit().goButton());
    window().ShowInputPanel();
    // find searches the main window, so this List1 is the input panel's launch list, not the
    // manager's list of examples.
    EXPECT_EQ(find<QListWidget>("List1")->count(), static_cast<int>(record.Launches.size()));
}

TEST_F(VarnokExamplesTest, DamagedFilesAreRefusedWithTheirMessageAndChangeNothing) {
    find<QAction>("Mnu_Examples")->trigger();
    const QStringList shown = rows();
    // A copy taken before any case, so every case is checked against the same launches and
    // atmosphere.
    const BallisticShared before = shared();
    struct Case {
        const char* name;
        std::string from, to;
        QString message, title;
        bool reopens;  // a wrong magic offers the open dialog again
    };
    // Each case edits the first match of `from` in the basic set; only the wrong magic brings the
    // open dialog back.
    const Case cases[] = {
        {"another program's magic", "\"$$$\"", "\"$1\"",
         QStringLiteral("The file <%1> is either corrupted or irrelevant.  Choose another file."),
         QStringLiteral("Open Examples"), true},
        {"an example of no launches", "\r\n 3 \r\n\" ", "\r\n 0 \r\n\" ", QStringLiteral("Overflow (Error  6)"),
         QStringLiteral("Examples"), false},
        {"a flag of 7", "-1            -1            -1 ", "-1            -1             7 ",
         QStringLiteral("Invalid procedure call or argument (Error  5)"), QStringLiteral("Examples"), false},
        // Four whole examples, then the last one breaks off: none of the four is kept.
        {"the last example cut short", " 30\r\n 0\r\n 1.25\r\n 0\r\n", " 30\r\n",
         QStringLiteral("Input past end of file (Error  62)"), QStringLiteral("Examples"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager().showManager();
        // Every case overwrites the same damaged.dat, and the manager is shown again before each
        // one.
        const QString path = writeFile("damaged.dat", editedBasicSet(c.from, c.to));
        ctx_.scripted().clearCalls();
        // Answers are queued in the order the dialogs come: the file to open, Ok for the error
        // message, then for a reopen a cancelled second open dialog.
        ctx_.scripted().answerOpenFile(path);
        ctx_.scripted().answerMessage(Answer::Ok);
        if (c.reopens) ctx_.scripted().answerOpenFile(std::nullopt);
        child<QAction>("Mnu_Open")->trigger();
        const auto& calls = ctx_.scripted().calls();
        // calls[0] is the open dialog and calls[1] the error message; only the magic message
        // carries %1, filled with the damaged path.
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[1].text, c.message.contains(QStringLiteral("%1")) ? c.message.arg(path) : c.message);
        EXPECT_EQ(calls[1].title, c.title);
        EXPECT_EQ(rows(), shown) << "the list keeps the set it showed";
        EXPECT_EQ(shared().Launches, before.Launches);
        EXPECT_EQ(shared().AtmosphereHeight, before.AtmosphereHeight);
        // No answer left over shows that the open dialog came back only for the case marked
        // reopens.
        EXPECT_EQ(ctx_.scripted().pendingAnswers(), 0u);
    }
}

TEST_F(VarnokExamplesTest, ANewExampleKeepsTheFirstTenLaunchesAndTheSavedSetReadsBack) {
    std::vector<LaunchRecord> twelve;
    // Twelve launches, placed at 0, 10, ... 110 degrees, two more than an example keeps.
    for (int i = 0; i < 12; ++i) {
        LaunchRecord l;
        l.PlaceDegrees = 10 * i;
        l.Speed = 0.5;
        l.DirectionDegrees = 45;
        l.DragCoefficient = 0.02;
        twelve.push_back(l);
    }
    ASSERT_TRUE(ReplaceLaunches(model(), twelve));
    find<QAction>("Mnu_Examples")->trigger();
    // The count is taken after switching to the modifiable set, so one more row means exactly one
    // example was added.
    child<QAction>("Mnu_Custom")->trigger();
    const int shown = static_cast<int>(rows().size());
    // Leading spaces and double quotes in the name; the list expects them dropped, the quotes
    // turned into single ones and a trailing space added.
    ctx_.scripted().answerInput(QString::fromUtf8("  Двенадцать \"пусков\""));
    child<QAction>("Mnu_Create")->trigger();
    child<QPlainTextEdit>("Text_Comment")->setPlainText(QString::fromUtf8("Первые десять из двенадцати"));
    child<QPushButton>("Command_OK")->click();
    // Creating an example cuts only its copy to ten launches; the running list keeps all twelve.
    EXPECT_EQ(shared().LaunchCount(), 12) << "the running list keeps all its launches";
    ASSERT_EQ(rows().size(), shown + 1);
    EXPECT_EQ(rows().back(), QString::fromUtf8("Двенадцать 'пусков' "));
    EXPECT_EQ(child<QLabel>("Label_Examples")->text(), QString::fromUtf8("Модифицируемый набор"));

    // Saving asks a question first (answered Yes), then for the set's name.
    ctx_.scripted().answerMessage(Answer::Yes);
    ctx_.scripted().answerInput(QString::fromUtf8("Мой набор"));
    child<QAction>("Mnu_Save")->trigger();
    // The saved file is read back by the set loader with the program's format, apart from the
    // window, so what is checked is what is on disk.
    const tessmoor::ExampleSetLoad load = tessmoor::loadExampleSet(
        QFile::encodeName(QDir(ctx_.programFolder()).filePath(QString::fromLatin1(kSetFiles.custom))).toStdString(),
        ExampleFormat());
    ASSERT_TRUE(std::holds_alternative<tessmoor::ExampleSet>(load));
    const auto& saved = std::get<tessmoor::ExampleSet>(load);
    ASSERT_EQ(saved.examples.size(), static_cast<std::size_t>(shown + 1));
    const auto* record = tessmoor::exampleValues<ExampleRecord>(saved.examples.back());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Launches.size(), 10u);
    EXPECT_EQ(record->CurrentHelpContext, 5);
    EXPECT_EQ(saved.examples.back().comment, "Первые десять из двенадцати");
    EXPECT_EQ(saved.SetName, "Мой набор");
}

// Under a login's limit on file size a set save fails as on a full disk: told, the set on file
// as it was, no temporary file left, and varnok goes on; the limit's signal would have ended it
// and lost the changed set.
TEST_F(VarnokExamplesTest, ASetSavedPastAFileSizeLimitIsToldAsAFullDiskAndTheOldSetKept) {
    find<QAction>("Mnu_Examples")->trigger();
    child<QAction>("Mnu_Custom")->trigger();
    // The name is queued before Mnu_Create, since creating asks for it through the scripted input
    // dialog.
    const auto createExample = [this](const char* name) {
        ctx_.scripted().answerInput(QString::fromUtf8(name));
        child<QAction>("Mnu_Create")->trigger();
        child<QPushButton>("Command_OK")->click();
    };
    createExample("Первый");
    ctx_.scripted().answerMessage(Answer::Yes);
    ctx_.scripted().answerInput(QString::fromUtf8("Мой набор"));
    child<QAction>("Mnu_Save")->trigger();
    const QString customPath = QDir(ctx_.programFolder()).filePath(QString::fromLatin1(kSetFiles.custom));
    QFile saved(customPath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();
    // A file of over 100 bytes makes half its size a limit the next save cannot fit under.
    ASSERT_GT(before.size(), 100);
    const QStringList filesBefore = QDir(ctx_.programFolder()).entryList(QDir::Files | QDir::Hidden);

    // The body runs as a program limited to half the saved file; a clean exit with status 0 is
    // read as the body having returned true.
    const tessmoor::testing::ChildEnd end = tessmoor::testing::RunAsAProgramUnderAFileSizeLimit(
        static_cast<std::size_t>(before.size()) / 2, [this, &createExample] {
            createExample("Второй");
            // Calls are cleared so only the disk-full save is searched; its answers are the
            // question, the set name, Ok to the message, then a refused choice of another file.
            ctx_.scripted().clearCalls();
            ctx_.scripted().answerMessage(Answer::Yes);
            ctx_.scripted().answerInput(QString::fromUtf8("Мой набор"));
            ctx_.scripted().answerMessage(Answer::Ok);
            ctx_.scripted().answerSaveFile(std::nullopt);  // another file offered: not taken
            child<QAction>("Mnu_Save")->trigger();
            bool told = false;
            for (const tessmoor::DialogCall& call : ctx_.scripted().calls()) {
                told = told || call.text.startsWith(QStringLiteral("Disk full"));
            }
            // The new example still listed shows the changed set stayed on the screen after the
            // failed save.
            return told && rows().contains(QString::fromUtf8("Второй "));
        });
    EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
    EXPECT_EQ(end.status, 0) << "the full disk was not told, or the changed set left the screen";
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), before);
    // Hidden files are listed too, so a temporary file left behind would change the list.
    EXPECT_EQ(QDir(ctx_.programFolder()).entryList(QDir::Files | QDir::Hidden), filesBefore);
}

class VarnokLeavingWithAnUnsavedSet : public VarnokExamplesTest,
                                      public ::testing::WithParamInterface<tessmoor::UnsavedSetQuitCase> {
protected:
    // Hands the shared unsaved-set checks the ways to open the manager, quit by the menu, and the
    // window whose close box they use.
    tessmoor::ProgramWithExampleSets declaration() {
        tessmoor::ProgramWithExampleSets p;
        p.ctx = &ctx_;
        p.openManager = [this]() -> tessmoor::ExampleManager& {
            find<QAction>("Mnu_Examples")->trigger();
            return manager();
        };
        p.quit = [this] { find<QAction>("Mnu_Close")->trigger(); };
        p.closeBoxWindow = &window();
        return p;
    }
};
TESSMOOR_UNSAVED_SET_QUIT_CHECKS(Varnok, VarnokLeavingWithAnUnsavedSet, declaration());

// The atmosphere, then each launch's five values, in the order of a file.
std::vector<double> VarnokExampleDigits(const ExampleRecord& record) {
    // Two launches give 11 values: the atmosphere, then place, direction, height, speed and drag
    // of each.
    std::vector<double> values{record.AtmosphereHeight};
    for (const ExampleLaunch& l : record.Launches)
        values.insert(values.end(), {l.PlaceDegrees, l.DirectionDegrees, l.Height, l.Speed, l.DragCoefficient});
    return values;
}

class VarnokExampleRoutes : public VarnokWindowTest, public ::testing::WithParamInterface<tessmoor::ExampleRouteCase> {
protected:
    // Each route starts the program itself.
    void SetUp() override {}

    tessmoor::ProgramWithManyDigitExample declaration() {
        ExampleRecord record;
        // Values with many digits, one place negative, so any rounding on a route through the
        // file, panel or manager shows in the comparison.
        record.AtmosphereHeight = 0.0212345678;
        record.Launches = {{12.3456789, 45.123456789, 0.0123456789, 0.912345678, 0.123456789},
                           {-23.456789123, 67.891234567, 0.0234567891, 1.0123456789, 0.234567891}};
        tessmoor::ExampleSet set;
        set.SetName = "Базовый";
        // The example's name starts with a space and its comment is empty.
        set.examples.push_back({" Цифры", "", record});
        // The one-example set is written over the basic set file before any route starts the
        // program; nullopt means the save reported no error.
        EXPECT_EQ(tessmoor::saveExampleSet(QFile::encodeName(ctx_.pathInProgramFolder(QString::fromLatin1(kSetFiles.basic)))
                                               .toStdString(),
                                           set, ExampleFormat()),
                  std::nullopt);
        tessmoor::ProgramWithManyDigitExample p;
        p.ctx = &ctx_;
        p.start = [this](const QStringList& arguments) {
            ctx_.setArguments(arguments);
            start();
        };
        p.panel = [this]() -> QWidget& { return window().panel(); };
        // Shows the panel only if hidden and hides it only if shown, so a route may call either at
        // any time; hiding goes through a mouse click on the panel's Ok.
        p.showPanel = [this] {
            if (!window().panel().isVisible()) find<QAction>("Mnu_Input")->trigger();
        };
        p.hidePanel = [this] {
            if (window().panel().isVisible()) QTest::mouseClick(find<QPushButton>("Command_Ok"), Qt::LeftButton);
            ASSERT_FALSE(window().panel().isVisible());
        };
        p.openManager = [this]() -> tessmoor::ExampleManager& {
            find<QAction>("Mnu_Examples")->trigger();
            return window().examples().manager();
        };
        // runValues reads the live state; fileValues is the record as written, for the route
        // checks to compare.
        p.runValues = [this] { return VarnokExampleDigits(CreateExampleRecord(shared())); };
        p.exampleValues = tessmoor::valuesOfRecord<ExampleRecord>(&VarnokExampleDigits);
        p.format = &ExampleFormat();
        p.fileValues = VarnokExampleDigits(record);
        return p;
    }
};
TESSMOOR_EXAMPLE_ROUTE_CHECKS(Varnok, VarnokExampleRoutes, declaration());

TEST_F(VarnokExamplesTest, ACommandLineNumberAppliesThatExampleAndOpensTheMagnifier) {
    ctx_.setArguments({QStringLiteral("2")});
    start();
    // The command-line number is 1-based: argument 2 is entry 1 of the basic set.
    const ExampleRecord& record = ShippedSets()[0].examples[1].record;
    EXPECT_EQ(CreateExampleRecord(shared()), record);
    EXPECT_TRUE(manager().isVisible());
    EXPECT_TRUE(window().magnifier().isVisible()) << "a sequential example started from the command line";
    EXPECT_FALSE(window().running());
    // Closing the manager only hides it.
    child<QPushButton>("Command_Cancel")->click();
    // Cancel hides the manager while the magnifier, opened for the sequential example, stays.
    EXPECT_FALSE(manager().isVisible());
    EXPECT_TRUE(window().magnifier().isVisible());
    EXPECT_FALSE(window().panel().isVisible());

    // A number beyond the set applies nothing.
    ctx_.setArguments({QStringLiteral("99")});
    ctx_.scripted().answerMessage(Answer::Ok);
    start();
    EXPECT_EQ(shared().LaunchCount(), 5) << "the default list";
}

// Примеры stops a flight and brings its button's caption back, also when the manager is on the
// screen already (the start on an example number shows it).
TEST_F(VarnokExamplesTest, ExamplesStopAFlightAlsoWithTheManagerShown) {
    ctx_.setArguments({QStringLiteral("5")});
    start();
    ASSERT_TRUE(manager().isVisible());
    // The second round starts with the manager already shown by the first, the case that must
    // still stop the flight.
    for (const int round : {1, 2}) {
        SCOPED_TRACE(round);
        window().Go();
        // Ten ticks, then the run must still be going, so it is the menu that ends it.
        for (int t = 0; t < 10; ++t) window().Tick();
        ASSERT_TRUE(window().running());
        find<QAction>("Mnu_Examples")->trigger();
        EXPECT_FALSE(window().running());
        // The ampersand marks the caption's shortcut key and is removed before comparing.
        EXPECT_EQ(find<QPushButton>("Command_Go")->text().remove(QLatin1Char('&')), QString::fromUtf8("Пуск"));
        EXPECT_TRUE(manager().isVisible());
    }
}

}  // namespace
}  // namespace ballistics
