#pragma once
// A box's message names the numbers the teacher is to type as the box takes them typed: with the
// decimal comma on, a value the box refuses, typed with real keys and Enter, brings the box's
// message with every number in it written with the comma, the ends the program works out and the
// ones its text gives alike. Every window with numeric boxes declares its boxes into this check
// with a value each refuses and the message that value brings.
//
//   for (const tessmoor::RefusedTyping& c : myWindowRefusals())
//       tessmoor::expectMessageNamesNumbersWithTheComma(ctx_, requireChild<QLineEdit>(window, c.box), c);

#include "common/testing/test_app_context.h"

#include <QString>

class QLineEdit;

namespace tessmoor {

struct RefusedTyping {
    const char* box;      // the object name of the box
    const char* typed;    // a value the box refuses, typed with the comma
    const char* message;  // the message it brings (UTF-8), every number with the comma
};

// Types `typing.typed` into `box` (its window shown) with real keys over its text, presses Enter,
// answers the message and checks its text: the one expected, with no point between two digits.
void expectMessageNamesNumbersWithTheComma(TestAppContext& ctx, QLineEdit& box, const RefusedTyping& typing);

}  // namespace tessmoor
