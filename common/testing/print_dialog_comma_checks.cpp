/*
 * Checks a print dialog opened where the locale writes a decimal comma. Its four size and margin
 * boxes, and one word of each of its two largest-size labels, must read as digits, a comma and
 * digits. It then has a height no page holds refused and reads the largest height from that
 * refusal. It retypes that height with a comma and expects it to be taken without any message,
 * shown as typed, and to raise the figure's print height.
 */
#include "common/testing/print_dialog_comma_checks.h"

#include "common/testing/named_child.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/second_figure_checks.h"
#include "common/testing/test_app_context.h"
#include "common/testing/typed_size_checks.h"
#include "common/ui/print_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tessmoor {

namespace {

// A number in centimetres as the dialog writes it where the locale writes a decimal comma.
bool writtenWithAComma(const QString& number) {
    // Anchored at both ends, so "12,5" matches but "12.5", "12", ",5" and "12,5 cm" do not.
    static const QRegularExpression kCommaNumber(QStringLiteral("^\\d+,\\d+$"));
    return kCommaNumber.match(number).hasMatch();
}

}  // namespace

void expectThePrintDialogWritesTheDecimalComma(TestAppContext& ctx, PrintDialog& dialog) {
    ASSERT_TRUE(ctx.decimalComma()) << "the check reads a dialog opened where the locale writes a decimal comma";
    for (const char* name : {"Text_Width", "Text_Height", "Text_Margin", "Text_MarginB"}) {
        const QString shown = testing::requireChild<QLineEdit>(dialog, name).text();
        EXPECT_TRUE(writtenWithAComma(shown)) << name << " shows \"" << shown.toStdString() << "\"";
    }
    for (const char* name : {"Label_maxX", "Label_maxY"}) {
        const QString shown = testing::requireChild<QLabel>(dialog, name).text();
        // section(' ', 1, 1) takes the text between the first and second space, so a label reading
        // "max 4,20 cm" yields "4,20".
        EXPECT_TRUE(writtenWithAComma(shown.section(QLatin1Char(' '), 1, 1)))
            << name << " shows \"" << shown.toStdString() << "\"";
    }

    ScriptedDialogs& dialogs = ctx.scripted();
    const QString tallest = expectASizeNoPageHoldsRefused(dialog, dialogs, "Text_Height");
    // An empty result leaves no height to retype, so the rest of the check is skipped.
    if (tallest.isEmpty()) return;
    // The refusal's own text, the last recorded message, is quoted so a failure shows how the
    // height was written.
    EXPECT_TRUE(writtenWithAComma(tallest)) << "the refusal of 99 cm writes the largest height \""
                                            << tallest.toStdString() << "\": " << dialogs.calls().back().text.toStdString();

    // The teacher types the largest height with the comma the locale writes.
    const QString typed = QString(tallest).replace(QLatin1Char('.'), QLatin1Char(','));
    // Taken before typing so the checks below see only what this one entry caused.
    const std::int32_t heightBefore = dialog.hostFigure().PrintFigHeight;
    const std::size_t messagesBefore = dialogs.calls().size();
    // A refusal of the height would otherwise stand unanswered; its words are the failure.
    dialogs.answerEveryFurtherMessage(Dialogs::Answer::Ok);
    typeASize(dialog, "Text_Height", typed.toLatin1().constData());
    // Switched off right after typing, so the automatic Ok covers only this entry.
    dialogs.answerEveryFurtherMessage(std::nullopt);
    // Every message raised since the typing is a failure, quoted in full.
    for (std::size_t i = messagesBefore; i < dialogs.calls().size(); ++i)
        ADD_FAILURE() << typed.toStdString() << " typed in the height box: " << dialogs.calls()[i].text.toStdString();
    EXPECT_EQ(testing::requireChild<QLineEdit>(dialog, "Text_Height").text(), typed);
    // Strictly greater: the largest height must exceed the height the fresh sheet held.
    EXPECT_GT(dialog.hostFigure().PrintFigHeight, heightBefore) << "the figure did not take the largest height";
}

}  // namespace tessmoor
