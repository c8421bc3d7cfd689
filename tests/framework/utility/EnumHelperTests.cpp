/*
 * Checks the conversions between enumeration values and texts, the descriptions and types attached
 * to members, and the resizing of lists. The helpers learn an enumeration's members from an
 * EnumTraits specialisation, so two test enumerations are described first and the tests then read
 * them back. Convert and Dict share one dictionary per enumeration, which Convert extends, so
 * entries can outlast the test that made them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/utility/EnumExtension.h"
#include "framework/utility/EnumHelper.h"
#include "framework/utility/ScriptableObjectExtension.h"

namespace {

// The values have gaps, so a member's number differs from its place in the list: STG101 is third
// but has the value 101.
enum class Stage { STG001 = 1, STG002 = 2, STG101 = 101, STG901 = 901 };
// The one-byte unsigned base sets the range 0 to 255 that ConvertKeepsUnsignedRanges relies on.
enum class Part : std::uint8_t { Body = 0, Rim = 1, Strip = 2 };
struct BodyAsset {};
struct RimAsset {};

}  // namespace

// Stands outside the unnamed namespace, since a template can only be specialised in a namespace
// that encloses it, and before the first use of the traits for this type.
template <>
struct Quillfen::Utility::EnumTraits<Stage> {
    static constexpr std::array<EnumMember<Stage>, 4> members{{
        {Stage::STG001, "STG001"},
        {Stage::STG002, "STG002"},
        {Stage::STG101, "STG101"},
        {Stage::STG901, "STG901"},
    }};
};

// Each member covers another case: Body has a description and a type, Rim only a type, and Strip
// an empty description and no type.
template <>
struct Quillfen::Utility::EnumTraits<Part> {
    static constexpr std::array<EnumMember<Part>, 3> members{{
        {.value = Part::Body, .name = "Body", .description = "Car body", .customType = DataTypeOf<BodyAsset>()},
        {.value = Part::Rim, .name = "Rim", .customType = DataTypeOf<RimAsset>()},
        {.value = Part::Strip, .name = "Strip", .description = ""},
    }};
};

namespace {

using Quillfen::Utility::DataTypeOf;
using Quillfen::Utility::EnumExtension;
using Quillfen::Utility::EnumHelper;

TEST(EnumHelper, DictHoldsEveryNameWithCaseIgnored) {
    auto& dict = EnumHelper<Stage>::Dict();
    EXPECT_EQ(dict.at("STG101"), Stage::STG101);
    EXPECT_EQ(dict.at("stg101"), Stage::STG101);
    EXPECT_EQ(dict.at("Stg901"), Stage::STG901);
}

TEST(EnumHelper, ConvertAcceptsNamesAndDecimalNumbers) {
    struct Case {
        const char* text;
        int value;
    };
    const std::vector<Case> cases = {
        {"stg101", 101}, {"STG002", 2}, {"sTg001", 1}, {"101", 101},
        {"901", 901},    {"5", 5},  // no name: the number still converts, as the enumeration's own parser does
        {"-3", -3},      {"+7", 7},     {"0", 0},
    };
    for (const Case& c : cases) {
        auto result = EnumHelper<Stage>::Convert(c.text);
        ASSERT_TRUE(result.Ok()) << c.text;
        EXPECT_EQ(static_cast<int>(result.Value()), c.value) << c.text;
    }
}

TEST(EnumHelper, ConvertCachesParsedNumbersUnderTheirText) {
    auto& dict = EnumHelper<Stage>::Dict();
    // Drops an entry that an earlier run in the same process may have left, so that the count
    // below shows what Convert adds.
    dict.erase("0101");
    ASSERT_EQ(dict.count("0101"), 0u);
    // Read as decimal despite the leading zero (octal would give 65), and stored under "0101", not
    // under "101".
    auto result = EnumHelper<Stage>::Convert("0101");
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.Value(), Stage::STG101);
    ASSERT_EQ(dict.count("0101"), 1u);
    EXPECT_EQ(dict.at("0101"), Stage::STG101);
}

TEST(EnumHelper, ConvertRejectsOtherTextWithoutCachingIt) {
    auto& dict = EnumHelper<Stage>::Dict();
    const std::vector<std::string> bad = {"",     "STG", "stg1011", " 101", "101 ",          "1e2",
                                          "0x65", "+",   "-",       "10.5", "STG101,STG002", "99999999999"};
    for (const std::string& text : bad) {
        // Taken anew for each text; the size also reveals an entry stored under some key other
        // than the text itself.
        const std::size_t before = dict.size();
        auto result = EnumHelper<Stage>::Convert(text);
        EXPECT_FALSE(result.Ok()) << '"' << text << '"';
        // EXPECT_FALSE does not stop the test, so the error message is read only when there is an
        // error.
        if (!result.Ok()) {
            EXPECT_NE(result.ErrorMessage().find(text), std::string::npos);
        }
        EXPECT_EQ(dict.size(), before) << '"' << text << '"';
        EXPECT_EQ(dict.count(text), 0u) << '"' << text << '"';
    }
}

TEST(EnumHelper, ConvertKeepsUnsignedRanges) {
    // 255 is the largest value of the base type and converts without a name. Cut to one byte, 256
    // would become 0 (Body) and -1 would become 255, so both must fail.
    EXPECT_EQ(EnumHelper<Part>::Convert("255").Value(), static_cast<Part>(255));
    EXPECT_FALSE(EnumHelper<Part>::Convert("256").Ok());
    EXPECT_FALSE(EnumHelper<Part>::Convert("-1").Ok());
    EXPECT_EQ(EnumHelper<Part>::Convert("rim").Value(), Part::Rim);
}

TEST(EnumHelper, GetNameOfNamedAndUnnamedValues) {
    EXPECT_EQ(EnumHelper<>::GetName(Stage::STG901), "STG901");
    EXPECT_EQ(EnumHelper<>::GetName(Part::Strip), "Strip");
    EXPECT_FALSE(EnumHelper<>::GetName(static_cast<Stage>(5)).has_value());
}

TEST(EnumExtension, DescriptionOrNameOrNumber) {
    EXPECT_EQ(EnumExtension::GetDescriptionValue(Part::Body), "Car body");
    EXPECT_EQ(EnumExtension::GetDescriptionValue(Part::Rim), "Rim");
    EXPECT_EQ(EnumExtension::GetDescriptionValue(Part::Strip), "");  // an empty description is still one
    // The base type is a character type, so the value has to be written as a number: as a
    // character, 9 would be a tab.
    EXPECT_EQ(EnumExtension::GetDescriptionValue(static_cast<Part>(9)), "9");
    EXPECT_EQ(EnumExtension::GetDescriptionValue(static_cast<Stage>(-4)), "-4");
}

TEST(EnumExtension, CustomTypeOfMembers) {
    auto body = EnumExtension::GetCustomType(Part::Body);
    ASSERT_TRUE(body.has_value());
    EXPECT_TRUE(body->Value() == typeid(BodyAsset));
    EXPECT_EQ(*EnumExtension::GetCustomType(Part::Rim), DataTypeOf<RimAsset>());
    // Empty for two reasons: Strip is a member without a type, and 9 is no member.
    EXPECT_FALSE(EnumExtension::GetCustomType(Part::Strip).has_value());
    EXPECT_FALSE(EnumExtension::GetCustomType(static_cast<Part>(9)).has_value());
}

TEST(ScriptableObjectExtension, ChangeListCountCutsOrPads) {
    struct Case {
        std::size_t count;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {3, {"a", "b", "c"}},
        {1, {"a"}},
        {0, {}},
        {5, {"a", "b", "c", "", ""}},
    };
    const BodyAsset asset;
    for (const Case& c : cases) {
        // Built anew for each case because the call changes the list in place; growing from 3 to 5
        // appends two empty strings.
        std::vector<std::string> list = {"a", "b", "c"};
        Quillfen::Utility::ScriptableObjectExtension::ChangeListCount(asset, c.count, list);
        EXPECT_EQ(list, c.expected) << c.count;
    }
}

}  // namespace
