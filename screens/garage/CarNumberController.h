// The garage's number plate page: the plate is typed as a whole number and stored with at least
// two digits.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "framework/menu/SubMenuController.h"
#include "screens/garage/IModification.h"

namespace Zorvik::Menu {

class CarNumberController : public Quillfen::Menu::SubMenuController, public IModification {
public:
    std::string Path() const override;
    void Init() override;

    // The stored plate of a typed text: empty stays empty; otherwise the whole number with at
    // least two digits ("7" 07, "-5" -05), and text that is no 32-bit number (letters, an
    // overflowing number) 00.
    static std::string PlateText(std::string_view typed);

    Engine::Ref<Engine::UI::InputField> numberInput;  // the typed plate

protected:
    void OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) override;

private:
    void OnEndEdit(const std::string& text);
};

}  // namespace Zorvik::Menu
