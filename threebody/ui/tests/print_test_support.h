#pragma once
// The fixture of the print host tests: a program's print host with its real print-layout
// dialog, printing to a 600 dpi PDF file in the test's folder, with the program's windows
// recorded as calls; and the reading of the PDF's words and of data files.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/testing/pdf_words.h"
#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "threebody/model/run_clock.h"
#include "threebody/model/run_reset.h"
#include "threebody/ui/three_body_print_host.h"

namespace threebody::testing {

inline constexpr double kPointsPerPixel = 72.0 / 600.0;

using Word = tessmoor::testing::PdfWord;
inline std::vector<Word> WordsOf(const QString& pdf) { return tessmoor::testing::PdfWordsOf(pdf); }
inline std::optional<Word> Find(const std::vector<Word>& words, const QString& text) {
    return tessmoor::testing::FindPdfWord(words, text);
}
inline QStringList LineAt(const std::vector<Word>& words, double top) { return tessmoor::testing::PdfLineAt(words, top); }

inline QStringList FileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program's print host with the windows it calls recorded as "pause v", "hide v", "show v",
// "panel" and "reset". The test's SetUp makes the program's state and host through MakeHost.
class PrintHostTest : public ::testing::Test {
protected:
    virtual ThreeBodyState& state() = 0;

    // The host goes before the program's state it refers to.
    void TearDown() override { host.reset(); }

    ThreeBodyPrintWindows RecordingWindows() {
        pdfPath = ctx.programFolder() + QStringLiteral("/figure.pdf");
        ThreeBodyPrintWindows windows;
        windows.pauseRun = [this](int v) { calls.push_back("pause " + std::to_string(v)); };
        windows.hideViewWindow = [this](int v) { calls.push_back("hide " + std::to_string(v)); };
        windows.showViewWindow = [this](int v) { calls.push_back("show " + std::to_string(v)); };
        windows.showParameterPanel = [this] { calls.push_back("panel"); };
        windows.runWasReset = [this] { calls.push_back("reset"); };
        windows.printerAvailable = [this] { return printerAvailable; };
        return windows;
    }

    void SelectView(int viewIndex) {
        state().ViewFlags.fill(kFalse);
        state().ViewFlags[static_cast<std::size_t>(viewIndex)] = kTrue;
    }

    // The view's run from time zero as the window's timer counts it.
    void RunScreen(std::int64_t ticks) {
        ThreeBodyState& s = state();
        for (std::int64_t i = 0; i < ticks; ++i) ThreeBodyTick(s, {});
    }

    // The printer the dialog's first show chooses: a PDF file at 600 dpi.
    void AnswerPrinterOnLoad() {
        if (!host->dialog().isLoaded()) {
            ctx.scripted().answerPrinter(true, [this](QPrinter& p) { tessmoor::testing::setUpPdfPrinter(p, pdfPath); });
        }
    }

    // Runs the view `ticks` and opens the dialog from its File > Print with the interval accepted.
    void OpenDialog(int viewIndex, std::int64_t ticks) {
        SelectView(viewIndex);
        RunScreen(ticks);
        ctx.scripted().answerMessage(tessmoor::Dialogs::Answer::Yes);
        AnswerPrinterOnLoad();
        host->PrintMenuClicked(viewIndex);
        ASSERT_TRUE(host->dialog().isVisible());
        ctx.scripted().clearCalls();
        calls.clear();
    }

    // The first box asked the interval question `text`, with Yes and No.
    void ExpectIntervalQuestion(const QString& text) {
        ASSERT_GE(ctx.scripted().calls().size(), 1u);
        const tessmoor::DialogCall& asked = ctx.scripted().calls()[0];
        EXPECT_EQ(asked.text, text);
        EXPECT_EQ(asked.title, kPrintTitle);
        EXPECT_EQ(asked.icon, tessmoor::Dialogs::Icon::Question);
        EXPECT_EQ(asked.buttons, tessmoor::Dialogs::Buttons::YesNo);
    }

    // The windows' calls of a print entry accepted in the window of `viewIndex`: its run paused,
    // and the window hidden unless it is the centre-of-mass window.
    static std::vector<std::string> AcceptedEntryCalls(int viewIndex) {
        std::vector<std::string> expected = {"pause " + std::to_string(viewIndex)};
        if (viewIndex != view::Cen) expected.push_back("hide " + std::to_string(viewIndex));
        return expected;
    }

    template <class T>
    T* Child(const char* name) const {
        return &tessmoor::testing::requireChild<T>(host->dialog(), name);
    }
    QPushButton* Button(const char* name) const { return Child<QPushButton>(name); }
    QCheckBox* Check(const char* name) const { return Child<QCheckBox>(name); }
    QString Status() const { return Child<QLabel>("Label_Ready")->text(); }

    // Page points of a printer pixel from the paper's top left corner; the printable area begins
    // where the printer puts it (Qt takes the 10 mm margins in whole points).
    double PageX(double pixels) const {
        return host->dialog().printer().pageLayout().paintRect(QPageLayout::Point).left() + pixels * kPointsPerPixel;
    }
    double PageY(double pixels) const {
        return host->dialog().printer().pageLayout().paintRect(QPageLayout::Point).top() + pixels * kPointsPerPixel;
    }

    QString DataPath(const char* name) const { return ctx.programFolder() + QLatin1Char('/') + QLatin1String(name); }
    QStringList FolderFiles() const {
        return QDir(ctx.programFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    tessmoor::TestAppContext ctx;
    std::unique_ptr<ThreeBodyPrintHost> host;
    std::vector<std::string> calls;
    bool printerAvailable = true;
    QString pdfPath;
};

}  // namespace threebody::testing
