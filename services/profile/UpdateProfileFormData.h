// The registration form as the profile update sends it.
#pragma once

#include <string>

namespace Zorvik::Services::Profile {

struct UpdateProfileFormData {
    std::string Name;
    std::string UserName;
    std::string Email;
    int Age = 0;               // years
    std::string Gender;        // upper-cased before sending
    int UserPolicyAccept = 0;  // 1 accepted, 0 not

    UpdateProfileFormData(std::string name, std::string userName, std::string email, int age, std::string gender,
                          int userPolicyAccept)
        : Name(std::move(name)),
          UserName(std::move(userName)),
          Email(std::move(email)),
          Age(age),
          Gender(std::move(gender)),
          UserPolicyAccept(userPolicyAccept) {}
};

}  // namespace Zorvik::Services::Profile
