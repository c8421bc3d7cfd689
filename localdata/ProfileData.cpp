/*
 * Converts the profile to and from a flat JSON object in which even the numbers are texts: an age
 * of 30 is stored as "30" and becomes a number again on reading.
 */
#include "localdata/ProfileData.h"

#include "localdata/JsonText.h"

namespace Zorvik::LocalData {

nlohmann::ordered_json ProfileData::ToJsonNode() const {
    nlohmann::ordered_json node = nlohmann::ordered_json::object();
    node["FullName"] = FullName;
    node["UserName"] = UserName;
    node["VerifiedEmail"] = VerifiedEmail;
    node["Age"] = std::to_string(Age);
    node["Sex"] = std::to_string(Sex);
    return node;
}

std::string ProfileData::ToJson() const { return JsonText::Compact(ToJsonNode()); }

Engine::Result<ProfileData> ProfileData::FromJsonNode(const nlohmann::ordered_json& node) {
    // The member reads below report no failure of their own, so a wrong kind of node, such as an
    // array, has to be turned away here.
    if (!node.is_object()) return Engine::Error{"the profile is not a JSON object"};
    ProfileData profile;
    profile.FullName = JsonText::MemberText(node, "FullName");
    profile.UserName = JsonText::MemberText(node, "UserName");
    profile.VerifiedEmail = JsonText::MemberText(node, "VerifiedEmail");
    profile.Age = JsonText::LenientInt(JsonText::MemberText(node, "Age"));
    profile.Sex = JsonText::LenientInt(JsonText::MemberText(node, "Sex"));
    return profile;
}

}  // namespace Zorvik::LocalData
