// Failure of an HTTP request that produced no response: told apart by kind.
#pragma once

#include <stdexcept>
#include <string>

namespace Engine::Net {

enum class HttpErrorKind {
    Transport,  // no connection, refused, name not resolved, broken transfer
    Timeout,    // connect or total time-out
    Other,      // anything else (bad address, library failure)
};

class HttpError : public std::runtime_error {
public:
    HttpError(HttpErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    HttpErrorKind Kind() const { return kind_; }
    bool IsTransport() const { return kind_ == HttpErrorKind::Transport; }

private:
    HttpErrorKind kind_;
};

}  // namespace Engine::Net
