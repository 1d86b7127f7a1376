#pragma once
// A speed-box program started on a test context with its print dialog shown on a PDF printer:
// the dialog's controls by name, the print state, the data files in the program's folder, and
// starting to write one, and running a while. `Traits` names the program, its PDF file and how its dialog is shown.

#include "common/testing/file_contents.h"
#include "common/testing/named_child.h"
#include "common/testing/speed_window_fixture.h"
#include "common/ui/print_dialog.h"

#include <QByteArray>
#include <QCheckBox>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

namespace twobody::testing {

template <class Traits>
class SpeedBoxPrintingTest : public tessmoor::testing::SpeedWindowTest<typename Traits::Program> {
protected:
    void SetUp() override {
        tessmoor::testing::SpeedWindowTest<typename Traits::Program>::SetUp();
        pdfPath = this->ctx_.programFolder() + Traits::pdfName;
        dialog = Traits::showPdfDialog(this->ctx_, this->window(), pdfPath);
        ASSERT_NE(dialog, nullptr);
    }

    template <class T>
    T* dialogChild(const char* name) {
        return &tessmoor::testing::requireChild<T>(*dialog, name);
    }
    const tessmoor::PrintHostState& state() { return this->window().printing().printState(); }
    QString dataPath(const char* name) { return this->ctx_.pathInProgramFolder(QString::fromUtf8(name)); }
    static QByteArray contents(const QString& path) { return tessmoor::testing::FileContents(path); }
    // Ticks the data file's box and presses Start, answering the file's name with `name`.
    void startWriting(const char* name) {
        dialogChild<QCheckBox>("Check_Write")->click();
        this->ctx_.scripted().answerInput(QString::fromUtf8(name));
        dialogChild<QPushButton>("Command_Print")->click();
    }
    // The run goes on for a few ticks, started when it stands still.
    void runAWhile() {
        if (!this->window().running()) Traits::go(this->window());
        this->ticks(3);
    }

    // Начать, the run going a while, Закончить: one figure on the sheet.
    void printAFigure() {
        QTest::mouseClick(dialogChild<QPushButton>("Command_Print"), Qt::LeftButton);
        if (!this->window().running()) Traits::go(this->window());
        this->ticks(20);
        QTest::mouseClick(dialogChild<QPushButton>("Command_End"), Qt::LeftButton);
    }

    tessmoor::PrintDialog* dialog = nullptr;
    QString pdfPath;
};

}  // namespace twobody::testing
