#include "common/ui/help.h"

#include "common/ui/app_context.h"
#include "common/ui/event_handler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QWidget>

#include <memory>
#include <utility>

namespace tessmoor {

void showHelpTopic(AppContext& ctx, int topic) { ctx.showHelp(topic); }

void answerHelpKey(QWidget& window, std::function<void()> open) {
    // A key the focused control leaves comes up to its window, so the window sees F1 wherever
    // the focus is inside it.
    handleWindowEvents(window, [open = std::move(open)](QEvent& event) {
        if (event.type() != QEvent::KeyPress || static_cast<QKeyEvent&>(event).key() != Qt::Key_F1) return false;
        open();
        return true;
    });
}

void openHelpFile(const QString& folder, int topic, Dialogs& dialogs, const HelpViewerLauncher& launch) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(kHelpFileName));
    if (!QFileInfo(path).isFile()) {
        dialogs.message(missingHelpFileText(), helpMessageTitle(), Dialogs::Icon::Information);
        return;
    }
    launch(path, topic, [&dialogs](bool opened) {
        if (!opened) dialogs.message(missingHelpViewerText(), helpMessageTitle(), Dialogs::Icon::Information);
    });
}

void startHelpViewer(const QString& program, const QStringList& arguments, HelpViewerReport report) {
    // The process outlives the call: the opener may wait for the viewer it starts until the
    // teacher closes it, so its end is heard from the event loop.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto told = std::make_shared<HelpViewerReport>(std::move(report));
    const auto tell = [told](bool opened) {
        // A process still running when the program ends is stopped with it, and nobody is told.
        if (!*told || QCoreApplication::closingDown()) return;
        const HelpViewerReport once = std::exchange(*told, {});
        once(opened);
    };
    QObject::connect(process, &QProcess::finished, process, [process, tell](int exitCode, QProcess::ExitStatus status) {
        process->deleteLater();
        tell(status == QProcess::NormalExit && exitCode == 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, tell](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;  // a crash is told by finished
        process->deleteLater();
        tell(false);
    });
    process->start();
}

void launchHelpViewer(const QString& path, int, HelpViewerReport report) {
    startHelpViewer(QStringLiteral("xdg-open"), {path}, std::move(report));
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
