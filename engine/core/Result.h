// Outcome of an operation that can fail in normal use: a value or an error text.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace Engine {

struct Error {
    std::string message;
};

// The value sits at variant index 0 and the error at index 1. Ok() and the accessors all depend on
// that order.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : data_(std::move(value)) {}
    Result(Error error) : data_(std::move(error)) {}

    bool Ok() const { return data_.index() == 0; }
    explicit operator bool() const { return Ok(); }
    const T& Value() const& {
        assert(Ok());
        return std::get<0>(data_);
    }
    T& Value() & {
        assert(Ok());
        return std::get<0>(data_);
    }
    // Picked for an rvalue Result, so a move-only T can be moved out. The reference points into
    // the Result and must not outlive it.
    T&& Value() && {
        assert(Ok());
        return std::get<0>(std::move(data_));
    }
    const T& operator*() const& { return Value(); }
    const T* operator->() const { return &Value(); }
    const std::string& ErrorMessage() const {
        assert(!Ok());
        return std::get<1>(data_).message;
    }
    // Copies the held value, as the method is const, so T must be copyable here.
    T ValueOr(T fallback) const { return Ok() ? Value() : std::move(fallback); }

private:
    std::variant<T, Error> data_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    // A default-constructed status means success, since no error is stored.
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}

    bool Ok() const { return !error_.has_value(); }
    explicit operator bool() const { return Ok(); }
    const std::string& ErrorMessage() const {
        // Check Ok() first: dereferencing an empty optional is undefined.
        assert(!Ok());
        return error_->message;
    }

private:
    std::optional<Error> error_;
};

using Status = Result<void>;

}  // namespace Engine
