// The garage's heading, which follows the menu path.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/menu/IWidget.h"

namespace Zorvik::Menu {

class SelectCarWidget : public Engine::Behaviour, public Quillfen::Menu::IWidget {
public:
    static constexpr std::string_view kChooseCar = "Pilih Mobil";
    static constexpr std::string_view kChooseColor = "Pilih Warna";
    static constexpr std::string_view kOther = "Not Implemented";

    void OnMenuChanged(const std::string& path) override;

    Engine::Ref<Engine::UI::Text> text;  // the heading, taken at start

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Zorvik::Menu
