#include "planetsystem/ui/morvane_print_host.h"

#include <QPrinter>

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "planetsystem/model/simulation.h"

namespace planetsystem {

namespace {

using tessmoor::Dialogs;

bool IsSingleFrame(std::int16_t frameMode) {
    return frameMode == frame::Helio || frameMode == frame::Center || frameMode == frame::Geo;
}

QString CaptionOf(std::int16_t frameMode) {
    switch (frameMode) {
    case frame::Center: return QStringLiteral("Рис. 1.  Орбиты планет в инерциальной системе отсчета.");
    case frame::Helio: return QStringLiteral("Рис. 1.  Орбиты планет в гелиоцентрической системе отсчета.");
    case frame::Geo: return QStringLiteral("Рис. 1.  Орбиты планет в геоцентрической системе отсчета.");
    default: return QString();
    }
}

}  // namespace

tessmoor::PrintDialogConfig MorvanePrintDialogConfig(std::int16_t frameMode) {
    tessmoor::PrintDialogConfig c;
    c.flow = tessmoor::PrintFlow::Replay;
    c.windowCaption = QStringLiteral(" Печать рисунков (morvane)");
    c.headerText = QStringLiteral("Задача многих тел - morvane");
    c.captionText = CaptionOf(frameMode);
    c.headerFont = {"Times New Roman Cyr", 16, false};
    c.hasLegendBox = false;
    c.hasWriteBox = false;
    c.hasValuesBox = false;
    c.captionLimit.boxWidthFactor = 1.3;
    c.closeBoxUnloads = false;
    c.ejectAfterSend = tessmoor::EjectAfterSend::Disabled;
    c.noRoomTitle = QStringLiteral("Настройка печати");
    c.stopQuestion = QStringLiteral("Вы действительно хотите прекратить печатать траекторию?");
    return c;
}

MorvanePrintHost::MorvanePrintHost(MorvaneHost& host, Hooks hooks)
    : host_(host), hooks_(std::move(hooks)), replay_(host.sim()), figure_(host.sim()) {
    figure_.SetBeep([this] { host_.context().beep(); });
    state_.DecimalCommaFlag = host.context().decimalComma();
}

MorvanePrintHost::~MorvanePrintHost() = default;

void MorvanePrintHost::PrintMenuClicked(std::int16_t frameMode) {
    if (IsSingleFrame(frameMode)) {
        PrintCurrentView(frameMode);
    } else {
        ShowPrintFrameHint();
    }
}

bool MorvanePrintHost::PrinterAvailable() {
    if (hooks_.printerAvailable) return hooks_.printerAvailable();
    return !dialog_ || dialog_->printer().isValid();
}

void MorvanePrintHost::PrintCurrentView(std::int16_t frameMode) {
    if ((dialog_ && dialog_->isBusy()) || !IsSingleFrame(frameMode)) return;
    Dialogs& dialogs = host_.context().dialogs();
    if (!PrinterAvailable()) {
        dialogs.message(QStringLiteral("Перед тем, как производить печать, требуется установить принтер. "
                                       "Для этого используйте команды 'Настройка', 'Принтеры' "
                                       "в меню 'Пуск'. "),
                        kPrintTitle, Dialogs::Icon::Information);
        return;
    }
    host_.PauseShownView();
    if (host_.sim().TickCounter < 0) {
        dialogs.message(QStringLiteral("Программа не выводит на печать траектории обращенного во времени движения."),
                        kPrintTitle, Dialogs::Icon::Information);
        return;
    }
    if (!AcceptInterval(frameMode)) return;
    replay_.Accept(hooks_.mergeRule ? hooks_.mergeRule(frameMode) : MergeRule{});
    figure_.Accept(frameMode);
    if (!dialog_) dialog_ = std::make_unique<tessmoor::PrintDialog>(host_.context(), *this, MorvanePrintDialogConfig(frameMode));
    if (dialog_->showDialog()) dialog_->setNormalState();
}

bool MorvanePrintHost::AcceptInterval(std::int16_t frameMode) {
    PlanetarySim& s = host_.sim();
    const bool comma = host_.context().decimalComma();
    const double years = static_cast<double>(s.TickCounter) / s.TicksPerMark / s.MarksPerYear;
    const bool wholeYears =
        s.YearCounter != 0 || (frameMode != frame::Center && s.MarkCounter >= s.MarksPerYear);
    QString question;
    if (wholeYears) {
        const double months = (years - s.YearCounter) * 12;
        question = QStringLiteral("На рисунке будут отображены траектории тел для интервала времени ") +
                   QString::number(s.YearCounter) + QStringLiteral(" лет ") +
                   QString::fromStdString(tessmoor::formatNumber(months, "#0.0", comma)) +
                   QStringLiteral(" месяцев (до текущего момента моделирования).   Устраивает ли Вас "
                                  "такой интервал времени? ");
    } else {
        question = QStringLiteral("Чтобы вывести на печать траектории, нужно предварительно выполнить моделирование "
                                  "для интервала времени, который Вы собираетесь отобразить на рисунке. "
                                  "Лишь после этого нужно выбрать пункт меню <Печать>.  Сейчас у Вас выполнено "
                                  "моделирование для ") +
                   QString::fromStdString(tessmoor::formatNumber(years * 12, "#0.0", comma)) +
                   QStringLiteral(" месяцев.  Устраивает ли Вас такой интервал времени?");
    }
    if (host_.context().dialogs().message(question, kPrintTitle, Dialogs::Icon::Question, Dialogs::Buttons::YesNo) !=
        Dialogs::Answer::Yes) {
        return false;
    }
    state_.PrintTargetTime = {wholeYears ? s.YearCounter : 0, s.MarkCounter, s.TickCounter};
    replay_.SetTarget(state_.PrintTargetTime);
    s.PrintTargetYears = tessmoor::toInt16(state_.PrintTargetTime.periods);
    s.PrintTargetMarks = tessmoor::toInt16(state_.PrintTargetTime.marks);
    s.PrintTargetTicks = s.TickCounter;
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
    replay_.RestoreStartSet();
    figure_.FitScaleAndOrigin({state_.PrintFigLeft, state_.PrintFigTop, state_.PrintFigWidth, state_.PrintFigHeight});
}

void MorvanePrintHost::resetBodiesForReplay() {
    replay_.ResetBodies();
    figure_.StartAtTimeZero();
}

void MorvanePrintHost::replayStep(tessmoor::Canvas& page, tessmoor::ReplayProgress& progress) {
    if (!replay_.Step(figure_.Drawing(page, state_.PrintLineWidth), progress)) state_.PrintActive = false;
    host_.sim().PrintActive = tessmoor::AsFlag(state_.PrintActive);
}

tessmoor::RunTime MorvanePrintHost::reachedTime() const {
    const PlanetarySim& s = host_.sim();
    return {s.YearCounter, s.MarkCounter, s.TickCounter};
}

void MorvanePrintHost::showParameterPanel() {
    PlanetarySim& s = host_.sim();
    if (s.PlanetCount < s.StartPlanetCount) RestoreInitialSet(s);
    ResetSimulation(s);
    hooks_.showPanel();
}

void MorvanePrintHost::resetSimulationState() {
    replay_.ResetAfterPrint();
    host_.sim().PrintActive = kFalse;
    host_.ShowViewWindow();
}

}  // namespace planetsystem
