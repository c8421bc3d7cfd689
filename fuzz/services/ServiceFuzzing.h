// Drives one real service operation against the loopback answer server with a fuzzed status and
// body, and checks what every reader of the request pipeline promises, whatever the body:
// an empty body is "Null Response", a token marker is a rejection (no record, 401), anything else
// yields a record with the answer's status, or 410 with the failure's text.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Task.h"
#include "engine/net/HttpTransfers.h"
#include "fuzz/support/AnswerServer.h"
#include "fuzz/support/FuzzSandbox.h"
#include "services/Service.h"
#include "services/ServiceConnections.h"
#include "services/ServiceResult.h"

namespace Zorvik::Fuzz {

class ServiceFuzzing {
public:
    // What one operation's result showed.
    struct Outcome {
        bool present = false;                     // a record came back
        int status = 0;                           // the result's status
        std::optional<std::string> errorMessage;  // the record's error text, if it has one
        std::optional<std::size_t> listSize;      // list operations: the rows read, absent on an error
        std::optional<bool> isSuccess;            // success-word operations
    };
    // How an operation reads its answer.
    enum class Reader { Mapping, List, SuccessWord, Raw };
    struct Operation {
        const char* name;
        Reader reader;
        std::string_view successWord;  // SuccessWord only
        std::function<Outcome()> run;  // starts the operation and waits for its result
    };

    // The loopback server every client of a target talks to; the environment table points at it
    // too (the game-center login takes its address from there).
    static AnswerServer& Server() {
        static AnswerServer server = [] {
            FuzzSandbox::Instance();
            return AnswerServer();
        }();
        return server;
    }
    static std::string Base() {
        static const std::string base = [] {
            AnswerServer& server = Server();
            Services::ServiceConnections::Configure({"127.0.0.1", server.Port(), server.Port()});
            return server.Base();
        }();
        return base;
    }

    // Pumps the transfers and steps the runtime until the task is done.
    template <class R>
    static Services::ServiceResult<R> Await(Engine::Task<Services::ServiceResult<R>> task) {
        Engine::Runtime& runtime = FuzzSandbox::Instance().Runtime();
        auto& transfers = runtime.Module<Engine::Net::HttpTransfers>();
        for (int i = 0; i < 4000 && !task.IsCompleted(); ++i) {
            transfers.Pump(std::chrono::milliseconds(5));
            runtime.Step(1.0f / 60.0f);
        }
        FuzzSandbox::Require(task.IsCompleted(), "an operation never completed");
        return task.Result();
    }

    template <class R>
    static Outcome Summary(const Services::ServiceResult<R>& result) {
        Outcome outcome;
        outcome.present = result.record.has_value();
        outcome.status = result.status;
        if (!result.record) return outcome;
        const R& record = *result.record;
        // The game-center answer keeps its failure text in its message.
        if constexpr (requires { record.errorMessage; }) {
            outcome.errorMessage = record.errorMessage;
        } else if constexpr (requires { record.message; }) {
            outcome.errorMessage = record.message;
        }
        if constexpr (requires { record.isSuccess; }) outcome.isSuccess = record.isSuccess;
        return outcome;
    }
    template <class R, class Rows>
    static Outcome ListSummary(const Services::ServiceResult<R>& result, Rows R::*rows) {
        Outcome outcome = Summary(result);
        if (result.record && ((*result.record).*rows)) outcome.listSize = ((*result.record).*rows)->size();
        return outcome;
    }

    // Input: one byte choosing the operation, one choosing the status, then the body.
    static void Run(const std::vector<Operation>& operations, const std::uint8_t* data, std::size_t size) {
        if (size < 2 || operations.empty()) return;
        static constexpr int kStatuses[] = {200, 201, 202, 400, 401, 403, 404, 409, 410, 422, 500, 502, 503};
        const Operation& operation = operations[data[0] % operations.size()];
        const int status = kStatuses[data[1] % std::size(kStatuses)];
        const std::string body(FuzzSandbox::AsText(data + 2, size - 2));
        Server().SetAnswer(status, body);
        const Outcome outcome = operation.run();
        Check(operation, status, body, outcome);
    }

private:
    static void Check(const Operation& operation, int status, const std::string& body, const Outcome& outcome) {
        using Services::Service;
        auto require = [&](bool condition, const std::string& what) {
            FuzzSandbox::Require(condition, std::string(operation.name) + ": " + what);
        };
        if (operation.reader == Reader::Raw) {
            require(outcome.present && outcome.status == status, "a raw answer lost its record or status");
            return;
        }
        const std::string upper = Service::Upper(body);
        if (body.empty()) {
            require(outcome.present && outcome.status == status && outcome.errorMessage == "Null Response",
                    "an empty body is not \"Null Response\" with its status");
            return;
        }
        if (upper.find("MALFORMED TOKEN") != std::string::npos ||
            upper.find("ID TOKEN HAS EXPIRED") != std::string::npos) {
            require(!outcome.present && outcome.status == 401, "a token marker is not a rejection");
            return;
        }
        require(outcome.present, "an answer gave no record");
        require(outcome.status == status || (outcome.status == 410 && outcome.errorMessage),
                "the status is neither the answer's nor 410 with a failure text");
        const auto json = nlohmann::json::parse(body, nullptr, false);
        switch (operation.reader) {
            case Reader::Mapping:
                // Field reads are lenient, so every object maps; anything else is a failure.
                if (json.is_object()) require(outcome.status == status, "a JSON object did not map");
                if (!json.is_discarded() && !json.is_object()) require(outcome.status == 410, "a non-object mapped");
                break;
            case Reader::List: {
                if (!json.is_discarded() && !json.is_array()) {
                    require(outcome.status == status && outcome.errorMessage == "Null Response" && !outcome.listSize,
                            "an answer that is no array is not \"Null Response\"");
                }
                if (outcome.listSize) {
                    require(json.is_array() && outcome.status == status && *outcome.listSize == json.size(),
                            "a list came back without every row of the array");
                }
                bool allRows = json.is_array();
                if (allRows) {
                    for (const auto& row : json) allRows = allRows && (row.is_object() || row.is_array());
                }
                if (allRows) require(outcome.listSize.has_value(), "an array of objects was not read");
                break;
            }
            case Reader::SuccessWord:
                require(outcome.status == status, "a success-word answer failed");
                require(outcome.isSuccess == Service::ContainsWord(upper, operation.successWord),
                        "the success word was judged wrongly");
                break;
            case Reader::Raw:
                break;
        }
    }
};

}  // namespace Zorvik::Fuzz
