#pragma once
// The checks that figures follow one another on the sheet, over every program that prints through
// the print-layout dialog.
//
// A second figure follows the first on the same sheet: the teacher prints a figure, comes back to
// the dialog the program's way (a new run, the Print menu), and where Начать is still grey after a
// finished figure, clicks the status strip, which readies the dialog for the next figure on the
// same sheet. The second figure is printed and the sheet sent: the PDF holds both figures, the
// caption twice, the second below the first.
//
//   TEST_F(MyPrintTest, ASecondFigureFollowsTheFirstOnTheSameSheet) {
//       tessmoor::expectASecondFigureFollowsOnTheSameSheet(*dialog, pdf, [&] {
//           ...Начать, the run, the end of the figure...
//       }, [&] {
//           ...back to the dialog: a new run, File > Print...
//       });
//   }

#include <QString>

#include <functional>

namespace tessmoor {

class PrintDialog;
class ScriptedDialogs;

// The teacher back at the dialog for the next figure on the sheet, the program's way
// (`backToTheDialog`), with the status strip clicked where Начать is still grey: the dialog is
// shown and Начать enabled.
void comeBackForTheNextFigure(PrintDialog& dialog, const std::function<void()>& backToTheDialog);

// The teacher types 99 cm into the size box `boxName` (Text_Width, Text_Height): no page holds the
// figure, and the box says so with the error icon, its message naming the largest size that fits;
// the box keeps the size it had, and the keyboard is back in it. The refusal is answered Ok in
// `dialogs`. The largest size named, as written in the message (empty, the test failed, when it
// names none).
QString expectASizeNoPageHoldsRefused(PrintDialog& dialog, ScriptedDialogs& dialogs, const char* boxName);

// `dialog` is shown and idle on a fresh sheet, loaded with a PDF printer writing `pdf`;
// `printAFigure` prints one figure from the dialog as it stands, Начать clicked, and leaves it
// finished; `backToTheDialog` brings the teacher back to the dialog for the next figure.
void expectASecondFigureFollowsOnTheSameSheet(PrintDialog& dialog, const QString& pdf,
                                              const std::function<void()>& printAFigure,
                                              const std::function<void()>& backToTheDialog);

// The check that a figure with no room left below the last one begins the next page, whole: the
// teacher types 99 cm into the width and the height box, which refuse it with the error icon, name
// the largest size a page holds and keep their sizes; the teacher types the largest height named
// and prints that figure, framed, with its values line where the dialog has one; the layout then
// tells, with the error icon, that the sheet has no room for the next figure (answered Ok in
// `dialogs`); the teacher goes on, types 8 cm as the next height, which asks whether to go on
// with no room left on the sheet (answered Yes), and prints a second figure. The sheet is sent and read back: every word
// above the bottom margin, the first page holding one caption, the second the second figure at its
// top margin, its frame's four sides there (along the box, or along the picture a program frames
// inside it) and its caption below it.
//
//   TEST_F(MyPrintTest, AFigureWithNoRoomLeftBeginsTheNextPage) {
//       tessmoor::expectAFigureWithNoRoomLeftBeginsTheNextPage(*dialog, ctx.scripted(), pdf, [&] {
//           ...Начать, the run, the end of the figure...
//       }, [&] {
//           ...back to the dialog: a new run, File > Print...
//       });
//   }
//
// `dialog` is shown and idle on a fresh sheet, loaded with a 600 dpi A4 PDF printer writing `pdf`
// (10 mm margins), its sizes in centimetres; the two steps are those of
// expectASecondFigureFollowsOnTheSameSheet.
void expectAFigureWithNoRoomLeftBeginsTheNextPage(PrintDialog& dialog, ScriptedDialogs& dialogs, const QString& pdf,
                                                 const std::function<void()>& printAFigure,
                                                 const std::function<void()>& backToTheDialog);

// The check that a figure whose box fits the room left on the sheet, but not its caption or values
// line, begins the next page: the teacher prints a figure 8 cm high with its values line where the
// dialog has one, comes back, unticks the header and the legend, and types as the next height the
// room the dialog shows left ("max ..."), which it takes without a question, then a hundredth of a
// centimetre more, which asks whether to go on (Yes); the second figure is printed and the sheet
// sent. Read back, every word stands above the bottom margin, one caption on
// the first page and the second figure's caption, whole, on the second. Same arguments as
// expectAFigureWithNoRoomLeftBeginsTheNextPage.
void expectAFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage(PrintDialog& dialog, ScriptedDialogs& dialogs,
                                                               const QString& pdf,
                                                               const std::function<void()>& printAFigure,
                                                               const std::function<void()>& backToTheDialog);

// The check that each "max" label beside the size boxes names the largest value its box takes,
// from the margins, the unit and what the figure brings about its box (header, legend, caption,
// values line) as the dialog shows them: on a fresh sheet, with the values line ticked where the
// dialog has one, the width's and the height's label values are taken without a word, and a
// hundredth more is refused as no page holding it, in words naming the label's value; a bottom
// margin of 0 is taken without a word and the height label grows at once, its value taken and a
// hundredth more refused; so in inches, and back in centimetres. With the header ticked and a top
// margin of 0, the labels' values typed in points stay taken through switches to centimetres,
// back to points and to centimetres again, within each unit's labels and never growing. That
// figure is printed and the sheet sent: read back, every word stands on the one page, below its
// printable top and above its foot, the caption and the header among them.
//
//   TEST_F(MyPrintTest, EachMaxLabelNamesTheLargestSizeItsBoxTakes) {
//       tessmoor::expectEachMaxLabelNamesTheLargestSizeItsBoxTakes(*dialog, ctx.scripted(), pdf, [&] {
//           ...Начать, the run, the end of the figure...
//       });
//   }
//
// `dialog` is shown and idle on a fresh sheet, loaded with a PDF printer writing `pdf`, its sizes in
// centimetres written with a decimal point.
void expectEachMaxLabelNamesTheLargestSizeItsBoxTakes(PrintDialog& dialog, ScriptedDialogs& dialogs,
                                                       const QString& pdf, const std::function<void()>& printAFigure);

}  // namespace tessmoor
