/*
 * Types values a panel refuses into its boxes with key events, then resizes, minimises or
 * maximises the window, and judges the outcome by whether the event left the panel hidden.
 * checkEachTyped runs each declared case through the window's prepare, typeAsTeacher, the event
 * and a settle, comparing the run state and the box texts taken before the typing with those
 * after. The three entries of panelWindowEventChecks differ only in the event they pass.
 * typeAKeyAndEraseIt and namedValues serve the windows' own tests.
 */
#include "common/testing/panel_window_event_checks.h"

#include "common/core/numbers.h"
#include "common/testing/patient_wait.h"
#include "common/ui/numeric_entry.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <QtTest/QTest>

#include <cmath>
#include <optional>
#include <utility>

namespace tessmoor {
namespace {

std::string latin(const QString& text) { return text.toStdString(); }

// The panel's boxes by object name, with the text each shows.
struct ShownBox {
    QString name;
    QString text;
};

std::vector<ShownBox> shownBoxes(const PanelWindowEventWindow& w) {
    std::vector<ShownBox> shown;
    for (const QLineEdit* box : w.panel->findChildren<QLineEdit*>())
        if (!box->objectName().isEmpty()) shown.push_back({box->objectName(), box->text()});
    return shown;
}

// Empty when no box had that name; shownBoxes leaves out boxes without an object name.
QString textBefore(const std::vector<ShownBox>& shown, const QString& name) {
    for (const ShownBox& b : shown)
        if (b.name == name) return b.text;
    return {};
}

// Texts are compared as numbers in the locale, so "1,50" and "1,5" match with the comma on. The
// tolerance is 1e-9 of the larger of 1 and |y|, so near zero it is 1e-9 absolute. A text that does
// not parse falls back to exact comparison.
bool sameNumber(const PanelWindowEventWindow& w, const QString& a, const QString& b) {
    const std::optional<double> x = parseLocaleNumber(latin(a), w.ctx->decimalComma());
    const std::optional<double> y = parseLocaleNumber(latin(b), w.ctx->decimalComma());
    if (!x || !y) return a == b;
    return std::abs(*x - *y) <= 1e-9 * std::max(1.0, std::abs(*y));
}

void settle() { QApplication::processEvents(); }

// Types each case into the prepared window, runs `event` and holds the window to the rule.
void checkEachTyped(PanelWindowEventWindow& w, const std::function<void(QWidget&)>& event) {
    ASSERT_FALSE(w.typed.empty()) << "the window declares no box";
    ASSERT_TRUE(w.runState) << "the window declares no run state";
    for (const TypedIntoPanel& typed : w.typed) {
        SCOPED_TRACE(typed.name + ": " + latin(typed.text) + " typed into " + latin(typed.box));
        // The size is kept so that the case can end with the window back at it.
        const QSize size = w.window->size();
        // The teacher works in the panel's window: turning to it comes before the panel opens.
        w.panel->window()->activateWindow();
        ASSERT_TRUE(testing::waitPatientlyForActive(w.panel->window())) << "the panel's window is not active";
        if (w.prepare) w.prepare();
        ASSERT_TRUE(w.window->isVisible()) << "the window whose events are tried is not shown";
        ASSERT_FALSE(w.panel->isHidden()) << "the panel is not open";
        auto* box = w.panel->findChild<QLineEdit*>(typed.box);
        ASSERT_NE(box, nullptr) << "no box " << latin(typed.box) << " in the panel";
        // The run as prepare left it, before any key; a closed panel must leave it so.
        const QString accepted = w.runState();
        const std::vector<ShownBox> before = shownBoxes(w);
        typeAsTeacher(*box, typed.text);
        // typeAsTeacher's fatal assertions return only from that helper, so its failure is checked
        // here to stop the cases.
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_FALSE(w.panel->isHidden()) << "the panel closed as the teacher typed";
        // The state after the typing, which an event that leaves the panel open must not change.
        const QString typedIn = w.runState();

        event(*w.window);
        settle();

        // The branch follows what the event did to the panel: hidden means the typed text must be
        // gone, open means it must be kept.
        if (w.panel->isHidden()) {
            EXPECT_EQ(latin(w.runState()), latin(accepted)) << "the run is not the one the panel's Ok took";
            for (const ShownBox& b : before) {
                const auto* now = w.panel->findChild<QLineEdit*>(b.name);
                EXPECT_TRUE(now && sameNumber(w, now->text(), b.text))
                    << "the closed panel's " << latin(b.name) << " shows " << (now ? latin(now->text()) : "nothing")
                    << ", not what runs: " << latin(b.text);
            }
            for (NumericEntry* entry : entriesIn(*w.panel))
                EXPECT_FALSE(entry->edited()) << "the closed panel's box " << latin(entry->box().objectName())
                                              << " keeps typed text for the next command";
        } else {
            EXPECT_EQ(latin(box->text()), latin(typed.text)) << "the open panel lost the typed text before its checks";
            EXPECT_EQ(latin(w.runState()), latin(typedIn))
                << "the event changed the run while the panel holds typed text";
            // The next case starts from what the box showed.
            for (NumericEntry* entry : entriesIn(*w.panel))
                if (&entry->box() == box) entry->setText(textBefore(before, typed.box));
        }
        // The window back at its size for the next case.
        w.window->showNormal();
        w.window->resize(size);
        settle();
    }
}

}  // namespace

void typeAsTeacher(QLineEdit& box, const QString& text) {
    QWidget& window = *box.window();
    window.activateWindow();
    ASSERT_TRUE(testing::waitPatientlyForActive(&window))
        << "the window of " << latin(box.objectName()) << " is not active";
    // The click puts the focus in the box; End and then Shift+Home select the whole text back from
    // its end, so the keys replace it.
    QTest::mouseClick(&box, Qt::LeftButton);
    // The whole text selected from its end, and typed over.
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(&box, text);
    ASSERT_EQ(latin(box.text()), latin(text)) << "the box " << latin(box.objectName()) << " refused the keys";
    ASSERT_TRUE(box.hasFocus());
}

bool typeAKeyAndEraseIt(QLineEdit& box) {
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::keyClick(&box, Qt::Key_End);
    const QString shown = box.text();
    QTest::keyClick(&box, Qt::Key_5);
    // A box full to its length takes no digit; for "12345" the last character is erased and typed
    // again, giving "1234" and then "12345".
    if (box.text() != shown) {
        QTest::keyClick(&box, Qt::Key_Backspace);
    } else if (shown.size() >= 2) {
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, shown.right(1));
    } else {
        ADD_FAILURE() << "the box " << latin(box.objectName()) << " takes no key at its end";
        return false;
    }
    EXPECT_EQ(latin(box.text()), latin(shown)) << "the key typed and erased in " << latin(box.objectName())
                                               << " left another text";
    // True only when the text is back to what the box showed before the key.
    return box.text() == shown;
}

QString namedValues(std::initializer_list<std::pair<const char*, double>> values, int digits) {
    QStringList words;
    // Names and values alternate, so {{"running", 0}, {"t", 0}, {"r0", 8}} gives "running 0 t 0 r0
    // 8"; with 12 digits 1.0/3 is written 0.333333333333.
    for (const auto& [name, value] : values) words << QString::fromUtf8(name) << QString::number(value, 'g', digits);
    return words.join(QLatin1Char(' '));
}

namespace {

// The window put into `state` and back, as the title bar's button and the taskbar do.
std::function<void(QWidget&)> toStateAndBack(Qt::WindowState state) {
    return [state](QWidget& window) {
        // The state is OR-ed in and masked out, so the others are kept: a maximised window
        // minimised and restored comes back maximised. The settle lets the window take the state
        // before it leaves it.
        window.setWindowState(window.windowState() | state);
        settle();
        window.setWindowState(window.windowState() & ~state);
    };
}

}  // namespace

const std::vector<PanelWindowEventCheck>& panelWindowEventChecks() {
    // Built once, on the first call, and shared by every instantiation.
    static const std::vector<PanelWindowEventCheck> checks{
        {"AResizeRunsTheValuesThePanelTook",
         [](PanelWindowEventWindow& w) {
             // The window grows 60 by 40 pixels, so the resize really changes its size.
             checkEachTyped(w, [](QWidget& window) { window.resize(window.width() + 60, window.height() + 40); });
         }},
        {"AMinimiseAndRestoreRunsTheValuesThePanelTook",
         [](PanelWindowEventWindow& w) { checkEachTyped(w, toStateAndBack(Qt::WindowMinimized)); }},
        {"AMaximiseAndRestoreRunsTheValuesThePanelTook",
         [](PanelWindowEventWindow& w) { checkEachTyped(w, toStateAndBack(Qt::WindowMaximized)); }},
    };
    return checks;
}

}  // namespace tessmoor
