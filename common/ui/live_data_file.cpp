#include "common/ui/live_data_file.h"

#include "common/ui/app_context.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace tessmoor {

LiveDataFile::LiveDataFile(AppContext& ctx, DataFileSpec spec) : ctx_(ctx), spec_(std::move(spec)) {}

bool LiveDataFile::open() {
    Dialogs& dialogs = ctx_.dialogs();
    for (;;) {
        const std::optional<QString> name = dialogs.inputText(spec_.prompt,
                                                              QStringLiteral("Write Data to ASCII file"),
                                                              spec_.defaultName);
        if (!name) return false;
        if (name->isEmpty()) continue;
        const QString path = ctx_.pathInCurrentFolder(*name);
        if (QFileInfo::exists(path)) {
            const Dialogs::Answer overwrite =
                dialogs.message(QStringLiteral("File ") + *name + QStringLiteral(" already exists. Overwrite?"),
                                QStringLiteral("Write Data in ASCII file"), Dialogs::Icon::Warning,
                                Dialogs::Buttons::YesNoCancel);
            if (overwrite == Dialogs::Answer::No) continue;
            if (overwrite != Dialogs::Answer::Yes) return false;
        }
        const std::optional<FileError> error =
            file_.open(std::filesystem::path(QFile::encodeName(path).toStdString()), spec_.header, ctx_.decimalComma());
        if (!error) {
            name_ = *name;
            return true;
        }
        dialogs.message(QString::fromStdString(error->description), spec_.errorTitle, Dialogs::Icon::Warning);
    }
}

void LiveDataFile::writeRow(std::span<const double> values) { reportWriteFailure(file_.writeRow(values)); }

void LiveDataFile::writeLine(std::string_view line) { reportWriteFailure(file_.writeLine(line)); }

void LiveDataFile::reportWriteFailure(const std::optional<FileError>& error) {
    if (!error) return;
    ctx_.dialogs().message(QString::fromStdString(error->description) + QStringLiteral("\n\nThe data file ") + name_ +
                               QStringLiteral(" keeps the rows written so far; no further rows are written."),
                           spec_.errorTitle, Dialogs::Icon::Warning);
}

void LiveDataFile::close() {
    if (const std::optional<FileError> error = file_.close()) {
        ctx_.dialogs().message(QString::fromStdString(error->description), spec_.errorTitle, Dialogs::Icon::Warning);
    }
}

}  // namespace tessmoor
