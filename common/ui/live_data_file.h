#pragma once
// The data file of a live-printing host: Start with the data-file box ticked asks the file's
// name and opens the TrajectoryDataFile (common/core/trajectory_data_file.h) in the current
// folder; the host's run writes its rows into it while it is open, each row reaching the file
// under its own name as it is made; finishing the figure, Eject, Close and the end of the program
// close it with the rows written so far.
//
// The name is asked in an input box ("Type a name for the data file:" unless the host gives its
// own prompt): an empty answer asks again, and so does No to the overwrite question of a file
// that exists; the input box's Cancel and the overwrite question's Cancel leave the data mode. A
// name that cannot be written (a folder's, told before any question) shows the error's
// description and asks again; a file that could not be begun (a disk already full) is not left. A row that cannot
// be written (a full disk) is told at once, with a note in the description's language that the
// file keeps the whole rows before it and no more are written; the file has then ended, and its host
// hears so (LivePrintHost::dataFileEndedByItself), so that the dialog's buttons show it. A name whose
// file another program of the package is writing now is refused with DataFileInUseText and asked
// again: the file is not replaced under that program.

#include "common/core/trajectory_data_file.h"

#include <QString>

#include <filesystem>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessmoor {

class AppContext;
class Dialogs;
class LivePrintHost;

// The refusal of a data file that another program is writing now, in the language of the title of
// the box it is shown in (Russian under a Russian title, English under "Print Job").
QString DataFileInUseText(const QString& name, const QString& title = QStringLiteral("Print Job"));
// What a data file's error says to the user: its description, or the refusal above.
QString DataFileErrorText(const FileError& error, const QString& name, const QString& title = QStringLiteral("Print Job"));
// What the checks of a typed name decided.
enum class DataFileNameCheck { Write, AskAgain, Leave };

// The checks of a name typed for a data file, before anything is written, in this order: a file
// another program is writing now is refused (DataFileInUseText, under `title`); something there
// that is no file (a folder) is refused with its description, so that it is never offered for
// overwriting; an existing file asks "File <name> already exists. Overwrite?" (Yes writes, No
// asks again, Cancel leaves). A refusal asks again.
DataFileNameCheck CheckDataFileName(Dialogs& dialogs, const std::filesystem::path& path, const QString& name,
                                    const QString& title);

struct DataFileSettings {
    std::vector<std::string_view> header;  // the column names
    QString defaultName = QStringLiteral("tors.dat");
    QString errorTitle = QStringLiteral("Print Job");
    QString prompt = QStringLiteral("Type a name for the data file:");
};

class LiveDataFile {
public:
    // `host` is the print host whose rows the file takes: told when the file ends by itself.
    LiveDataFile(AppContext& ctx, DataFileSettings desc, const LivePrintHost& host);

    // Asks the name and opens the file with its header line; a file of its own still open is
    // closed first. False when the user left the data mode; nothing is then open.
    bool open();
    bool isOpen() const { return file_.isOpen(); }
    // The column names of the next file opened (a host whose columns follow its run).
    void setHeader(std::vector<std::string_view> header) { desc_.header = std::move(header); }
    // Written only while the file is open.
    void writeRow(std::span<const double> values);
    // A line of its own (an empty line between blocks of rows), only while the file is open.
    void writeLine(std::string_view line);
    // Ends the file with the rows written; a failure shows its description.
    void close();
    // While held, the rows and lines wait in order instead of going into the file: ending the hold
    // writes them, or drops them so that a file ended then ends with the rows it had at the hold.
    // A file closed while held ends without them: what they wait for can only end the file then.
    void holdRows();
    void endHold(bool writeTheRows);
    std::size_t rowsWritten() const { return file_.rowsWritten(); }

private:
    void reportWriteFailure(const std::optional<FileError>& error);

    AppContext& ctx_;
    DataFileSettings desc_;
    const LivePrintHost& host_;
    QString name_;  // as the user typed it
    TrajectoryDataFile file_;
    using HeldRow = std::variant<std::vector<double>, std::string>;  // a row's values, or a line of its own
    std::optional<std::vector<HeldRow>> held_;
};

}  // namespace tessmoor
