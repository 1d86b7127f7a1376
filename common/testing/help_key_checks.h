#pragma once
// The check of F1 over every window that has help items: F1 on the window, or on a control of it
// that leaves the key, gives what the window's help items give: the message that the help file
// is missing, the message that no viewer opens it, or the viewer started. A run window runs it
// among its behaviour checks (from the help items it declares in WindowItems); any other window
// with help items (an input panel, a settings panel) runs it in a test of its own:
//
//   TEST_F(MyPanelTest, F1AnswersAsTheHelpItems) {
//       tessmoor::expectF1AnswersAsTheHelpItems({&ctx, &panel, {"Mnu_How", "Mnu_Physics"}});
//   }
//
// A window whose help item shows its own text in place of the help file runs
// expectF1OpensTheHelpFile.

#include <QStringList>

class QWidget;

namespace tessmoor {

class TestAppContext;
struct WindowUnderTest;

// A window that has help items, under the check.
struct HelpKeyWindow {
    TestAppContext* ctx = nullptr;
    QWidget* window = nullptr;
    QStringList helpItems;  // the object names of its help items
};

// With no help file, with a viewer that cannot open it and with one that opens it, each help
// item and then F1 on the window and on one control of each kind in it: F1 gives what the item
// gave, and that is what the case calls for. Leaves the context without a viewer.
void expectF1AnswersAsTheHelpItems(const HelpKeyWindow& w);

// The same over a run window of the behaviour checks, with the help items it declares.
void f1AnswersAsTheHelpItems(WindowUnderTest& w);

// A window whose help item shows instructions of its own (the print-layout dialog): F1 on it,
// and on one control of each kind in it, opens the help file all the same, and gives what the
// case calls for.
void expectF1OpensTheHelpFile(TestAppContext& ctx, QWidget& window);

}  // namespace tessmoor
