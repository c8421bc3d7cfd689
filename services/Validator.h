// Fixed rules for user-typed texts (player names, codes, descriptions, identity numbers). Each
// check runs its tests in order and answers the first that fails. Lengths count UTF-16 code
// units; letters and digits of any script count as letters or digits.
#pragma once

#include <optional>
#include <string_view>

#include "services/NameInvalidState.h"

namespace Zorvik::Services {

class Validator {
public:
    using Text = std::optional<std::string_view>;  // UTF-8; absent counts as empty

    static NameInvalidState ValidateName(Text name);
    static NameInvalidState ValidateEsportName(Text name);
    static NameInvalidState ValidateRedemCode(Text code);
    static NameInvalidState ValidateDescription(Text description);
    static NameInvalidState ValidateCommonAlphaNumeric(Text note);
    static NameInvalidState ValidateGuildInitial(Text initial);
    static NameInvalidState ValidateResidenceID(Text id);
    static NameInvalidState ValidateDriverLicense(Text id);
    static NameInvalidState ValidateStudentID(Text id);
    static NameInvalidState ValidatePassport(Text id);
    static NameInvalidState ValidatePhoneNumber(Text number);
};

}  // namespace Zorvik::Services
