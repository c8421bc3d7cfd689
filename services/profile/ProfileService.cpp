#include "services/profile/ProfileService.h"

#include <stdexcept>

#include "services/JsonFields.h"
#include "services/LogMask.h"
#include "services/ServiceConnections.h"
#include "services/localdata/ServicePersistentLocalData.h"

namespace Zorvik::Services::Profile {

ProfileService& ProfileService::Instance() {
    static ProfileService instance(ServiceConnections::Current().ProfileServiceUrl);
    return instance;
}

ProfileService::ProfileService(std::string uri) : Service(std::move(uri), true) {}

Engine::Task<ServiceResult<GetProfileResponse>> ProfileService::GetProfile() {
    return Map<GetProfileResponse>({.label = "GetProfile", .path = std::string(ProfilePath) + "/getProfile"},
                                   [](const nlohmann::json& o) {
                                       GetProfileResponse r;
                                       r.user_id = JsonFields::ReadInt(o, "user_id");
                                       r.name = JsonFields::ReadText(o, "name");
                                       r.username = JsonFields::ReadText(o, "username");
                                       r.firebase_uid = JsonFields::ReadText(o, "firebase_uid");
                                       r.email = JsonFields::ReadText(o, "email");
                                       r.age = JsonFields::ReadInt(o, "age");
                                       r.gender = JsonFields::ReadText(o, "gender");
                                       r.user_policy_accept = JsonFields::ReadBool(o, "user_policy_accept");
                                       r.total_playtime = JsonFields::ReadText(o, "total_playtime");
                                       r.errorMessage = JsonFields::ReadText(o, "errorMessage");
                                       return r;
                                   });
}

Engine::Task<ServiceResult<BaseResponse>> ProfileService::UpdateProfile(UpdateProfileFormData form) {
    const std::string gender = Upper(form.Gender);
    Call call{.label = "UpdateProfile", .method = "PUT", .path = std::string(ProfilePath) + "/update"};
    call.logValues = {form.Name,
                      form.UserName,
                      std::string(LogMask::Mask),
                      std::to_string(form.Age),
                      gender,
                      std::to_string(form.UserPolicyAccept)};
    call.content = Engine::Net::MultipartForm{{
        {"name", form.Name},
        {"username", form.UserName},
        {"email", form.Email},
        {"age", std::to_string(form.Age)},
        {"gender", gender},
        {"user_policy_accept", std::to_string(form.UserPolicyAccept)},
    }};
    // Stored for every answer that arrives, before it is judged.
    call.onAnswer = [userName = form.UserName] {
        const Engine::Status stored = ::Service::LocalData::ServicePersistentLocalData::SetUserName(userName);
        if (!stored.Ok()) throw std::runtime_error("cannot store the user name: " + stored.ErrorMessage());
    };
    return Succeeds(std::move(call), "SUCCESS");
}

Engine::Task<ServiceResult<BaseResponse>> ProfileService::CheckProfile() {
    return Succeeds({.label = "CheckProfile", .path = std::string(ProfilePath) + "/checkProfile"}, "PROFILE COMPLETE");
}

Engine::Task<ServiceResult<GetPlayTimeResponse>> ProfileService::GetPlayTime() {
    return Map<GetPlayTimeResponse>({.label = "GetPlayTime", .path = std::string(PlaytimePath) + "/getPlaytime"},
                                    [](const nlohmann::json& o) {
                                        GetPlayTimeResponse r;
                                        r.userId = JsonFields::ReadInt(o, "userId");
                                        r.total_playtime = JsonFields::ReadText(o, "total_playtime");
                                        r.last_play = JsonFields::ReadText(o, "last_play");
                                        r.errorMessage = JsonFields::ReadText(o, "errorMessage");
                                        return r;
                                    });
}

Engine::Task<ServiceResult<BaseResponse>> ProfileService::UpdatePlaytime(std::string totalPlaytime,
                                                                         std::string lastPlay) {
    Call call{.label = "UpdatePlaytime", .method = "PUT", .path = std::string(PlaytimePath) + "/updatePlaytime"};
    call.logValues = {totalPlaytime, lastPlay};
    call.content =
        Engine::Net::MultipartForm{{{"total_playtime", std::move(totalPlaytime)}, {"last_play", std::move(lastPlay)}}};
    return Succeeds(std::move(call), "SUCCESS");
}

}  // namespace Zorvik::Services::Profile
