/*
 * Implements the printer page canvas. The document, and any output file, opens on the first
 * beginDrawing(); page breaks wait until something is drawn; the clip is applied to the painter
 * again after a new page or a change. A file target is painted through a QPdfWriter into an
 * AtomicSaveDevice, which endDocument() commits only when nothing failed, while abandon() aborts a
 * system printer's job and drops any save. fail() keeps the first message, and drawing stops until
 * the next startDocument().
 */
#include "common/ui/printer_sheet.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <filesystem>

#include "common/ui/atomic_save_device.h"
#include "common/ui/window_kit.h"

namespace tessmoor {

namespace {

// A point is 1/72 inch, so 1440 / 72 = 20 twips.
constexpr double kTwipsPerPoint = 20.0;

std::string describe(const QString& file, const std::string& reason) {
    return "Cannot write " + QDir::toNativeSeparators(file).toStdString() + ": " + reason;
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
    // Later failures set failed_ but leave the first message.
    if (!error_) error_ = std::move(message);
}

bool PrinterSheet::startDocument() {
    error_.reset();
    failed_ = false;
    pageDrawn_ = false;
    pageBreakPending_ = false;
    targetFile_ = printer_.outputFileName();
    started_ = true;
    clipApplied_ = false;
    // The file is opened before the painter begins, so device() already returns the writer and not
    // the printer.
    if (!targetFile_.isEmpty() && !startFile()) return false;
    if (!painter_.begin(&device())) {
        fail(targetFile_.isEmpty() ? std::string("The printer could not start the document")
                                   : describe(targetFile_, "the file could not be opened"));
        return false;
    }
    return true;
}

// The PDF writer takes the printer's page, margins, resolution and title, so that the sheet
// measures on it what it measures on the printer.
bool PrinterSheet::startFile() {
    Result<AtomicSave> save = AtomicSave::begin(std::filesystem::path(QFile::encodeName(targetFile_).toStdString()));
    if (!save) {
        fail(describe(targetFile_, save.error().description));
        return false;
    }
    file_ = std::make_unique<AtomicSaveDevice>(std::move(save).value());
    writer_ = std::make_unique<QPdfWriter>(file_.get());
    writer_->setPdfVersion(printer_.pdfVersion());
    writer_->setTitle(printer_.docName());
    writer_->setCreator(printer_.creator());
    writer_->setResolution(printer_.resolution());
    writer_->setPageLayout(printer_.pageLayout());
    return true;
}

QPagedPaintDevice& PrinterSheet::device() {
    if (writer_) return *writer_;
    return printer_;
}

QPainter* PrinterSheet::beginDrawing() {
    // started_ is set even when the start fails, so later calls return null through failed_ and do
    // not try again.
    if (!started_ && !startDocument()) return nullptr;
    if (failed_) return nullptr;
    // The break waits until this point, so a newPage() with nothing drawn after it adds no blank
    // page.
    if (pageBreakPending_) {
        pageBreakPending_ = false;
        if (!device().newPage()) {
            fail("The printer could not start a new page");
            return nullptr;
        }
        // Clearing the flag makes the block below set the clip again on the new page.
        clipApplied_ = false;
    }
    pageDrawn_ = true;
    if (!clipApplied_) {
        if (clip_) {
            painter_.setClipRect(*clip_);
        } else {
            painter_.setClipping(false);
        }
        clipApplied_ = true;
    }
    return &painter_;
}

void PrinterSheet::clipTo(std::optional<QRectF> area) {
    if (area == clip_) return;
    clip_ = area;
    clipApplied_ = false;
}

void PrinterSheet::newPage() {
    // A second call before anything is drawn changes nothing.
    if (started_ && pageDrawn_) {
        pageBreakPending_ = true;
        pageDrawn_ = false;
    }
}

void PrinterSheet::closeDocument() {
    // A failing end() is recorded only when no earlier failure was.
    if (painter_.isActive() && !painter_.end() && !failed_) fail("The printer could not finish the document");
    writer_.reset();
    started_ = false;
}

bool PrinterSheet::endDocument() {
    if (!started_) return true;
    closeDocument();
    // Only a whole document is committed; a failed one leaves the save uncommitted.
    if (file_ && !failed_) {
        if (const std::optional<FileError> error = file_->commit()) fail(describe(targetFile_, error->description));
    }
    file_.reset();  // an uncommitted save removes its temporary file
    return !failed_;
}

void PrinterSheet::abandon() {
    if (!started_) return;
    // abort() is called only for a system printer that is painting; a file's writer and save are
    // simply dropped.
    if (painter_.isActive() && !writer_) printer_.abort();
    closeDocument();
    file_.reset();
    error_.reset();
    failed_ = false;
}

}  // namespace tessmoor
