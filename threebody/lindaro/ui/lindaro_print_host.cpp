/*
 * Fits the three-body print host to lindaro: the dialog configuration and texts, the
 * printed-figure factory, the question about how much of the run to print, the dialog's activation
 * and a beep during the replay. The constructor hands the config, the texts and a factory
 * capturing sim by reference to ThreeBodyPrintHost, so sim must outlive the host. AskedInterval,
 * ActivatePrintDialog and replayStep then read the shared ThreeBodyState through state().
 */
#include "threebody/lindaro/ui/lindaro_print_host.h"

#include <QCheckBox>
#include <QPalette>

#include "common/ui/app_context.h"
#include "threebody/lindaro/draw/lindaro_printed_figure.h"
#include "threebody/lindaro/model/lindaro_trajectory_texts.h"
#include "threebody/model/run_clock.h"

namespace threebody {

tessmoor::PrintDialogConfig LindaroPrintDialogConfig() {
    tessmoor::PrintDialogConfig config =
        ThreeBodyPrintDialogConfig(QStringLiteral(" Печать рисунков (lindaro)"), QStringLiteral("lindaro"),
                                   QStringLiteral("Рис. 1.  Траектория спутника, обращающегося вокруг планеты"));
    config.overlongBeep = tessmoor::OverlongBeep::WhenSoundsOn;
    config.noRoomText = QStringLiteral("No space for the next plot on the sheet!");
    config.noRoomTitle = QStringLiteral("Print Setup");
    return config;
}

ThreeBodyPrintTexts LindaroPrintTexts() {
    const MessageText refusal{
        QStringLiteral("Программа не выводит на печать траектории обращенного во времени движения."), kPrintTitle};
    ThreeBodyPrintTexts texts;
    // All three reversed-time entries carry the same refusal.
    texts.reversedTime = {refusal, refusal, refusal};
    texts.legendTestBody = "  - траектория спутника,  ";
    texts.legendBodies = {"  - траектории планеты и звезды.", "  - траектория планеты.", "  - траектория звезды."};
    texts.valuesLabels = {"(отношение масс m/M = ", ",  скорость планеты  ", ",  начальное расстояние  ",
                          ",  скорость спутника  "};
    // These are the same texts the trajectory file export writes its header and values lines with.
    texts.dataFile = &kLindaroTrajectoryTexts;
    return texts;
}

LindaroPrintHost::LindaroPrintHost(tessmoor::AppContext& ctx, LindaroSim& sim, ThreeBodyPrintWindows windows)
    : ThreeBodyPrintHost(ctx, sim.state(), std::move(windows), LindaroPrintDialogConfig(), LindaroPrintTexts(),
                         [&sim](const tessmoor::PrintFigureBox& box) {
                             return std::make_unique<LindaroPrintedFigure>(sim.state(), sim.lindaro(), box);
                         }) {}

ThreeBodyPrintHost::AskedQuestion LindaroPrintHost::AskedInterval(int) const {
    const ThreeBodyState& s = state();
    const QString months = QString::number(s.MarkCount) + QStringLiteral(" месяцев");
    // For example, PeriodCount 2 and MarkCount 5 ask the periods question with " 2 лет 5 месяцев"
    // and true, while PeriodCount 0 asks the first-period question with "5 месяцев" and false. The
    // view index is not read.
    if (s.PeriodCount != 0) {
        return {PeriodsQuestion(QStringLiteral(" ") + QString::number(s.PeriodCount) + QStringLiteral(" лет ") + months),
                true};
    }
    return {FirstPeriodQuestion(months), false};
}

// The dialog has no activation of its own for a host to configure, so lindaro's sets the
// controls it names.
void LindaroPrintHost::ActivatePrintDialog() {
    tessmoor::PrintDialog& d = dialog();
    const QColor face = d.palette().color(QPalette::Button);
    // readyForNextFigure is given the dialog's button-face colour as an rgb value; when it returns
    // false, the values box and the page fill are left as they were.
    if (!d.readyForNextFigure(tessmoor::rgb(face.red(), face.green(), face.blue()))) return;
    if (auto* values = d.findChild<QCheckBox*>(QStringLiteral("Check_Values"))) {
        values->setChecked(state().Print.PrintWriteValues);
    }
    if (tessmoor::Canvas* page = d.page()) {
        page->setFillStyle(tessmoor::FillStyle::solid);
        page->setFillColor(tessmoor::colors::white);
    }
}

void LindaroPrintHost::replayStep(tessmoor::Canvas& page, tessmoor::ReplayProgress& progress) {
    ThreeBodyPrintHost::replayStep(page, progress);
    const ThreeBodyState& s = state();
    // The base step runs first, so PlanetFell checks the state after this tick.
    if (PlanetFell(s) && s.Print.SoundsFlag) context().beep();
}

}  // namespace threebody
