#pragma once
// The canvas of a printer page. Device pixels are the printer's; twips per pixel is the real
// 1440 / dpi (2.4 at 600 dpi), never rounded. The origin is the top left corner of the
// printable area. The page is copy-mode only: exclusive-or calls draw as copy, and clear()
// draws nothing (a printed page cannot be wiped) but moves the position to the corner.
//
// The document starts with the first call that draws something on the page. newPage() ends
// the page; the next drawing starts a new one, so a new page right before the end of the
// document adds no blank sheet, and two in a row add one. endDocument() sends the document;
// abandon() drops it. Output to a file (a PDF) is written to a temporary file beside the
// target and renamed over it at the end, so an abandoned or failed document leaves no file
// and an older file of that name untouched. A system printer is asked to abort; Qt's own
// print engines cannot withdraw a job once it has started, and then what was drawn is sent.
//
// A failure (the file or printer cannot be opened, a new page fails) is kept as error() and
// the rest of that document draws nothing. Destroying a sheet with a document open abandons it.

#include <QPainter>
#include <QString>
#include <optional>
#include <string>

#include "common/ui/qt_canvas_painter.h"

class QPrinter;

namespace tessmoor {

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
    void fail(std::string message);
    void closeDocument();  // ends painting and restores the printer's own file name

    QPrinter& printer_;
    QPainter painter_;
    bool started_ = false;
    bool pageDrawn_ = false;
    bool pageBreakPending_ = false;
    bool failed_ = false;
    QString targetFile_;     // the printer's output file, empty for a system printer
    QString temporaryFile_;  // where the document is written until it ends
    std::optional<std::string> error_;
};

}  // namespace tessmoor
