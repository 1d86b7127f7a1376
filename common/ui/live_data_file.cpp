/*
 * Asks the user for a data file's name, checks it, opens a TrajectoryDataFile, and sends rows and
 * lines to it or holds them in memory. open loops over the input box, CheckDataFileName and
 * file_.open until a file opens or the user leaves. Writes go straight to the file unless holdRows
 * has begun a hold; then they queue in held_ until endHold writes or drops them. A failed write is
 * reported, and the host is told the file has ended.
 */
#include "common/ui/live_data_file.h"

#include "common/core/print_host.h"
#include "common/ui/app_context.h"

#include <QFile>

#include <algorithm>
#include <filesystem>

namespace tessmoor {

LiveDataFile::LiveDataFile(AppContext& ctx, DataFileSettings desc, const LivePrintHost& host)
    : ctx_(ctx), desc_(std::move(desc)), host_(host) {}

namespace {

// True when any character of the text is in the Cyrillic script; an empty text gives false. It
// picks the language of a message.
bool holdsCyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

}  // namespace

// Any Cyrillic letter in the title gives the Russian refusal; any other title, such as the default
// "Print Job", gives the English one.
QString DataFileInUseText(const QString& name, const QString& title) {
    if (holdsCyrillic(title)) {
        return QStringLiteral("Файл ") + name +
               QStringLiteral(" сейчас записывает другая программа.  Введите другое имя файла.");
    }
    return QStringLiteral("File ") + name + QStringLiteral(" is being written by another program now.  Type another name.");
}

QString DataFileErrorText(const FileError& error, const QString& name, const QString& title) {
    // Only the in-use error is rewritten in the title's language; every other error shows its own
    // description unchanged.
    return error == dataFileInUse() ? DataFileInUseText(name, title) : QString::fromStdString(error.description);
}

DataFileNameCheck CheckDataFileName(Dialogs& dialogs, const std::filesystem::path& path, const QString& name,
                                    const QString& title) {
    // The in-use check comes first, so a file that another program is writing is refused before
    // any question about overwriting it.
    if (DataFileHeldByAnotherWriter(path)) {
        dialogs.message(DataFileInUseText(name, title), title, Dialogs::Icon::Warning);
        return DataFileNameCheck::AskAgain;
    }
    if (const std::optional<FileError> unusable = DataFileTargetUnusable(path)) {
        dialogs.message(DataFileErrorText(*unusable, name, title), title, Dialogs::Icon::Warning);
        return DataFileNameCheck::AskAgain;
    }
    // The error code keeps exists from throwing. A failed test reads as "not there", and the name
    // goes on to be written; the code itself is never read.
    std::error_code unseen;
    if (!std::filesystem::exists(path, unseen)) return DataFileNameCheck::Write;
    const Dialogs::Answer overwrite =
        dialogs.message(QStringLiteral("File ") + name + QStringLiteral(" already exists. Overwrite?"),
                        QStringLiteral("Write Data in ASCII file"), Dialogs::Icon::Warning, Dialogs::Buttons::YesNoCancel);
    if (overwrite == Dialogs::Answer::Yes) return DataFileNameCheck::Write;
    // Any answer other than Yes or No, Cancel among them, leaves the data mode.
    return overwrite == Dialogs::Answer::No ? DataFileNameCheck::AskAgain : DataFileNameCheck::Leave;
}

bool LiveDataFile::open() {
    Dialogs& dialogs = ctx_.dialogs();
    // A file of this host's own still open is finished first: it is no other program's.
    close();
    for (;;) {
        const std::optional<QString> name = dialogs.inputText(desc_.prompt,
                                                              QStringLiteral("Write Data to ASCII file"),
                                                              desc_.defaultName);
        // Cancel in the input box gives no value and leaves with nothing open; an empty answer
        // loops to ask again.
        if (!name) return false;
        if (name->isEmpty()) continue;
        const QString path = ctx_.pathInCurrentFolder(*name);
        // QFile::encodeName turns the path into the file system's local 8-bit encoding, the form
        // std::filesystem::path takes from a std::string.
        const std::filesystem::path target(QFile::encodeName(path).toStdString());
        const DataFileNameCheck check = CheckDataFileName(dialogs, target, *name, desc_.errorTitle);
        if (check == DataFileNameCheck::AskAgain) continue;
        if (check == DataFileNameCheck::Leave) return false;
        // The file gets the header of the settings and the context's decimal-comma setting.
        const std::optional<FileError> error = file_.open(target, desc_.header, ctx_.decimalComma());
        if (!error) {
            // The name is kept only once the file has opened, for the note of a later write
            // failure.
            name_ = *name;
            return true;
        }
        // A file that could not be opened shows its error under the settings' title, and the loop
        // asks for a name again.
        dialogs.message(DataFileErrorText(*error, *name, desc_.errorTitle), desc_.errorTitle, Dialogs::Icon::Warning);
    }
}

void LiveDataFile::writeRow(std::span<const double> values) {
    // Rows are held only while a hold is on and the file is open. Otherwise the row goes to
    // file_.writeRow, and any error it returns is reported.
    if (held_ && file_.isOpen()) {
        // The values are copied because the span only views the caller's storage.
        held_->emplace_back(std::vector<double>(values.begin(), values.end()));
        return;
    }
    reportWriteFailure(file_.writeRow(values));
}

void LiveDataFile::writeLine(std::string_view line) {
    if (held_ && file_.isOpen()) {
        held_->emplace_back(std::string(line));
        return;
    }
    reportWriteFailure(file_.writeLine(line));
}

void LiveDataFile::holdRows() {
    // A second holdRows during a hold keeps the rows already waiting.
    if (!held_) held_.emplace();
}

void LiveDataFile::endHold(bool writeTheRows) {
    if (!held_) return;
    // The rows are moved out and the hold reset before replay, so the writeRow and writeLine calls
    // below reach the file instead of queuing again.
    std::vector<HeldRow> rows = std::move(*held_);
    held_.reset();
    // Dropping them leaves the file with the rows it had when the hold began.
    if (!writeTheRows) return;
    for (const HeldRow& row : rows) {
        if (const auto* values = std::get_if<std::vector<double>>(&row)) {
            writeRow(*values);
        } else {
            writeLine(std::get<std::string>(row));
        }
    }
}

// The error's description, then what became of the file, in the language of the description it
// follows ("Disk full" is followed by an English note, whatever language the name was asked in).
// The failed write has ended the file.
void LiveDataFile::reportWriteFailure(const std::optional<FileError>& error) {
    if (!error) return;
    const QString description = QString::fromStdString(error->description);
    const QString note = holdsCyrillic(description)
                             ? QStringLiteral("Файл данных ") + name_ +
                                   QStringLiteral(" сохраняет строки, записанные до сих пор; дальше строки не пишутся.")
                             : QStringLiteral("The data file ") + name_ +
                                   QStringLiteral(" keeps the rows written so far; no further rows are written.");
    ctx_.dialogs().message(description + QStringLiteral("\n\n") + note, desc_.errorTitle, Dialogs::Icon::Warning);
    host_.dataFileEndedByItself();
}

void LiveDataFile::close() {
    // Dropping first means no held row is written after close has begun.
    endHold(false);
    // A failed close shows only its description; the host is not told here.
    if (const std::optional<FileError> error = file_.close()) {
        ctx_.dialogs().message(QString::fromStdString(error->description), desc_.errorTitle, Dialogs::Icon::Warning);
    }
}

}  // namespace tessmoor
