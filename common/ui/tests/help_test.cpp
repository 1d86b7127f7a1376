/*
 * Tests how help is opened. In the test context, showHelpTopic only records topics. openHelpFile
 * looks for the help file in a folder and passes its path and topic to a viewer launcher. If the
 * file is absent, or the launcher's report callback says the viewer did not open, it shows an
 * information message through the scripted dialogs. openThrough runs the real startHelpViewer on a
 * shell script, whose exit status decides that report.
 */
#include "common/ui/help.h"

#include "common/testing/patient_wait.h"
#include "common/testing/test_app_context.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace tessmoor {
namespace {

// Topics are kept in the order asked, and no dialog is shown for them.
TEST(HelpTopics, TheTestContextRecordsEveryTopicAsked) {
    TestAppContext ctx;
    showHelpTopic(ctx, 100);
    showHelpTopic(ctx, 88);
    EXPECT_EQ(ctx.helpTopics(), (std::vector<int>{100, 88}));
    EXPECT_TRUE(ctx.scripted().calls().empty());
}

class HelpFile : public ::testing::Test {
protected:
    void putHelpFile() {
        // Puts a file named kHelpFileName in the temporary folder, so openHelpFile finds the help
        // file there.
        QFile file(QDir(folder_.path()).filePath(QString::fromLatin1(kHelpFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ITSF");
    }

    HelpViewerLauncher viewer(bool opens) {
        // Records each path and topic it is given, then reports `opens` at once, without starting
        // any process.
        return [this, opens](const QString& path, int topic, const HelpViewerReport& report) {
            launched_.push_back({path, topic});
            report(opens);
        };
    }

    // A stand-in for the desktop's opener: a script that exits with `status`.
    QString viewerScript(int status) {
        const QString path = QDir(folder_.path()).filePath(QStringLiteral("viewer-%1").arg(status));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("#!/bin/sh\nexit %1\n").arg(status).toUtf8());
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    // Opens the help through the real start of `program` and waits until it has ended.
    void openThrough(const QString& program) {
        // Set by startHelpViewer's callback once the process has ended or failed to start. That
        // can be after openHelpFile returns, so the test polls for it.
        bool ended = false;
        openHelpFile(folder_.path(), 100, dialogs_, [&ended, program](const QString& path, int, HelpViewerReport report) {
            startHelpViewer(program, {path}, [&ended, report](bool opened) {
                ended = true;
                report(opened);
            });
        });
        // Only a wait for the process, however long the machine takes to start it.
        ASSERT_TRUE(testing::waitPatientlyFor([&ended] { return ended; })) << "the viewer " << program.toStdString()
                                                                             << " was started but never ended";
    }

    // One call of the recording launcher.
    struct Launch {
        QString path;
        int topic;
    };
    QTemporaryDir folder_;
    ScriptedDialogs dialogs_;
    std::vector<Launch> launched_;
};

TEST_F(HelpFile, OpensTheFileBesideTheProgramAtTheTopic) {
    putHelpFile();
    openHelpFile(folder_.path(), 88, dialogs_, viewer(true));
    ASSERT_EQ(launched_.size(), 1u);
    EXPECT_EQ(launched_[0].path, QDir(folder_.path()).filePath(QStringLiteral("Tessmoor.chm")));
    EXPECT_EQ(launched_[0].topic, 88);
    EXPECT_TRUE(dialogs_.calls().empty());
}

TEST_F(HelpFile, AMissingFileIsSaidInAnInformationMessage) {
    dialogs_.answerMessage(Dialogs::Answer::Ok);
    openHelpFile(folder_.path(), 100, dialogs_, viewer(true));
    EXPECT_TRUE(launched_.empty());
    ASSERT_EQ(dialogs_.calls().size(), 1u);
    EXPECT_EQ(dialogs_.calls()[0].text, QStringLiteral("Файл справки Tessmoor.chm не найден в папке программы."));
    EXPECT_EQ(dialogs_.calls()[0].title, QStringLiteral("Помощь"));
    EXPECT_EQ(dialogs_.calls()[0].icon, Dialogs::Icon::Information);
}

TEST_F(HelpFile, AMissingViewerIsSaidInAnInformationMessage) {
    putHelpFile();
    dialogs_.answerMessage(Dialogs::Answer::Ok);
    // The file exists, so the launch is recorded; the launcher's false report still brings the
    // message.
    openHelpFile(folder_.path(), 100, dialogs_, viewer(false));
    EXPECT_EQ(launched_.size(), 1u);
    ASSERT_EQ(dialogs_.calls().size(), 1u);
    EXPECT_EQ(dialogs_.calls()[0].text, QStringLiteral("Не найдена программа для просмотра файла справки Tessmoor.chm."));
    EXPECT_EQ(dialogs_.calls()[0].icon, Dialogs::Icon::Information);
}

// xdg-open exits with a failure when it finds no program for the file's type; the teacher
// hears of it, and the window is not held while the opener runs.
TEST_F(HelpFile, AViewerThatExitsWithAFailureIsSaidInTheMessage) {
    putHelpFile();
    dialogs_.answerMessage(Dialogs::Answer::Ok);
    // Exit status 3 counts as a failure, so the report comes back false and the missing-viewer
    // text is shown.
    openThrough(viewerScript(3));
    ASSERT_EQ(dialogs_.calls().size(), 1u);
    EXPECT_EQ(dialogs_.calls()[0].text, missingHelpViewerText());
    EXPECT_EQ(dialogs_.calls()[0].icon, Dialogs::Icon::Information);
}

TEST_F(HelpFile, AViewerThatCannotBeStartedIsSaidInTheMessage) {
    putHelpFile();
    dialogs_.answerMessage(Dialogs::Answer::Ok);
    // A path with no file behind it cannot be started; this is reported the same way as a failing
    // exit.
    openThrough(QDir(folder_.path()).filePath(QStringLiteral("no-such-viewer")));
    ASSERT_EQ(dialogs_.calls().size(), 1u);
    EXPECT_EQ(dialogs_.calls()[0].text, missingHelpViewerText());
}

TEST_F(HelpFile, AViewerThatOpensTheFileLeavesNoMessage) {
    putHelpFile();
    // Exit status 0 counts as opened, so no message appears and no answer needs to be scripted.
    openThrough(viewerScript(0));
    EXPECT_TRUE(dialogs_.calls().empty());
}

}  // namespace
}  // namespace tessmoor
