// A drop-down choice: shows the chosen option's text (and picture) and, when clicked, a list of
// all options over everything else; picking one sets value and reports it through
// onValueChanged. A click beside the list closes it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<const Sprite> image;
    };

    Ref<Text> captionText;    // shows the chosen option's text
    Ref<Image> captionImage;  // shows its picture, when options have them
    std::vector<OptionData> options;
    float itemHeight = 64.0f;   // list rows (canvas units)
    float listFontSize = 0.0f;  // 0: the caption's font size
    Event<int> onValueChanged;

    int Value() const { return value_; }
    // Clamped to the options; reports a change.
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The list's row objects while it is shown (tests and screens).
    GameObject* ListObject() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int v, bool notify);
    void Pick(int index);

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace Engine::UI
