#pragma once
// The example manager: the window `Examples` through which the user of a simulation program
// picks a prepared example and runs it, switches between the program's basic, extended and
// custom sets, and builds a custom set of his own (create from the current settings, rename
// and comment, move, remove, save, save as). One implementation serves every program that
// keeps examples; what differs between them is an ExampleManagerConfig and the program's
// ExampleManagerHost.

#include "common/core/example_set.h"

#include <QRectF>
#include <QString>
#include <QWidget>

#include <any>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <utility>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tessmoor {

class AppContext;

// Every text the window shows. A program starts from the wording most programs share (the
// defaults, made by the constructor) and states only the texts its own description words
// otherwise; the texts that have no default it must state (the manager refuses to be made with
// one left empty). In message texts, "{file}" stands for a set's file, "{set}" for the set's
// name, "{name}" for an example's name, "{number}" and "{count}" for a command-line number and
// the number of examples, "{limit}" for the longest comment; each is put in once, so a file name
// holding braces or percent signs is shown as it is.
struct ExampleManagerTexts {
    // The shared wording; empty where the programs word a text each their own way.
    ExampleManagerTexts();

    // No default: each program states these.
    QString caption;
    QString setsHeading;
    QString customOption;
    QString customSetLabel;
    QString downItem, basicItem, customItem;
    QString missingBasicQuestion;
    QString askSaveQuestion, askOtherFileQuestion;
    QString setNamePrompt, renamePrompt;
    QString commentPlaceholder;

    QString title;
    QString commentHeading;
    QString firstSetLabel;
    QString basicOption, extendedOption;
    QString okButton, cancelButton;
    // Shown in `Label_Examples` for the basic and the extended set.
    QString basicSetLabel, extendedSetLabel;

    QString fileMenu, openItem, saveItem, saveAsItem;
    QString editMenu, renameItem, upItem, removeItem, createItem;
    QString optionsMenu, extendedItem;
    QString helpMenu, exitMenu;

    QString openDialogTitle, saveDialogTitle;

    QString missingBasicTitle;
    QString saveQuestion, saveTitle;
    QString notModifiedInfo, notModifiedTitle;
    QString askSaveTitle, askOtherFileTitle;
    QString setNameTitle, renameTitle;
    QString removeQuestion, removeTitle;
    QString createPrompt, createTitle, createProposedName;
    QString helpText, helpTitle;

    // The manager's own messages.
    // A set file that is not there, when the manager reads it.
    QString missingFile, missingFileTitle;
    // A save aimed at one of the shipped sets, which the program never writes over.
    QString shippedSetRefused, shippedSetRefusedTitle;
    // A command-line number that names no example of the set.
    QString noSuchExample, noSuchExampleTitle;
    // A key or a paste that would make the comment longer than a set file keeps one; "{limit}" is
    // the most characters a comment holds.
    QString commentTooLong, commentTooLongTitle;
    // A name, comment or set name holding a character the set files' code page lacks;
    // "{character}" is the character, "{code}" its number (U+00B2), which names it where the
    // character itself shows nothing.
    QString lackingCharacter, lackingCharacterTitle;
};

// The name of the first text of `texts` that is empty, if any.
std::optional<QString> firstMissingText(const ExampleManagerTexts& texts);

// How the manager behaves where the programs' descriptions differ. A program takes the preset
// of its kind and changes only what its own description says otherwise; there is no behaviour
// without a preset.
struct ExampleManagerBehaviour {
    // The three-body programs' manager: it hides once an example is applied and the program's
    // windows take over, and it checks for a set file whenever it is shown.
    static ExampleManagerBehaviour threeBody();
    // The manager of the program of many planets: it stays on screen beside the views, keeps
    // the user in it after a read error or an offer to save, counts the examples in the set
    // label and restarts the run before its Close shows the panel.
    static ExampleManagerBehaviour planetSystem();
    // The manager of a program whose single window runs beside it: it stays on screen after an
    // example is applied (also the one of the command line), keeps the user in it after offering
    // to save a changed set, and stores a typed name with one blank after it.
    static ExampleManagerBehaviour besideTheRun();

    // Some programs put the window's left edge at the middle of the screen instead.
    bool leftAtHalfScreenWidth = false;
    // After an example has been applied the manager hides (the program shows its own
    // window), or stays on screen.
    bool hideAfterApply = true;
    // After the example of the command line has run, the manager hides or stays shown.
    bool stayShownAfterCommandLine = false;
    // Closing the window while the set holds unsaved changes offers to save them and then
    // closes, or offers to save them and keeps the window on screen.
    bool stayOpenAfterAskingToSave = false;
    // A read error hides the window, or leaves it on screen.
    bool hideOnReadError = true;
    // Showing the window first checks that some set file is there.
    bool checkSetFilesOnShow = true;
    // The basic and extended options are refused while a comment is edited (otherwise the
    // edit is finished first, as Ok finishes it).
    bool refuseShippedSetsWhileEditing = false;
    // The set label reads "<set name> (<number of examples>)" after a load, an edit or a
    // removal.
    bool setLabelShowsCount = false;
    // After a removal the first row is selected, or the row above the removed one.
    bool selectRowAboveAfterRemove = false;
    // Close restarts the program's run before the parameter panel is shown.
    bool restartOnClose = false;
    // A name typed for a new or renamed example is stored without its leading blanks and with
    // one blank in front (" Новый пример"), or with one blank after it ("Новый пример "). Names
    // in files are read as they stand either way.
    bool blankAfterName = false;

private:
    ExampleManagerBehaviour() = default;
};

struct ExampleManagerConfig {
    explicit ExampleManagerConfig(ExampleManagerBehaviour behaviour) : behaviour(behaviour) {}

    // The magic and the record codec of the program's set files; the codec must outlive the
    // manager.
    ExampleSetFormat format;
    // The program's own three sets, named without a folder: they live in the program's
    // folder. The basic and extended sets are shipped and never written over.
    QString basicFile;
    QString extendedFile;
    QString customFile;

    ExampleManagerTexts texts;

    // The window's place and client size, in twips; each program states its own.
    QRectF geometryTwips;

    ExampleManagerBehaviour behaviour;
};

// What the manager needs of its program.
class ExampleManagerHost {
public:
    enum class ApplyTrigger { okButton, doubleClick, commandLine };

    virtual ~ExampleManagerHost() = default;

    // Puts `example` into the program's state and starts it the program's way: a double
    // click or a command-line number runs it at once, Ok may stop at the program's panel.
    // Returns the fault's description when the program cannot take the values; the manager
    // then says that the example is corrupted and stays on screen.
    virtual std::optional<QString> applyExample(const Example& example, ApplyTrigger trigger) = 0;

    // The values of a new example, taken from the program's current settings.
    virtual std::any createExample() = 0;

    // Shows the program's parameter panel: after Close, and when the user does not look for
    // a missing basic set.
    virtual void showParameterPanel() = 0;

    // Restarts the program's run (before the panel, for programs whose config asks for it).
    virtual void restartRun() {}

    // The help topic that F1 opens in the manager.
    virtual int helpTopic() const = 0;

    // A set name too wide for its label beeps when this says so (the program's sounds option).
    virtual bool beepsOnLongSetName() const { return false; }
};

class ExampleManager : public QWidget {
public:
    // Throws std::logic_error when a text of `config` is empty or its size is not stated.
    ExampleManager(AppContext& ctx, ExampleManagerConfig config, ExampleManagerHost& host,
                   QWidget* parent = nullptr);
    ~ExampleManager() override;

    // The program's Examples command: shows the window without blocking the program,
    // reading the basic set first the first time.
    void showManager();

    enum class CommandLineStart { ran, notRun, notLoaded };
    // The start-up with a number on the command line: reads the basic set and runs example
    // `argument` (1 for the first) as a double click would, then hides the manager (or keeps
    // it shown, as the config says). A number outside 1 to the number of examples, or text
    // that is no number, runs nothing and says so; `notRun` also when the program refused the
    // example. `notLoaded`: the basic set is missing and the user did not look for it (the
    // panel has been shown).
    CommandLineStart startFromCommandLine(const QString& argument);

    // When the program quits: a comment being edited is kept as typed, as Ok keeps it (a new
    // example stays in the set with it), and a set with unsaved changes is offered for saving.
    // False when the user chose to save and then cancelled the save: the program goes on, with
    // the set as it was.
    [[nodiscard]] bool prepareToQuit();

    const ExampleSet& exampleSet() const { return set_; }
    bool customSetActive() const { return customSetActive_; }
    bool editingComment() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class ShownSet { basic, extended, custom };
    enum class LoadOutcome { loaded, missing, refused, failed };
    enum class WriteOutcome { saved, cancelled, failed };

    // Window and menus (example_manager.cpp).
    void buildWindow();
    void buildMenus();
    QAction* addItem(QMenu& menu, const char* name, const QString& caption, void (ExampleManager::*handler)());
    bool ensureLoaded();
    void checkSetFilesOnShow();
    bool askToFindBasicSet();
    void updateCommands();
    void showSetLabel(const QString& text);
    void showSetName();
    void fillList();
    void selectRow(int row);
    void onRowSelected(int row);
    void onDoubleClick();
    void onOk();
    void onCancel();
    void closeByUser();
    bool applySelected(ExampleManagerHost::ApplyTrigger trigger);
    void showExamplesHelp();
    // `text` with each "{key}" of `values` put in, in one pass.
    static QString fillIn(const QString& text, std::initializer_list<std::pair<QString, QString>> values);
    std::filesystem::path pathOf(const QString& fileName) const;

    // Sets and files (example_manager_files.cpp).
    LoadOutcome loadSet(const QString& fileName);
    // Loads the basic or the extended set and shows it; a set refused as damaged opens the file
    // dialog in its place. A missing or unreadable file is left to the caller.
    LoadOutcome showShippedSet(ShownSet which);
    void chooseBasicSet();
    void chooseExtendedSet();
    void chooseShippedSet(ShownSet which);
    void chooseCustomSet();
    bool selectCustomSet();
    void openExampleSet();
    void save();
    void saveAsCommand();
    bool askSaveChanges();
    bool saveSet();
    bool saveSetAs();
    WriteOutcome writeSet(const QString& fileName);
    // True when the set holds changes to save; otherwise says that there are none.
    bool modifiedOrSaid();
    // True, after saying so, when `fileName` is one of the shipped sets.
    bool refusedAsShipped(const QString& fileName);
    // A save's answer once it is over (saved: true, cancelled: false); none after a failed
    // write, which offers another file.
    static std::optional<bool> finished(WriteOutcome outcome);
    bool isShippedSet(const QString& fileName) const;
    bool setFileExists(const QString& fileName) const;
    void restoreSetOptions();

    // Editing the custom set (example_manager_edit.cpp).
    void openCommentEditor(const QString& text, bool selectAll);
    void finishEditIfOpen();
    void finishEdit();
    void dropEdit();
    void renameExample();
    void moveUp();
    void moveDown();
    void swapWithRow(int row, int other);
    void removeExample();
    void createExample();
    // Says that a set file cannot hold `character`.
    void tellLackingCharacter(const QString& character);
    // Asks for a text that a set file is to hold (a name, a set name) until the answer is one it
    // can: an answer with a character the code page lacks is told and offered again to be
    // mended. None when the user cancels.
    std::optional<QString> askStorableText(const QString& prompt, const QString& title, QString proposed);

    AppContext& ctx_;
    const ExampleManagerConfig config_;
    ExampleManagerHost& host_;

    ExampleSet set_;
    bool loaded_ = false;
    bool customSetActive_ = false;
    bool creatingExample_ = false;
    int editIndex_ = -1;
    QString commentBeforeEdit_;
    ShownSet checkedOption_ = ShownSet::basic;

    QLabel* labelTitle_ = nullptr;
    QLabel* labelExamples_ = nullptr;
    QListWidget* list_ = nullptr;
    QRadioButton* optionBasic_ = nullptr;
    QRadioButton* optionExtended_ = nullptr;
    QRadioButton* optionCustom_ = nullptr;
    QPushButton* commandOk_ = nullptr;
    QPushButton* commandCancel_ = nullptr;
    QLabel* labelComment_ = nullptr;
    QPlainTextEdit* textComment_ = nullptr;
    QMenu* menuEdit_ = nullptr;
    QAction* itemRename_ = nullptr;
    QAction* itemUp_ = nullptr;
    QAction* itemDown_ = nullptr;
    QAction* itemRemove_ = nullptr;
};

}  // namespace tessmoor
