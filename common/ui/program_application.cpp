#include "common/ui/program_application.h"

#include <QFileInfo>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "common/core/program_process.h"
#include "common/ui/named_menus.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_showing.h"

namespace tessmoor {
namespace {

// A message Qt wrote while its platform was opened, kept to be written once it is open.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

struct PlatformStart {
    std::mutex mutex;
    QString programPath;
    std::vector<HeldMessage> held;
};

PlatformStart& platformStart() {
    static PlatformStart start;
    return start;
}

std::string copied(const char* text) { return text ? std::string(text) : std::string(); }

// Qt's messages while the application is made: a fatal one is Qt's end when no platform could be
// opened (it would abort next), told in the program's one line; the others wait for the end of
// the start, so that a start without a display writes nothing else.
void holdOrTellNoDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    PlatformStart& start = platformStart();
    const std::lock_guard lock(start.mutex);
    if (type == QtFatalMsg) {
        const QString line = noDisplayLine(start.programPath, qEnvironmentVariable("QT_QPA_PLATFORM"),
                                           qEnvironmentVariable("DISPLAY"));
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        // Nothing of the half-made application may run its destructors.
        std::_Exit(1);
    }
    start.held.push_back({type, copied(context.file), context.line, copied(context.function),
                          copied(context.category), text});
}

}  // namespace

QString noDisplayLine(const QString& programPath, const QString& platform, const QString& display) {
    const QString program = QFileInfo(programPath).fileName();
    // Without a display Qt has tried X, whether it chose it or was told to (QT_QPA_PLATFORM=xcb,
    // or "xcb:..." with its options): the line names DISPLAY, what the teacher has to set.
    const bool xPlatform = platform.isEmpty() || platform.section(QLatin1Char(':'), 0, 0) == QLatin1String("xcb");
    if (!xPlatform) {
        return QStringLiteral("%1: no display: the platform \"%2\" could not be opened").arg(program, platform);
    }
    if (display.isEmpty()) return QStringLiteral("%1: no display: DISPLAY is not set").arg(program);
    return QStringLiteral("%1: no display: the X display \"%2\" could not be opened").arg(program, display);
}

std::unique_ptr<QApplication> openProgramApplication(int& argc, char** argv) {
    prepareProgramProcess();
    PlatformStart& start = platformStart();
    start.programPath = argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString();
    const QtMessageHandler before = qInstallMessageHandler(holdOrTellNoDisplay);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(before);
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(start.mutex);
        held.swap(start.held);
    }
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                         m.function.empty() ? nullptr : m.function.c_str(),
                                         m.category.empty() ? nullptr : m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
    holdEveryWindowAtItsLeast(*app);
    keepEveryWindowsStateThroughItsHide(*app);
    giveMenuBarsTheirKeys(*app);
    return app;
}

}  // namespace tessmoor
