#include "services/login/LoginService.h"

#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "services/JsonFields.h"
#include "services/ServiceConnections.h"
#include "services/login/DeviceInfo.h"

namespace Zorvik::Services::Login {

LoginService::GameCenterAuth::GameCenterAuth(std::string playerId, std::string bundleId, std::string name,
                                             std::string url, std::string signature, std::string salt,
                                             std::uint64_t timeStamp)
    : PlayerId(std::move(playerId)),
      BundleId(std::move(bundleId)),
      Name(std::move(name)),
      PublicKeyUrl(std::move(url)),
      Signature(std::move(signature)),
      Salt(std::move(salt)),
      Timestamp(timeStamp) {}

std::string LoginService::GameCenterAuth::ToJson() const {
    nlohmann::ordered_json json;
    json["PlayerId"] = PlayerId;
    json["BundleId"] = BundleId;
    json["Name"] = Name;
    json["PublicKeyUrl"] = PublicKeyUrl;
    json["Signature"] = Signature;
    json["Salt"] = Salt;
    // Sent as a double-precision number; written without a fraction when it has none.
    const double timestamp = static_cast<double>(Timestamp);
    if (timestamp < 18446744073709551616.0 && std::trunc(timestamp) == timestamp) {
        json["Timestamp"] = static_cast<std::uint64_t>(timestamp);
    } else {
        json["Timestamp"] = timestamp;
    }
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

LoginService& LoginService::Instance() {
    static LoginService instance(ServiceConnections::Current().LoginServiceUrl);
    return instance;
}

LoginService::LoginService(std::string uri) : Service(std::move(uri), false) {}

std::string LoginService::gameCenterServiceUrl() { return ServiceConnections::Current().GameCenterServiceUrl; }

std::string LoginService::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

Engine::Task<ServiceResult<LoginResponse>> LoginService::Login(std::string token) {
    // The ID token is URL-safe as issued; encoding keeps any other token from changing the query.
    Call call{.label = "Login", .method = "POST", .path = std::string(LoginPath) + "?token=" + PercentEncode(token)};
    call.logBefore = false;
    call.logBody = false;
    return Map<LoginResponse>(std::move(call), [](const nlohmann::json& o) {
        LoginResponse r;
        r.user_id = JsonFields::ReadInt(o, "user_id");
        r.errorMessage = JsonFields::ReadText(o, "errorMessage");
        return r;
    });
}

Engine::Task<ServiceResult<GameCenterResponse>> LoginService::Login(GameCenterAuth gameCenterAuth) {
    Call call{.label = "GameCenterLogin",
              .method = "POST",
              .path = "api/gamecenter",
              .content = Engine::Net::JsonBody{gameCenterAuth.ToJson()}};
    call.logBefore = false;
    call.logBody = false;  // carries the token the server issues
    call.callScopedBase = gameCenterServiceUrl();
    return Map<GameCenterResponse>(std::move(call), [](const nlohmann::json& o) {
        GameCenterResponse r;
        r.message = JsonFields::ReadText(o, "message");
        r.token = JsonFields::ReadText(o, "token");
        return r;
    });
}

Engine::Task<ServiceResult<BindInfo>> LoginService::Bind(Call call, std::string messageHead) {
    call.logBefore = false;
    call.bodyHead = [] { return std::string(); };  // the body alone
    call.rawAnswer = true;
    Outcome o = co_await Send(std::move(call));
    if (o.kind == Outcome::Kind::Failed) co_return ServiceResult<BindInfo>{BindInfo(false, o.failure), 410};
    const std::string message = "UserID:" + std::to_string(StoredUserId()) + " " + messageHead + " " + o.body;
    co_return ServiceResult<BindInfo>{BindInfo(true, message), o.status};
}

Engine::Task<ServiceResult<BindInfo>> LoginService::Device() {
    const DeviceInfo d = DeviceInfo::Current();
    Engine::Net::UrlEncodedForm form{{
        {"uid", d.uid},
        {"device_model", d.deviceModel},
        {"os", d.operatingSystem},
        {"processor_type", d.processorType},
        {"processor_count", std::to_string(d.processorCount)},
        {"processor_freq", std::to_string(d.processorFrequency)},
        {"ram", std::to_string(d.systemMemorySize)},
        {"gpu_vendor", d.graphicsDeviceVendor},
        {"gpu_type", d.graphicsDeviceType},
        {"gpu_name", d.graphicsDeviceName},
        {"gpu_memory", std::to_string(d.graphicsMemorySize)},
    }};
    return Bind({.label = "Device", .method = "POST", .path = "register/Device", .content = std::move(form)},
                "LoginService.Device");
}

Engine::Task<ServiceResult<BindInfo>> LoginService::SendFirebaseFcmToken(std::string token) {
    Engine::Net::UrlEncodedForm form{{{"token", std::move(token)}}};
    return Bind(
        {.label = "FirebaseFcmToken", .method = "POST", .path = "register/bind/fcm", .content = std::move(form)},
        "LoginService.FirebaseFcmToken");
}

}  // namespace Zorvik::Services::Login
