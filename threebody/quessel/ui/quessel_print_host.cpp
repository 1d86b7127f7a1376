/*
 * Supplies quessel's print dialog caption and figure title, and its print texts: reversed-time
 * warnings, the legend, the parameter labels and the data-file texts. QuesselPrintHost hands these
 * to the shared three-body print host with a factory for PrintedFigure over the shared state.
 * AskedInterval words the question about which stretch of the motion to print.
 */
#include "threebody/quessel/ui/quessel_print_host.h"

#include "common/core/numbers.h"
#include "threebody/quessel/model/quessel_trajectory_texts.h"

namespace threebody {

namespace {

// Formats through tessmoor::formatNumber with the given pattern, using a decimal comma when asked,
// and returns the result as a QString.
QString Number(double value, const char* pattern, bool decimalComma) {
    return QString::fromStdString(tessmoor::formatNumber(value, pattern, decimalComma));
}

}  // namespace

tessmoor::PrintDialogConfig QuesselPrintDialogConfig() {
    return ThreeBodyPrintDialogConfig(QStringLiteral(" Печать рисунков (quessel)"), QStringLiteral("quessel"),
                                      QStringLiteral("Рис. 1.  Траектория планеты, обращающейся вокруг двойной звезды"));
}

ThreeBodyPrintTexts QuesselPrintTexts() {
    const MessageText russian{
        QStringLiteral("Программа не выводит на печать траектории обращенного во времени движения."), kPrintTitle};
    ThreeBodyPrintTexts texts;
    // The English warning comes first, followed by the Russian one twice.
    texts.reversedTime = {
        MessageText{QStringLiteral("For the reversed motion, the program does not print out the trajectories."),
                    QStringLiteral("Warning")},
        russian, russian};
    texts.legendTestBody = "  - траектория планеты,  ";
    texts.legendBodies = {"  - траектории звезд.", "  - траектория звезды.", "  - траектория звезды."};
    texts.valuesLabels = {"(отношение масс звезд m/M = ", ",  скорость звезд  ",
                          ",  (в ед. круговой скор.), начальное расстояние  ", ",  скорость планеты  "};
    // Points at an inline constexpr object with static storage, so the pointer stays valid for the
    // whole run.
    texts.dataFile = &kQuesselTrajectoryTexts;
    return texts;
}

QuesselPrintHost::QuesselPrintHost(tessmoor::AppContext& ctx, ThreeBodyState& state, ThreeBodyPrintWindows windows,
                                   tessmoor::PrintDialogConfig config)
    : ThreeBodyPrintHost(ctx, state, std::move(windows), std::move(config), QuesselPrintTexts(),
                         [&state](const tessmoor::PrintFigureBox& box) {
                             return std::make_unique<PrintedFigure>(state, box);
                         }) {}

ThreeBodyPrintHost::AskedQuestion QuesselPrintHost::AskedInterval(int viewIndex) const {
    const ThreeBodyState& s = state();
    const bool comma = s.Print.DecimalCommaFlag;
    // Revolutions so far = ticks / (ticks per mark × marks per revolution). For example, 600 ticks
    // at 150 a mark and 12 marks is 600/1800, about 0.33. Casting first keeps the division out of
    // integers.
    const double revolutions = static_cast<double>(s.TickCount) / s.TicksPerMark / s.MarksPerPeriod;
    // Once a whole period has been counted, or after more than 5 marks in the Cen or Planet view,
    // the question counts periods and comes with true. Otherwise it asks about the first period in
    // fractions and comes with false.
    if (s.PeriodCount != 0 || ((viewIndex == view::Cen || viewIndex == view::Planet) && s.MarkCount > 5)) {
        return {PeriodsQuestion(QStringLiteral(", составляющего ") + Number(revolutions, "#0.0", comma) +
                                QStringLiteral(" периодов обращения")),
                true};
    }
    return {FirstPeriodQuestion(Number(revolutions, "0.0", comma) + QStringLiteral(" долей периода обращения")),
            false};
}

}  // namespace threebody
