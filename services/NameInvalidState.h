// How a user-typed text fails the validator's rules.
#pragma once

namespace Zorvik::Services {

enum class NameInvalidState : int {
    NameValid = 0,
    NameEmpty = 1,
    LengthNotSuitable = 2,
    SubsequentSpaces = 3,
    ContainSpace = 4,
    ContainNotAlphaNumeric = 5,
    ContainNotEnglishAlphabet = 6,
    ContainLetter = 7,  // a digits-only text holds something else
    WordCountNotSuitable = 8,
};

}  // namespace Zorvik::Services
