#include "common/testing/message_numbers_checks.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace tessmoor {

void expectMessageNamesNumbersWithTheComma(TestAppContext& ctx, QLineEdit& box, const RefusedTyping& typing) {
    SCOPED_TRACE(std::string(typing.box) + " typed " + typing.typed);
    ASSERT_TRUE(ctx.decimalComma()) << "the check types with the decimal comma on";
    ASSERT_TRUE(box.isVisible()) << "the box's window is not shown";
    QApplication::setActiveWindow(box.window());
    box.setFocus();
    box.selectAll();
    ctx.scripted().clearCalls();
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    QTest::keyClicks(&box, QString::fromUtf8(typing.typed));
    ASSERT_EQ(box.text(), QString::fromUtf8(typing.typed)) << "the box did not take the keys";
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_FALSE(ctx.scripted().calls().empty()) << "no message came";
    const QString text = ctx.scripted().calls().front().text;
    EXPECT_EQ(text.toStdString(), std::string(typing.message));
    static const QRegularExpression pointBetweenDigits(QStringLiteral("\\d\\.\\d"));
    EXPECT_FALSE(text.contains(pointBetweenDigits)) << "a number with a point: " << text.toStdString();
    ctx.scripted().clearCalls();
}

}  // namespace tessmoor
