#pragma once
// The canvas of a printer page. Device pixels are the printer's; twips per pixel is the real
// 1440 / dpi (2.4 at 600 dpi), never rounded. The origin is the top left corner of the
// printable area. The page is copy-mode only: exclusive-or calls draw as copy, and clear()
// draws nothing (a printed page cannot be wiped) but moves the position to the corner.
//
// The document starts with the first call that draws something on the page. newPage() ends
// the page; the next drawing starts a new one, so a new page right before the end of the
// document adds no blank sheet, and two in a row add one. endDocument() sends the document;
// abandon() drops it. Output to a file (a PDF, the printer's output file name) is written
// through an AtomicSave (common/core/atomic_save.h): into a temporary file beside the target,
// every write checked, flushed to the disk and renamed over the target only when whole, so an
// abandoned or failed document (a full disk, a limit on file size) leaves no file and an older
// file of that name as it was; the file put in place has the older file's permissions, or those
// the umask gives a new file. Qt's PDF engine of the printer itself cannot be used for this: its
// painter's end() reports success when its writes failed. A system printer is asked to abort;
// Qt's own print engines cannot withdraw a job once it has started, and then what was drawn is
// sent.
//
// A failure (the file or printer cannot be opened, a write or a new page fails) is kept as
// error() and the rest of that document draws nothing. Destroying a sheet with a document open
// abandons it.

#include <QPainter>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/qt_canvas_painter.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace tessmoor {

class AtomicSaveDevice;

class PrinterSheet final : public QtCanvasPainter {
public:
    explicit PrinterSheet(QPrinter& printer);
    ~PrinterSheet() override;
    PrinterSheet(const PrinterSheet&) = delete;
    PrinterSheet& operator=(const PrinterSheet&) = delete;

    int pixelWidth() const override;  // the printable area
    int pixelHeight() const override;
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;

    // The whole sheet of paper and its printable area, in twips.
    double paperWidthTwips() const;
    double paperHeightTwips() const;
    double printableWidthTwips() const { return pixelWidth() * twipsPerPixelX(); }
    double printableHeightTwips() const { return pixelHeight() * twipsPerPixelY(); }

    // Drawing from now on prints only inside `area` (device pixels), or anywhere for none.
    void clipTo(std::optional<QRectF> area);

    bool documentStarted() const { return started_; }
    void newPage();
    // Sends the document. True when it went out whole, or when no document was open.
    bool endDocument();
    void abandon();
    // The first failure of the current (or just ended) document, in English.
    const std::optional<std::string>& error() const { return error_; }

protected:
    void paintClear() override {}
    QPainter* beginDrawing() override;
    const QPaintDevice* metricsDevice() const override;

private:
    bool startDocument();
    bool startFile();
    void fail(std::string message);
    void closeDocument();  // ends painting; the file's writer is dropped, its save not yet
    QPagedPaintDevice& device();  // what the document is painted on

    QPrinter& printer_;
    QPainter painter_;
    bool started_ = false;
    bool pageDrawn_ = false;
    bool pageBreakPending_ = false;
    bool failed_ = false;
    std::optional<QRectF> clip_;
    bool clipApplied_ = true;  // the painter clips as clip_ says
    QString targetFile_;  // the printer's output file, empty for a system printer
    // A file's document: the PDF writer, laid out as the printer, and the save it writes into.
    std::unique_ptr<AtomicSaveDevice> file_;
    std::unique_ptr<QPdfWriter> writer_;
    std::optional<std::string> error_;
};

}  // namespace tessmoor
