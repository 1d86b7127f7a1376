/*
 * Drives a QLineEdit with real key events under the test context's scripted dialogs and reads back
 * the messages those dialogs recorded. The comma check types one refused value and holds the first
 * message to its expected text and to having no point between two digits. The bound check types
 * the refused value, takes the last number its message names, then types that number and its
 * neighbours one unit of the last digit either side through typeAndCommit, which clears the
 * recorded calls before and after each value so that each list holds only that value's messages.
 */
#include "common/testing/message_numbers_checks.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tessmoor {

void expectMessageNamesNumbersWithTheComma(TestAppContext& ctx, QLineEdit& box, const RefusedTyping& typing) {
    SCOPED_TRACE(std::string(typing.box) + " typed " + typing.typed);
    // The check asserts the decimal comma rather than switching it on, so the context must already
    // be set with it before the call.
    ASSERT_TRUE(ctx.decimalComma()) << "the check types with the decimal comma on";
    ASSERT_TRUE(box.isVisible()) << "the box's window is not shown";
    // The window made active, the focus given and the whole text selected, so the keys replace the
    // box's text instead of being inserted into it.
    QApplication::setActiveWindow(box.window());
    box.setFocus();
    box.selectAll();
    ctx.scripted().clearCalls();
    // The message the Return brings is given the scripted answer Ok.
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    QTest::keyClicks(&box, QString::fromUtf8(typing.typed));
    ASSERT_EQ(box.text(), QString::fromUtf8(typing.typed)) << "the box did not take the keys";
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_FALSE(ctx.scripted().calls().empty()) << "no message came";
    // Only the first recorded message is held to the expected text; any later ones are not looked
    // at.
    const QString text = ctx.scripted().calls().front().text;
    EXPECT_EQ(text.toStdString(), std::string(typing.message));
    // "1.5" matches, while "1,5" and a sentence ending "1." do not, since a digit must stand on
    // both sides of the point.
    static const QRegularExpression pointBetweenDigits(QStringLiteral("\\d\\.\\d"));
    EXPECT_FALSE(text.contains(pointBetweenDigits)) << "a number with a point: " << text.toStdString();
    ctx.scripted().clearCalls();
}

namespace {

// Types `text` over the box's text with real keys and commits it; the texts of the messages that came.
QStringList typeAndCommit(TestAppContext& ctx, QLineEdit& box, const QString& text, const std::function<void()>& commit) {
    QApplication::setActiveWindow(box.window());
    box.setFocus();
    box.selectAll();
    ctx.scripted().clearCalls();
    QTest::keyClicks(&box, text);
    EXPECT_EQ(box.text(), text) << "the box did not take the keys";
    // A given commit replaces the Return, for a box checked only by a command.
    if (commit) {
        commit();
    } else {
        QTest::keyClick(&box, Qt::Key_Return);
    }
    QStringList texts;
    for (const DialogCall& call : ctx.scripted().calls()) texts << call.text;
    ctx.scripted().clearCalls();
    return texts;
}

}  // namespace

void expectNamedBoundHolds(TestAppContext& ctx, QLineEdit& box, const NamedBoundTyping& typing,
                           const std::function<void()>& commit) {
    SCOPED_TRACE(std::string(typing.box) + " typed " + typing.refused);
    ASSERT_TRUE(box.isVisible()) << "the box's window is not shown";
    // From here every message is answered Cancel until the reset at the end of the function.
    ctx.scripted().answerEveryFurtherMessage(Dialogs::Answer::Cancel);
    const QStringList first = typeAndCommit(ctx, box, QString::fromUtf8(typing.refused), commit);
    ASSERT_FALSE(first.isEmpty()) << "no message came";
    const QString message = first.front();

    // Group 1 is the separator and group 2 the digits after it. In "от 0.0 до 7.8665 км/с" the
    // last match is "7.8665": separator ".", four decimals, so the unit is 0.0001.
    static const QRegularExpression number(QStringLiteral("\\d+(?:([.,])(\\d+))?"));
    QRegularExpressionMatch last;
    for (QRegularExpressionMatchIterator it = number.globalMatch(message); it.hasNext();) last = it.next();
    ASSERT_TRUE(last.hasMatch()) << "the message names no number: " << message.toStdString();
    const QString named = last.captured(0);
    const QString separator = last.captured(1);
    const int decimals = static_cast<int>(last.captured(2).size());
    const double value = QString(named).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    const double unit = std::pow(10.0, -decimals);
    // Each neighbour is written with as many decimals as the named number and with its separator:
    // 7.8665 gives "7.8664" and "7.8666", or "7,8664" with the comma.
    const auto written = [&](double v) {
        QString text = QString::number(v, 'f', decimals);
        if (!separator.isEmpty()) text.replace(QLatin1Char('.'), separator.front());
        return text;
    };

    const bool lower = typing.end == NamedEnd::lower;
    struct Typed {
        QString text;
        bool taken;
    };
    // For an upper end the number below and the named one are taken and the one above is refused;
    // for a lower end the number below is refused and the named one and the one above are taken.
    const Typed typed[] = {{written(value - unit), !lower}, {named, true}, {written(value + unit), lower}};
    for (const Typed& t : typed) {
        const QStringList texts = typeAndCommit(ctx, box, t.text, commit);
        // Only the exact text of the first message counts as a refusal; any other message leaves
        // the value taken.
        const bool refused = texts.contains(message);
        EXPECT_EQ(!refused, t.taken) << t.text.toStdString() << (t.taken ? " refused" : " taken") << " by the message \""
                                     << message.toStdString() << "\"";
    }
    ctx.scripted().answerEveryFurtherMessage(std::nullopt);
}

}  // namespace tessmoor
