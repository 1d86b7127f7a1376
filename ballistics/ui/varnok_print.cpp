/*
 * Builds varnok's live-print pieces: the dialog configuration, the legend, the values line and the
 * data-file column names are free functions, and VarnokPrintHost plugs them into LiveFigureHost by
 * overriding its hooks. The host only reads the model's shared record and the run's body. The
 * window's part in the dialog's timing comes through the WindowSide callbacks. The data file's
 * header is rebuilt each time the file opens, from the launch count at that moment.
 */
#include "ballistics/ui/varnok_print.h"

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/window_kit.h"

#include <QWidget>

#include <algorithm>
#include <array>

namespace ballistics {

// The constructor passes 0 here; configureDialog later puts the dialog's left edge at the main
// window's right edge.
tessmoor::PrintDialogConfig varnokPrintConfig(double leftTwips) {
    tessmoor::PrintDialogConfig config;
    config.flow = tessmoor::PrintFlow::Live;
    config.windowCaption = QStringLiteral(" Печать траекторий varnok ");
    config.leftTwips = leftTwips;
    config.headerText = QStringLiteral("varnok");
    config.captionText = QStringLiteral("Рис. 1.  Траектория спутника, обращающегося вокруг планеты с атмосферой.");
    config.headerFont = tessmoor::FontChoice{"Times New Roman Cyr", 20, false};
    config.maxLineWidth = 6;
    config.legendNeedsWideLines = true;
    config.legendShrinks = false;
    config.legendPlace = tessmoor::LegendPlace::AboveFigure;
    config.valuesFont = tessmoor::ValuesFont{10, 10};
    config.frameWidth = tessmoor::FrameWidth::OneLess;
    config.closeBoxUnloads = false;
    config.noRoomTitle = QStringLiteral("Настройка печати");
    config.helpTitle = QStringLiteral("Печать траекторий");
    config.helpText = tessmoor::printHelpText(
        QStringLiteral("Чтобы вывести на печать varnok, "),
        QStringLiteral("можно послать весь лист на принтер, нажав кнопку 'Послать на принтер'. "));
    return config;
}

tessmoor::LegendText VarnokLegend(int launchCount, bool envelope, int lineWidth) {
    // With an envelope the wording is the same for any count; otherwise one launch takes the
    // singular and any other count the plural.
    const bool one = launchCount == 1;
    const char* real = envelope ? "  - траектории,   "
                                : (one ? "  - действительная траектория,   " : "  - действительные траектории,   ");
    const char* theory = envelope ? "  - огибающая траекторий."
                                  : (one ? "  - оскулирующий эллипс." : "  - оскулирующие эллипсы.");
    // The theory line is drawn thinner than the trajectories: width 6 gives 4, while widths up to
    // 2 and every envelope give 1.
    const int thin = envelope || lineWidth <= 2 ? 1 : lineWidth - 2;
    return {"Легенда:   ", {{lineWidth, real}, {thin, theory}}};
}

std::string VarnokValuesLine(const BallisticShared& s) {
    // The launches before the current one have flown; the current one shows on the page once it
    // has made a step. At launch 1 with no step made, the sequence has wrapped after its last
    // launch (or nothing has flown yet): the whole list.
    int n = s.CurrentLaunch - 1;
    // Examples: current launch 3 with no step made gives 2 launches; after a step it gives 3;
    // current launch 1 with no step gives the whole list.
    if (s.StepCount > 0) ++n;
    if (n < 1) n = s.LaunchCount();
    // At most four launches, and never more than the list holds: a 6-launch list that has wrapped
    // shows launches 1 to 4.
    n = std::clamp(n, 1, std::min(4, s.LaunchCount()));
    const bool comma = tessmoor::IsSet(s.DecimalCommaFlag);
    // Joins the chosen field of launches 1 to n with ",  ", using the decimal separator given by
    // the shared flag.
    const auto list = [&](const char* pattern, auto field) {
        std::string out;
        for (int i = 1; i <= n; ++i) {
            if (i > 1) out += ",  ";
            out += tessmoor::formatNumber(field(s.Launch(i)), pattern, comma);
        }
        return out;
    };
    return "(начальная высота  " + list("0.0#", [](const LaunchRecord& l) { return l.Height; }) + ",  угол  " +
           list("#0", [](const LaunchRecord& l) { return l.DirectionDegrees; }) + ",  скорость  " +
           list("0.0#", [](const LaunchRecord& l) { return l.Speed; }) + ")";
}

// Four names for each launch and one trailing blank name: 2 launches give X1 Y1 Vx1 Vy1 X2 Y2 Vx2
// Vy2 and " ", which is 9 names, the count reserved.
std::vector<std::string> VarnokDataColumns(int launchCount) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(4 * launchCount + 1));
    for (int i = 1; i <= launchCount; ++i) {
        const std::string k = std::to_string(i);
        for (const char* name : {"X", "Y", "Vx", "Vy"}) names.push_back(name + k);
    }
    names.emplace_back(" ");
    return names;
}

// Base classes are built before the members, so side.ringStart is read for the base before side is
// moved into side_.
VarnokPrintHost::VarnokPrintHost(tessmoor::AppContext& ctx, const BallisticModel& model, QWidget& window,
                                 WindowSide side)
    : LiveFigureHost(ctx, window, varnokPrintConfig(0),
                     tessmoor::DataFileSettings{{}, QStringLiteral("tors.dat"), QStringLiteral("Print Job")},
                     side.ringStart),
      model_(model),
      window_(window),
      side_(std::move(side)) {}

void VarnokPrintHost::configureDialog(tessmoor::PrintDialogConfig& config) {
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    const QRect frame = window_.frameGeometry();
    // The frame's right edge is converted from screen pixels to twips, because the dialog's left
    // edge is given in twips.
    config.leftTwips = scale.toTwipsX(frame.x() + frame.width());
}

bool VarnokPrintHost::dialogVisible() const {
    // Before the dialog exists dialog() gives null, which counts as hidden.
    const tessmoor::PrintDialog* d = dialog();
    return d && d->isVisible();
}

void VarnokPrintHost::KeepDialogInFront() {
    if (dialogVisible()) dialog()->raise();
}

void VarnokPrintHost::FinishFromRestart() {
    // When the dialog is shown, the user finishes the figure from the dialog, so a restart leaves
    // it as it is.
    if (dialogVisible()) return;
    FinishFigure();
}

void VarnokPrintHost::FinishFigure() {
    tessmoor::PrintDialog* d = dialog();
    if (!d) return;
    // The drawing held back goes onto the page before the dialog acts. If a hidden dialog fails to
    // show, nothing is finished.
    side_.beforeDialogActs();
    if (!d->isVisible() && !d->showDialog()) return;
    d->ringFinish();
}

tessmoor::LegendText VarnokPrintHost::legendText() const {
    // The line width comes from the print state shared with the dialog.
    return VarnokLegend(model_.shared.LaunchCount(), tessmoor::IsSet(model_.shared.EnvelopeCase),
                        state().PrintLineWidth);
}

std::string VarnokPrintHost::valuesLine() const { return VarnokValuesLine(model_.shared); }

bool VarnokPrintHost::openDataFile() {
    // The names are kept in a member so that the string_views passed to setHeader point at strings
    // that live beyond this call.
    columns_ = VarnokDataColumns(model_.shared.LaunchCount());
    dataFile().setHeader(std::vector<std::string_view>(columns_.begin(), columns_.end()));
    return LiveFigureHost::openDataFile();
}

void VarnokPrintHost::dataRow() {
    // Rows in natural units, single precision, whatever the units option shows.
    const BodyState& b = model_.run.Body;
    // Each value is rounded to float before it is stored in the double array, which gives
    // single-precision rows.
    const std::array<double, 4> row{static_cast<float>(b.X), static_cast<float>(b.Y), static_cast<float>(b.Vx),
                                    static_cast<float>(b.Vy)};
    writeDataRow(row);
}

}  // namespace ballistics
