// The main of test executables whose windows must fit the smallest screen the programs are made
// for: the offscreen platform with one 800 x 600 screen at 96 dots per inch (the plain
// offscreen screen is 800 x 800). A run on another platform named in the environment keeps it.
//
// `--sans-serif=FAMILY` runs the tests with FAMILY the default sans-serif font, the font of every
// control that names none, as a desktop that installs it makes it: the build runs each test so
// under each font a machine may have for its default. Where FAMILY is not installed, every test
// skips and says so (the whole run ends with 77, which CTest takes for a skip).

#include <QApplication>
#include <QByteArray>
#include <QFontInfo>
#include <QTemporaryFile>
#include <QTranslator>

#include <iostream>

#include <gtest/gtest.h>

#include "common/testing/text_fit.h"
#include "common/ui/app_context.h"
#include "common/ui/named_menus.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_showing.h"

namespace {

// The machine's fonts, with `family` preferred for sans-serif.
bool preferSansSerif(QTemporaryFile& config, const QString& family) {
    if (!config.open()) return false;
    config.write(QStringLiteral(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <alias binding="strong"><family>sans-serif</family><prefer><family>%1</family></prefer></alias>
</fontconfig>
)")
                     .arg(family.toHtmlEscaped())
                     .toUtf8());
    config.flush();
    qputenv("FONTCONFIG_FILE", config.fileName().toLocal8Bit());
    return true;
}

// The status CTest takes for a skip.
constexpr int kSkipped = 77;

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const QString flag = QStringLiteral("--sans-serif=");
    QString family;
    for (int i = 1; i < argc; ++i) {
        if (const QString arg = QString::fromLocal8Bit(argv[i]); arg.startsWith(flag)) family = arg.mid(flag.size());
    }
    QTemporaryFile fonts;
    if (!family.isEmpty() && !preferSansSerif(fonts, family)) return 2;
    QTemporaryFile screens;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        if (!screens.open()) return 2;
        screens.write(QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1, "height": %2,)"
                                     R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                          .arg(tessmoor::kSmallestScreen.width())
                          .arg(tessmoor::kSmallestScreen.height())
                          .toUtf8());
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    if (const QString found = QFontInfo(QApplication::font()).family(); !family.isEmpty() && found != family) {
        std::cout << "Skipped: " << family.toStdString() << " is not installed: the default sans-serif font is "
                  << found.toStdString() << std::endl;
        return kSkipped;
    }
    tessmoor::holdEveryWindowAtItsLeast(app);
    tessmoor::keepEveryWindowsStateThroughItsHide(app);
    tessmoor::giveMenuBarsTheirKeys(app);
    // The boxes fit with the buttons the programs show.
    QTranslator qtTexts;
    tessmoor::installQtRussianTexts(qtTexts);
    return RUN_ALL_TESTS();
}
