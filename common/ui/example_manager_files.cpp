// The example manager's sets: reading a set, switching between the program's three sets,
// opening a file, and the save questions and writes.

#include "common/ui/example_manager.h"

#include "common/core/shipped_set_files.h"
#include "common/ui/app_context.h"

#include <QDir>
#include <QFileInfo>
#include <QRadioButton>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace tessmoor {

namespace {

// The filter of both file dialogs; saveSetAs adds ".dat" to a chosen name that has no suffix.
const QString setFileFilter = QStringLiteral("Data files (*.dat);;All files (*.*)");

// The file a path names, so that two spellings of one file compare equal.
QString fileIdentity(const QString& path) {
    const QFileInfo info(path);
    // canonicalFilePath is empty for a file that is not there yet, so a name about to be saved
    // still compares by its cleaned absolute path. For example, "sub/../custom.dat" and
    // "custom.dat" in one folder come out equal.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

}  // namespace

// Anything at the name counts: a folder, pipe or device there, or a folder on the way that may
// not be searched, is then read and refused with what is wrong, not reported as missing.
bool ExampleManager::setFileExists(const QString& fileName) const {
    if (fileName.isEmpty()) return false;
    // status with an error code does not throw. An error other than "not found" gives a type other
    // than not_found, so the name counts as present.
    std::error_code ec;
    return std::filesystem::status(pathOf(fileName), ec).type() != std::filesystem::file_type::not_found;
}

// The program's own shipped sets and every other program's beside it.
bool ExampleManager::isShippedSet(const QString& fileName) const {
    if (fileName.isEmpty()) return false;
    // Every name is resolved in the program folder before comparing, so the config's two sets and
    // each name from everyShippedSetFile are matched alike.
    const QString target = fileIdentity(ctx_.pathInProgramFolder(fileName));
    const auto isTarget = [&](const QString& shipped) {
        return target == fileIdentity(ctx_.pathInProgramFolder(shipped));
    };
    if (isTarget(config_.basicFile) || isTarget(config_.extendedFile)) return true;
    for (const std::string_view shipped : everyShippedSetFile()) {
        if (isTarget(QString::fromUtf8(shipped.data(), static_cast<qsizetype>(shipped.size())))) return true;
    }
    return false;
}

ExampleManager::LoadOutcome ExampleManager::loadSet(const QString& fileName) {
    ExampleSetLoad load = loadExampleSet(pathOf(fileName), config_.format);
    // Each kind of failure is reported and returned without touching the set already shown; the
    // caller decides what follows.
    if (const auto* error = std::get_if<ExampleSetLoadError>(&load)) {
        switch (error->kind) {
        case ExampleSetLoadError::Kind::fileMissing:
            ctx_.dialogs().message(fillIn(config_.texts.missingFile, {{"file", fileName}}), config_.texts.missingFileTitle,
                                   Dialogs::Icon::Warning, Dialogs::Buttons::Ok);
            return LoadOutcome::missing;
        case ExampleSetLoadError::Kind::wrongMagic:
            ctx_.dialogs().message(QStringLiteral("The file <") + fileName +
                                       QStringLiteral("> is either corrupted or irrelevant.  Choose another file."),
                                   QStringLiteral("Open Examples"), Dialogs::Icon::Critical, Dialogs::Buttons::Ok);
            // Callers answer refused by opening the file dialog, so that another file can be
            // chosen.
            return LoadOutcome::refused;
        case ExampleSetLoadError::Kind::unreadable:
            ctx_.dialogs().message(QString::fromStdString(error->error.withNumber()), QStringLiteral("Examples"),
                                   Dialogs::Icon::Warning, Dialogs::Buttons::Ok);
            // Only the unreadable case may hide the window, and only when the behaviour says so.
            if (config_.behaviour.hideOnReadError) hide();
            return LoadOutcome::failed;
        }
    }
    // On success, the loaded set replaces the old one entirely; its file name is the name asked
    // for, and it starts unmodified.
    set_ = std::get<ExampleSet>(std::move(load));
    set_.SetFileName = fileName.toStdString();
    set_.SetModified = false;
    fillList();
    showSetName();
    updateCommands();
    // A file whose index line undercounts still shows every example. For example, 12 read with an
    // index of 10 gives UnindexedOnLoad 2, and the message says 12 held and 10 counted.
    if (set_.UnindexedOnLoad > 0) {
        const auto held = QString::number(set_.examples.size());
        ctx_.dialogs().message(
            QStringLiteral("The file <") + fileName + QStringLiteral("> holds ") + held +
                QStringLiteral(" examples, but its index line counts only ") +
                QString::number(set_.examples.size() - static_cast<std::size_t>(set_.UnindexedOnLoad)) +
                QStringLiteral(".  All ") + held + QStringLiteral(" are shown; saving the set writes the right count."),
            QStringLiteral("Examples"), Dialogs::Icon::Warning, Dialogs::Buttons::Ok);
    }
    if (set_.UnreadFromLine > 0) {
        const auto shown = QString::number(set_.examples.size());
        const auto line = QString::number(set_.UnreadFromLine);
        // Reading stopped early either because the set reached maxExamples or because the
        // remaining lines held no whole example. The message names the first unread line and uses
        // the singular for one example.
        const QString text =
            set_.examples.size() >= maxExamples
                ? QStringLiteral("The file <") + fileName +
                      QStringLiteral("> holds more examples than a set can keep: the first ") + shown +
                      QStringLiteral(" are shown, and from line ") + line +
                      QStringLiteral(" on the file is not read.  Saving the set over this file drops the rest.")
                : QStringLiteral("The file <") + fileName + QStringLiteral("> holds more than the ") + shown +
                      (set_.examples.size() == 1 ? QStringLiteral(" example") : QStringLiteral(" examples")) +
                      QStringLiteral(" shown: from line ") + line +
                      QStringLiteral(" on it holds no whole example and is not read.  Saving the set over this "
                                     "file drops that part.");
        ctx_.dialogs().message(text, QStringLiteral("Examples"), Dialogs::Icon::Warning, Dialogs::Buttons::Ok);
    }
    return LoadOutcome::loaded;
}

void ExampleManager::restoreSetOptions() {
    // checkedOption_ changes only after a set has been taken, so this puts the radio buttons back
    // on the set still shown after a refused or failed switch.
    QRadioButton* checked = checkedOption_ == ShownSet::basic      ? optionBasic_
                            : checkedOption_ == ShownSet::extended ? optionExtended_
                                                                   : optionCustom_;
    checked->setChecked(true);
}

void ExampleManager::chooseBasicSet() {
    // The option is checked first, so a menu command looks like a click; chooseShippedSet puts it
    // back if the switch does not happen.
    optionBasic_->setChecked(true);
    chooseShippedSet(ShownSet::basic);
}

void ExampleManager::chooseExtendedSet() {
    optionExtended_->setChecked(true);
    chooseShippedSet(ShownSet::extended);
}

void ExampleManager::chooseShippedSet(ShownSet which) {
    // An open comment is either refused, when the behaviour asks for that, or finished first, so
    // the edit is part of the set before the save question.
    if (editingComment()) {
        if (config_.behaviour.refuseShippedSetsWhileEditing) {
            restoreSetOptions();
            return;
        }
        finishEdit();
    }
    if (!askSaveChanges()) {
        restoreSetOptions();
        return;
    }
    const LoadOutcome outcome = showShippedSet(which);
    // A refused file has already led to the file dialog inside showShippedSet, so only a missing
    // or unreadable set restores the option.
    if (outcome == LoadOutcome::missing || outcome == LoadOutcome::failed) restoreSetOptions();
    updateCommands();
}

ExampleManager::LoadOutcome ExampleManager::showShippedSet(ShownSet which) {
    const bool basic = which == ShownSet::basic;
    const LoadOutcome outcome = loadSet(basic ? config_.basicFile : config_.extendedFile);
    if (outcome == LoadOutcome::loaded) {
        // With customSetActive_ false, rename, move, remove and create do nothing on the shipped
        // set.
        customSetActive_ = false;
        checkedOption_ = which;
        showSetLabel(basic ? config_.texts.basicSetLabel : config_.texts.extendedSetLabel);
    } else if (outcome == LoadOutcome::refused) {
        openExampleSet();
    }
    return outcome;
}

void ExampleManager::chooseCustomSet() {
    finishEditIfOpen();
    // The option is remembered only when the custom set was taken.
    if (selectCustomSet()) checkedOption_ = ShownSet::custom;
    updateCommands();
}

bool ExampleManager::selectCustomSet() {
    if (!askSaveChanges()) {
        restoreSetOptions();
        return false;
    }
    // When the custom set is already active, the call only renews the label and the commands.
    if (!customSetActive_) {
        if (setFileExists(config_.customFile)) {
            // An existing custom file replaces the shown set; a file refused for its magic line
            // opens the file dialog instead.
            switch (loadSet(config_.customFile)) {
            case LoadOutcome::loaded:
                break;
            case LoadOutcome::refused:
                openExampleSet();
                return false;
            case LoadOutcome::missing:
            case LoadOutcome::failed:
                restoreSetOptions();
                return false;
            }
        } else {
            // The examples shown so far start the custom set, which is saved to its own file,
            // never to the shipped file they came from.
            set_.SetFileName = config_.customFile.toStdString();
        }
        customSetActive_ = true;
    }
    showSetLabel(config_.texts.customSetLabel);
    updateCommands();
    return true;
}

void ExampleManager::openExampleSet() {
    finishEditIfOpen();
    // Marking the set custom first makes selectCustomSet keep the shown examples and only ask to
    // save them, instead of loading the custom file before the dialog.
    customSetActive_ = true;
    if (!selectCustomSet()) return;
    const QString setFile = QString::fromStdString(set_.SetFileName);
    // The dialog starts at the set's own file taken in the program folder, or at the folder itself
    // when the set has no file.
    QString proposed = setFile.isEmpty() ? ctx_.programFolder() : ctx_.pathInProgramFolder(setFile);
    for (;;) {
        const auto chosen = ctx_.dialogs().openFileName(config_.texts.openDialogTitle, setFileFilter, proposed);
        if (!chosen) break;
        // A file refused for its magic line is never taken as the set's file; the dialog opens again.
        if (loadSet(*chosen) != LoadOutcome::refused) break;
        // The refused file is proposed again so the user can pick another one near it. A missing
        // or unreadable file ends the loop like a cancel does, and a loaded one becomes the shown
        // custom set.
        proposed = *chosen;
    }
    updateCommands();
}

void ExampleManager::save() {
    finishEditIfOpen();
    if (!modifiedOrSaid()) return;
    const auto answer = ctx_.dialogs().message(
        fillIn(config_.texts.saveQuestion,
               {{"set", QString::fromStdString(set_.SetName)}, {"file", QString::fromStdString(set_.SetFileName)}}),
        config_.texts.saveTitle, Dialogs::Icon::Question, Dialogs::Buttons::YesNo);
    // Yes writes to the set's own file; No goes to Save As with its file dialog.
    if (answer == Dialogs::Answer::Yes) {
        saveSet();
    } else {
        saveSetAs();
    }
}

void ExampleManager::saveAsCommand() {
    finishEditIfOpen();
    saveSetAs();
}

bool ExampleManager::askSaveChanges() {
    // True lets the caller go on and replace the set. With no changes there is nothing to ask, and
    // after No the changes are dropped.
    if (!set_.SetModified) return true;
    const QString setFile = QString::fromStdString(set_.SetFileName);
    const auto wantsSave = ctx_.dialogs().message(
        fillIn(config_.texts.askSaveQuestion, {{"set", QString::fromStdString(set_.SetName)}, {"file", setFile}}),
        config_.texts.askSaveTitle, Dialogs::Icon::Question, Dialogs::Buttons::YesNo);
    if (wantsSave != Dialogs::Answer::Yes) return true;
    // A save the user asked for and then cancelled, or that failed, keeps the set on screen.
    if (setFile.isEmpty() || isShippedSet(setFile)) return saveSetAs();
    const auto otherFile =
        ctx_.dialogs().message(fillIn(config_.texts.askOtherFileQuestion, {{"file", setFile}}),
                               config_.texts.askOtherFileTitle, Dialogs::Icon::Question, Dialogs::Buttons::YesNo);
    // Yes to this second question means another file, so Save As follows; No writes over the set's
    // own file.
    return otherFile == Dialogs::Answer::Yes ? saveSetAs() : saveSet();
}

bool ExampleManager::saveSet() {
    const QString setFile = QString::fromStdString(set_.SetFileName);
    // A set with no file, or with a shipped one (reported first), is saved through Save As. A
    // failed write also ends in Save As, which offers another file.
    if (setFile.isEmpty()) return saveSetAs();
    if (refusedAsShipped(setFile)) return saveSetAs();
    if (const auto done = finished(writeSet(setFile))) return *done;
    return saveSetAs();
}

bool ExampleManager::saveSetAs() {
    // With no changes, the user is told so and nothing is written.
    if (!modifiedOrSaid()) return false;
    const QString setFile = QString::fromStdString(set_.SetFileName);
    QString proposed = setFile.isEmpty() ? ctx_.programFolder() : ctx_.pathInProgramFolder(setFile);
    for (;;) {
        const auto chosen = ctx_.dialogs().saveFileName(config_.texts.saveDialogTitle, setFileFilter, proposed);
        if (!chosen) return false;
        QString path = *chosen;
        // A name with no suffix gets ".dat", so "orbits" is written as "orbits.dat".
        if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".dat");
        proposed = path;
        // A shipped file or a failed write reopens the dialog on the same path. Only a cancel, in
        // the file dialog or the set-name prompt, or a successful write ends the loop.
        if (refusedAsShipped(path)) continue;
        if (const auto done = finished(writeSet(path))) return *done;
    }
}

bool ExampleManager::modifiedOrSaid() {
    if (set_.SetModified) return true;
    ctx_.dialogs().message(config_.texts.notModifiedInfo, config_.texts.notModifiedTitle, Dialogs::Icon::Information,
                           Dialogs::Buttons::Ok);
    return false;
}

bool ExampleManager::refusedAsShipped(const QString& fileName) {
    if (!isShippedSet(fileName)) return false;
    ctx_.dialogs().message(fillIn(config_.texts.shippedSetRefused, {{"file", fileName}}),
                           config_.texts.shippedSetRefusedTitle, Dialogs::Icon::Warning, Dialogs::Buttons::Ok);
    return true;
}

std::optional<bool> ExampleManager::finished(WriteOutcome outcome) {
    switch (outcome) {
    case WriteOutcome::saved: return true;
    case WriteOutcome::cancelled: return false;
    case WriteOutcome::failed: return std::nullopt;
    }
    return std::nullopt;
}

ExampleManager::WriteOutcome ExampleManager::writeSet(const QString& fileName) {
    // The set name is asked for on each write, proposing the current one. An empty answer keeps
    // the old name, and a cancel writes nothing.
    const auto answer =
        askStorableText(config_.texts.setNamePrompt, config_.texts.setNameTitle, QString::fromStdString(set_.SetName));
    if (!answer) return WriteOutcome::cancelled;
    if (!answer->isEmpty()) {
        std::string name = answer->toStdString();
        replaceDoubleQuotes(name);
        set_.SetName = name;
    }
    // On a failed write, the set keeps its old file and stays modified, so its changes are still
    // offered for saving.
    if (const auto fault = saveExampleSet(pathOf(fileName), set_, config_.format)) {
        ctx_.dialogs().message(QString::fromStdString(fault->withNumber()) +
                                   QStringLiteral(".  You can try to save examples in another file."),
                               QStringLiteral("Examples"), Dialogs::Icon::Warning, Dialogs::Buttons::Ok);
        return WriteOutcome::failed;
    }
    // Only a successful write makes this file the set's own and clears the modified flag.
    set_.SetFileName = fileName.toStdString();
    set_.SetModified = false;
    return WriteOutcome::saved;
}

}  // namespace tessmoor
