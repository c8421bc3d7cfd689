// The label of a tab group that names the selected tab and stands right after it.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Quillfen::Input {

class TabName : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> nameText;  // the label

    void SetName(const std::string& text);
};

}  // namespace Quillfen::Input
