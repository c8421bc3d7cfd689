// The tab buttons among an object's direct children, of which exactly the chosen one is shown
// selected; an optional TabName label follows the selected tab.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/input/TabButton.h"

namespace Quillfen::Input {

class TabGroup : public Engine::Behaviour {
public:
    Engine::Event<const std::string&> TabSelected;  // a tab was chosen (SetTab or a release)
    Engine::Event<const std::string&> TabPressed;   // a tab was released, before TabSelected

    // Select and announce.
    void SetTab(const std::string& path);
    // Select without announcing. A path no tab carries deselects every tab; SelectedTab stays.
    void SetSelected(const std::string& path);

    // The tab last selected, or null.
    TabButton* SelectedTab() const { return selectedTab.Get(); }
    const std::vector<Engine::Ref<TabButton>>& TabButtons() const { return tabButtons; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTabReleased(const std::string& path);
    void MoveNameAfter(TabButton& tab, const std::string& path);

    std::vector<Engine::Ref<TabButton>> tabButtons;  // the direct children's tabs, in child order
    Engine::Ref<TabButton> selectedTab;              // last selected
};

}  // namespace Quillfen::Input
