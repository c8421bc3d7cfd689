#include "screens/popups/PopupData.h"

#include <string_view>

#include "engine/text/NumberFormat.h"

namespace Zorvik::Menu {

std::string PopupData::Text(const std::any& value) {
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* c = std::any_cast<const char*>(&value)) return *c ? std::string(*c) : std::string();
    if (const auto* v = std::any_cast<std::string_view>(&value)) return std::string(*v);
    if (const auto* i = std::any_cast<int>(&value)) return std::to_string(*i);
    if (const auto* l = std::any_cast<long>(&value)) return std::to_string(*l);
    if (const auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    if (const auto* f = std::any_cast<float>(&value)) return Engine::NumberFormat::Format(*f);
    if (const auto* d = std::any_cast<double>(&value)) return Engine::NumberFormat::Format(*d);
    return {};
}

std::string PopupData::TextAt(const Quillfen::Menu::MenuData& data, std::size_t index) {
    return index < data.size() ? Text(data[index]) : std::string();
}

}  // namespace Zorvik::Menu
