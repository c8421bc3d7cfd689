#include "services/Service.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpError.h"
#include "services/Credential.h"
#include "services/LogMask.h"

namespace Zorvik::Services {
namespace {

std::string KindName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

Service::Service(std::string uri, bool isUsingTokenAsHeader) : httpClient_(std::move(uri)) {
    if (isUsingTokenAsHeader) {
        httpClient_.RemoveHeader("Authorization");
        if (const Credential* current = Credential::Current()) {
            httpClient_.AddHeader("Authorization", "Bearer " + current->UserId());
        }
    }
    // Every client follows the credential, also those created without the header.
    credentialSubscription_ =
        Credential::CredentialChanged().Subscribe([this](const Credential* c) { UpdateCredential(c); });
}

Service::~Service() { credentialSubscription_.Disconnect(); }

void Service::UpdateCredential(const Credential* current) {
    // A cleared credential keeps the last token in the header until a new one comes.
    if (!current) return;
    httpClient_.RemoveHeader("Authorization");
    httpClient_.AddHeader("Authorization", "Bearer " + current->UserId());
}

std::string Service::FailureText(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const Engine::Net::HttpError& error) {
        if (error.IsTransport()) return NetworkUnavailable;
        return LogMask::Text(KindName(typeid(error)) + ": " + error.what());
    } catch (const std::exception& error) {
        return LogMask::Text(KindName(typeid(error)) + ": " + error.what());
    } catch (...) {
        return "unknown failure";
    }
}

void Service::RaiseError(std::exception_ptr e) {
    std::string text;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& error) {
        text = KindName(typeid(error)) + ": " + error.what();
    } catch (...) {
        text = "unknown failure";
    }
    // The failure texts of the HTTP client never hold the request address; a body excerpt of a
    // JSON reader failure may hold anything, so it is masked like every logged body.
    Engine::Log::Error("RaiseError \n" + LogMask::Text(text));
    Error.Invoke(e);
}

int Service::StoredUserId() {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    return runtime ? runtime->Prefs().GetInt("user_id", 0) : 0;
}

std::string Service::Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

bool Service::ContainsWord(std::string_view upperBody, std::string_view word) {
    if (word.empty()) return false;
    auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t at = upperBody.find(word); at != std::string_view::npos; at = upperBody.find(word, at + 1)) {
        const bool startOk = at == 0 || !isWordChar(upperBody[at - 1]);
        const std::size_t end = at + word.size();
        const bool endOk = end >= upperBody.size() || !isWordChar(upperBody[end]);
        if (startOk && endOk) return true;
    }
    return false;
}

Engine::Task<Service::Outcome> Service::Send(Call call) {
    if (call.logBefore) {
        std::string line = call.label + " : \n" + call.path;
        for (const std::string& v : call.logValues) line += "\n" + v;
        Engine::Log::Info(LogMask::Text(line));
    }
    Outcome outcome;
    try {
        const bool scoped = !call.callScopedBase.empty();
        const Engine::Net::HttpClient callScoped(call.callScopedBase);
        const Engine::Net::HttpClient& client = scoped ? callScoped : httpClient_;
        Engine::Net::HttpResponse response = co_await client.Send(call.method, call.path, std::move(call.content));
        if (call.logBody) {
            const std::string head = call.bodyHead ? call.bodyHead() : call.label + " message : \n";
            Engine::Log::Info(LogMask::Text(head + response.body));
        }
        if (call.onAnswer) call.onAnswer();
        outcome.status = response.status;
        outcome.body = std::move(response.body);
        if (call.rawAnswer) {
            outcome.kind = Outcome::Kind::Body;
        } else if (outcome.body.empty()) {
            outcome.kind = Outcome::Kind::EmptyBody;
        } else {
            const std::string upper = Upper(outcome.body);
            const bool rejected =
                upper.find(malformedToken) != std::string::npos || upper.find(expiredToken) != std::string::npos;
            outcome.kind = rejected ? Outcome::Kind::TokenRejected : Outcome::Kind::Body;
        }
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        RaiseError(e);
        outcome.kind = Outcome::Kind::Failed;
        outcome.failure = FailureText(e);
    }
    co_return outcome;
}

}  // namespace Zorvik::Services
