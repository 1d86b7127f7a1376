/*
 * Tests ExampleManager, the window that lists the examples of a set file, applies the chosen one
 * to a host program, and lets the user edit, reorder, save and open a custom set. A made-up
 * program whose values are an int16 flag and a real speed is written and read by ValuesCodec.
 * FakeHost records each applied example with its trigger and counts panel shows and restarts. Each
 * test writes set files into the context's program folder, builds the manager, and queues scripted
 * answers in the order its dialogs will ask them, before the action that raises them. It then
 * drives the window through named children and checks both the screen and the file read back.
 */
#include "common/ui/example_manager.h"

#include "common/core/shipped_set_files.h"

#include "common/testing/least_size_checks.h"
#include "common/testing/named_child.h"
#include "common/testing/patient_wait.h"
#include "common/testing/test_app_context.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessmoor {
namespace {

using Answer = Dialogs::Answer;
using Icon = Dialogs::Icon;
using Buttons = Dialogs::Buttons;
using Trigger = ExampleManagerHost::ApplyTrigger;

// The values of a made-up program: one option flag and one real.
struct Values {
    std::int16_t flag = 0;
    double speed = 0;
    friend bool operator==(const Values&, const Values&) = default;
};

class ValuesCodec final : public TypedExampleCodec<Values> {
protected:
    // Reads the two fields in the order write puts them, and returns the first read error as the
    // whole result; the version argument is ignored.
    Result<Values> read(RecordReader& reader, std::int16_t) const override {
        const auto flag = reader.readInt16();
        if (!flag) return flag.error();
        const auto speed = reader.readReal();
        if (!speed) return speed.error();
        return Values{flag.value(), speed.value()};
    }
    void write(RecordWriter& writer, const Values& v) const override {
        writer.integer(v.flag);
        writer.real(v.speed);
    }
};

// One codec for the whole file, so every config and every loadExampleSet/saveExampleSet call here
// shares the same reader and writer.
const ValuesCodec codec;

class FakeHost final : public ExampleManagerHost {
public:
    struct Applied {
        std::string name;
        Trigger trigger;
    };

    // When fault is set, it is returned and nothing is recorded, which lets a test show the
    // manager's warning for a host that rejects an example.
    std::optional<QString> applyExample(const Example& example, Trigger trigger) override {
        if (fault) return fault;
        applied.push_back({example.name, trigger});
        return std::nullopt;
    }
    // A new example's values are a copy of `current`, so tests compare a stored example against
    // host.current.
    std::any createExample() override { return current; }
    void showParameterPanel() override { ++panelShown; }
    void restartRun() override { ++restarts; }
    // The help topic 88 is what F1 must hand to the context.
    int helpTopic() const override { return 88; }
    bool beepsOnLongSetName() const override { return sounds; }

    std::vector<Applied> applied;
    std::optional<QString> fault;
    Values current{-1, 1.25};
    int panelShown = 0;
    int restarts = 0;
    bool sounds = false;
};

// Every text, worded for the tests: each says what it is, and the messages hold their
// placeholders, so that a text shown in the wrong place or filled in wrongly fails.
ExampleManagerTexts testTexts() {
    ExampleManagerTexts t;
    t.caption = QStringLiteral(" Examples window ");
    t.title = QStringLiteral("Pick an example");
    t.setsHeading = QStringLiteral("Sets:");
    t.commentHeading = QStringLiteral("Comment:");
    t.firstSetLabel = QStringLiteral("First set:");
    t.basicOption = QStringLiteral("Basic");
    t.extendedOption = QStringLiteral("Extended");
    t.customOption = QStringLiteral("Custom");
    t.okButton = QStringLiteral("Ok");
    t.cancelButton = QStringLiteral("Close");
    t.basicSetLabel = QStringLiteral("The basic set");
    t.extendedSetLabel = QStringLiteral("The extended set");
    t.customSetLabel = QStringLiteral("The custom set");
    t.fileMenu = QStringLiteral("&File");
    t.openItem = QStringLiteral("&Open ...");
    t.saveItem = QStringLiteral("&Save");
    t.saveAsItem = QStringLiteral("Save &as ...");
    t.editMenu = QStringLiteral("&Edit");
    t.renameItem = QStringLiteral("&Rename");
    t.upItem = QStringLiteral("&Up");
    t.downItem = QStringLiteral("&Down");
    t.removeItem = QStringLiteral("Re&move");
    t.createItem = QStringLiteral("&Create");
    t.optionsMenu = QStringLiteral("O&ptions");
    t.basicItem = QStringLiteral("&Basic set");
    t.extendedItem = QStringLiteral("E&xtended set");
    t.customItem = QStringLiteral("C&ustom set");
    t.helpMenu = QStringLiteral("&Help");
    t.exitMenu = QStringLiteral("E&xit");
    t.openDialogTitle = QStringLiteral("Open a set");
    t.saveDialogTitle = QStringLiteral("Save the set");
    t.missingBasicQuestion = QStringLiteral("No file {file}. Look for it?");
    t.missingBasicTitle = QStringLiteral("Missing set");
    t.saveQuestion = QStringLiteral("Save <<{set}>> over <{file}>?");
    t.saveTitle = QStringLiteral("Save");
    t.notModifiedInfo = QStringLiteral("Change the custom set first.");
    t.notModifiedTitle = QStringLiteral("Nothing to save");
    t.askSaveQuestion = QStringLiteral("Keep the changes of <<{set}>> from <{file}>?");
    t.askSaveTitle = QStringLiteral("Changed set");
    t.askOtherFileQuestion = QStringLiteral("Save in another file than <{file}>?");
    t.askOtherFileTitle = QStringLiteral("Other file");
    t.setNamePrompt = QStringLiteral("Name of the set:");
    t.setNameTitle = QStringLiteral("Set name");
    t.renamePrompt = QStringLiteral("Name and comment of the example:");
    t.renameTitle = QStringLiteral("Rename");
    t.removeQuestion = QStringLiteral("Remove \n\n<{name}>?");
    t.removeTitle = QStringLiteral("Remove");
    t.createPrompt = QStringLiteral("Name the new example:");
    t.createTitle = QStringLiteral("New example");
    t.createProposedName = QStringLiteral("Новый пример");
    t.commentPlaceholder = QStringLiteral("Your comment:");
    t.helpTitle = QStringLiteral("Help");
    return t;
}

ExampleManagerConfig binaryStarConfig() {
    // Starts from a stated behaviour and fills in every text, the window size in twips, the "$22"
    // file magic with the codec, and the three file names. The first two files are the shipped
    // sets and the third is the custom one.
    ExampleManagerConfig config(ExampleManagerBehaviour::threeBody());
    config.texts = testTexts();
    config.geometryTwips = {768, 1620, 6492, 7224};
    config.format = ExampleSetFormat{"$22", &codec};
    config.basicFile = QStringLiteral("quessa1.dat");
    config.extendedFile = QStringLiteral("quessa2.dat");
    config.customFile = QStringLiteral("quessa3.dat");
    return config;
}

const QString notModifiedText = QStringLiteral("Change the custom set first.");

class ExampleManagerTest : public ::testing::Test {
protected:
    // The manager goes here, ahead of the host and context it was made with.
    void TearDown() override { manager.reset(); }

    QString path(const QString& file) const { return QDir(ctx.programFolder()).filePath(file); }

    // A set file whose examples have the given names; each comment is "<name> comment".
    void writeSet(const QString& file, const std::string& setName, const std::vector<std::string>& names) {
        ExampleSet set;
        set.SetName = setName;
        std::int16_t flag = 0;
        // Flags count up from 0 in list order, so a moved example can be followed by its flag: "
        // Два" carries 1.
        for (const std::string& name : names) set.examples.push_back({name, name + " comment", Values{flag++, 0.5}});
        ASSERT_EQ(saveExampleSet(QFile::encodeName(path(file)).toStdString(), set, binaryStarConfig().format),
                  std::nullopt);
    }
    void writeShippedSets() {
        writeSet(QStringLiteral("quessa1.dat"), "Основной", {" Один", " Два", " Три", " Четыре", " Пять"});
        writeSet(QStringLiteral("quessa2.dat"), "Расширенный", {" Шесть", " Семь"});
    }
    QByteArray bytes(const QString& file) const {
        QFile f(path(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Puts `contents` in `file` of the program's folder in place of what stood there; whether it did.
    bool writeBytes(const QString& file, const QByteArray& contents) const {
        QFile f(path(file));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(contents) == contents.size();
    }
    ExampleSet readBack(const QString& file) const {
        ExampleSetLoad load = loadExampleSet(QFile::encodeName(path(file)).toStdString(), binaryStarConfig().format);
        if (auto* set = std::get_if<ExampleSet>(&load)) return *set;
        ADD_FAILURE() << file.toStdString() << " does not read back";
        return {};
    }

    // Assigning a new manager destroys any earlier one, so a test may make several in turn.
    ExampleManager& make(ExampleManagerConfig config = binaryStarConfig()) {
        manager = std::make_unique<ExampleManager>(ctx, std::move(config), host);
        return *manager;
    }
    ExampleManager& shown(ExampleManagerConfig config = binaryStarConfig()) {
        make(std::move(config)).showManager();
        return *manager;
    }

    template <class T>
    T* child(const char* name) const {
        return &testing::requireChild<T>(*manager, name);
    }
    void trigger(const char* item) { child<QAction>(item)->trigger(); }
    void click(const char* button) { child<QAbstractButton>(button)->click(); }
    QListWidget& list() const { return *child<QListWidget>("List1"); }
    QStringList rows() const {
        QStringList names;
        for (int i = 0; i < list().count(); ++i) names << list().item(i)->text();
        return names;
    }
    // Clicks at the row's centre, so the list's own mouse handling runs, including any refusal to
    // change rows while a comment is edited.
    void selectRow(int row) { QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, rowCentre(row)); }
    // A double click as the mouse makes it: a click, then the double-click event.
    void doubleClickRow(int row) {
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, rowCentre(row));
        QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, rowCentre(row));
    }
    // Double clicks also go through the viewport at the row's centre, as selectRow does.
    QPoint rowCentre(int row) const { return list().visualItemRect(list().item(row)).center(); }
    QString comment() const { return child<QLabel>("Label_Comment")->text(); }
    bool editorShown() const { return !child<QPlainTextEdit>("Text_Comment")->isHidden(); }
    const DialogCall& lastCall() { return ctx.scripted().calls().back(); }

    // Custom set started from the basic set's examples (no quessa3.dat yet) and one example
    // created with `comment`.
    void makeCustomSetWithNewExample(const QString& comment) {
        // With no quessa3.dat on disk, choosing Custom starts from the basic set's five examples,
        // so the new one becomes the sixth.
        click("Option_Custom");
        ctx.scripted().answerInput(QStringLiteral("Новый пример"));
        trigger("Mnu_Create");
        child<QPlainTextEdit>("Text_Comment")->setPlainText(comment);
        click("Command_OK");
    }

    // The shipped sets on disk, the manager shown, and the custom set modified by a new example.
    void showCustomSetWithANewExample() {
        writeShippedSets();
        shown();
        makeCustomSetWithNewExample(QStringLiteral("c"));
    }

    // The shipped sets on disk, the manager shown, and the comment editor of a new example of the
    // custom set open.
    QPlainTextEdit* editorOfANewExample() {
        writeShippedSets();
        shown();
        click("Option_Custom");
        ctx.scripted().answerInput(QStringLiteral("Новый пример"));
        trigger("Mnu_Create");
        return child<QPlainTextEdit>("Text_Comment");
    }

    // Yes to saving the modified set, No to "another file?", and no set name typed.
    void answerSaveOverItsOwnFile() {
        ctx.scripted().answerMessage(Answer::Yes);
        ctx.scripted().answerMessage(Answer::No);
        ctx.scripted().answerInput(QString());
    }

    TestAppContext ctx;
    FakeHost host;
    std::unique_ptr<ExampleManager> manager;
};

TEST_F(ExampleManagerTest, ShowsTheBasicSetWithItsFirstComment) {
    writeShippedSets();
    shown();
    EXPECT_TRUE(manager->isVisible());
    EXPECT_EQ(manager->windowTitle(), QStringLiteral(" Examples window "));
    // The five names keep their leading blank as written, and the first row is selected with its
    // comment shown.
    EXPECT_EQ(rows(), QStringList({" Один", " Два", " Три", " Четыре", " Пять"}));
    EXPECT_EQ(list().currentRow(), 0);
    EXPECT_EQ(comment(), QStringLiteral(" Один comment"));
    EXPECT_EQ(child<QLabel>("Label_Examples")->text(), QStringLiteral("The basic set"));
    EXPECT_TRUE(child<QRadioButton>("Option_Basic")->isChecked());
    // The edit menu is off while a shipped set is shown; it is enabled only in the custom state.
    EXPECT_FALSE(child<QAction>("Mnu_Edit")->isEnabled());
    EXPECT_FALSE(editorShown());

    selectRow(2);
    EXPECT_EQ(comment(), QStringLiteral(" Три comment"));
    EXPECT_EQ(manager->exampleSet().SetFileName, "quessa1.dat");
    EXPECT_FALSE(manager->exampleSet().SetModified);
}

// A program that forgets a text is stopped when its manager is made, instead of showing an
// empty caption or question (or another program's).
TEST_F(ExampleManagerTest, ClosedAndOpenedAgainItComesBackWhereItStood) {
    writeShippedSets();
    shown();
    // Hiding by Cancel and showing again must put the window back at the same place and size.
    expectWindowShownAgainWhereItWasHidden(
        *manager, [this] { click("Command_Cancel"); }, [this] { manager->showManager(); });
}

TEST_F(ExampleManagerTest, IsNotMadeWithATextOrASizeTheProgramDidNotState) {
    // Each of three required texts is blanked in turn. Making the manager must then throw a
    // logic_error whose message contains "states no text"; reaching ADD_FAILURE means it did not
    // throw.
    for (QString ExampleManagerTexts::*text :
         {&ExampleManagerTexts::caption, &ExampleManagerTexts::helpText, &ExampleManagerTexts::commentPlaceholder}) {
        ExampleManagerConfig config = binaryStarConfig();
        const QString stated = config.texts.*text;
        config.texts.*text = QString();
        try {
            make(config);
            ADD_FAILURE() << "made without " << stated.toStdString();
        } catch (const std::logic_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("states no text"), std::string::npos) << what;
        }
    }
    // firstMissingText names the first unstated text, "caption" for an empty set of texts, and
    // nothing for a full one.
    EXPECT_EQ(firstMissingText(ExampleManagerTexts{}), QStringLiteral("caption"));
    EXPECT_EQ(firstMissingText(testTexts()), std::nullopt);

    // An empty twip geometry is refused the same way.
    ExampleManagerConfig sizeless = binaryStarConfig();
    sizeless.geometryTwips = QRectF();
    EXPECT_THROW(make(sizeless), std::logic_error);
}

TEST_F(ExampleManagerTest, AMissingBasicSetOffersTheOpenDialog) {
    const QString question = QStringLiteral("No file quessa1.dat. Look for it?");
    // With no quessa1.dat, the manager asks whether to look for it; No leaves the window hidden
    // and shows the host's parameter panel once.
    ctx.scripted().answerMessage(Answer::No);
    shown();
    EXPECT_EQ(lastCall().text, question);
    EXPECT_EQ(lastCall().title, QStringLiteral("Missing set"));
    EXPECT_EQ(lastCall().buttons, Buttons::YesNo);
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(host.panelShown, 1);

    writeSet(QStringLiteral("mine.dat"), "Мой набор", {" Мой"});
    // Yes opens the file dialog with the data-file filter. The chosen file then loads in the
    // custom state, so its examples can be edited.
    ctx.scripted().answerMessage(Answer::Yes);
    ctx.scripted().answerOpenFile(path(QStringLiteral("mine.dat")));
    manager->showManager();
    EXPECT_EQ(lastCall().kind, DialogKind::OpenFile);
    EXPECT_EQ(lastCall().filter, QStringLiteral("Data files (*.dat);;All files (*.*)"));
    EXPECT_TRUE(manager->isVisible());
    EXPECT_EQ(rows(), QStringList({" Мой"}));
    EXPECT_EQ(child<QLabel>("Label_Examples")->text(), QStringLiteral("Мой набор"));
    EXPECT_TRUE(manager->customSetActive());
    EXPECT_TRUE(child<QAction>("Mnu_Edit")->isEnabled());
}

TEST_F(ExampleManagerTest, OkAndDoubleClickApplyTheSelectedExampleToTheHost) {
    writeShippedSets();
    shown();
    selectRow(1);
    click("Command_OK");
    ASSERT_EQ(host.applied.size(), 1u);
    EXPECT_EQ(host.applied[0].name, " Два");
    EXPECT_EQ(host.applied[0].trigger, Trigger::okButton);
    EXPECT_FALSE(manager->isVisible());

    manager->showManager();
    doubleClickRow(3);
    ASSERT_EQ(host.applied.size(), 2u);
    EXPECT_EQ(host.applied[1].name, " Четыре");
    EXPECT_EQ(host.applied[1].trigger, Trigger::doubleClick);

    // A host that rejects an example makes the manager show its warning, the fault appended after
    // the fixed text, and keeps the window shown.
    host.fault = QStringLiteral("Overflow");
    manager->showManager();
    ctx.scripted().answerMessage(Answer::Ok);
    click("Command_OK");
    EXPECT_EQ(lastCall().text, QStringLiteral("This example data is corrupted!  Overflow"));
    EXPECT_EQ(lastCall().title, QStringLiteral("Examples"));
    EXPECT_EQ(lastCall().icon, Icon::Warning);
    EXPECT_TRUE(manager->isVisible());
}

TEST_F(ExampleManagerTest, ADoubleClickWhileACommentIsEditedFinishesTheEditAndAppliesNothing) {
    writeShippedSets();
    shown();
    click("Option_Custom");
    selectRow(2);
    ctx.scripted().answerInput(QStringLiteral(" Три"));
    trigger("Mnu_Edit_Name");
    ASSERT_TRUE(editorShown());

    // A click elsewhere while a comment is open for editing does not move the selection off the
    // edited example.
    selectRow(0);
    EXPECT_EQ(list().currentRow(), 2) << "the edited example stays selected";
    EXPECT_EQ(list().selectedItems(), QList<QListWidgetItem*>{list().item(2)});

    child<QPlainTextEdit>("Text_Comment")->setPlainText(QStringLiteral("Новый \"текст\""));
    // The double click finishes the edit instead of applying. The straight double quotes of the
    // typed comment are stored as single quotes.
    doubleClickRow(4);
    EXPECT_FALSE(editorShown());
    EXPECT_TRUE(host.applied.empty());
    EXPECT_EQ(list().currentRow(), 2);
    EXPECT_EQ(manager->exampleSet().examples[2].comment, "Новый 'текст'");
    EXPECT_EQ(comment(), QStringLiteral("Новый 'текст'"));
    EXPECT_TRUE(manager->exampleSet().SetModified);
}

struct CommandLineCase {
    const char* name;
    const char* argument;
    const char* appliedName;  // null when nothing runs
};

TEST_F(ExampleManagerTest, TheCommandLineNumberRunsThatExampleOnlyWhenTheSetHoldsIt) {
    // A numbered argument counts examples from 1, blanks around it are trimmed, and anything not a
    // number within 1..5 shows the not-found message with the trimmed text and the count of 5.
    // Counted from zero, 2.5 lies between rows 1 and 2, and the even one, row 2, is the third
    // example.
    const CommandLineCase cases[] = {
        {"third of five", "3", " Три"},
        {"last of five", "5", " Пять"},
        {"first", " 1 ", " Один"},
        {"a half rounds to the even row", "2.5", " Три"},
        {"zero", "0", nullptr},
        {"negative", "-2", nullptr},
        {"beyond the set", "6", nullptr},
        {"not a number", "abc", nullptr},
        {"number with letters", "3x", nullptr},
    };
    writeShippedSets();
    for (const CommandLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        host.applied.clear();
        // A fresh manager is made for each case, so one case's state cannot carry into the next.
        make();
        // The not-found message is answered only for cases that run nothing.
        if (!c.appliedName) ctx.scripted().answerMessage(Answer::Ok);
        const auto start = manager->startFromCommandLine(QString::fromUtf8(c.argument));
        EXPECT_FALSE(manager->isVisible());
        if (c.appliedName) {
            EXPECT_EQ(start, ExampleManager::CommandLineStart::ran);
            ASSERT_EQ(host.applied.size(), 1u);
            EXPECT_EQ(host.applied[0].name, c.appliedName);
            EXPECT_EQ(host.applied[0].trigger, Trigger::commandLine);
        } else {
            EXPECT_EQ(start, ExampleManager::CommandLineStart::notRun);
            EXPECT_TRUE(host.applied.empty());
            EXPECT_EQ(lastCall().text, QStringLiteral("Пример с номером ") + QString::fromUtf8(c.argument).trimmed() +
                                           QStringLiteral(" в наборе не найден. Число примеров в наборе: 5. "));
        }
    }
}

TEST_F(ExampleManagerTest, AProgramThatKeepsTheManagerShownAfterTheCommandLine) {
    writeShippedSets();
    ExampleManagerConfig config = binaryStarConfig();
    // Both switches are needed for the window to be visible after the run, with the run example's
    // row selected.
    config.behaviour.stayShownAfterCommandLine = true;
    config.behaviour.hideAfterApply = false;
    make(config);
    EXPECT_EQ(manager->startFromCommandLine(QStringLiteral("2")), ExampleManager::CommandLineStart::ran);
    EXPECT_TRUE(manager->isVisible());
    EXPECT_EQ(list().currentRow(), 1);
}

TEST_F(ExampleManagerTest, CreateStoresANewExampleFromTheCurrentSettings) {
    writeShippedSets();
    shown();
    click("Option_Custom");
    EXPECT_EQ(child<QLabel>("Label_Examples")->text(), QStringLiteral("The custom set"));
    // The custom set takes the basic set's examples but the custom file name, so a later save
    // cannot go to the shipped file.
    EXPECT_EQ(manager->exampleSet().SetFileName, "quessa3.dat") << "never the shipped file it started from";
    ASSERT_TRUE(child<QAction>("Mnu_Edit")->isEnabled());

    // The answer's leading blanks collapse to the one stored blank and its double quote becomes an
    // apostrophe, giving " Ab'c".
    ctx.scripted().answerInput(QStringLiteral("   Ab\"c"));
    trigger("Mnu_Create");
    const DialogCall& prompt = ctx.scripted().calls().back();
    EXPECT_EQ(prompt.title, QStringLiteral("New example"));
    EXPECT_EQ(prompt.defaultText, QStringLiteral("Новый пример"));
    EXPECT_EQ(prompt.text, QStringLiteral("Name the new example:"));
    EXPECT_EQ(rows().last(), QStringLiteral(" Ab'c"));
    EXPECT_EQ(list().currentRow(), 5);
    ASSERT_TRUE(editorShown());
    auto* editor = child<QPlainTextEdit>("Text_Comment");
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("Your comment:"));
    // The placeholder comment starts fully selected, so typing replaces it.
    EXPECT_EQ(editor->textCursor().selectedText(), editor->toPlainText());

    editor->setPlainText(QStringLiteral("Первая строка\nвторая"));
    click("Command_OK");
    const ExampleSet& set = manager->exampleSet();
    ASSERT_EQ(set.LastIndex(), 5);
    EXPECT_EQ(set.examples[5].name, " Ab'c");
    EXPECT_EQ(set.examples[5].comment, "Первая строка\nвторая");
    EXPECT_EQ(*exampleValues<Values>(set.examples[5]), host.current);
    EXPECT_TRUE(set.SetModified);
    EXPECT_FALSE(editorShown());
}

TEST_F(ExampleManagerTest, CancellingACreationRemovesTheRowButTheSetStaysModified) {
    writeShippedSets();
    shown();
    click("Option_Custom");
    // A cancelled prompt and a blank name both add nothing and leave the set unmodified.
    ctx.scripted().answerInput(std::nullopt);
    trigger("Mnu_Create");
    ctx.scripted().answerInput(QStringLiteral("   "));
    trigger("Mnu_Create");
    EXPECT_EQ(rows().size(), 5);
    EXPECT_FALSE(manager->exampleSet().SetModified);

    ctx.scripted().answerInput(QStringLiteral("Новый пример"));
    trigger("Mnu_Create");
    // Cancelling the comment of a new example removes its row, yet the set stays marked modified.
    click("Command_Cancel");
    EXPECT_FALSE(editorShown());
    EXPECT_EQ(rows().size(), 5);
    EXPECT_EQ(manager->exampleSet().examples.size(), 5u);
    EXPECT_TRUE(manager->exampleSet().SetModified);
    EXPECT_TRUE(manager->isVisible());
}

TEST_F(ExampleManagerTest, RenameStoresOneLeadingBlankAndKeepsTheNameOnAnEmptyAnswer) {
    writeShippedSets();
    shown();
    click("Option_Custom");
    selectRow(1);

    // An empty answer keeps " Два". The comment editor opens anyway, and OK with nothing changed
    // leaves the set unmodified.
    ctx.scripted().answerInput(QString());
    trigger("Mnu_Edit_Name");
    EXPECT_EQ(lastCall().text, QStringLiteral("Name and comment of the example:"));
    EXPECT_EQ(lastCall().title, QStringLiteral("Rename"));
    EXPECT_EQ(lastCall().defaultText, QStringLiteral(" Два"));
    EXPECT_TRUE(editorShown()) << "the comment editor opens all the same";
    click("Command_OK");
    EXPECT_EQ(rows()[1], QStringLiteral(" Два"));
    EXPECT_FALSE(manager->exampleSet().SetModified) << "neither name nor comment changed";

    ctx.scripted().answerInput(std::nullopt);
    trigger("Mnu_Edit_Name");
    EXPECT_FALSE(editorShown()) << "Cancel ends the command";

    // Leading blanks collapse to one and double quotes become single ones. Cancel on the comment
    // editor still keeps the new name but leaves the comment as it was.
    ctx.scripted().answerInput(QStringLiteral("    Второй \"пример\""));
    trigger("Mnu_Edit_Name");
    click("Command_Cancel");
    EXPECT_EQ(rows()[1], QStringLiteral(" Второй 'пример'"));
    EXPECT_EQ(manager->exampleSet().examples[1].name, " Второй 'пример'");
    EXPECT_EQ(manager->exampleSet().examples[1].comment, " Два comment");
    EXPECT_TRUE(manager->exampleSet().SetModified);
}

TEST_F(ExampleManagerTest, MoveExchangesNeighboursAndDoesNothingAtTheEnds) {
    writeShippedSets();
    shown();
    click("Option_Custom");

    // Up on the first row and Down on the last change nothing and do not mark the set.
    selectRow(0);
    trigger("Mnu_Up");
    selectRow(4);
    trigger("Mnu_Down");
    EXPECT_EQ(rows(), QStringList({" Один", " Два", " Три", " Четыре", " Пять"}));
    EXPECT_FALSE(manager->exampleSet().SetModified);

    // Up moves " Два" to row 0. Two Downs then take it past " Один" and " Три" to row 2, and the
    // selection follows it.
    selectRow(1);
    trigger("Mnu_Up");
    EXPECT_EQ(list().currentRow(), 0);
    EXPECT_EQ(comment(), QStringLiteral(" Два comment"));
    trigger("Mnu_Down");
    trigger("Mnu_Down");
    EXPECT_EQ(rows(), QStringList({" Один", " Три", " Два", " Четыре", " Пять"}));
    EXPECT_EQ(list().currentRow(), 2);
    const ExampleSet& set = manager->exampleSet();
    EXPECT_EQ(set.examples[1].name, " Три");
    EXPECT_EQ(set.examples[2].comment, " Два comment");
    // The stored values move with the example: " Два" was written with flag 1.
    EXPECT_EQ(exampleValues<Values>(set.examples[2])->flag, 1);
    EXPECT_TRUE(set.SetModified);
}

TEST_F(ExampleManagerTest, RemoveAsksThenDropsTheExampleDownToAnEmptySet) {
    writeSet(QStringLiteral("quessa1.dat"), "Два примера", {" Первый", " Второй"});
    shown();
    click("Option_Custom");
    selectRow(1);

    // Cancel to the OkCancel question keeps both rows; the question quotes the name with its
    // leading blank inside the angle brackets.
    ctx.scripted().answerMessage(Answer::Cancel);
    trigger("Mnu_Remove");
    EXPECT_EQ(lastCall().text, QStringLiteral("Remove \n\n< Второй>?"));
    EXPECT_EQ(lastCall().title, QStringLiteral("Remove"));
    EXPECT_EQ(lastCall().buttons, Buttons::OkCancel);
    EXPECT_EQ(rows().size(), 2);

    ctx.scripted().answerMessage(Answer::Ok);
    trigger("Mnu_Remove");
    EXPECT_EQ(rows(), QStringList({" Первый"}));
    EXPECT_EQ(list().currentRow(), 0);
    EXPECT_EQ(comment(), QStringLiteral(" Первый comment"));
    EXPECT_TRUE(manager->exampleSet().SetModified);

    // Removing the last example leaves LastIndex at -1. OK and every edit command except Create
    // turn off, since they need a selected example.
    ctx.scripted().answerMessage(Answer::Ok);
    trigger("Mnu_Remove");
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(manager->exampleSet().LastIndex(), -1);
    EXPECT_EQ(comment(), QString());
    EXPECT_FALSE(child<QPushButton>("Command_OK")->isEnabled());
    for (const char* item : {"Mnu_Edit_Name", "Mnu_Up", "Mnu_Down", "Mnu_Remove"}) {
        EXPECT_FALSE(child<QAction>(item)->isEnabled()) << item;
    }
    EXPECT_TRUE(child<QAction>("Mnu_Create")->isEnabled());

    // Yes to the save question and an empty set name write the empty set.
    ctx.scripted().answerMessage(Answer::Yes);
    ctx.scripted().answerInput(QString());
    trigger("Mnu_Save");
    EXPECT_EQ(readBack(QStringLiteral("quessa3.dat")).LastIndex(), -1) << "an empty set saves and reloads";
}

TEST_F(ExampleManagerTest, SaveWritesTheCustomSetAfterAskingItsName) {
    writeShippedSets();
    shown();
    // Save and Save As on an unmodified shipped set only tell the user to change the custom set
    // first.
    ctx.scripted().answerMessage(Answer::Ok);
    trigger("Mnu_Save");
    EXPECT_EQ(lastCall().text, notModifiedText);
    EXPECT_EQ(lastCall().icon, Icon::Information);
    ctx.scripted().answerMessage(Answer::Ok);
    trigger("Mnu_SaveAs");
    EXPECT_EQ(lastCall().text, notModifiedText);

    makeCustomSetWithNewExample(QStringLiteral("две\nстроки"));
    ctx.scripted().answerMessage(Answer::Yes);
    ctx.scripted().answerInput(QStringLiteral("Мой \"лучший\" набор"));
    trigger("Mnu_Save");
    const auto& calls = ctx.scripted().calls();
    // The question is second to last: the set-name prompt follows it. The set still carries the
    // basic set's name "Основной" while its file is quessa3.dat.
    const DialogCall& question = calls[calls.size() - 2];
    EXPECT_EQ(question.text, QStringLiteral("Save <<Основной>> over <quessa3.dat>?"));
    EXPECT_EQ(lastCall().text, QStringLiteral("Name of the set:"));
    EXPECT_EQ(lastCall().title, QStringLiteral("Set name"));
    EXPECT_EQ(lastCall().defaultText, QStringLiteral("Основной"));
    EXPECT_FALSE(manager->exampleSet().SetModified);
    EXPECT_EQ(manager->exampleSet().SetName, "Мой 'лучший' набор");

    const ExampleSet back = readBack(QStringLiteral("quessa3.dat"));
    EXPECT_EQ(back.SetName, "Мой 'лучший' набор");
    ASSERT_EQ(back.examples.size(), 6u);
    EXPECT_EQ(back.examples[5].name, " Новый пример");
    EXPECT_EQ(back.examples[5].comment, "две\nстроки");
    EXPECT_EQ(*exampleValues<Values>(back.examples[5]), host.current);
    // The two-line comment is written as one quoted field, with its line break stored as CR LF
    // between the quotes.
    EXPECT_TRUE(bytes(QStringLiteral("quessa3.dat")).contains("\"\xE4\xE2\xE5\r\n\xF1\xF2\xF0\xEE\xEA\xE8\"\r\n"))
        << "the comment's line break is CR LF inside one pair of quotes";
}

TEST_F(ExampleManagerTest, CancelOnTheSetNamePromptSavesNothing) {
    showCustomSetWithANewExample();
    ctx.scripted().answerMessage(Answer::Yes);
    // Cancelling the name prompt aborts the save, so no file is created and the set stays
    // modified.
    ctx.scripted().answerInput(std::nullopt);
    trigger("Mnu_Save");
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("quessa3.dat"))));
    EXPECT_TRUE(manager->exampleSet().SetModified);
}

TEST_F(ExampleManagerTest, SaveAsWritesToTheChosenFileAddingTheDefaultExtension) {
    showCustomSetWithANewExample();
    // The chosen path has no extension, and ".dat" is added. An empty name answer keeps the set
    // name, and the set's file name becomes the new path.
    ctx.scripted().answerSaveFile(path(QStringLiteral("lesson")));
    ctx.scripted().answerInput(QString());
    trigger("Mnu_SaveAs");
    EXPECT_EQ(manager->exampleSet().SetFileName, path(QStringLiteral("lesson.dat")).toStdString());
    EXPECT_FALSE(manager->exampleSet().SetModified);
    EXPECT_EQ(readBack(QStringLiteral("lesson.dat")).examples.size(), 6u);
    EXPECT_EQ(readBack(QStringLiteral("lesson.dat")).SetName, "Основной") << "an empty answer keeps the name";
}

TEST_F(ExampleManagerTest, TheShippedSetsAreNeverWrittenOver) {
    writeShippedSets();
    const QByteArray basicBytes = bytes(QStringLiteral("quessa1.dat"));
    shown();

    // A cancelled Open enters the custom state with the basic set still shown.
    ctx.scripted().answerOpenFile(std::nullopt);
    trigger("Mnu_Open");
    EXPECT_TRUE(manager->customSetActive());
    EXPECT_EQ(manager->exampleSet().SetFileName, "quessa1.dat");
    selectRow(1);
    trigger("Mnu_Up");

    // Save over the shown file: refused, and the Save dialog offered; a shipped file chosen
    // there is refused too.
    ctx.scripted().answerMessage(Answer::Yes);
    ctx.scripted().answerMessage(Answer::Ok);
    ctx.scripted().answerSaveFile(path(QStringLiteral("quessa2.dat")));
    ctx.scripted().answerMessage(Answer::Ok);
    ctx.scripted().answerSaveFile(std::nullopt);
    trigger("Mnu_Save");
    const auto& calls = ctx.scripted().calls();
    // Four calls back is the first refusal, naming the shown file as it is stored. The second
    // refusal, two calls back, names the full path chosen in the dialog.
    EXPECT_EQ(calls[calls.size() - 4].text,
              QStringLiteral("Файл <quessa1.dat> содержит набор примеров, поставляемый с программой, и не может быть "
                             "изменен. Сохраните Ваш набор примеров в другом файле. "));
    EXPECT_EQ(calls[calls.size() - 2].text,
              QStringLiteral("Файл <") + path(QStringLiteral("quessa2.dat")) +
                  QStringLiteral("> содержит набор примеров, поставляемый с программой, и не может быть изменен. "
                                 "Сохраните Ваш набор примеров в другом файле. "));

    // Leaving the set: Yes goes straight to the Save dialog.
    ctx.scripted().answerMessage(Answer::Yes);
    ctx.scripted().answerSaveFile(std::nullopt);
    click("Option_Extended");
    EXPECT_EQ(calls[calls.size() - 2].text,
              QStringLiteral("Keep the changes of <<Основной>> from <quessa1.dat>?"));
    EXPECT_EQ(lastCall().kind, DialogKind::SaveFile);

    EXPECT_EQ(bytes(QStringLiteral("quessa1.dat")), basicBytes);
    EXPECT_TRUE(manager->exampleSet().SetModified);
    EXPECT_EQ(rows().first(), QStringLiteral(" Два")) << "a cancelled save keeps the modified set on screen";
    EXPECT_TRUE(child<QRadioButton>("Option_Basic")->isChecked());
}

TEST_F(ExampleManagerTest, AFailedSaveKeepsTheOldFileAndOffersAnotherOne) {
    writeShippedSets();
    writeSet(QStringLiteral("quessa3.dat"), "Мой", {" Старый"});
    const QByteArray oldBytes = bytes(QStringLiteral("quessa3.dat"));
    shown();
    click("Option_Custom");
    ctx.scripted().answerInput(QStringLiteral("Новый"));
    trigger("Mnu_Create");
    // Put in by code, past the editor's refusal of what the set file cannot hold: a write that fails.
    child<QPlainTextEdit>("Text_Comment")->setPlainText(QStringLiteral("漢字"));
    click("Command_OK");

    // Answers: Yes to save, an empty set name, OK to the failure warning, then the offered Save
    // dialog cancelled. The old file must be left byte for byte.
    ctx.scripted().answerMessage(Answer::Yes);
    ctx.scripted().answerInput(QString());
    ctx.scripted().answerMessage(Answer::Ok);
    ctx.scripted().answerSaveFile(std::nullopt);
    trigger("Mnu_Save");
    const auto& calls = ctx.scripted().calls();
    const DialogCall& failure = calls[calls.size() - 2];
    EXPECT_TRUE(failure.text.endsWith(QStringLiteral(" (Error  5).  You can try to save examples in another file.")))
        << failure.text.toStdString();
    EXPECT_EQ(failure.title, QStringLiteral("Examples"));
    EXPECT_EQ(failure.icon, Icon::Warning);
    EXPECT_EQ(lastCall().kind, DialogKind::SaveFile);
    EXPECT_EQ(bytes(QStringLiteral("quessa3.dat")), oldBytes);
    EXPECT_TRUE(manager->exampleSet().SetModified);
}

TEST_F(ExampleManagerTest, AFileRefusedForItsMagicIsNeverTakenAsTheSetsFile) {
    writeShippedSets();
    // The file's magic is "$2", not the configured "$22", so it is refused on open. The next Open
    // dialog is cancelled, and the set's file name stays quessa3.dat.
    ASSERT_TRUE(writeBytes(QStringLiteral("foreign.dat"), "\"$2\"\r\n\"Other program\"\r\n-1 \r\n"));
    const QByteArray foreignBytes = bytes(QStringLiteral("foreign.dat"));
    shown();
    click("Option_Custom");
    ctx.scripted().answerOpenFile(path(QStringLiteral("foreign.dat")));
    ctx.scripted().answerMessage(Answer::Ok);
    ctx.scripted().answerOpenFile(std::nullopt);
    trigger("Mnu_Open");
    const auto& calls = ctx.scripted().calls();
    const DialogCall& refusal = calls[calls.size() - 2];
    EXPECT_EQ(refusal.text, QStringLiteral("The file <") + path(QStringLiteral("foreign.dat")) +
                                QStringLiteral("> is either corrupted or irrelevant.  Choose another file."));
    EXPECT_EQ(refusal.title, QStringLiteral("Open Examples"));
    EXPECT_EQ(refusal.icon, Icon::Critical);
    EXPECT_EQ(lastCall().kind, DialogKind::OpenFile) << "the Open dialog comes again";
    EXPECT_EQ(rows().size(), 5);
    EXPECT_EQ(manager->exampleSet().SetFileName, "quessa3.dat");

    selectRow(1);
    trigger("Mnu_Up");
    // Saving after the refusal writes quessa3.dat, not the refused file, which keeps its bytes.
    ctx.scripted().answerMessage(Answer::Yes);
    ctx.scripted().answerInput(QString());
    trigger("Mnu_Save");
    EXPECT_EQ(bytes(QStringLiteral("foreign.dat")), foreignBytes);
    EXPECT_EQ(readBack(QStringLiteral("quessa3.dat")).examples[0].name, " Два");
}

TEST_F(ExampleManagerTest, ABrokenOrMissingFileChangesNothing) {
    writeShippedSets();
    // The index line " 1 " counts two examples, but the second record stops after its name, so
    // reading the extended set runs past the end of the file.
    ASSERT_TRUE(writeBytes(QStringLiteral("quessa2.dat"),
                           "\"$22\"\r\n\"Cut\"\r\n 1 \r\n\" A\"\r\n\"\"\r\n 0 \r\n 1.5\r\n\" B\"\r\n"));
    shown();
    click("Option_Custom");
    selectRow(2);
    trigger("Mnu_Down");

    // No to saving the modified custom set and OK to the read error. The window ends hidden while
    // the custom set, still modified, stays loaded with its moved row.
    ctx.scripted().answerMessage(Answer::No);
    ctx.scripted().answerMessage(Answer::Ok);
    click("Option_Extended");
    EXPECT_EQ(lastCall().text, QStringLiteral("Input past end of file (Error  62)"));
    EXPECT_EQ(lastCall().title, QStringLiteral("Examples"));
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(rows()[3], QStringLiteral(" Три"));
    EXPECT_TRUE(manager->customSetActive());
    EXPECT_TRUE(manager->exampleSet().SetModified);
    EXPECT_TRUE(child<QRadioButton>("Option_Custom")->isChecked());

    // With quessa1.dat gone, choosing the basic set shows the not-found warning. The modified
    // custom set stays, as does the Custom option.
    QFile::remove(path(QStringLiteral("quessa1.dat")));
    ctx.scripted().answerMessage(Answer::No);
    ctx.scripted().answerMessage(Answer::Ok);
    trigger("Mnu_Basic");
    EXPECT_EQ(lastCall().text, QStringLiteral("File <quessa1.dat> (with examples data) not found."));
    EXPECT_EQ(lastCall().icon, Icon::Warning);
    EXPECT_TRUE(manager->exampleSet().SetModified) << "a missing file reads nothing and clears nothing";
    EXPECT_EQ(rows().size(), 5);
    EXPECT_TRUE(child<QRadioButton>("Option_Custom")->isChecked());
}

// A program may tell of a missing set file in its own words.
TEST_F(ExampleManagerTest, AMissingFileIsToldInTheProgramsOwnWords) {
    writeShippedSets();
    ExampleManagerConfig config = binaryStarConfig();
    // "{file}" is filled with the bare file name, as the default not-found text does.
    config.texts.missingFile = QStringLiteral("Файл <{file}> (с примерами) не найден. ");
    config.texts.missingFileTitle = QStringLiteral("Примеры");
    shown(std::move(config));
    QFile::remove(path(QStringLiteral("quessa2.dat")));
    ctx.scripted().answerMessage(Answer::Ok);
    click("Option_Extended");
    EXPECT_EQ(lastCall().text, QStringLiteral("Файл <quessa2.dat> (с примерами) не найден. "));
    EXPECT_EQ(lastCall().title, QStringLiteral("Примеры"));
    EXPECT_EQ(lastCall().icon, Icon::Warning);
}

// The index line counts two examples, the file holds three: all three are shown, the user is
// told, and the next save keeps all three with the right count.
TEST_F(ExampleManagerTest, ExamplesBeyondTheIndexLineAreShownToldAndSaved) {
    writeShippedSets();
    // The index line " 1 " means two examples (LastIndex 1), but three whole records follow.
    ASSERT_TRUE(writeBytes(QStringLiteral("quessa3.dat"),
                           "\"$22\"\r\n\"Mine\"\r\n 1 \r\n\" A\"\r\n\"\"\r\n 0 \r\n 1\r\n\" B\"\r\n\"\"\r\n 0 \r\n 2\r\n"
                           "\" C\"\r\n\"\"\r\n 0 \r\n 3\r\n"));
    shown();
    ctx.scripted().answerMessage(Answer::Ok);
    click("Option_Custom");
    EXPECT_EQ(rows(), QStringList({" A", " B", " C"}));
    EXPECT_EQ(lastCall().text, QStringLiteral("The file <quessa3.dat> holds 3 examples, but its index line counts only 2.  "
                                              "All 3 are shown; saving the set writes the right count."));
    EXPECT_EQ(lastCall().title, QStringLiteral("Examples"));
    EXPECT_EQ(lastCall().icon, Icon::Warning);

    // Down marks the set modified; saving then writes the true count, so the file reads back with
    // nothing unindexed and " A" moved to row 1.
    trigger("Mnu_Down");
    ctx.scripted().answerMessage(Answer::Yes);
    ctx.scripted().answerInput(QStringLiteral("Mine"));
    trigger("Mnu_Save");
    const ExampleSet saved = readBack(QStringLiteral("quessa3.dat"));
    EXPECT_EQ(saved.UnindexedOnLoad, 0);
    ASSERT_EQ(saved.examples.size(), 3u);
    EXPECT_EQ(saved.examples[1].name, " A");
}

// What a file holds after its last whole example is not shown, and the user is told from which
// line on, as for examples past the index line; a file of more examples than a set keeps says
// how many are shown.
TEST_F(ExampleManagerTest, WhatALoadLeavesOfAFileUnreadIsTold) {
    writeShippedSets();
    // Each record is four lines: name, comment, flag, speed.
    const QString record = QStringLiteral("\" n\"\r\n\"\"\r\n 0 \r\n 1\r\n");  // four lines
    QString manyRecords;
    // The loop runs maxExamples + 1 times, one record more than a set keeps.
    for (std::size_t i = 0; i <= maxExamples; ++i) manyRecords += record;
    struct Case {
        const char* name;
        QString bytes;
        qsizetype rows;
        QStringList messages;
    };
    const Case cases[] = {
        {"a record cut short after the last one",
         QStringLiteral("\"$22\"\r\n\"Mine\"\r\n 0 \r\n\" A\"\r\n\"\"\r\n 0 \r\n 1\r\n\" B\"\r\n\"\"\r\n 0 \r\n"), 1,
         {QStringLiteral("The file <quessa3.dat> holds more than the 1 example shown: from line 8 on it holds no whole "
                         "example and is not read.  Saving the set over this file drops that part.")}},
        {"a damaged record after one past the index line",
         QStringLiteral("\"$22\"\r\n\"Mine\"\r\n 0 \r\n\" A\"\r\n\"\"\r\n 0 \r\n 1\r\n\" B\"\r\n\"\"\r\n 0 \r\n 2\r\n"
                        "\" C\"\r\n\"\"\r\n x\r\n 3\r\n"),
         2,
         {QStringLiteral("The file <quessa3.dat> holds 2 examples, but its index line counts only 1.  All 2 are shown; "
                         "saving the set writes the right count."),
          QStringLiteral("The file <quessa3.dat> holds more than the 2 examples shown: from line 12 on it holds no "
                         "whole example and is not read.  Saving the set over this file drops that part.")}},
        {"more examples than a set keeps", QStringLiteral("\"$22\"\r\n\"Mine\"\r\n 0 \r\n") + manyRecords,
         static_cast<qsizetype>(maxExamples),
         {QStringLiteral("The file <quessa3.dat> holds 32768 examples, but its index line counts only 1.  All 32768 "
                         "are shown; saving the set writes the right count."),
          QStringLiteral("The file <quessa3.dat> holds more examples than a set can keep: the first 32768 are shown, "
                         "and from line 131076 on the file is not read.  Saving the set over this file drops the "
                         "rest.")}},
    };
    shown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeBytes(QStringLiteral("quessa3.dat"), c.bytes.toLatin1()));
        // Old calls are cleared so the indexes below count only this load's warnings, one OK
        // queued per warning.
        ctx.scripted().clearCalls();
        for (qsizetype i = 0; i < c.messages.size(); ++i) ctx.scripted().answerMessage(Answer::Ok);
        click("Option_Custom");
        EXPECT_EQ(rows().size(), c.rows);
        const auto& calls = ctx.scripted().calls();
        ASSERT_EQ(calls.size(), static_cast<std::size_t>(c.messages.size()));
        for (qsizetype i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(calls[static_cast<std::size_t>(i)].text, c.messages[i]);
            EXPECT_EQ(calls[static_cast<std::size_t>(i)].title, QStringLiteral("Examples"));
            EXPECT_EQ(calls[static_cast<std::size_t>(i)].icon, Icon::Warning);
        }
        // Going back to the basic set makes the next Option_Custom load quessa3.dat afresh.
        click("Option_Basic");
    }
}

// Cyrillic letters take one byte each in the file and two in memory: a custom set whose comment
// holds 32,768 of them is saved and opens again whole.
TEST_F(ExampleManagerTest, ACustomSetWithALongCyrillicCommentOpensAgainAfterItsSave) {
    writeShippedSets();
    shown();
    const QString longComment(32768, QChar(0x0436));
    makeCustomSetWithNewExample(longComment);
    ctx.scripted().answerMessage(Answer::Yes);
    ctx.scripted().answerInput(QString());
    trigger("Mnu_Save");
    EXPECT_FALSE(manager->exampleSet().SetModified);

    // Going to the basic set and back reloads the custom set from the file just saved.
    trigger("Mnu_Basic");
    click("Option_Custom");
    ASSERT_EQ(rows().size(), 6);
    selectRow(5);
    EXPECT_EQ(comment(), longComment);
}

// Tab, as in every other box, moves on: Tab and Ctrl+Tab leave the comment editor for the next
// control and Shift+Tab comes back, and the comment saved holds no tab the keys put there.
TEST_F(ExampleManagerTest, TabLeavesTheCommentEditorWithoutTypingIntoIt) {
    QPlainTextEdit* editor = editorOfANewExample();
    manager->activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(manager.get()));
    editor->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(editor, QStringLiteral("orbit"));
    // Ctrl+Tab is tried too, and each pass ends with Shift+Tab back into the editor for the next
    // pass.
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        SCOPED_TRACE(modifiers.toInt());
        ASSERT_EQ(QApplication::focusWidget(), editor);
        QTest::keyClick(editor, Qt::Key_Tab, modifiers);
        EXPECT_NE(QApplication::focusWidget(), editor);
        EXPECT_EQ(editor->toPlainText(), QStringLiteral("orbit"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    }
    click("Command_OK");
    EXPECT_EQ(manager->exampleSet().examples.back().comment, "orbit");
}

// The comment editor takes no more characters than a set keeps: a key or a paste that would go
// past the limit is refused whole, with a word, and the text stays as it was.
TEST_F(ExampleManagerTest, TheCommentEditorTakesNoMoreCharactersThanASetKeeps) {
    QPlainTextEdit* editor = editorOfANewExample();
    // One character short of the limit, so a single key still fits but a two-character paste would
    // pass it.
    const QString almostFull(static_cast<qsizetype>(maxExampleTextLength) - 1, QChar(0x0436));
    editor->setPlainText(almostFull);
    editor->moveCursor(QTextCursor::End);
    const QString tooLong = QStringLiteral("Комментарий к примеру не может быть длиннее 65535 знаков. ");

    QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
    ctx.scripted().answerMessage(Answer::Ok);
    editor->paste();
    EXPECT_EQ(lastCall().text, tooLong);
    EXPECT_EQ(lastCall().title, QStringLiteral("Примеры"));
    EXPECT_EQ(editor->toPlainText(), almostFull);

    QTest::keyClick(editor, Qt::Key_A);
    EXPECT_EQ(editor->toPlainText(), almostFull + QLatin1Char('a'));
    // With the editor full, a further letter or a line break is refused with the message.
    for (const Qt::Key key : {Qt::Key_B, Qt::Key_Return}) {
        ctx.scripted().answerMessage(Answer::Ok);
        QTest::keyClick(editor, key);
        EXPECT_EQ(lastCall().text, tooLong);
        EXPECT_EQ(editor->toPlainText(), almostFull + QLatin1Char('a'));
    }
    // Selecting the last character and typing replaces it, so the length does not grow and no
    // message is raised.
    editor->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    QTest::keyClick(editor, Qt::Key_C);
    EXPECT_EQ(editor->toPlainText(), almostFull + QLatin1Char('c')) << "typed over a selection, the length stays";

    click("Command_OK");
    EXPECT_EQ(QString::fromStdString(manager->exampleSet().examples.back().comment), almostFull + QLatin1Char('c'));
}

const QString lackingSquare = QStringLiteral(
    "Знак «²» (U+00B2) нельзя сохранить в файле примеров: в кодировке файла (Windows-1251) такого знака нет. "
    "Замените его другим. ");

// A name, a set name or a comment with a character the set file's code page lacks is refused
// where it is typed, naming the character, and the name is asked again with what was typed: no
// text the set could never be saved with is taken.
TEST_F(ExampleManagerTest, ANameOrSetNameTheSetFileCannotHoldIsRefusedAndAskedAgain) {
    writeShippedSets();
    shown();
    click("Option_Custom");
    // Queued: the name with "²", OK to the refusal, then the mended name. The second prompt's
    // default text is the refused name.
    ctx.scripted().answerInput(QStringLiteral("Орбита v²"));
    ctx.scripted().answerMessage(Answer::Ok);
    ctx.scripted().answerInput(QStringLiteral("Орбита v2"));
    trigger("Mnu_Create");
    const auto& calls = ctx.scripted().calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[calls.size() - 2].text, lackingSquare);
    EXPECT_EQ(calls[calls.size() - 2].icon, Icon::Warning);
    EXPECT_EQ(lastCall().defaultText, QStringLiteral("Орбита v²")) << "what was typed, to be mended";
    EXPECT_EQ(rows().last(), QStringLiteral(" Орбита v2"));
    click("Command_OK");

    selectRow(5);
    // The refused rename is followed by a cancel, which leaves the earlier name in place.
    ctx.scripted().answerInput(QStringLiteral("за 2π"));
    ctx.scripted().answerMessage(Answer::Ok);
    ctx.scripted().answerInput(std::nullopt);
    trigger("Mnu_Edit_Name");
    EXPECT_TRUE(calls[calls.size() - 2].text.startsWith(QStringLiteral("Знак «π» (U+03C0)")));
    EXPECT_EQ(rows().last(), QStringLiteral(" Орбита v2")) << "a cancel after the refusal keeps the name";

    // The same check runs on the set name during Save: Yes, the refused name, OK, then an accepted
    // name.
    ctx.scripted().answerMessage(Answer::Yes);
    ctx.scripted().answerInput(QStringLiteral("Набор ≈ α"));
    ctx.scripted().answerMessage(Answer::Ok);
    ctx.scripted().answerInput(QStringLiteral("Набор"));
    trigger("Mnu_Save");
    EXPECT_TRUE(calls[calls.size() - 2].text.startsWith(QStringLiteral("Знак «≈» (U+2248)")));
    EXPECT_FALSE(manager->exampleSet().SetModified);
    const ExampleSet back = readBack(QStringLiteral("quessa3.dat"));
    EXPECT_EQ(back.SetName, "Набор");
    EXPECT_EQ(back.examples.back().name, " Орбита v2");
}

// A clipboard's data whose owner serves one request for the text and leaves: every question put
// to it after that (its formats, its text again) finds nothing and is counted, as a program that
// read it again would read data the clipboard has dropped.
class OneRequestMime final : public QMimeData {
public:
    explicit OneRequestMime(const QString& text) { setText(text); }

    int askedAfterLeaving() const { return askedAfterLeaving_; }

    bool hasFormat(const QString& mimeType) const override { return !leftOrCounted() && QMimeData::hasFormat(mimeType); }
    QStringList formats() const override { return leftOrCounted() ? QStringList() : QMimeData::formats(); }

protected:
    // The first valid answer marks the owner gone. Every later query, through this or the two
    // overrides above, finds nothing and is counted.
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
        if (leftOrCounted()) return {};
        QVariant data = QMimeData::retrieveData(mimeType, type);
        if (data.isValid()) left_ = true;
        return data;
    }

private:
    // Counts only queries made after the owner has left; the flag and count are mutable because
    // the overrides are const.
    bool leftOrCounted() const {
        if (left_) ++askedAfterLeaving_;
        return left_;
    }

    mutable bool left_ = false;
    mutable int askedAfterLeaving_ = 0;
};

// The comment editor takes no character the set file's code page lacks, by a key, a paste or an
// input method: the text stays as it was, and the character is named.
TEST_F(ExampleManagerTest, TheCommentEditorTakesNoCharacterTheSetFileCannotHold) {
    QPlainTextEdit* editor = editorOfANewExample();
    editor->setPlainText(QStringLiteral("Орбита v"));
    editor->moveCursor(QTextCursor::End);

    // Three ways a character can reach the editor; each is refused with the same message and
    // leaves the text unchanged.
    const std::pair<const char*, std::function<void()>> entries[] = {
        {"key", [&] { QTest::keyClick(editor, Qt::Key_twosuperior, {}); }},
        {"paste", [&] {
             QGuiApplication::clipboard()->setText(QStringLiteral("²"));
             editor->paste();
         }},
        {"input method", [&] {
             QInputMethodEvent event;
             event.setCommitString(QStringLiteral("²"));
             QCoreApplication::sendEvent(editor, &event);
         }},
    };
    for (const auto& [route, enter] : entries) {
        SCOPED_TRACE(route);
        ctx.scripted().answerMessage(Answer::Ok);
        enter();
        EXPECT_EQ(lastCall().text, lackingSquare);
        EXPECT_EQ(editor->toPlainText(), QStringLiteral("Орбита v"));
    }
    // Characters the code page holds, such as «» and №, are pasted and saved as typed.
    QGuiApplication::clipboard()->setText(QStringLiteral("2 «в» №1"));
    editor->paste();
    click("Command_OK");
    EXPECT_EQ(manager->exampleSet().examples.back().comment, "Орбита v2 «в» №1");
}

// The clipboard's owner serves one request and leaves, five times over: each paste takes the text
// it was served, over the selection, and asks nothing more of data that is gone.
TEST_F(ExampleManagerTest, APasteFromAClipboardOwnerThatServesOneRequestTakesItsText) {
    QPlainTextEdit* editor = editorOfANewExample();
    for (int paste = 0; paste < 5; ++paste) {
        SCOPED_TRACE(paste);
        editor->selectAll();
        // The clipboard takes the mime data, and the next setMimeData in the loop replaces it.
        auto* owner = new OneRequestMime(QStringLiteral("вставка %1\r\nвторая строка").arg(paste));
        QGuiApplication::clipboard()->setMimeData(owner);
        editor->paste();
        // The pasted CR LF is stored as a single line break, and the paste replaces the whole
        // selection.
        EXPECT_EQ(editor->toPlainText(), QStringLiteral("вставка %1\nвторая строка").arg(paste));
        EXPECT_EQ(owner->askedAfterLeaving(), 0);
    }
    click("Command_OK");
    EXPECT_EQ(manager->exampleSet().examples.back().comment, "вставка 4\nвторая строка");
}

// Every program's shipped sets lie in the one folder: Save As onto one of another program is
// refused as the program's own are, and the file stays byte for byte.
TEST_F(ExampleManagerTest, SaveAsOntoAnotherProgramsShippedSetIsRefused) {
    const auto shipped = everyShippedSetFile();
    // Picks any shipped file that belongs to neither of this program's two shipped sets.
    const auto other = std::find_if(shipped.begin(), shipped.end(), [](std::string_view file) {
        return file != "quessa1.dat" && file != "quessa2.dat";
    });
    ASSERT_NE(other, shipped.end()) << "the build declares the shipped sets of every program";
    const QString otherFile = QString::fromUtf8(other->data(), static_cast<qsizetype>(other->size()));
    ASSERT_TRUE(writeBytes(otherFile, "\"$2\"\r\n\"Other program\"\r\n-1 \r\n"));
    const QByteArray otherBytes = bytes(otherFile);
    showCustomSetWithANewExample();

    ctx.scripted().answerSaveFile(path(otherFile));
    ctx.scripted().answerMessage(Answer::Ok);
    ctx.scripted().answerSaveFile(std::nullopt);
    trigger("Mnu_SaveAs");
    const auto& calls = ctx.scripted().calls();
    EXPECT_EQ(calls[calls.size() - 2].text,
              QStringLiteral("Файл <") + path(otherFile) +
                  QStringLiteral("> содержит набор примеров, поставляемый с программой, и не может быть изменен. "
                                 "Сохраните Ваш набор примеров в другом файле. "));
    EXPECT_EQ(bytes(otherFile), otherBytes);
    EXPECT_TRUE(manager->exampleSet().SetModified);
}

// A folder where the custom set's file should be is not a missing set to start afresh: the
// user is told what stands there, and the set shown stays.
TEST_F(ExampleManagerTest, AFolderInPlaceOfTheCustomSetIsToldAsAFolder) {
    writeShippedSets();
    // A folder named like the custom file makes the load fail with the folder message. The manager
    // stays in the basic state.
    ASSERT_TRUE(QDir(ctx.programFolder()).mkdir(QStringLiteral("quessa3.dat")));
    shown();
    ctx.scripted().answerMessage(Answer::Ok);
    click("Option_Custom");
    EXPECT_EQ(lastCall().text,
              QStringLiteral("Path/File access error: a folder has this name, not a file (Error  75)"));
    EXPECT_FALSE(manager->customSetActive());
    EXPECT_TRUE(child<QRadioButton>("Option_Basic")->isChecked());
}

TEST_F(ExampleManagerTest, LeavingAModifiedSetAsksWhetherToSaveIt) {
    showCustomSetWithANewExample();

    // Yes, then No to "another file?": written over its own file, then the basic set shows.
    answerSaveOverItsOwnFile();
    click("Option_Basic");
    const auto& calls = ctx.scripted().calls();
    EXPECT_EQ(calls[calls.size() - 2].text,
              QStringLiteral("Save in another file than <quessa3.dat>?"));
    EXPECT_EQ(readBack(QStringLiteral("quessa3.dat")).examples.size(), 6u);
    EXPECT_EQ(rows().size(), 5);
    EXPECT_FALSE(manager->customSetActive());
    EXPECT_FALSE(child<QAction>("Mnu_Edit")->isEnabled());

    // No: the changes are dropped with the set.
    click("Option_Custom");
    EXPECT_EQ(rows().size(), 6) << "quessa3.dat is read now";
    selectRow(5);
    trigger("Mnu_Up");
    // No to keeping the changes drops them, and the extended set loads unmodified.
    ctx.scripted().answerMessage(Answer::No);
    click("Option_Extended");
    EXPECT_EQ(rows(), QStringList({" Шесть", " Семь"}));
    EXPECT_FALSE(manager->exampleSet().SetModified);
}

TEST_F(ExampleManagerTest, TheCloseBoxOffersToSaveAndThenHidesOrStays) {
    showCustomSetWithANewExample();
    // No on closing hides the window and shows the host's panel. The set stays modified in memory.
    ctx.scripted().answerMessage(Answer::No);
    manager->close();
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(host.panelShown, 1);
    EXPECT_TRUE(manager->exampleSet().SetModified);

    ExampleManagerConfig stays = binaryStarConfig();
    // With these switches, the close box keeps the window open after the question. Cancel then
    // hides it, restarts the host's run, and shows the panel a second time.
    stays.behaviour.stayOpenAfterAskingToSave = true;
    stays.behaviour.restartOnClose = true;
    shown(stays);
    makeCustomSetWithNewExample(QStringLiteral("c"));
    ctx.scripted().answerMessage(Answer::No);
    manager->close();
    EXPECT_TRUE(manager->isVisible());
    click("Command_Cancel");
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(host.restarts, 1);
    EXPECT_EQ(host.panelShown, 2);
}

TEST_F(ExampleManagerTest, QuittingOffersAModifiedSetForSaving) {
    showCustomSetWithANewExample();
    answerSaveOverItsOwnFile();
    // prepareToQuit asks the same questions as leaving a set, writes the set, and returns true.
    EXPECT_TRUE(manager->prepareToQuit());
    EXPECT_EQ(readBack(QStringLiteral("quessa3.dat")).examples.size(), 6u);
}

TEST_F(ExampleManagerTest, QuittingWhileANewExamplesCommentIsTypedKeepsWhatWasTypedThenOffersToSave) {
    writeShippedSets();
    shown();
    click("Option_Custom");
    ctx.scripted().answerInput(QStringLiteral("Новый пример"));
    trigger("Mnu_Create");
    child<QPlainTextEdit>("Text_Comment")->setPlainText(QStringLiteral("набрано до выхода"));
    answerSaveOverItsOwnFile();
    EXPECT_TRUE(manager->prepareToQuit());
    // All three queued answers were used, so quitting first took in the comment being typed and
    // then asked to save.
    EXPECT_EQ(ctx.scripted().pendingAnswers(), 0u);
    const ExampleSet back = readBack(QStringLiteral("quessa3.dat"));
    ASSERT_EQ(back.examples.size(), 6u);
    EXPECT_EQ(back.examples[5].name, " Новый пример");
    EXPECT_EQ(back.examples[5].comment, "набрано до выхода");
}

// Programs whose names carry their blank after them: what the user types and what the
// delete question shows; a set written with the blank in front still lists as it stands.
TEST_F(ExampleManagerTest, AProgramThatAppendsTheBlankStoresNamesThatWay) {
    writeSet(QStringLiteral("quessa1.dat"), "Старый набор", {" Первый", " Второй"});
    ExampleManagerConfig config = binaryStarConfig();
    config.behaviour.blankAfterName = true;
    shown(config);
    click("Option_Custom");
    EXPECT_EQ(rows(), QStringList({QStringLiteral(" Первый"), QStringLiteral(" Второй")}));

    // With blankAfterName, leading blanks are dropped and one blank goes after the name. Names
    // already stored with a leading blank are listed unchanged.
    ctx.scripted().answerInput(QStringLiteral("  Новый \"пример\""));
    trigger("Mnu_Create");
    click("Command_OK");
    EXPECT_EQ(rows().last(), QStringLiteral("Новый 'пример' "));
    EXPECT_EQ(manager->exampleSet().examples[2].name, "Новый 'пример' ");

    ctx.scripted().answerMessage(Answer::Cancel);
    trigger("Mnu_Remove");
    EXPECT_EQ(lastCall().text, QStringLiteral("Remove \n\n<Новый 'пример' >?"));

    selectRow(0);
    ctx.scripted().answerInput(QStringLiteral("   Первый"));
    trigger("Mnu_Edit_Name");
    click("Command_OK");
    EXPECT_EQ(rows().first(), QStringLiteral("Первый "));
}

TEST_F(ExampleManagerTest, HelpShowsTheTextAboutTheSetsAndF1TheHostsTopic) {
    writeShippedSets();
    shown();
    ctx.scripted().answerMessage(Answer::Ok);
    trigger("Mnu_Help");
    EXPECT_EQ(lastCall().title, QStringLiteral("Help"));
    EXPECT_EQ(lastCall().icon, Icon::Information);
    EXPECT_TRUE(lastCall().text.startsWith(QStringLiteral("Чтобы запустить любой из примеров, выберите его из списка и "
                                                          "нажмите 'Ok'. Двойной щелчок")));
    // Five blank-line breaks, so the help text has six paragraphs.
    EXPECT_EQ(lastCall().text.count(QStringLiteral("\n\n")), 5);

    manager->activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(manager.get()));
    // F1 in the list reports the host's topic to the context, once.
    QTest::keyClick(&list(), Qt::Key_F1);
    EXPECT_EQ(ctx.helpTopics(), std::vector<int>{88});
}

TEST_F(ExampleManagerTest, ASetNameTooWideForItsLabelTakesTheSmallerFontAndBeepsWhenSoundsAreOn) {
    writeSet(QStringLiteral("quessa1.dat"), "Очень длинное название набора примеров для урока", {" Один"});
    host.sounds = true;
    make();
    ctx.scripted().answerOpenFile(path(QStringLiteral("quessa1.dat")));
    trigger("Mnu_Open");
    // The long set name switches the label to an 8-point font. Because the host's sounds are on,
    // it also beeps once.
    EXPECT_EQ(child<QLabel>("Label_Examples")->font().pointSizeF(), 8);
    EXPECT_EQ(ctx.beeps(), 1);
}

}  // namespace
}  // namespace tessmoor
