// The text-fitting check that window tests run: it finds each kind of text that lacks room, and
// each text of a coloured control that does not read against its ground in a state a teacher
// meets, and keeps quiet about a window whose texts all fit and read.

#include "common/testing/text_fit.h"

#include "common/ui/palette_colour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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

// Long enough to overflow the 60- and 120-pixel widths below, while RoomyTextsFit expects it to
// fit in 400 pixels.
const QString kLong = QStringLiteral("Расширенный набор примеров");
// Capitals only, so its tight bounding box is the capitals' height, the measure the two
// label-height cases below are cut from.
const QString kCapitals = QStringLiteral("ПУСК");

// One row of a table: name names the gtest case, build fills the 420 x 300 window that
// expectFaults makes, and every problem reported must contain fault.
struct FitCase {
    const char* name;
    // Adds to the window what the case checks.
    std::function<void(QWidget&)> build;
    const char* fault;  // words of the faults expected, null for none
};
// gtest prints a parameter in its failure messages; without this overload it would dump the
// struct's bytes, std::function included.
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
    // A font's line stands taller than its capitals by a measure of its own (Noto Sans more than
    // DejaVu Sans): the capitals in a label lower than the line, with a pixel above and below,
    // show whole; in a label lower than they are, they are cut.
    {"LabelLowerThanItsFontsLineWithItsCapitalsWhole",
     [](QWidget& w) {
         auto* l = new QLabel(kCapitals, &w);
         // One pixel above and one below the capitals' tight height.
         l->setGeometry(10, 10, 400, l->fontMetrics().tightBoundingRect(kCapitals).height() + 2);
         // Guards the case itself: if a font's line were no taller than this, the case would not
         // test a label lower than its line.
         EXPECT_LT(l->height(), l->fontMetrics().height()) << "the label is lower than its font's line";
     },
     nullptr},
    {"LabelLowerThanItsCapitals",
     [](QWidget& w) {
         auto* l = new QLabel(kCapitals, &w);
         // Half the capitals' height cuts them whatever the font, so the case does not hang on
         // font metrics.
         l->setGeometry(10, 10, 400, l->fontMetrics().tightBoundingRect(kCapitals).height() / 2);
     },
     "its height"},
    {"ButtonLowerThanItsText",
     [](QWidget& w) {
         auto* b = new QPushButton(kLong, &w);
         // Half the height of the text's own tight box, so the text cannot show whole whatever the
         // font.
         b->setGeometry(10, 10, 400, b->fontMetrics().tightBoundingRect(kLong).height() / 2);
     },
     "its height"},
    {"ShortWrappedLabel",
     [](QWidget& w) {
         // Two copies joined by a space wrap into several lines at 120 pixels, more than a
         // 16-pixel height holds.
         auto* l = new QLabel(kLong + QLatin1Char(' ') + kLong, &w);
         l->setWordWrap(true);
         l->setGeometry(10, 10, 120, 16);
     },
     "its lines"},
    {"LabelRunningUnderABox",
     [](QWidget& w) {
         auto* l = new QLabel(kLong, &w);
         // The label spans x 10 to 410 and the box at 83 covers x 60 to 140 on the same rows, so
         // the label's text runs beneath the box.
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
         // Same narrow geometry as NarrowLabel; expecting no fault shows the check passes over
         // hidden controls.
         l->hide();
     },
     nullptr},
    {"NarrowFrameCaption", [](QWidget& w) { (new QGroupBox(kLong, &w))->setGeometry(10, 10, 60, 100); }, "caption"},
    {"CrowdedMenuBar",
     [](QWidget& w) {
         auto* bar = new QMenuBar(&w);
         // Six long titles in a 400-pixel bar cannot sit in one row.
         for (int i = 0; i < 6; ++i) bar->addAction(kLong);
         bar->setGeometry(0, 0, 400, 25);
     },
     "menu bar"},
    {"WindowTallerThanTheScreen", [](QWidget& w) { w.resize(420, 700); }, "screen's height"},
    {"CaptionWiderThanTheWindow", [](QWidget& w) { w.setWindowTitle(kLong + kLong + kLong); }, "title bar"},
};

// The same colour as the style sheet's rgb(255, 255, 224), so the two combo-box cases differ only
// in how the ground is set.
const QColor kLightYellow(255, 255, 224);
const QStringList kKinds{QStringLiteral("Эллиптическая орбита"), QStringLiteral("Параболич. движение")};

const FitCase kContrastCases[] = {
    {"ComboGroundInAStyleSheetHidesTheOpenListsCurrentItem",
     [](QWidget& w) {
         auto* c = new QComboBox(&w);
         // The ground comes from a style sheet; the case expects the current item of the open list
         // to be found unreadable.
         c->setStyleSheet(QStringLiteral("QComboBox { background: rgb(255, 255, 224); }"));
         c->addItems(kKinds);
         c->setGeometry(10, 10, 200, 24);
     },
     "list open, current item"},
    {"ComboGroundThroughThePaletteReadsOpenAndClosed",
     [](QWidget& w) {
         auto* c = new QComboBox(&w);
         // The same ground through the palette helper, expected to read both with the list open
         // and closed.
         setComboBoxGround(*c, kLightYellow);
         c->addItems(kKinds);
         c->setGeometry(10, 10, 200, 24);
     },
     nullptr},
    {"WhiteLabelOnLightYellow",
     [](QWidget& w) {
         auto* l = new QLabel(kLong, &w);
         // Without auto-fill the label does not paint its Window colour, so the light yellow
         // ground would not be what is shown.
         l->setAutoFillBackground(true);
         setPaletteColour(*l, QPalette::Window, kLightYellow);
         setPaletteColour(*l, QPalette::WindowText, Qt::white);
         l->setGeometry(10, 10, 400, 30);
     },
     "as shown"},
    {"GreyedBoxTextIsSeen",
     [](QWidget& w) {
         auto* box = new QLineEdit(QStringLiteral("12.5"), &w);
         setPaletteColour(*box, QPalette::Text, QColor(0xC0, 0xC0, 0xC0));
         box->setEnabled(false);
         box->setGeometry(10, 10, 100, 26);
     },
     nullptr},
    {"ListHighlightInItsGround",
     [](QWidget& w) {
         auto* list = new QListWidget(&w);
         list->addItems(kKinds);
         setPaletteColour(*list, QPalette::Base, kLightYellow);
         // Highlight equals Base, so a selected item would not stand out; no item is selected
         // here, so the check has to try the selected state itself.
         setPaletteColour(*list, QPalette::Highlight, kLightYellow);
         list->setGeometry(10, 10, 300, 100);
     },
     "item selected"},
};

void expectFaults(const FitCase& c) {
    QWidget window;
    window.setObjectName(QStringLiteral("Form_Test"));
    window.setWindowTitle(QStringLiteral("Тест"));
    window.resize(420, 300);
    c.build(window);
    // Shown before the check because children are not visible until their window is;
    // HiddenNarrowLabelIsNotShown relies on its label staying invisible after this.
    window.show();
    const QStringList problems = textFitProblems({&window});
    if (!c.fault) {
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        return;
    }
    // Stops here, or an empty list would pass the loop below without checking anything.
    ASSERT_FALSE(problems.isEmpty());
    // Every problem, not just one, must carry the expected words, so a case that also trips an
    // unrelated fault fails.
    for (const QString& p : problems) EXPECT_TRUE(p.contains(QLatin1String(c.fault))) << p.toStdString();
}

// Test names come from each row's name, which gtest needs unique and made of letters, digits and
// underscores.
std::string caseName(const ::testing::TestParamInfo<FitCase>& info) { return info.param.name; }

class TextFit : public ::testing::TestWithParam<FitCase> {};
TEST_P(TextFit, FindsTheTextThatLacksRoom) { expectFaults(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Windows, TextFit, ::testing::ValuesIn(kCases), caseName);

class TextContrast : public ::testing::TestWithParam<FitCase> {};
TEST_P(TextContrast, FindsTheTextThatDoesNotReadOnItsGround) { expectFaults(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Windows, TextContrast, ::testing::ValuesIn(kContrastCases), caseName);

}  // namespace
}  // namespace tessmoor
