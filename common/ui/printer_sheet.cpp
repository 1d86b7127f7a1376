#include "common/ui/printer_sheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#include "common/ui/window_kit.h"

namespace tessmoor {

namespace {

constexpr double kTwipsPerPoint = 20.0;

// A name beside the target, hidden, with the target's suffix so that the printer keeps its
// output format: "figure.pdf" -> ".figure.pdf.AbC123.pdf".
QString temporaryTemplateFor(const QString& target) {
    const QFileInfo info(target);
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    return info.dir().filePath("." + info.fileName() + ".XXXXXX" + suffix);
}

std::string describe(const QString& file, const QString& reason) {
    return ("Cannot write " + QDir::toNativeSeparators(file) + ": " + reason).toStdString();
}

}  // namespace

PrinterSheet::PrinterSheet(QPrinter& printer) : printer_(printer) {}

PrinterSheet::~PrinterSheet() { abandon(); }

int PrinterSheet::pixelWidth() const { return printer_.width(); }
int PrinterSheet::pixelHeight() const { return printer_.height(); }
double PrinterSheet::twipsPerPixelX() const { return kTwipsPerInch / printer_.logicalDpiX(); }
double PrinterSheet::twipsPerPixelY() const { return kTwipsPerInch / printer_.logicalDpiY(); }

double PrinterSheet::paperWidthTwips() const {
    return printer_.pageLayout().fullRect(QPageLayout::Point).width() * kTwipsPerPoint;
}

double PrinterSheet::paperHeightTwips() const {
    return printer_.pageLayout().fullRect(QPageLayout::Point).height() * kTwipsPerPoint;
}

const QPaintDevice* PrinterSheet::metricsDevice() const { return &printer_; }

void PrinterSheet::fail(std::string message) {
    failed_ = true;
    if (!error_) error_ = std::move(message);
}

bool PrinterSheet::startDocument() {
    error_.reset();
    failed_ = false;
    pageDrawn_ = false;
    pageBreakPending_ = false;
    targetFile_ = printer_.outputFileName();
    temporaryFile_.clear();
    started_ = true;
    if (!targetFile_.isEmpty()) {
        QTemporaryFile reserve(temporaryTemplateFor(targetFile_));
        if (!reserve.open()) {
            fail(describe(targetFile_, reserve.errorString()));
            return false;
        }
        reserve.setAutoRemove(false);
        temporaryFile_ = reserve.fileName();
        reserve.close();
        printer_.setOutputFileName(temporaryFile_);
    }
    if (!painter_.begin(&printer_)) {
        fail(targetFile_.isEmpty() ? std::string("The printer could not start the document")
                                   : describe(targetFile_, "the file could not be opened"));
        return false;
    }
    return true;
}

QPainter* PrinterSheet::beginDrawing() {
    if (!started_ && !startDocument()) return nullptr;
    if (failed_) return nullptr;
    if (pageBreakPending_) {
        pageBreakPending_ = false;
        if (!printer_.newPage()) {
            fail("The printer could not start a new page");
            return nullptr;
        }
    }
    pageDrawn_ = true;
    return &painter_;
}

void PrinterSheet::newPage() {
    if (started_ && pageDrawn_) {
        pageBreakPending_ = true;
        pageDrawn_ = false;
    }
}

void PrinterSheet::closeDocument() {
    if (painter_.isActive() && !painter_.end() && !failed_) fail("The printer could not finish the document");
    if (!temporaryFile_.isEmpty()) printer_.setOutputFileName(targetFile_);
    started_ = false;
}

bool PrinterSheet::endDocument() {
    if (!started_) return true;
    closeDocument();
    if (!temporaryFile_.isEmpty()) {
        std::error_code code;
        if (!failed_) {
            std::filesystem::rename(QFile::encodeName(temporaryFile_).toStdString(),
                                    QFile::encodeName(targetFile_).toStdString(), code);
            if (code) fail(describe(targetFile_, QString::fromStdString(code.message())));
        }
        if (failed_) QFile::remove(temporaryFile_);
        temporaryFile_.clear();
    }
    return !failed_;
}

void PrinterSheet::abandon() {
    if (!started_) return;
    if (painter_.isActive()) printer_.abort();
    closeDocument();
    if (!temporaryFile_.isEmpty()) {
        QFile::remove(temporaryFile_);
        temporaryFile_.clear();
    }
    error_.reset();
    failed_ = false;
}

}  // namespace tessmoor
