/*
 * Checks a print to a PDF that cannot be written whole. The PDF path first gets a small older
 * file. The teacher's steps and the Eject click then run in a child process whose files may not
 * grow past 4096 bytes. The child returns false, with a description in `said`, when the box, the
 * sheet or Eject is not as expected. Back in the test, the parent checks how the child ended, that
 * the older bytes are unchanged and that the folder lists the same files as before.
 */
#include "common/testing/failed_sheet_write_checks.h"

#include "common/testing/file_size_limit.h"
#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "common/ui/print_dialog.h"
#include "common/ui/print_dialog_sheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace tessmoor {

namespace {

// Far below the PDF of any figure with its embedded font.
constexpr std::size_t kSheetSizeLimit = 4096;

// Gives a marker text when the file cannot be opened; it never equals the older PDF, so the
// comparison fails and shows that text.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

}  // namespace

void expectASheetThatCannotBeWrittenWholeIsToldAndKept(TestAppContext& ctx, PrintDialog& dialog,
                                                       const std::function<void()>& printAFigure) {
    const QString pdf = dialog.printer().outputFileName();
    ASSERT_FALSE(pdf.isEmpty()) << "the dialog's printer writes no file";
    // A known PDF-like content put in place before the print, so that any rewrite, truncation or
    // removal of the file shows as a byte difference afterwards.
    const QByteArray older = "%PDF-1.4 last week's good figure\n%%EOF\n";
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(older), older.size());
    }
    const QDir folder = QFileInfo(pdf).dir();
    // Hidden files are listed too, so a dot-named temporary file left beside the PDF also makes
    // the listing differ.
    const QStringList filesBefore = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);

    const testing::ChildEnd end = testing::RunAsAProgramUnderAFileSizeLimit(kSheetSizeLimit, [&](std::string& said) {
        printAFigure();
        // The sheet is checked here, inside the child, because failures raised by `printAFigure`
        // there do not reach the test.
        if (!dialog.sheet() || dialog.sheet()->empty()) {
            said = "no figure waited on the sheet";
            return false;
        }
        auto& eject = testing::requireChild<QPushButton>(dialog, "Command_Eject");
        // Only the boxes shown by this Eject are counted, and the queued Ok lets the warning box
        // return at once.
        ctx.scripted().clearCalls();
        ctx.scripted().answerMessage(Dialogs::Answer::Ok);
        QTest::mouseClick(&eject, Qt::LeftButton, {}, eject.rect().center());
        const QString problem = QStringLiteral("There was a problem printing to your system printer!");
        const QString description = "Cannot write " + QDir::toNativeSeparators(pdf) + ": Disk full";
        const auto& calls = ctx.scripted().calls();
        bool good = calls.size() == 1 && calls[0].title == "Print Job" && calls[0].icon == Dialogs::Icon::Warning &&
                    (calls[0].text == problem + '\n' + description || calls[0].text == description + '\n' + problem);
        if (!good) {
            said = "the boxes shown after Eject:\n";
            for (const DialogCall& call : calls) said += call.title.toStdString() + ": " + call.text.toStdString() + "\n";
        }
        if (dialog.sheet()->empty()) {
            said += "the figure was dropped from the sheet\n";
            good = false;
        }
        if (!eject.isEnabled()) {
            said += "Eject is disabled\n";
            good = false;
        }
        return good;
    });
    // A child killed by SIGXFSZ has `exited` false. A child that ran to the end has status 1 when
    // a check failed (its text is in `said`) or 2 when the limit could not be set.
    EXPECT_TRUE(end.exited) << "the program was ended by signal " << end.signal;
    EXPECT_EQ(end.status, 0) << end.said;
    const QByteArray kept = bytesOf(pdf);
    EXPECT_TRUE(kept == older) << "the older PDF changed: " << kept.size() << " bytes, beginning "
                               << kept.left(40).toStdString();
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), filesBefore);
}

}  // namespace tessmoor
