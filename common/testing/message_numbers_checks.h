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

#include <functional>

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

// A message that names a bound the program works out ("превышающую значение 1.018", "от 0.0 до
// 7.8665 км/с") keeps its word: the number it names last, typed back into the box, is taken, and
// so is the number one unit of its last digit on the taken side; the number one unit on the other
// side brings the message again.
enum class NamedEnd { lower, upper };

struct NamedBoundTyping {
    const char* box;      // the object name of the box
    const char* refused;  // a value (in the locale) that brings the message naming the bound
    NamedEnd end;         // the side of the range the number named stands at
};

// Types each value into `box` with real keys over its text, then runs `commit` (Enter in the box
// when none is given; the command that checks the box otherwise). A value is refused when the
// message the refused value brought comes again; taken when it does not. Messages asking more
// (OK or Cancel) are answered Cancel, so that no command goes on past the box.
void expectNamedBoundHolds(TestAppContext& ctx, QLineEdit& box, const NamedBoundTyping& typing,
                           const std::function<void()>& commit = {});

}  // namespace tessmoor
