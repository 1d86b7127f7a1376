#pragma once
// The data file of a live-printing host: Start with the data-file box ticked asks the file's
// name and opens the TrajectoryDataFile (common/core/trajectory_data_file.h); the host's run
// writes its rows into it while it is open; finishing the figure or Eject puts it in place, and
// Close drops it.
//
// The name is asked in an input box ("Type a name for the data file:" unless the host gives its
// own prompt): an empty answer asks again, and so does No to the overwrite question of a file
// that exists; the input box's Cancel and the overwrite question's Cancel leave the data mode. A name that cannot be written shows
// the error's description and asks again. An existing file is replaced only when the new one is
// closed whole.

#include "common/core/trajectory_data_file.h"

#include <QString>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessmoor {

class AppContext;

struct DataFileSpec {
    std::vector<std::string_view> header;  // the column names
    QString defaultName = QStringLiteral("tors.dat");
    QString errorTitle = QStringLiteral("Print Job");
    QString prompt = QStringLiteral("Type a name for the data file:");
};

class LiveDataFile {
public:
    LiveDataFile(AppContext& ctx, DataFileSpec spec);

    // Asks the name and opens the file with its header line. False when the user left the data
    // mode; nothing is then open.
    bool open();
    bool isOpen() const { return file_.isOpen(); }
    // Written only while the file is open.
    void writeRow(std::span<const double> values) { file_.writeRow(values); }
    // Puts the file in place; a failure shows its description.
    void close();
    void abandon() { file_.abandon(); }
    std::size_t rowsWritten() const { return file_.rowsWritten(); }

private:
    AppContext& ctx_;
    DataFileSpec spec_;
    TrajectoryDataFile file_;
};

}  // namespace tessmoor
