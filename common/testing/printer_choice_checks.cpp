/*
 * Triggers a window's Print action twice through scripted dialogs. The first time the printer
 * choice is cancelled, and the print dialog must be neither shown nor loaded. The second time a
 * PDF printer is accepted, and a shown dialog must hold that file as its output. Each trigger must
 * meet the printer choice before any other dialog.
 */
#include "common/testing/printer_choice_checks.h"

#include "common/testing/print_dialog_lookup.h"
#include "common/testing/test_app_context.h"
#include "common/ui/print_dialog.h"

#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QWidget>

#include <gtest/gtest.h>

namespace tessmoor {

namespace {

// The Print item triggered with the printer choice answered: true when the choice was the first
// dialog the teacher met.
bool printWithChoiceAnswered(TestAppContext& ctx, QAction& print, bool accepted, const QString& pdfPath,
                             const std::function<void()>& answerFirst) {
    // Cleared so the recorded calls are indexed from this trigger alone.
    ctx.scripted().clearCalls();
    if (answerFirst) answerFirst();
    // Counts only the answers queued by answerFirst. With two queued, before is 2, so the printer
    // choice must be recorded call 2, the third dialog met.
    const std::size_t before = ctx.scripted().pendingAnswers();
    ctx.scripted().answerPrinter(accepted, [pdfPath](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    });
    print.trigger();
    // Zero pending shows that the printer answer, and any queued ahead of it, were all used.
    EXPECT_EQ(ctx.scripted().pendingAnswers(), 0u) << "the printer was not chosen";
    const auto& calls = ctx.scripted().calls();
    return calls.size() > before && calls[before].kind == DialogKind::Printer;
}

}  // namespace

void expectAPrinterIsChosenBeforeAnyFigure(TestAppContext& ctx, QWidget& window, const QString& pdfPath,
                                           const std::function<void()>& answerFirst) {
    auto* print = window.findChild<QAction*>(QStringLiteral("Mnu_Print"));
    ASSERT_NE(print, nullptr) << "no print item";

    EXPECT_TRUE(printWithChoiceAnswered(ctx, *print, false, pdfPath, answerFirst))
        << "the print dialog came before the printer choice";
    // Passing false also finds a hidden dialog; when none was ever made, nothing here is checked.
    if (const PrintDialog* dialog = programPrintDialog(false)) {
        EXPECT_FALSE(dialog->isVisible()) << "the print dialog shows for a printer that cannot print";
        EXPECT_FALSE(dialog->isLoaded()) << "the print dialog was loaded for a printer that cannot print";
    }

    EXPECT_TRUE(printWithChoiceAnswered(ctx, *print, true, pdfPath, answerFirst))
        << "the print dialog came before the printer choice";
    PrintDialog* dialog = programPrintDialog(true);
    ASSERT_NE(dialog, nullptr) << "no print dialog after a printer was chosen";
    // The output file shows the dialog holds the printer set up in the choice, not the default
    // one.
    EXPECT_EQ(dialog->printer().outputFileName(), pdfPath);
}

}  // namespace tessmoor
