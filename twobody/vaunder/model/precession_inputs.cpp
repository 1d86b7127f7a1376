/*
 * Checks the panel's three inputs and words its answers, and maps a command line to one of the
 * examples. CheckPanel fills a scratch PrecessionRun through UpdateCharacteristicSpeeds only to
 * read the characteristic speeds, then runs its checks in a fixed order and stops at the first
 * that fails. PanelMessage gives the fixed text for each verdict. BelowMinimumMessage builds the
 * one message whose text depends on v_min.
 */
#include "twobody/vaunder/model/precession_inputs.h"

#include "common/core/command_line_value.h"
#include "common/core/numbers.h"
#include "twobody/vaunder/model/precession_run.h"
#include "twobody/vaunder/model/precession_state.h"

#include <string>

namespace vaunder {

// minimumSpeed is filled before any check, so a caller can word the belowMinimum message from any
// result. correctedSpeed is set only for the two speed verdicts. For b = 0.5 and r0 = 8: kappa =
// 0.0026, v_circ = 1.0039, v_esc = 1.4161 and v_min = 0.446.
PanelCheck CheckPanel(double b, double r0, double v0) {
    PrecessionRun run;
    UpdateCharacteristicSpeeds(run, b, r0);
    PanelCheck check;
    check.minimumSpeed = run.MinimumSpeed;
    if (run.CircularSpeed >= run.EscapeSpeed || run.CircularSpeed <= run.MinimumSpeed) {
        check.verdict = PanelVerdict::repulsive;
        return check;
    }
    if (run.EscapeSpeed <= v0) {
        check.verdict = PanelVerdict::aboveEscape;
        check.correctedSpeed = run.EscapeSpeed - 0.01;
        return check;
    }
    if (!AboveMinimumSpeed(v0, run.MinimumSpeed)) {
        check.verdict = PanelVerdict::belowMinimum;
        check.correctedSpeed = run.MinimumSpeed + 0.01;
        return check;
    }
    // A missing r1 counts as a fall together with r1 <= 1. An r1 in (1, 40] leaves the default
    // verdict, accepted.
    const std::optional<double> r1 = OtherApsisOf(b, r0, v0, run.MinimumSpeed);
    if (r1 && *r1 > 40) check.verdict = PanelVerdict::orbitTooLarge;
    else if (!r1 || *r1 <= 1) check.verdict = PanelVerdict::fallsOnPlanet;
    return check;
}

std::string_view PanelMessage(PanelVerdict verdict) {
    switch (verdict) {
        case PanelVerdict::repulsive:
            return "Вы ввели недопустимые значения (соответствующие силе отталкивания). "
                   "Выберите другие значения параметров.";
        case PanelVerdict::aboveEscape:
            return "Начальная скорость не должна превышать скорость освобождения.  "
                   "(Программа моделирует только финитные движения.)";
        case PanelVerdict::orbitTooLarge:
            return "При заданном значении начальной скорости орбита слишком велика "
                   "для правильного отображения движения на экране.  Выберите "
                   "меньшее значение начальной скорости.";
        case PanelVerdict::fallsOnPlanet: return "При заданном значении начальной скорости спутник упадет на планету. ";
        case PanelVerdict::belowMinimum:
        // belowMinimum gets an empty view here because its text needs v_min and comes from
        // BelowMinimumMessage.
        case PanelVerdict::accepted: break;
    }
    return {};
}

std::string BelowMinimumMessage(double minimumSpeed, bool decimalComma) {
    // Only a speed above v_min passes (CheckPanel): the speed named is the least of the pattern's
    // that does, so that the message's "превышающую" holds for every speed past it.
    const std::string v = tessmoor::lowerEndShown(minimumSpeed, "0.000", decimalComma,
                                                  [minimumSpeed](double typed) { return AboveMinimumSpeed(typed, minimumSpeed); });
    return "Если начальная скорость меньше значения " + v + ", спутник упадет на силовой центр. " +
           "Но на малых расстояниях до силового центра " +
           "принятая математическая модель не соответствует реальности. " +
           "Следует выбрать начальную скорость, превышающую значение " + v + ".";
}

const PrecessionExample* ExampleForCommandLine(std::string_view text) {
    const double value = tessmoor::commandLineValue(text);
    // The negated test also rejects a NaN. A negative value passes it but matches no example,
    // since every commandLine is 0 or 1 to 4.
    if (!(value < 5)) return nullptr;
    for (const PrecessionExample& example : kExamples)
        if (example.commandLine != 0 && value == example.commandLine) return &example;
    return nullptr;
}

}  // namespace vaunder
