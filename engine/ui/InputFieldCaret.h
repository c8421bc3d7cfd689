// Draws an input field's caret and selection highlight, under its text.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class InputField;

class InputFieldCaret : public Graphic {
public:
    Ref<InputField> field;

    void Populate(QuadBuilder& builder) override;
};

}  // namespace Engine::UI
