// Response-code texts from the game's resources, and the validator's rule table.
#include <gtest/gtest.h>

#include "engine/core/ResourceRegistry.h"
#include "engine/testing/TestRuntime.h"
#include "services/Validator.h"
#include "services/responsecode/ResponseCodeData.h"

namespace Zorvik {
namespace {

using ResponseCode::ApplicationResponseCode;
using ResponseCode::ResponseCodeData;
using ResponseCode::ResponseParameter;
using Services::NameInvalidState;
using Services::Validator;

// Follows one text through the cache and one code through a miss, a later hit and a missing key.
// The order of the steps matters, since each lookup can change what the next one sees.
TEST(ResponseCodeData, TextsComeFromTheResourcesAndAreCached) {
    // Comes first because the lookups and the replaced assets below go through this runtime's
    // resource registry.
    Engine::Testing::TestRuntime runtime;
    // Joined with '/' and the resource name, this gives the registry key, such as
    // "data/responsemessage/Code1".
    EXPECT_EQ(ResponseCodeData::LocalizedResponseMessageBundlePath(), "data/responsemessage");
    for (auto code : {ApplicationResponseCode::NONE, ApplicationResponseCode::Code1, ApplicationResponseCode::Code100,
                      ApplicationResponseCode::Code201}) {
        SCOPED_TRACE(ResponseCodeData::ResourceName(code));
        const auto title = ResponseCodeData::GetResponseMessageString(code, ResponseParameter::Title);
        const auto description = ResponseCodeData::GetResponseMessageString(code, ResponseParameter::Description);
        // Fatal, because the next two lines dereference both optionals.
        ASSERT_TRUE(title && description);
        EXPECT_FALSE(title->empty());
        EXPECT_FALSE(description->empty());
    }
    // The loop has already asked for this text, so it is in the cache before the asset is
    // replaced.
    const auto first =
        ResponseCodeData::GetResponseMessageString(ApplicationResponseCode::Code1, ResponseParameter::Description);
    // The replacement has a different Description on purpose: a lookup that read the registry
    // again would return "changed" and fail the comparison below.
    auto replaced = std::make_shared<Engine::TextAsset>(Engine::TextAsset{"Code1", R"({"Description":"changed"})"});
    runtime->Resources().Register<Engine::TextAsset>("data/responsemessage/Code1", replaced);
    EXPECT_EQ(
        ResponseCodeData::GetResponseMessageString(ApplicationResponseCode::Code1, ResponseParameter::Description),
        first);

    // A code without a name is looked up by its digits; a miss is not cached.
    const auto unnamed = static_cast<ApplicationResponseCode>(753);
    // Together with the bundle path this makes the key "data/responsemessage/753", which is
    // registered further down.
    EXPECT_EQ(ResponseCodeData::ResourceName(unnamed), "753");
    // Must run before the asset is registered, so that there is a miss that could wrongly be
    // remembered.
    EXPECT_FALSE(ResponseCodeData::GetResponseMessageString(unnamed, ResponseParameter::Title).has_value());
    runtime->Resources().Register<Engine::TextAsset>(
        "data/responsemessage/753",
        std::make_shared<Engine::TextAsset>(Engine::TextAsset{"753", R"({"Title":"Late"})"}));
    // The same lookup as the miss above now succeeds, which shows that a miss is tried again.
    EXPECT_EQ(ResponseCodeData::GetResponseMessageString(unnamed, ResponseParameter::Title), "Late");
    // An asset that exists but lacks the key gives an empty text, not an absent one. Callers can
    // thus tell "no asset" from "no such entry".
    EXPECT_EQ(ResponseCodeData::GetResponseMessageString(unnamed, ResponseParameter::Description), "");

    runtime->Resources().Register<Engine::TextAsset>(
        "data/responsemessage/754", std::make_shared<Engine::TextAsset>(Engine::TextAsset{"754", "not json"}));
    // Text that cannot be parsed is reported like a missing asset, as an absent value, and no
    // exception reaches the caller.
    EXPECT_FALSE(
        ResponseCodeData::GetResponseMessageString(static_cast<ApplicationResponseCode>(754), ResponseParameter::Title)
            .has_value());
}

// Puts each text through one rule and compares the single state returned. Where a text breaks
// several rules, the expected state also fixes which check wins, so reordering checks in a rule
// can fail rows here.
TEST(Validator, RuleTable) {
    using S = NameInvalidState;
    using Check = NameInvalidState (*)(Validator::Text);
    struct Case {
        // Used only in the failure message, to tell which rule a row belongs to.
        const char* rule;
        // The rules share one signature, so a plain function pointer is enough to choose one per
        // row.
        Check check;
        // Absent and empty are separate inputs, yet both must give NameEmpty. The view owns
        // nothing, so the text behind it has to outlive the table.
        std::optional<std::string_view> text;
        // The same kind of character can give different states in different rules: '-' is
        // ContainNotAlphaNumeric in a name but ContainNotEnglishAlphabet in a guild initial, and a
        // space in a student ID counts as ContainLetter.
        NameInvalidState state;
    };
    // Serves two rows: 513 letters are too long for a description but pass the common rule. It is
    // a named local because the table keeps only views of it.
    const std::string longDescription(513, 'a');
    // Many rows sit on either side of a limit: 15 digits fail and 16 pass for a residence ID, 12
    // pass and 13 fail for a licence, 11 pass and 12 fail for a phone number. Others fix the order
    // of checks: "abcd  ef" must give SubsequentSpaces, not ContainSpace. A single space alone
    // does not decide a name, as "ab cd" fails and "Rinas 12" passes. A description may hold
    // "\r\n" but not a tab or a double quote.
    const Case cases[] = {
        {"name", Validator::ValidateName, std::nullopt, S::NameEmpty},
        {"name", Validator::ValidateName, "", S::NameEmpty},
        {"name", Validator::ValidateName, "ab", S::LengthNotSuitable},
        {"name", Validator::ValidateName, "abcdefghijklmnopq", S::LengthNotSuitable},
        {"name", Validator::ValidateName, "abcd  ef", S::SubsequentSpaces},
        {"name", Validator::ValidateName, "ab cd", S::ContainSpace},
        {"name", Validator::ValidateName, "ab-cd", S::ContainNotAlphaNumeric},
        {"name", Validator::ValidateName, "Jos\xc3\xa9 Luis", S::ContainNotEnglishAlphabet},
        {"name", Validator::ValidateName, "Rinas 12", S::NameValid},
        {"name", Validator::ValidateName, "abc\xf0\x9d\x90\x80", S::ContainNotAlphaNumeric},  // a pair of code units
        {"name", Validator::ValidateName, "\xe4\xb8\xad\xe6\x96\x87\xe5\x90\x8d", S::ContainNotEnglishAlphabet},
        // Letters and digits are the general categories: marks and letter numbers are neither.
        {"name", Validator::ValidateName, "\xe0\xa4\xb0\xe0\xa4\xbe\xe0\xa4\xae",
         S::ContainNotAlphaNumeric},                                                        // vowel sign (Mc)
        {"name", Validator::ValidateName, "Rina \xe2\x85\xab", S::ContainNotAlphaNumeric},  // Roman numeral (Nl)
        {"name", Validator::ValidateName, "Rina\xd9\xa3", S::ContainNotEnglishAlphabet},    // Arabic-Indic digit (Nd)
        {"name", Validator::ValidateName, "\xce\x95\xce\xbb\xce\xad\xce\xbd\xce\xb7 \xca\xb0",
         S::ContainNotEnglishAlphabet},  // Greek, modifier letter (Lm)
        {"esport", Validator::ValidateEsportName, "abcd e f g", S::WordCountNotSuitable},
        {"esport", Validator::ValidateEsportName, "abcdefghijklmnopqrstuvwxy", S::LengthNotSuitable},
        {"esport", Validator::ValidateEsportName, "Team Zorvik 01", S::NameValid},
        {"redeem", Validator::ValidateRedemCode, "ab", S::LengthNotSuitable},
        {"redeem", Validator::ValidateRedemCode, "abc d", S::ContainSpace},
        {"redeem", Validator::ValidateRedemCode, "abc!", S::ContainNotAlphaNumeric},
        {"redeem", Validator::ValidateRedemCode, "ZRV2025", S::NameValid},
        {"description", Validator::ValidateDescription, "Hello, world: (ok)?\r\n#1 + 2 = 3; a/b_c-d.", S::NameValid},
        {"description", Validator::ValidateDescription, longDescription, S::LengthNotSuitable},
        {"description", Validator::ValidateDescription, "tab\there", S::ContainNotEnglishAlphabet},
        {"description", Validator::ValidateDescription, "quote \"", S::ContainNotEnglishAlphabet},
        {"common", Validator::ValidateCommonAlphaNumeric, longDescription, S::NameValid},
        {"common", Validator::ValidateCommonAlphaNumeric, "caf\xc3\xa9", S::ContainNotEnglishAlphabet},
        {"guild", Validator::ValidateGuildInitial, "AB C", S::ContainNotAlphaNumeric},
        {"guild", Validator::ValidateGuildInitial, "AB", S::LengthNotSuitable},
        {"guild", Validator::ValidateGuildInitial, "AB-C", S::ContainNotEnglishAlphabet},
        {"guild", Validator::ValidateGuildInitial, "ZRV1", S::NameValid},
        {"residence", Validator::ValidateResidenceID, "123456789012345", S::LengthNotSuitable},
        {"residence", Validator::ValidateResidenceID, "12345678901234a6", S::ContainLetter},
        {"residence", Validator::ValidateResidenceID, "1234567890123456", S::NameValid},
        {"licence", Validator::ValidateDriverLicense, "123456789012", S::NameValid},
        {"licence", Validator::ValidateDriverLicense, "1234567890123", S::LengthNotSuitable},
        {"student", Validator::ValidateStudentID, "12345678901234567", S::LengthNotSuitable},
        {"student", Validator::ValidateStudentID, "12 34", S::ContainLetter},
        {"passport", Validator::ValidatePassport, "A123456", S::LengthNotSuitable},
        {"passport", Validator::ValidatePassport, "A123 4567", S::ContainNotEnglishAlphabet},
        {"passport", Validator::ValidatePassport, "A1234567", S::NameValid},
        {"phone", Validator::ValidatePhoneNumber, "0812-345", S::ContainLetter},
        {"phone", Validator::ValidatePhoneNumber, "081234567890", S::LengthNotSuitable},
        {"phone", Validator::ValidatePhoneNumber, "08123456789", S::NameValid},
        {"phone", Validator::ValidatePhoneNumber, std::nullopt, S::NameEmpty},
    };
    for (const Case& c : cases) {
        // Not fatal, so one run reports all failing rows. The text is tested before it is printed,
        // because dereferencing an absent optional is undefined.
        EXPECT_EQ(c.check(c.text), c.state) << c.rule << " " << (c.text ? std::string(*c.text) : "(absent)");
    }
}

}  // namespace
}  // namespace Zorvik
