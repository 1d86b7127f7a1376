#include "common/ui/help.h"

#include "common/testing/test_app_context.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace tessmoor {
namespace {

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
        QFile file(QDir(folder_.path()).filePath(QString::fromLatin1(kHelpFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ITSF");
    }

    HelpViewerLauncher viewer(bool starts) {
        return [this, starts](const QString& path, int topic) {
            launched_.push_back({path, topic});
            return starts;
        };
    }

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
    openHelpFile(folder_.path(), 100, dialogs_, viewer(false));
    EXPECT_EQ(launched_.size(), 1u);
    ASSERT_EQ(dialogs_.calls().size(), 1u);
    EXPECT_EQ(dialogs_.calls()[0].text, QStringLiteral("Не найдена программа для просмотра файла справки Tessmoor.chm."));
    EXPECT_EQ(dialogs_.calls()[0].icon, Dialogs::Icon::Information);
}

}  // namespace
}  // namespace tessmoor
