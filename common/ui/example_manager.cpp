/*
 * The examples window: a list of the shown set's examples with the selected one's comment, options
 * choosing the basic, extended or a custom set, Ok and Cancel, and menus for files, editing and
 * set choice. The constructor checks the configuration's texts and size, builds the client
 * widgets, then the menu bar on their layout, then places the window. The set is loaded lazily by
 * ensureLoaded on the first show or command-line start, and applying an example hands it to the
 * host, which returns a fault or nothing. While a comment is edited (its editor is shown),
 * selection is held, and Ok, Cancel, double click and the menus finish or drop the edit before
 * doing anything else.
 */
#include "common/ui/example_manager.h"

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/help.h"
#include "common/ui/example_comment_editor.h"
#include "common/ui/fonts.h"
#include "common/ui/tab_leaves_box.h"
#include "common/ui/window_kit.h"
#include "common/ui/window_showing.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <stdexcept>
#include <string>

namespace tessmoor {

namespace {

const QColor lightYellow(0xFF, 0xFF, 0xC0);
const QColor darkBlue(0x00, 0x00, 0x80);
const QColor darkRed(0x80, 0x00, 0x00);

// A set name at least this wide, in the window's font, is shown in a smaller font.
constexpr double longSetNameTwips = 2900;

// Every text of the window uses this one face; callers vary only the size in points.
QFont windowFont(double points = 7.8) { return programFont("MS Sans Serif", points, true); }

// The text colour goes to both WindowText and Text so labels and editable views alike take it;
// auto-fill is needed for a label's background to be painted at all.
void colour(QWidget& widget, QPalette::ColorRole role, const QColor& background, const QColor& text = Qt::black) {
    QPalette palette = widget.palette();
    palette.setColor(role, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// A text left empty would show an empty caption or an empty question: a mistake of the
// program, found when the manager is made.
ExampleManagerConfig withEveryText(ExampleManagerConfig config) {
    // A missing text throws naming the first one, so a misconfigured program fails when the
    // manager is built rather than when a dialog shows an empty string.
    if (const auto missing = firstMissingText(config.texts)) {
        throw std::logic_error("ExampleManager: the program states no text for " + missing->toStdString());
    }
    // An empty rectangle (zero width or height) is refused too, as the client's fixed size and the
    // window's position come from it.
    if (config.geometryTwips.isEmpty()) throw std::logic_error("ExampleManager: the program states no window size");
    return config;
}

}  // namespace

// The configuration is checked in the initializer, before buildWindow and buildMenus read its
// texts; the window is a fixed-size dialog with only a title and a close button.
ExampleManager::ExampleManager(AppContext& ctx, ExampleManagerConfig config, ExampleManagerHost& host,
                               QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx),
      config_(withEveryText(std::move(config))),
      host_(host) {
    setObjectName(QStringLiteral("Examples"));
    setWindowTitle(config_.texts.caption);
    setFont(windowFont());
    buildWindow();
    buildMenus();
    // Placed once its menu bar is in, so that the whole window is kept on a small screen.
    const QRectF& g = config_.geometryTwips;
    // With leftAtHalfScreenWidth the left edge is half the screen: a screen 19200 twips wide puts
    // it at 9600; the top always comes from the geometry.
    const double left =
        config_.behaviour.leftAtHalfScreenWidth ? static_cast<double>(screenSizeTwips().width) / 2 : g.left();
    moveOnScreenInTwips(*this, left, g.top());

    answerHelpKey(*this, [this] { ctx_.showHelp(host_.helpTopic()); });
    // At start no row is selected, so Ok and the row-bound Edit items begin disabled.
    updateCommands();
}

ExampleManager::~ExampleManager() = default;

void ExampleManager::buildWindow() {
    const ExampleManagerTexts& t = config_.texts;
    // One scale is taken for all placements, so every control is converted the same way.
    const TwipsScale scale = TwipsScale::ofScreen();
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Examples_Client"));
    auto place = [&](QWidget* w, double left, double top, double width, double height) {
        placeInTwips(*w, left, top, width, height, scale);
    };

    labelTitle_ = new QLabel(t.title, client);
    labelTitle_->setObjectName(QStringLiteral("Label_Title"));
    labelTitle_->setFont(windowFont(8));
    // The title keeps the window's own background and only its text turns dark blue.
    colour(*labelTitle_, QPalette::Window, palette().color(QPalette::Window), darkBlue);
    place(labelTitle_, 120, 120, 4935, 375);

    labelExamples_ = new QLabel(t.firstSetLabel, client);
    labelExamples_->setObjectName(QStringLiteral("Label_Examples"));
    labelExamples_->setFont(windowFont(10));
    place(labelExamples_, 120, 480, 3375, 255);

    auto* setsHeading = new QLabel(t.setsHeading, client);
    setsHeading->setObjectName(QStringLiteral("Label_SetsTitle"));
    setsHeading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    colour(*setsHeading, QPalette::Window, palette().color(QPalette::Window), darkRed);
    place(setsHeading, 4716, 480, 1536, 240);

    list_ = new QListWidget(client);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setFont(programFont("Tahoma", 9));
    colour(*list_, QPalette::Base, lightYellow);
    place(list_, 120, 720, 4812, 2832);
    connect(list_, &QListWidget::currentRowChanged, this, &ExampleManager::onRowSelected);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { onDoubleClick(); });
    // Mouse events reach the list's viewport, not the list, so the filter is installed there; see
    // eventFilter.
    list_->viewport()->installEventFilter(this);

    // Each entry binds the option member by reference, so the loop writes each new button into
    // optionBasic_, optionExtended_ or optionCustom_.
    const struct {
        QRadioButton*& button;
        const char* name;
        const QString& caption;
        double top;
        ShownSet which;
    } options[] = {
        {optionBasic_, "Option_Basic", t.basicOption, 720, ShownSet::basic},
        {optionExtended_, "Option_Extended", t.extendedOption, 960, ShownSet::extended},
        {optionCustom_, "Option_Custom", t.customOption, 1200, ShownSet::custom},
    };
    for (const auto& o : options) {
        o.button = new QRadioButton(o.caption, client);
        o.button->setObjectName(QString::fromLatin1(o.name));
        // From the list's right edge to the window's, so that the longer captions show whole.
        place(o.button, 4992, o.top, 1440, 240);
        // Copied out of the loop's reference so the lambda holds its own value.
        const ShownSet which = o.which;
        // A click on the option already chosen changes nothing, as the option's value does not change.
        connect(o.button, &QRadioButton::clicked, this, [this, which] {
            if (which == checkedOption_) return;
            if (which == ShownSet::custom) {
                chooseCustomSet();
            } else {
                chooseShippedSet(which);
            }
        });
    }
    // The basic option starts checked, matching ensureLoaded, which shows the basic set on the
    // first load.
    optionBasic_->setChecked(true);

    commandOk_ = new QPushButton(t.okButton, client);
    commandOk_->setObjectName(QStringLiteral("Command_OK"));
    place(commandOk_, 5160, 1680, 1092, 372);
    connect(commandOk_, &QPushButton::clicked, this, &ExampleManager::onOk);

    commandCancel_ = new QPushButton(t.cancelButton, client);
    commandCancel_->setObjectName(QStringLiteral("Command_Cancel"));
    place(commandCancel_, 5160, 2280, 1092, 372);
    connect(commandCancel_, &QPushButton::clicked, this, &ExampleManager::onCancel);

    auto* commentHeading = new QLabel(t.commentHeading, client);
    commentHeading->setObjectName(QStringLiteral("Label_ComTitle"));
    place(commentHeading, 120, 3600, 2400, 240);

    labelComment_ = new QLabel(client);
    labelComment_->setObjectName(QStringLiteral("Label_Comment"));
    labelComment_->setTextFormat(Qt::PlainText);
    labelComment_->setWordWrap(true);
    labelComment_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelComment_->setFont(programFont("Times New Roman", 10));
    colour(*labelComment_, QPalette::Window, lightYellow);
    place(labelComment_, 120, 3840, 6132, 3132);

    // Too long a comment brings a warning with {limit} filled in; a character the set files cannot
    // hold goes to tellLackingCharacter.
    textComment_ = new ExampleCommentEditor(
        maxExampleTextLength,
        [this] {
            ctx_.dialogs().message(fillIn(config_.texts.commentTooLong,
                                          {{"limit", QString::number(maxExampleTextLength)}}),
                                   config_.texts.commentTooLongTitle, Dialogs::Icon::Warning, Dialogs::Buttons::Ok);
        },
        [this](const QString& character) { tellLackingCharacter(character); }, client);
    textComment_->setObjectName(QStringLiteral("Text_Comment"));
    letTabLeave(*textComment_);
    textComment_->setFrameShape(QFrame::NoFrame);
    textComment_->setFont(windowFont(10));
    colour(*textComment_, QPalette::Base, lightYellow);
    // The editor lies exactly over labelComment_ and starts hidden; editingComment() is its
    // visibility, so showing it is what starts an edit.
    place(textComment_, 120, 3840, 6132, 3132);
    textComment_->hide();

    const QRectF& g = config_.geometryTwips;
    // The client is fixed to the configured size in pixels and the outer layout has no margins or
    // spacing, so the window is the client plus its menu bar.
    client->setFixedSize(static_cast<int>(scale.toPixelsX(g.width())), static_cast<int>(scale.toPixelsY(g.height())));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client);

}

// The action is returned so that the Edit items can be enabled and disabled later by
// updateCommands.
QAction* ExampleManager::addItem(QMenu& menu, const char* name, const QString& caption,
                                 void (ExampleManager::*handler)()) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    connect(item, &QAction::triggered, this, handler);
    return item;
}

void ExampleManager::buildMenus() {
    const ExampleManagerTexts& t = config_.texts;
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("Examples_Menu"));
    // layout() exists only once buildWindow has made it, so this must run after buildWindow;
    // setMenuBar puts the bar above the client.
    layout()->setMenuBar(bar);

    // Opening a menu while a comment is edited finishes the edit first, as Ok does, so that
    // no command works on a set with an edit half done.
    auto addMenu = [&](const char* name, const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        // The menu and its bar action both carry the name, so either can be found by it.
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        connect(menu, &QMenu::aboutToShow, this, &ExampleManager::finishEditIfOpen);
        return menu;
    };

    QMenu* file = addMenu("Mnu_File", t.fileMenu);
    addItem(*file, "Mnu_Open", t.openItem, &ExampleManager::openExampleSet);
    addItem(*file, "Mnu_Save", t.saveItem, &ExampleManager::save);
    addItem(*file, "Mnu_SaveAs", t.saveAsItem, &ExampleManager::saveAsCommand);

    menuEdit_ = addMenu("Mnu_Edit", t.editMenu);
    itemRename_ = addItem(*menuEdit_, "Mnu_Edit_Name", t.renameItem, &ExampleManager::renameExample);
    itemUp_ = addItem(*menuEdit_, "Mnu_Up", t.upItem, &ExampleManager::moveUp);
    itemDown_ = addItem(*menuEdit_, "Mnu_Down", t.downItem, &ExampleManager::moveDown);
    itemRemove_ = addItem(*menuEdit_, "Mnu_Remove", t.removeItem, &ExampleManager::removeExample);
    addItem(*menuEdit_, "Mnu_Create", t.createItem, &ExampleManager::createExample);

    QMenu* options = addMenu("Mnu_Options", t.optionsMenu);
    addItem(*options, "Mnu_Basic", t.basicItem, &ExampleManager::chooseBasicSet);
    addItem(*options, "Mnu_Extended", t.extendedItem, &ExampleManager::chooseExtendedSet);
    // setChecked does not emit clicked, so the option's own handler is not run a second time here.
    QAction* custom = options->addAction(t.customItem);
    custom->setObjectName(QStringLiteral("Mnu_Custom"));
    connect(custom, &QAction::triggered, this, [this] {
        optionCustom_->setChecked(true);
        chooseCustomSet();
    });

    QAction* help = bar->addAction(t.helpMenu);
    help->setObjectName(QStringLiteral("Mnu_Help"));
    connect(help, &QAction::triggered, this, &ExampleManager::showExamplesHelp);
    QAction* exit = bar->addAction(t.exitMenu);
    exit->setObjectName(QStringLiteral("Mnu_Exit"));
    // Exit is Cancel: it drops an edit in progress, otherwise it hides the window.
    connect(exit, &QAction::triggered, this, &ExampleManager::onCancel);
}

bool ExampleManager::editingComment() const { return !textComment_->isHidden(); }

bool ExampleManager::ensureLoaded() {
    if (loaded_) return true;
    // loaded_ is set before the file check, so any later call returns true at once, even when this
    // one found no basic set.
    loaded_ = true;
    set_.SetModified = false;
    if (!setFileExists(config_.basicFile)) return askToFindBasicSet();
    showShippedSet(ShownSet::basic);
    updateCommands();
    return true;
}

bool ExampleManager::askToFindBasicSet() {
    // {file} is replaced by the basic set's file name.
    const auto answer = ctx_.dialogs().message(fillIn(config_.texts.missingBasicQuestion, {{"file", config_.basicFile}}),
                                               config_.texts.missingBasicTitle, Dialogs::Icon::Question,
                                               Dialogs::Buttons::YesNo);
    // Any answer but Yes hides the manager and goes back to the parameter panel; false tells the
    // caller to stop.
    if (answer != Dialogs::Answer::Yes) {
        hide();
        host_.showParameterPanel();
        return false;
    }
    // True after Yes whatever the user then does in the file chooser.
    openExampleSet();
    return true;
}

void ExampleManager::showManager() {
    // Taken before ensureLoaded sets loaded_, which would make every show look like a later one.
    const bool firstShow = !loaded_;
    if (!ensureLoaded()) return;
    // On later shows the question is asked again only when none of the three set files nor the
    // shown set's own file exists.
    if (!firstShow && config_.behaviour.checkSetFilesOnShow) {
        const QString setFile = QString::fromStdString(set_.SetFileName);
        const bool someSetThere = setFileExists(config_.basicFile) || setFileExists(config_.extendedFile) ||
                                  setFileExists(config_.customFile) || setFileExists(setFile);
        if (!someSetThere && !askToFindBasicSet()) return;
    }
    bringToFront(*this);
    updateCommands();
}

ExampleManager::CommandLineStart ExampleManager::startFromCommandLine(const QString& argument) {
    if (!ensureLoaded()) return CommandLineStart::notLoaded;
    const int rows = static_cast<int>(set_.examples.size());
    const QString typed = argument.trimmed();
    const auto number = readPointNumber(typed.toStdString());
    CommandLineStart outcome = CommandLineStart::notRun;
    // Numbers from 1 to the count are taken and rounded half to even: "3" selects row 2; "2.5"
    // gives 1.5, rounded to row 2.
    if (number && *number >= 1 && *number <= rows) {
        // 1 <= number <= rows, so the rounded row lies in 0 .. rows - 1.
        selectRow(static_cast<int>(*roundHalfEven(*number - 1)));
        if (applySelected(ExampleManagerHost::ApplyTrigger::commandLine)) outcome = CommandLineStart::ran;
    } else {
        // The number is shown as typed, with the count; the outcome stays notRun.
        ctx_.dialogs().message(
            fillIn(config_.texts.noSuchExample, {{"number", typed}, {"count", QString::number(rows)}}),
            config_.texts.noSuchExampleTitle, Dialogs::Icon::Warning, Dialogs::Buttons::Ok);
    }
    // notRun and ran alike leave the window shown or hidden by the same behaviour.
    if (config_.behaviour.stayShownAfterCommandLine) {
        show();
        updateCommands();
    } else {
        hide();
    }
    return outcome;
}

bool ExampleManager::prepareToQuit() {
    finishEditIfOpen();
    // Any open edit is kept before asking, so its text counts among the changes to save.
    return askSaveChanges();
}

void ExampleManager::closeEvent(QCloseEvent* event) {
    // The window is never unloaded by its close box: it hides, keeping its set.
    event->ignore();
    closeByUser();
}

bool ExampleManager::eventFilter(QObject* watched, QEvent* event) {
    // While a comment is edited the mouse cannot move the list's selection away from its
    // example; a double click still finishes the edit, as it does at other times.
    if (watched != list_->viewport() || !editingComment()) return false;
    switch (event->type()) {
    // A double click still finishes the edit, as Ok does.
    case QEvent::MouseButtonDblClick:
        onDoubleClick();
        return true;
    // Presses, releases and moves are swallowed so the mouse cannot move the selection.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

void ExampleManager::closeByUser() {
    const bool wasEditing = editingComment();
    // Closing while editing drops the edit; a modified set then asks to save, and with
    // stayOpenAfterAskingToSave the window stays.
    if (wasEditing) dropEdit();
    if (set_.SetModified) {
        askSaveChanges();
        if (config_.behaviour.stayOpenAfterAskingToSave) return;
    }
    // Only when no edit was dropped does the close go on to hide through onCancel; closing during
    // an edit only ends the edit.
    if (!wasEditing) onCancel();
}

void ExampleManager::updateCommands() {
    const bool hasRow = list_->currentRow() >= 0;
    // Ok stays enabled during an edit so that it can finish it, even with no row.
    commandOk_->setEnabled(editingComment() || hasRow);
    // The Edit menu works only on a custom set; Create needs no row, the other four items do.
    menuEdit_->setEnabled(customSetActive_);
    menuEdit_->menuAction()->setEnabled(customSetActive_);
    for (QAction* item : {itemRename_, itemUp_, itemDown_, itemRemove_}) item->setEnabled(hasRow);
}

void ExampleManager::showSetLabel(const QString& text) { labelExamples_->setText(text); }

void ExampleManager::showSetName() {
    const QString name = QString::fromStdString(set_.SetName);
    // The name is measured in the default 7.8-point window font and turned into twips.
    const double widthTwips =
        TwipsScale::ofScreen().toTwipsX(QFontMetrics(windowFont()).horizontalAdvance(name));
    double points = 10;
    // A name measuring 3000 twips is at least 2900, so it is shown at 8 points, with a beep when
    // the host asks for one.
    if (widthTwips >= longSetNameTwips) {
        if (host_.beepsOnLongSetName()) ctx_.beep();
        points = 8;
    }
    labelExamples_->setFont(windowFont(points));
    // With setLabelShowsCount the label reads, for example, "Orbits (12)".
    showSetLabel(config_.behaviour.setLabelShowsCount ? name + QStringLiteral(" (") + QString::number(set_.examples.size()) +
                                                  QStringLiteral(")")
                                            : name);
}

void ExampleManager::fillList() {
    {
        // Signals are blocked while the list is refilled, so onRowSelected is not called for each
        // item; selectRow calls it once afterwards.
        const QSignalBlocker blocker(list_);
        list_->clear();
        for (const Example& example : set_.examples) list_->addItem(QString::fromStdString(example.name));
    }
    // The first example is selected, or none in an empty set, which also clears the comment.
    selectRow(set_.examples.empty() ? -1 : 0);
}

void ExampleManager::selectRow(int row) {
    {
        const QSignalBlocker blocker(list_);
        // The row is set silently and onRowSelected is then called directly, so it runs even when
        // the row does not change.
        list_->setCurrentRow(row);
    }
    onRowSelected(row);
}

void ExampleManager::onRowSelected(int row) {
    if (editingComment()) {
        // While a comment is edited, its example stays the selected one.
        if (row != editIndex_) {
            const QSignalBlocker blocker(list_);
            list_->setCurrentRow(editIndex_);
        }
        return;
    }
    editIndex_ = row;
    // Row -1 or a row beyond the set clears the comment instead of reading past the examples.
    const bool valid = row >= 0 && row < static_cast<int>(set_.examples.size());
    labelComment_->setText(valid ? QString::fromStdString(set_.examples[row].comment) : QString());
    updateCommands();
}

void ExampleManager::onDoubleClick() {
    if (editingComment()) {
        finishEdit();
        return;
    }
    applySelected(ExampleManagerHost::ApplyTrigger::doubleClick);
}

void ExampleManager::onOk() {
    if (editingComment()) {
        finishEdit();
        return;
    }
    applySelected(ExampleManagerHost::ApplyTrigger::okButton);
}

void ExampleManager::onCancel() {
    if (editingComment()) {
        dropEdit();
        return;
    }
    hide();
    if (config_.behaviour.restartOnClose) host_.restartRun();
    host_.showParameterPanel();
}

bool ExampleManager::applySelected(ExampleManagerHost::ApplyTrigger trigger) {
    const int row = list_->currentRow();
    // With no valid row nothing is applied and no message is shown.
    if (row < 0 || row >= static_cast<int>(set_.examples.size())) return false;
    std::optional<QString> fault;
    {
        // The busy cursor covers only the host's work and is gone before a fault message shows.
        const BusyCursor busy;
        fault = host_.applyExample(set_.examples[row], trigger);
    }
    if (fault) {
        // The host's fault follows this fixed text after its two spaces.
        ctx_.dialogs().message(QStringLiteral("This example data is corrupted!  ") + *fault, QStringLiteral("Examples"),
                               Dialogs::Icon::Warning, Dialogs::Buttons::Ok);
        return false;
    }
    // The window is hidden only after a successful apply; a refused example leaves it as it was.
    if (config_.behaviour.hideAfterApply) hide();
    return true;
}

void ExampleManager::showExamplesHelp() {
    finishEditIfOpen();
    ctx_.dialogs().message(config_.texts.helpText, config_.texts.helpTitle, Dialogs::Icon::Information,
                           Dialogs::Buttons::Ok);
}

// Scans the text once: at each '{' the keys are tried in order and the first whose "{key}" starts
// there is replaced. "No {number} of {count}" with 7 and 5 gives "No 7 of 5"; braces of no key are
// copied as they are, and inserted values are never scanned again.
QString ExampleManager::fillIn(const QString& text, std::initializer_list<std::pair<QString, QString>> values) {
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        bool replaced = false;
        if (text[i] == QLatin1Char('{')) {
            for (const auto& [key, value] : values) {
                const QString token = QLatin1Char('{') + key + QLatin1Char('}');
                if (QStringView(text).mid(i).startsWith(token)) {
                    out += value;
                    i += token.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

std::filesystem::path ExampleManager::pathOf(const QString& fileName) const {
    // The program-folder path is turned into the local file-name encoding with QFile::encodeName
    // before it becomes a filesystem path.
    return std::filesystem::path(QFile::encodeName(ctx_.pathInProgramFolder(fileName)).toStdString());
}

}  // namespace tessmoor
