#include "common/ui/help.h"

#include "common/ui/app_context.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tessmoor {

void showHelpTopic(AppContext& ctx, int topic) { ctx.showHelp(topic); }

void openHelpFile(const QString& folder, int topic, Dialogs& dialogs, const HelpViewerLauncher& launch) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(kHelpFileName));
    if (!QFileInfo(path).isFile()) {
        dialogs.message(missingHelpFileText(), helpMessageTitle(), Dialogs::Icon::Information);
        return;
    }
    if (!launch(path, topic)) {
        dialogs.message(missingHelpViewerText(), helpMessageTitle(), Dialogs::Icon::Information);
    }
}

bool launchHelpViewer(const QString& path, int) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString missingHelpFileText() {
    return QStringLiteral("Файл справки %1 не найден в папке программы.").arg(QString::fromLatin1(kHelpFileName));
}

QString missingHelpViewerText() {
    return QStringLiteral("Не найдена программа для просмотра файла справки %1.")
        .arg(QString::fromLatin1(kHelpFileName));
}

QString helpMessageTitle() { return QStringLiteral("Помощь"); }

}  // namespace tessmoor
