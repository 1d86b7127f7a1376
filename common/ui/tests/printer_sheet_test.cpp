// The printer page is checked on PDFs written at 600 dpi, where a twips-per-pixel value rounded
// to 2 instead of the real 2.4 would misplace everything by a sixth. The files are read back
// with poppler: pdftotext for the words and their boxes, pdftoppm for the drawn lines.

#include "common/ui/printer_sheet.h"

#include "common/testing/pdf_page.h"
#include "common/testing/pdf_words.h"
#include "common/testing/tool_output.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

#include <sys/stat.h>

// A namespace of its own: the tests are also compiled together with their neighbours in one unit.
namespace tessmoor::printer_sheet_test {
namespace {

constexpr double kMarginPoints = 36;  // half an inch on every side: 720 twips
constexpr double kMarginTwips = kMarginPoints * 20;

QString run(const QString& program, const QStringList& arguments) {
    const auto output = testing::ToolOutput(program, arguments);
    return output ? QString::fromUtf8(*output) : QString();
}

int pageCount(const QString& pdf) {
    static const QRegularExpression pages(R"(Pages:\s+(\d+))");
    const auto m = pages.match(run("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The extent of the dark pixels of page 1 rendered at 144 dpi: one pixel is 10 twips.
std::optional<QRect> inkExtent(const QString& pdf) {
    const QImage page = testing::PdfPageImage(pdf, 144);
    if (page.isNull()) return std::nullopt;
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    return ink;
}

class PrinterSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        pdf = folder.filePath("figure.pdf");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(600);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints),
                               QPageLayout::Point);
        printer.setOutputFileName(pdf);
    }

    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
    QString pdf;
    QPrinter printer{QPrinter::HighResolution};
};

TEST_F(PrinterSheetTest, TwipsPerPixelIsTheRealValueAndTheSizesFollowFromIt) {
    PrinterSheet sheet(printer);
    EXPECT_DOUBLE_EQ(sheet.twipsPerPixelX(), 2.4);
    EXPECT_DOUBLE_EQ(sheet.twipsPerPixelY(), 2.4);
    // A4 is 210 x 297 mm: 11906 x 16838 twips.
    EXPECT_NEAR(sheet.paperWidthTwips(), 210 / 25.4 * 1440, 20);
    EXPECT_NEAR(sheet.paperHeightTwips(), 297 / 25.4 * 1440, 20);
    EXPECT_NEAR(sheet.printableWidthTwips(), sheet.paperWidthTwips() - 2 * kMarginTwips, 3);
    EXPECT_NEAR(sheet.printableHeightTwips(), sheet.paperHeightTwips() - 2 * kMarginTwips, 3);
    sheet.setScaleTwips();
    EXPECT_DOUBLE_EQ(sheet.scaleWidth(), sheet.printableWidthTwips());
}

TEST_F(PrinterSheetTest, PdfHoldsTheCyrillicTextAtItsPlaceInTwips) {
    const std::string caption = "Система отсчета тяжелой звезды";
    {
        PrinterSheet sheet(printer);
        sheet.setScaleTwips();
        ASSERT_TRUE(sheet.setFont({"Times New Roman Cyr", 12, false}));
        sheet.setCurrentPosition(1440, 2880);
        sheet.print(caption);
        ASSERT_TRUE(sheet.endDocument()) << sheet.error().value_or("");
    }

    EXPECT_TRUE(run("pdftotext", {pdf, "-"}).contains(QString::fromStdString(caption)));
    const auto words = testing::PdfWordsOf(pdf);
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front().text, "Система");
    EXPECT_NEAR(words.front().xMin, kMarginPoints + 1440 / 20.0, 1.0);
    // The top of the line is at the position; the word box starts at the font's ascent.
    EXPECT_NEAR(words.front().yMin, kMarginPoints + 2880 / 20.0, 2.0);
    EXPECT_NEAR(words.front().yMax - words.front().yMin, 12 * 1.15, 2.0);
}

TEST_F(PrinterSheetTest, BoxHasTheSizeAskedInTwips) {
    {
        PrinterSheet sheet(printer);
        sheet.setScaleTwips();
        ASSERT_TRUE(sheet.setPenWidth(12));  // 12 pixels of 2.4 twips: 28.8 twips wide
        sheet.box(1440, 2160, 1440 + 7200, 2160 + 2880, BoxFill::outline, colors::black);
        ASSERT_TRUE(sheet.endDocument()) << sheet.error().value_or("");
    }
    const auto ink = inkExtent(pdf);
    ASSERT_TRUE(ink.has_value());
    // Outer edges half a pen width beyond the box, 10 twips per rendered pixel.
    const double halfPen = 6 * 2.4;
    EXPECT_NEAR(ink->left(), (kMarginTwips + 1440 - halfPen) / 10, 1.5);
    EXPECT_NEAR(ink->top(), (kMarginTwips + 2160 - halfPen) / 10, 1.5);
    EXPECT_NEAR(ink->width(), (7200 + 2 * halfPen) / 10, 2);
    EXPECT_NEAR(ink->height(), (2880 + 2 * halfPen) / 10, 2);
}

TEST_F(PrinterSheetTest, ExclusiveOrDrawsInCopyModeOnPaper) {
    {
        PrinterSheet sheet(printer);
        sheet.setDrawMode(DrawMode::exclusiveOr);
        sheet.box(1000, 1000, 1600, 1600, BoxFill::filled, colors::black);
        sheet.box(1000, 1000, 1600, 1600, BoxFill::filled, colors::black);
        ASSERT_TRUE(sheet.endDocument());
    }
    const auto ink = inkExtent(pdf);
    ASSERT_TRUE(ink.has_value());
    EXPECT_NEAR(ink->width(), 600 * 2.4 / 10, 2);
}

TEST_F(PrinterSheetTest, NewPageBeforeTheEndAddsNoBlankSheet) {
    PrinterSheet sheet(printer);
    sheet.newPage();  // nothing drawn yet: no page to end
    sheet.print("first");
    sheet.newPage();
    sheet.newPage();
    sheet.print("second");
    sheet.newPage();
    ASSERT_TRUE(sheet.endDocument());
    EXPECT_EQ(pageCount(pdf), 2);
}

TEST_F(PrinterSheetTest, AbandonedDocumentLeavesNoFile) {
    PrinterSheet sheet(printer);
    sheet.print("half a figure");
    EXPECT_TRUE(sheet.documentStarted());
    sheet.abandon();
    EXPECT_FALSE(sheet.documentStarted());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(filesInFolder().isEmpty()) << filesInFolder().join(", ").toStdString();
    EXPECT_EQ(printer.outputFileName(), pdf);
}

TEST_F(PrinterSheetTest, AbandonedDocumentLeavesAnOlderFileAsItWas) {
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older figure");
    }
    {
        PrinterSheet sheet(printer);
        sheet.print("half a figure");
    }  // destroyed with the document open: abandoned
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("older figure"));
    EXPECT_EQ(filesInFolder(), QStringList{"figure.pdf"});
}

TEST_F(PrinterSheetTest, EndingADocumentWithNothingDrawnWritesNothing) {
    PrinterSheet sheet(printer);
    sheet.setFont({"Times New Roman Cyr", 15, false});
    sheet.setCurrentPosition(100, 100);
    EXPECT_TRUE(sheet.endDocument());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrinterSheetTest, SheetCanPrintASecondDocumentAfterTheFirst) {
    PrinterSheet sheet(printer);
    sheet.print("first document");
    ASSERT_TRUE(sheet.endDocument());
    sheet.print("second document");
    sheet.print("on one page");
    ASSERT_TRUE(sheet.endDocument());
    EXPECT_EQ(pageCount(pdf), 1);
    EXPECT_TRUE(run("pdftotext", {pdf, "-"}).contains("second document"));
}

TEST_F(PrinterSheetTest, UnwritableTargetIsAnErrorAndNothingElse) {
    printer.setOutputFileName(folder.filePath("no such folder/figure.pdf"));
    PrinterSheet sheet(printer);
    sheet.print("lost");
    sheet.box(0, 0, 100, 100);
    ASSERT_TRUE(sheet.error().has_value());
    EXPECT_NE(sheet.error()->find("figure.pdf"), std::string::npos) << *sheet.error();
    EXPECT_FALSE(sheet.endDocument());
    EXPECT_TRUE(filesInFolder().isEmpty());
}


// The PDF put in place has the permissions of the file it replaces, or those the umask gives a new
// file, as every other file the programs write: never the 0600 of a temporary file.
struct ModeCase {
    const char* name;
    std::optional<mode_t> older;  // the file the document replaces, if any
    mode_t umask;
    mode_t expected;
};

class PrinterSheetFileMode : public PrinterSheetTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PrinterSheetFileMode, FollowsTheOlderFileOrTheUmask) {
    const ModeCase& c = GetParam();
    const QByteArray path = QFile::encodeName(pdf);
    if (c.older) {
        QFile older(pdf);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.close();
        ASSERT_EQ(::chmod(path.constData(), *c.older), 0);
    }
    const mode_t umaskBefore = ::umask(c.umask);
    PrinterSheet sheet(printer);
    sheet.print("a figure");
    const bool sent = sheet.endDocument();
    ::umask(umaskBefore);
    ASSERT_TRUE(sent) << sheet.error().value_or("");
    struct stat status {};
    ASSERT_EQ(::stat(path.constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Files, PrinterSheetFileMode,
                         ::testing::Values(ModeCase{"NewUnderUmask027", std::nullopt, 027, 0640},
                                           ModeCase{"NewUnderUmask022", std::nullopt, 022, 0644},
                                           ModeCase{"ReplacedKeepsItsMode", 0664, 077, 0664}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessmoor::printer_sheet_test
