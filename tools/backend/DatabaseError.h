// Failure of the backend's database (I/O, full disk, a broken file); answered as a server error.
#pragma once

#include <stdexcept>
#include <string>

namespace Zorvik::Backend {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Zorvik::Backend
