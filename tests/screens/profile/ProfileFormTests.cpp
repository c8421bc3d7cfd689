// The registration form's own rules: the e-mail check, the play-time text, and the field checks.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Dropdown.h"
#include "screens/profile/EmailAddress.h"
#include "screens/profile/OverviewController.h"
#include "screens/profile/RegistrationDropdownTMP.h"

namespace Zorvik::ScreenTests {
namespace {

using Menu::EmailAddress;
using Menu::OverviewController;

// The table pins a stricter rule than "has an @": display names, quoted local parts, outer spaces
// and address lists are all refused. A domain needs no dot, so "a@b" passes, but its labels may be
// neither empty nor begin or end with a hyphen.
TEST(EmailAddress, OnlyOnePlainAddressWithNothingAroundItIsValid) {
    struct Case {
        const char* text;
        bool valid;
    };
    for (const Case& c : {Case{"a@b.com", true},
                          Case{"rina.putri+lap@mail.example.co.id", true},
                          Case{"a@b", true},
                          Case{"Name <a@b.com>", false},
                          Case{" a@b.com", false},
                          Case{"a@b.com ", false},
                          Case{"ab.com", false},
                          Case{"", false},
                          Case{"a@@b.com", false},
                          Case{"a@b@c.com", false},
                          Case{"@b.com", false},
                          Case{"a@", false},
                          Case{".a@b.com", false},
                          Case{"a..b@c.com", false},
                          Case{"a@b..com", false},
                          Case{"a@-b.com", false},
                          Case{"a@b-.com", false},
                          Case{"a b@c.com", false},
                          Case{"a@b.com, c@d.com", false},
                          Case{"\"a\"@b.com", false}}) {
        EXPECT_EQ(EmailAddress::IsPlainAddress(c.text), c.valid) << '"' << c.text << '"';
    }
    // The two sides of the length limit: 64 characters before the @ pass and 65 do not.
    EXPECT_FALSE(EmailAddress::IsPlainAddress(std::string(65, 'a') + "@b.com"));
    EXPECT_TRUE(EmailAddress::IsPlainAddress(std::string(64, 'a') + "@b.com"));
}

// Reads and prints in one go, so each row fixes both halves. The milliseconds are printed as a
// plain number: .045 becomes "3.45s" and .000 becomes "0.0s", while .500 keeps its three digits.
// Seven decimals are cut to milliseconds, so .5670000 gives 567.
TEST(PlayTime, TheServersTextIsReadInBothFormsAndShownWithPlainComponents) {
    struct Case {
        const char* server;
        const char* shown;  // empty: unreadable
    };
    // Hours stop at 23, so "25:00:00.000" is unreadable; longer times carry a day count before a
    // dot, as in "3.00:00:00.000".
    for (const Case& c :
         {Case{"01:02:03.045", "0d 1h 2m 3.45s"},  // milliseconds without leading zeros
          Case{"00:02:10.500", "0d 0h 2m 10.500s"}, Case{"00:00:00.000", "0d 0h 0m 0.0s"},
          Case{"1.02:03:04.5670000", "1d 2h 3m 4.567s"},  // the standard form the result screen writes
          Case{"00:12:34.5670000", "0d 0h 12m 34.567s"}, Case{"3.00:00:00.000", "3d 0h 0m 0.0s"},
          Case{"00:01:07", "0d 0h 1m 7.0s"}, Case{"garbage", ""}, Case{"", ""}, Case{"25:00:00.000", ""}}) {
        SCOPED_TRACE(c.server);
        const auto read = OverviewController::ReadPlayTime(c.server);
        if (*c.shown == '\0') {
            EXPECT_FALSE(read.has_value());
        } else {
            // ASSERT leaves the test here, so an empty result is never dereferenced below.
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(OverviewController::PlayTimeLabel(*read), c.shown);
        }
    }
}

TEST(RegistrationDropdown, AProhibitedOptionIsInvalidUntilAnotherIsChosen) {
    Engine::Testing::TestRuntime rt;
    Engine::UI::Canvas& canvas = Engine::UI::Controls::CreateCanvas("form");
    Engine::UI::Dropdown& dropdown = Engine::UI::Controls::CreateDropdown(canvas.gameObject(), {"Pilih", "A", "B"});
    auto& check = dropdown.gameObject().AddComponent<Menu::RegistrationDropdownTMP>();
    check.fieldName = "Jenis Kelamin";
    // Index 0 is "Pilih", the prompt the dropdown starts on, so the field begins invalid.
    check.prohibitedValue = 0;
    int changes = 0;
    int ends = 0;
    check.OnChangedValue().Subscribe([&] { ++changes; });
    check.OnEndEdit().Subscribe([&] { ++ends; });
    EXPECT_FALSE(check.isValid());
    EXPECT_EQ(check.ValidationMessage(), "Jenis Kelamin is Not Valid");
    // Index 2 is "B". One choice must raise the change event and the end of edit once each, since
    // picking an option also finishes the edit.
    dropdown.SetValue(2);
    EXPECT_TRUE(check.isValid());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace Zorvik::ScreenTests
