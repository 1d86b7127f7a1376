#pragma once
// The check that the print-layout dialog writes and reads numbers with the locale's decimal
// separator, over every program that prints through it. Where the locale writes a decimal comma
// (the program's main window shows "0,50"), the dialog the program opens shows its sizes, margins
// and largest sizes with a comma; a height no page holds is refused, its message naming the
// largest height with a comma; and that height typed as the message writes it, comma and all, is
// taken without a word: the box shows it and the figure grows to it.
//
//   TEST_F(MyPrintWithCommaTest, ThePrintDialogWritesTheDecimalComma) {
//       ...ctx.setDecimalComma(true) before the program starts...
//       ...the dialog opened the program's way, loaded with a PDF printer...
//       tessmoor::expectThePrintDialogWritesTheDecimalComma(ctx, *dialog);
//   }

namespace tessmoor {

class PrintDialog;
class TestAppContext;

// `dialog` has just been opened (loaded) by the program on a fresh sheet, with `ctx`'s decimal
// comma on, its sizes in centimetres, on a printer whose page holds no figure 99 cm high.
void expectThePrintDialogWritesTheDecimalComma(TestAppContext& ctx, PrintDialog& dialog);

}  // namespace tessmoor
