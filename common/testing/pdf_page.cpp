#include "common/testing/pdf_page.h"

#include <QProcess>

namespace tessmoor::testing {

QImage PdfPageImage(const QString& pdf, int dpi) {
    const QString stem = pdf + QStringLiteral(".page");
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-f"),
                   QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                   QStringLiteral("-png"), pdf, stem});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

double PdfPointsOfPrinterPixel(double pixels) {
    constexpr double kMarginPoints = 10 / 25.4 * 72;
    constexpr double kPointsPerPixel = 72.0 / 600.0;
    return kMarginPoints + pixels * kPointsPerPixel;
}

bool DarkNear(const QImage& image, int imageDpi, double xPoints, double yPoints, int reach, int threshold) {
    const double scale = imageDpi / 72.0;
    const int px = static_cast<int>(xPoints * scale);
    const int py = static_cast<int>(yPoints * scale);
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy)
            if (image.valid(px + dx, py + dy) && qGray(image.pixel(px + dx, py + dy)) < threshold) return true;
    return false;
}

}  // namespace tessmoor::testing
