// Kinds of sign-in.
#pragma once

namespace Zorvik::Services::Login {

enum class AccountType { None = 0, Facebook = 1, GooglePlay = 2, Apple = 3, Google = 4 };

}  // namespace Zorvik::Services::Login
