// A sheet sent to a PDF file that cannot be written whole (a limit on file size, a full disk),
// through the dialog and the real printer sheet, in a child process that meets the broken disk:
// the failure is told in the "Print Job" box, the older file of that name stays byte for byte,
// no temporary file is left, and the figures stay on the sheet, so that the next send, once the
// disk has room again, writes them whole.

#include "common/ui/print_dialog.h"

#include "common/testing/file_size_limit.h"
#include "common/testing/full_file_system.h"
#include "common/testing/test_app_context.h"
#include "common/ui/print_dialog_sheet.h"
#include "common/ui/tests/print_dialog_fakes.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tessmoor {
namespace {

const QByteArray kOlderPdf = "%PDF-1.4 the figure printed last week\n%%EOF\n";

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// A disk on which the sheet's file cannot be written whole: `before` runs while there is room,
// `work` in a child process once there is none; `work` is handed how to make room again.
struct BrokenDisk {
    const char* name;
    std::function<testing::ChildEnd(const QString& folder, const std::function<bool()>& before,
                                    const std::function<bool(const std::function<bool()>& makeRoom, std::string& said)>& work)>
        run;
};

// Far below the PDF of the figure with its embedded font.
constexpr std::size_t kSizeLimit = 4096;

const BrokenDisk kBrokenDisks[] = {
    {"AFileSizeLimit",
     [](const QString&, const std::function<bool()>& before, const auto& work) {
         if (!before()) return testing::ChildEnd{};
         return testing::RunAsAProgramUnderAFileSizeLimit(kSizeLimit, [&](std::string& said) {
             return work([] {
                 rlimit limit{};
                 ::getrlimit(RLIMIT_FSIZE, &limit);
                 limit.rlim_cur = limit.rlim_max;
                 return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
             }, said);
         });
     }},
    {"AFullFileSystem",
     [](const QString& folder, const std::function<bool()>& before, const auto& work) {
         return testing::RunOnAFullFileSystem(
             QFile::encodeName(folder).toStdString(), before,
             [&](const std::filesystem::path& filler, std::string& said) {
                 return work([&] { return std::filesystem::remove(filler); }, said);
             });
     }},
};

class FailedSheetWrite : public ::testing::TestWithParam<BrokenDisk> {
protected:
    void SetUp() override {
        folder = ctx.programFolder() + QStringLiteral("/prints");
        ASSERT_TRUE(QDir().mkdir(folder));
        pdfPath = folder + QStringLiteral("/figure.pdf");
        ctx.scripted().answerPrinter(true, [this](QPrinter& p) { testing::setUpPdfPrinter(p, pdfPath); });
        dialog = std::make_unique<PrintDialog>(ctx, host, testing::configWithTexts());
        ASSERT_TRUE(dialog->showDialog());
        host.state.PrintTargetTime = RunTime{0, 3, 50};
        QTest::mouseClick(child("Command_Print"), Qt::LeftButton);
        ASSERT_FALSE(dialog->sheet()->empty());
        ctx.scripted().clearCalls();
    }
    QPushButton* child(const char* name) const { return dialog->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // The files of the folder but the filler of a full disk.
    QStringList files() const {
        QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        names.removeAll(QString::fromLatin1(testing::kFillerName));
        return names;
    }

    TestAppContext ctx;
    testing::FakeReplayHost host;
    std::unique_ptr<PrintDialog> dialog;
    QString folder;
    QString pdfPath;
};

TEST_P(FailedSheetWrite, IsToldKeepsTheOlderFileAndTheSheetSendsWholeOnceThereIsRoom) {
    const auto check = [](bool holds, const std::string& what, std::string& said) {
        if (!holds) said += what + "\n";
        return holds;
    };
    const testing::ChildEnd end = GetParam().run(
        folder, [&] { return writeBytes(pdfPath, kOlderPdf); },
        [&](const std::function<bool()>& makeRoom, std::string& said) {
            ctx.scripted().answerMessage(Dialogs::Answer::Ok);
            QTest::mouseClick(child("Command_Eject"), Qt::LeftButton);
            const auto& calls = ctx.scripted().calls();
            const QString told = QStringLiteral("There was a problem printing to your system printer!\nCannot write ") +
                                 QDir::toNativeSeparators(pdfPath) + QStringLiteral(": Disk full");
            bool good = check(calls.size() == 1, std::to_string(calls.size()) + " boxes shown", said);
            if (!calls.empty()) {
                good &= check(calls[0].text == told, "told: " + calls[0].text.toStdString(), said);
                good &= check(calls[0].title == "Print Job" && calls[0].icon == Dialogs::Icon::Warning,
                              "the box's title or icon", said);
            }
            good &= check(bytesOf(pdfPath) == kOlderPdf, "the older file changed", said);
            good &= check(files() == QStringList{"figure.pdf"}, "files: " + files().join(' ').toStdString(), said);
            good &= check(!dialog->sheet()->empty() && !dialog->layout()->sheetFresh(), "the sheet was emptied", said);
            good &= check(child("Command_Eject")->isEnabled(), "Eject disabled", said);

            if (!check(makeRoom(), "no room could be made", said)) return false;
            QTest::mouseClick(child("Command_Eject"), Qt::LeftButton);
            const QByteArray sent = bytesOf(pdfPath);
            good &= check(calls.size() == 1, "the second send was refused", said);
            good &= check(sent.startsWith("%PDF-") && sent.trimmed().endsWith("%%EOF") && sent.size() > 4096,
                          "the second send's file is no whole PDF", said);
            good &= check(dialog->sheet()->empty() && dialog->layout()->sheetFresh(), "the sent sheet stayed", said);
            good &= check(files() == QStringList{"figure.pdf"}, "files: " + files().join(' ').toStdString(), said);
            return good;
        });
    if (end.exited && end.status == testing::kNoFullFileSystem) {
        GTEST_SKIP() << "No full file system can be made here (" << end.said
                     << "): a tmpfs is mounted in a private mount namespace, which needs root";
    }
    EXPECT_TRUE(end.exited) << "the child was killed by signal " << end.signal;
    EXPECT_EQ(end.status, 0) << end.said;
}

INSTANTIATE_TEST_SUITE_P(Disks, FailedSheetWrite, ::testing::ValuesIn(kBrokenDisks),
                         [](const ::testing::TestParamInfo<BrokenDisk>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessmoor
