/*
 * Prints the trajectories of the current single-frame view by answering the callbacks of
 * tessmoor's print entry and dialog from the shared PlanetarySim. A combined frame mode gets only
 * a hint. intervalQuestion offers the run's elapsed time as the interval to print. storeTarget
 * keeps the chosen target in state_, in replay_ and in the sim, and hands the merge rule and the
 * frame to replay_ and figure_. replayStep draws through figure_ until replay_.Step returns false,
 * which clears PrintActive in state_ and in the sim. resetSimulationState undoes the replay
 * afterwards.
 */
#include "planetsystem/ui/morvane_print_host.h"

#include <QPrinter>

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "planetsystem/model/simulation.h"

namespace planetsystem {

namespace {

using tessmoor::Dialogs;

// Combined modes such as HelCen or CenGeo are not single frames and are never printed.
bool IsSingleFrame(std::int16_t frameMode) {
    return frameMode == frame::Helio || frameMode == frame::Center || frameMode == frame::Geo;
}

// The months of the year now running as the run counted them: the marks counted since the year
// began and the ticks into the mark now running, a mark being 12 / MarksPerYear months. The
// marks count the run as it went, while TicksPerMark may have changed on the way (a merge in the
// heliocentric window, the step menu), so TickCounter / TicksPerMark would not. A reversal moves
// the mark counter on by one, so that the mark passed again on the way back is counted off: a
// run going backwards is measured by its ticks.
double MonthsIntoYear(const PlanetarySim& s) {
    // Backwards, for example: TickCounter 540, TicksPerMark 10, MarksPerYear 12 and YearCounter 4
    // give (540/10/12 − 4) × 12 = 6 months.
    if (s.TimeDirection < 0) {
        return (static_cast<double>(s.TickCounter) / s.TicksPerMark / s.MarksPerYear - s.YearCounter) * 12;
    }
    // Forwards, for example: TickCounter 47, TicksPerMark 10, MarkCounter 3 and MarksPerYear 24
    // give intoMark 0.7, and (3.7 × 12) / 24 = 1.85 months.
    const double intoMark = static_cast<double>(s.TickCounter % s.TicksPerMark) / s.TicksPerMark;
    return (s.MarkCounter + intoMark) * 12 / s.MarksPerYear;
}

}  // namespace

// Only the three single frames have a caption. Any other mode gets an empty string.
QString PrintCaptionOf(std::int16_t frameMode) {
    switch (frameMode) {
    case frame::Center: return QStringLiteral("Рис. 1.  Орбиты планет в инерциальной системе отсчета.");
    case frame::Helio: return QStringLiteral("Рис. 1.  Орбиты планет в гелиоцентрической системе отсчета.");
    case frame::Geo: return QStringLiteral("Рис. 1.  Орбиты планет в геоцентрической системе отсчета.");
    default: return QString();
    }
}

tessmoor::PrintDialogConfig MorvanePrintDialogConfig(std::int16_t frameMode) {
    tessmoor::PrintDialogConfig c;
    c.flow = tessmoor::PrintFlow::Replay;
    c.windowCaption = QStringLiteral(" Печать рисунков (morvane)");
    c.headerText = QStringLiteral("Задача многих тел - morvane");
    c.captionText = PrintCaptionOf(frameMode);
    c.headerFont = {"Times New Roman Cyr", 16, false};
    c.hasLegendBox = false;
    c.hasWriteBox = false;
    c.hasValuesBox = false;
    c.captionLimit.boxWidthFactor = 1.3;
    c.closeBoxUnloads = false;
    c.ejectAfterSend = tessmoor::EjectAfterSend::Disabled;
    c.ejectErrorOrder = tessmoor::EjectErrorOrder::DescriptionFirst;
    c.noRoomTitle = QStringLiteral("Настройка печати");
    c.stopQuestion = QStringLiteral("Вы действительно хотите прекратить печатать траекторию?");
    c.nextFigureAtActivation = true;
    return c;
}

MorvanePrintHost::MorvanePrintHost(MorvaneHost& host, Hooks hooks)
    : host_(host), hooks_(std::move(hooks)), replay_(host.sim()), figure_(host.sim()) {
    // The figure's beep goes through the application context.
    figure_.SetBeep([this] { host_.context().beep(); });
}

MorvanePrintHost::~MorvanePrintHost() = default;

void MorvanePrintHost::PrintMenuClicked(std::int16_t frameMode) {
    if (IsSingleFrame(frameMode)) {
        PrintCurrentView(frameMode);
    } else {
        ShowPrintFrameHint();
    }
}

void MorvanePrintHost::PrintCurrentView(std::int16_t frameMode) {
    if (IsSingleFrame(frameMode)) tessmoor::RunPrintEntry(host_.context().dialogs(), *this, frameMode);
}

bool MorvanePrintHost::printerAvailable() {
    // A printerAvailable hook, when set, decides alone. Before the dialog exists, a printer counts
    // as available.
    if (hooks_.printerAvailable) return hooks_.printerAvailable();
    return !dialog_ || dialog_->printer().isValid();
}

std::optional<tessmoor::MessageText> MorvanePrintHost::reversedTimeRefusal(int) const {
    // Only a negative tick counter is refused; the frame mode argument is ignored.
    if (host_.sim().TickCounter >= 0) return std::nullopt;
    return tessmoor::MessageText{
        QStringLiteral("Программа не выводит на печать траектории обращенного во времени движения."),
        tessmoor::kPrintTitle};
}

tessmoor::IntervalQuestion MorvanePrintHost::intervalQuestion(int frameMode) const {
    const PlanetarySim& s = host_.sim();
    const bool comma = host_.context().decimalComma();
    const QString months = QString::fromStdString(tessmoor::formatNumber(MonthsIntoYear(s), "#0.0", comma));
    // With YearCounter 0, MarkCounter 12 and MarksPerYear 12, Helio or Geo gets the whole-year
    // wording (0 years), while Center gets the short-run wording below.
    const bool wholeYears = s.YearCounter != 0 || (frameMode != frame::Center && s.MarkCounter >= s.MarksPerYear);
    if (wholeYears) {
        return {QStringLiteral("На рисунке будут отображены траектории тел для интервала времени ") +
                    QString::number(s.YearCounter) + QStringLiteral(" лет ") + months +
                    QStringLiteral(" месяцев (до текущего момента моделирования).   Устраивает ли Вас "
                                   "такой интервал времени? "),
                {s.YearCounter, s.MarkCounter, s.TickCounter}};
    }
    // The short-run offer keeps the marks and ticks but sets the years of the target to zero.
    return {QStringLiteral("Чтобы вывести на печать траектории, нужно предварительно выполнить моделирование "
                           "для интервала времени, который Вы собираетесь отобразить на рисунке. "
                           "Лишь после этого нужно выбрать пункт меню <Печать>.  Сейчас у Вас выполнено "
                           "моделирование для ") +
                months + QStringLiteral(" месяцев.  Устраивает ли Вас такой интервал времени?"),
            {0, s.MarkCounter, s.TickCounter}};
}

void MorvanePrintHost::storeTarget(int frameMode, const tessmoor::RunTime& target) {
    PlanetarySim& s = host_.sim();
    // The years and marks are narrowed by toInt16, and the sim's print ticks come from its present
    // TickCounter, not from the target.
    state_.PrintTargetTime = target;
    replay_.SetTarget(target);
    s.PrintTargetYears = tessmoor::toInt16(target.periods);
    s.PrintTargetMarks = tessmoor::toInt16(target.marks);
    s.PrintTargetTicks = s.TickCounter;
    const auto code = static_cast<std::int16_t>(frameMode);
    // Without a mergeRule hook, the replay takes a default MergeRule.
    replay_.Accept(hooks_.mergeRule ? hooks_.mergeRule(code) : MergeRule{});
    figure_.Accept(code);
}

bool MorvanePrintHost::showPrintDialog(int frameMode) {
    const auto code = static_cast<std::int16_t>(frameMode);
    // The dialog is built once with the config of the first frame printed. Later calls change only
    // its caption, which is the only config field that depends on the frame.
    if (dialog_) {
        dialog_->setDefaultCaption(PrintCaptionOf(code));
    } else {
        dialog_ = std::make_unique<tessmoor::PrintDialog>(host_.context(), *this, MorvanePrintDialogConfig(code));
    }
    // A dialog that is not shown leaves the window order as it was and reports false.
    if (!dialog_->showDialog()) return false;
    // Shown again while it stands open behind the view, the dialog comes in front and is activated:
    // its activation readies it for the next figure.
    dialog_->raise();
    dialog_->activateWindow();
    return true;
}

void MorvanePrintHost::ShowPrintFrameHint() {
    host_.context().dialogs().message(
        QStringLiteral("Чтобы распечатать траектории, Вам следует выбрать какую-либо одну "
                       "систему отсчета -- гелиоцентрическую, систему центра масс либо "
                       "геоцентрическую (планетоцентрическую) из меню <Системы>.  "
                       "Затем следует выполнить моделирование в течение промежутка "
                       "времени, который Вы хотите отобразить на рисунке, и только затем "
                       "выбрать пункт <Печать> из меню <Файл>.  Откроется панель, где "
                       "Вы сможете указать заголовок и подпись к рисунку, а также желаемые "
                       "размеры выводимого на печать рисунка."),
        QStringLiteral("Печать"), Dialogs::Icon::Information);
}

void MorvanePrintHost::fitScaleAndOrigin() {
    // The start set is restored before the figure fits its scale and origin into the page
    // rectangle kept in state_.
    replay_.RestoreStartSet();
    figure_.FitScaleAndOrigin({state_.PrintFigLeft, state_.PrintFigTop, state_.PrintFigWidth, state_.PrintFigHeight});
}

void MorvanePrintHost::resetBodiesForReplay() {
    replay_.ResetBodies();
    figure_.StartAtTimeZero();
}

void MorvanePrintHost::replayStep(tessmoor::Canvas& page, tessmoor::ReplayProgress& progress) {
    // A false Step ends the replay. PrintActive is copied into the sim after every step, so the
    // sim follows state_.
    if (!replay_.Step(figure_.Drawing(page, state_.PrintLineWidth), progress)) state_.PrintActive = false;
    host_.sim().PrintActive = tessmoor::AsFlag(state_.PrintActive);
}

tessmoor::RunTime MorvanePrintHost::reachedTime() const {
    const PlanetarySim& s = host_.sim();
    // The same year, mark and tick triple that intervalQuestion offers as the whole-year target.
    return {s.YearCounter, s.MarkCounter, s.TickCounter};
}

void MorvanePrintHost::showParameterPanel() {
    PlanetarySim& s = host_.sim();
    // A run left with fewer planets than it started with, for instance after merges, gets its
    // starting set back before the reset, so the panel shows the initial planets.
    if (s.PlanetCount < s.StartPlanetCount) RestoreInitialSet(s);
    ResetSimulation(s);
    hooks_.showPanel();
}

void MorvanePrintHost::resetSimulationState() {
    // PrintActive is cleared in the sim directly; state_ is left to what replayStep last set.
    replay_.ResetAfterPrint();
    host_.sim().PrintActive = kFalse;
    host_.ShowViewWindow();
}

}  // namespace planetsystem
