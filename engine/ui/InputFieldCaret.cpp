/*
 * Clips to the caret object's own rectangle, then has the field add the selection first and the
 * caret after it.
 */
#include "engine/ui/InputFieldCaret.h"

#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void InputFieldCaret::Populate(QuadBuilder& builder) {
    const InputField* f = field.Get();
    if (!f) return;
    const Text* t = f->textComponent.Get();
    if (!t) return;
    const Rect r = rectTransform().GetRect();
    builder.ClipToLocal(r);
    f->AppendSelectionQuads(builder, r);
    f->AppendCaretQuad(builder, r);
}

}  // namespace Engine::UI
