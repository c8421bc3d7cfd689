// Body of an HTTP request: none, a URL-encoded form, a multipart form of UTF-8 text parts, or JSON.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine::Net {

using FormFields = std::vector<std::pair<std::string, std::string>>;  // (name, value) in send order

struct UrlEncodedForm {
    FormFields fields;
};
struct MultipartForm {
    FormFields fields;
};
struct JsonBody {
    std::string text;  // UTF-8 JSON
};

using HttpContent = std::variant<std::monostate, UrlEncodedForm, MultipartForm, JsonBody>;

}  // namespace Engine::Net
