// Base of every backend client: one shared HTTP client whose bearer header follows the current
// credential, the token-error markers, the Error event, and the one request pipeline every
// operation follows. An operation never throws: every failure becomes a result.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/net/HttpClient.h"
#include "services/BaseResponse.h"
#include "services/ServiceResult.h"

namespace Zorvik::Services {

class Credential;

class Service {
public:
    Service(std::string uri, bool isUsingTokenAsHeader);
    virtual ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    Engine::Event<std::exception_ptr> Error;  // offered every failure of an operation
    const std::string malformedToken = "MALFORMED TOKEN";
    const std::string expiredToken = "ID TOKEN HAS EXPIRED";

    // Logs the failure ("RaiseError \n" and its text, secrets masked) and raises Error.
    void RaiseError(std::exception_ptr e);
    void UpdateCredential(const Credential* current);
    const Engine::Net::HttpClient& HttpClient() const { return httpClient_; }

    // Whether the upper-cased body holds the success word as a whole word: "SUCCESS" is found in
    // "\"SUCCESS\"" and "NOT A SUCCESS." but not in "UNSUCCESSFUL".
    static bool ContainsWord(std::string_view upperBody, std::string_view word);
    static std::string Upper(std::string_view text);
    // The failure's kind and message, with secrets masked ("Network Unavailable" for a request
    // that reached no server).
    static std::string FailureText(std::exception_ptr e);
    // The integer under the preference key "user_id" (0 when absent), for log lines.
    static int StoredUserId();

protected:
    // One operation's request and its log lines.
    struct Call {
        std::string label{};  // operation name for the log
        std::string method = "GET";
        std::string path{};  // relative path, query included
        Engine::Net::HttpContent content{};
        bool logBefore = true;                 // label " : \n" path, then logValues
        std::vector<std::string> logValues{};  // one line each after the path
        bool logBody = true;                   // bodyHead (default: label " message : \n") and the body
        std::function<std::string()> bodyHead{};
        bool rawAnswer = false;        // no empty-body or token-marker test
        std::string callScopedBase{};  // non-empty: send on a client of this address instead
        // Runs once an answer arrived, before it is judged; a failure becomes the call's failure.
        std::function<void()> onAnswer{};
    };

    // The steps up to the reading of the body.
    struct Outcome {
        enum class Kind { Body, EmptyBody, TokenRejected, Failed } kind = Kind::Failed;
        int status = 0;
        std::string body;
        std::string failure;  // text of the failure (Failed)
    };
    Engine::Task<Outcome> Send(Call call);

    // Record mapping: read(object) builds the record from the body's one JSON object.
    template <class R, class Read>
    Engine::Task<ServiceResult<R>> Map(Call call, Read read) {
        Outcome o = co_await Send(std::move(call));
        if (o.kind != Outcome::Kind::Body) co_return Early<R>(o);
        try {
            const auto json = nlohmann::json::parse(o.body);
            if (!json.is_object()) throw std::invalid_argument("the answer is not one JSON object");
            co_return ServiceResult<R>{read(json), o.status};
        } catch (...) {
            co_return Fail<R>(std::current_exception());
        }
    }

    // List reading: an answer that is no JSON array is "Null Response"; otherwise add(record,
    // element) for every element in order on the record with its empty list. A failing element
    // fails the whole operation.
    template <class R, class Add>
    Engine::Task<ServiceResult<R>> List(Call call, Add add) {
        Outcome o = co_await Send(std::move(call));
        if (o.kind != Outcome::Kind::Body) co_return Early<R>(o);
        try {
            const auto json = nlohmann::json::parse(o.body);
            if (!json.is_array()) co_return ServiceResult<R>{R(std::string(NullResponse)), o.status};
            R record;
            for (const auto& element : json) add(record, element);
            co_return ServiceResult<R>{std::move(record), o.status};
        } catch (...) {
            co_return Fail<R>(std::current_exception());
        }
    }

    // Success marker: isSuccess when the upper-cased body holds the word.
    template <class R = BaseResponse>
    Engine::Task<ServiceResult<R>> Succeeds(Call call, std::string successWord) {
        Outcome o = co_await Send(std::move(call));
        if (o.kind != Outcome::Kind::Body) co_return Early<R>(o);
        co_return ServiceResult<R>{R(ContainsWord(Upper(o.body), successWord)), o.status};
    }

    static constexpr const char* NullResponse = "Null Response";
    static constexpr const char* NetworkUnavailable = "Network Unavailable";

private:
    template <class R>
    static ServiceResult<R> Early(const Outcome& o) {
        switch (o.kind) {
            case Outcome::Kind::EmptyBody:
                return {R(std::string(NullResponse)), o.status};
            case Outcome::Kind::TokenRejected:
                return {std::nullopt, 401};
            case Outcome::Kind::Failed:
                return {R(o.failure), 410};
            case Outcome::Kind::Body:
                break;
        }
        return {R(std::string(NullResponse)), o.status};
    }

    template <class R>
    ServiceResult<R> Fail(std::exception_ptr e) {
        RaiseError(e);
        return {R(FailureText(e)), 410};
    }

    Engine::Net::HttpClient httpClient_;
    Engine::Connection credentialSubscription_;
};

}  // namespace Zorvik::Services
