// The text-fitting check that window tests run: it finds each kind of text that lacks room, and
// keeps quiet about a window whose texts all fit.

#include "common/testing/text_fit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tessmoor {
namespace {

// Long enough to overflow the 60- and 120-pixel widths below, yet expected to fit in 400 pixels in
// RoomyTextsFit.
const QString kLong = QStringLiteral("Расширенный набор примеров");

// name names the gtest case, build fills the 420 x 300 test window, and each problem found must
// contain fault.
struct FitCase {
    const char* name;
    // Adds to the window what the case checks.
    std::function<void(QWidget&)> build;
    const char* fault;  // words of the faults expected, null for none
};
// Lets gtest print the case by name instead of dumping the struct's bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

const FitCase kCases[] = {
    {"RoomyTextsFit",
     [](QWidget& w) {
         (new QLabel(kLong, &w))->setGeometry(10, 10, 400, 30);
         (new QCheckBox(kLong, &w))->setGeometry(10, 50, 400, 30);
         (new QPushButton(QStringLiteral("&Пуск"), &w))->setGeometry(10, 90, 100, 30);
     },
     nullptr},
    {"NarrowLabel", [](QWidget& w) { (new QLabel(kLong, &w))->setGeometry(10, 10, 60, 30); }, "its width"},
    {"ShortWrappedLabel",
     [](QWidget& w) {
         auto* l = new QLabel(kLong + QLatin1Char(' ') + kLong, &w);
         l->setWordWrap(true);
         // Two copies wrapped at 120 pixels need several lines, more than a 16-pixel height holds.
         l->setGeometry(10, 10, 120, 16);
     },
     "its lines"},
    {"LabelRunningUnderABox",
     [](QWidget& w) {
         auto* l = new QLabel(kLong, &w);
         // The box at x 60 to 140 lies over the label's span of 10 to 410 on the same rows.
         l->setGeometry(10, 10, 400, 30);
         (new QLineEdit(&w))->setGeometry(60, 10, 80, 30);
     },
     "room clear of"},
    {"NarrowCheckBox", [](QWidget& w) { (new QCheckBox(kLong, &w))->setGeometry(10, 10, 120, 30); }, "its width"},
    {"NarrowOption", [](QWidget& w) { (new QRadioButton(kLong, &w))->setGeometry(10, 10, 120, 30); }, "its width"},
    {"NarrowButton", [](QWidget& w) { (new QPushButton(kLong, &w))->setGeometry(10, 10, 60, 30); }, "its width"},
    {"HiddenNarrowLabelIsNotShown",
     [](QWidget& w) {
         auto* l = new QLabel(kLong, &w);
         l->setGeometry(10, 10, 60, 30);
         // Narrow like NarrowLabel but hidden; no fault is expected from a control that is not
         // shown.
         l->hide();
     },
     nullptr},
    {"NarrowFrameCaption", [](QWidget& w) { (new QGroupBox(kLong, &w))->setGeometry(10, 10, 60, 100); }, "caption"},
    {"CrowdedMenuBar",
     [](QWidget& w) {
         auto* bar = new QMenuBar(&w);
         // Six long titles cannot share one 400-pixel row.
         for (int i = 0; i < 6; ++i) bar->addAction(kLong);
         bar->setGeometry(0, 0, 400, 25);
     },
     "menu bar"},
    {"WindowTallerThanTheScreen", [](QWidget& w) { w.resize(420, 700); }, "screen's height"},
    {"CaptionWiderThanTheWindow", [](QWidget& w) { w.setWindowTitle(kLong + kLong + kLong); }, "title bar"},
};

class TextFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFit, FindsTheTextThatLacksRoom) {
    QWidget window;
    window.setObjectName(QStringLiteral("Form_Test"));
    window.setWindowTitle(QStringLiteral("Тест"));
    window.resize(420, 300);
    GetParam().build(window);
    // Shown first: until then no child counts as visible, and the hidden-label case would prove
    // nothing.
    window.show();
    const QStringList problems = textFitProblems({&window});
    if (!GetParam().fault) {
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        return;
    }
    // Stops on an empty list, which would otherwise pass the loop below vacuously.
    ASSERT_FALSE(problems.isEmpty());
    // Each problem must carry the expected words, so an unrelated extra fault fails the case.
    for (const QString& p : problems) EXPECT_TRUE(p.contains(QLatin1String(GetParam().fault))) << p.toStdString();
}

// Test names are the rows' names, which gtest needs unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Windows, TextFit, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessmoor
