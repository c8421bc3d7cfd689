// Client of the profile and play-time areas: read, update and check the profile, read and write
// the total play time. The profile update also stores the submitted user name in the sign-in data.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "services/BaseResponse.h"
#include "services/Service.h"
#include "services/profile/GetPlayTimeResponse.h"
#include "services/profile/GetProfileResponse.h"
#include "services/profile/UpdateProfileFormData.h"

namespace Zorvik::Services::Profile {

using BaseResponse = Services::BaseResponse;

class ProfileService : public Service {
public:
    static constexpr std::string_view ProfilePath = "profile";
    static constexpr std::string_view PlaytimePath = "playtime";

    static ProfileService& Instance();
    // A client of its own on uri, with the bearer header.
    explicit ProfileService(std::string uri);

    Engine::Task<ServiceResult<GetProfileResponse>> GetProfile();
    // The e-mail address is masked in the log.
    Engine::Task<ServiceResult<BaseResponse>> UpdateProfile(UpdateProfileFormData updateProfileFormData);
    Engine::Task<ServiceResult<BaseResponse>> CheckProfile();
    Engine::Task<ServiceResult<GetPlayTimeResponse>> GetPlayTime();
    Engine::Task<ServiceResult<BaseResponse>> UpdatePlaytime(std::string totalPlaytime, std::string lastPlay);
};

}  // namespace Zorvik::Services::Profile
