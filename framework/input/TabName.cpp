/*
 * Writes the name to its text, or does nothing without one.
 */
#include "framework/input/TabName.h"

namespace Quillfen::Input {

void TabName::SetName(const std::string& text) {
    if (Engine::UI::Text* label = nameText.Get()) label->SetText(text);
}

}  // namespace Quillfen::Input
