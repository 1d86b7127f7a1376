#pragma once
// What a program reads from its command line: the text of its arguments, and the number of the
// example to start with.

#include <QStringList>

#include <string>

namespace tessmoor {

// The command line as one text: the arguments joined by blanks, in UTF-8 ("" without any).
std::string commandLineText(const QStringList& arguments);

// What an example number with a fraction ("2.6") names.
enum class FractionalExample {
    rounded,  // the nearest example, halves to the even one: "2.6" is 3, "2.5" is 2
    refused,  // none: only a whole number ("3", "3.0") names an example
};

// The example number of a command line: its first argument read as a number with a point as the
// separator, blanks around it allowed, no more than 32767, and after `fraction` at least 1; 0
// when it names none (no argument, "0", "-4", text, "1e9").
int commandLineExampleNumber(const QStringList& arguments, FractionalExample fraction);

}  // namespace tessmoor
