#include "content/screens/lobby/StageRequirementPopupTemplate.h"

#include "content/screens/lobby/LobbyParts.h"
#include "content/ui/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/Button.h"
#include "framework/menu/MenuManager.h"
#include "screens/lobby/StageRequirementPopup.h"

namespace Zorvik::Content {

using P = ScreenPalette;

Engine::ObjectTemplate StageRequirementPopupTemplate::Make() {
    return {"stagerequirementPopup", [](Engine::GameObject& root) {
                // The popup's own canvas over the screens (the popup base adds the dimmed blocker).
                Engine::UI::RectTransform::Of(root);
                root.AddComponent<Engine::UI::CanvasScaler>();
                root.AddComponent<Engine::UI::Canvas>().sortingOrder = Quillfen::Menu::MenuManager::kPopupSortingOrder;
                root.AddComponent<Engine::UI::GraphicRaycaster>();
                auto& popup = root.AddComponent<Menu::StageRequirementPopup>();
                Engine::GameObject& panel = UiParts::Panel(root, "Panel", {0.0f, 0.0f}, {900.0f, 560.0f});
                popup.stageTitleTxt = &UiParts::Title(panel, "");
                UiParts::TextAt(panel, "Caption", "SYARAT MEMBUKA TRACK BERIKUTNYA", {0.5f, 1.0f}, {0.0f, -150.0f},
                                {820.0f, 50.0f}, P::kCaptionSize, UiParts::Align::Center, P::kTextMuted);
                popup.timeTxt = &UiParts::TextAt(panel, "TimeCaption", "WAKTU MINIMAL", {0.5f, 0.5f}, {-180.0f, 40.0f},
                                                 {400.0f, 60.0f}, P::kBodySize, UiParts::Align::Left);
                popup.timeValueTxt = &UiParts::TextAt(panel, "TimeValue", "", {0.5f, 0.5f}, {200.0f, 40.0f},
                                                      {360.0f, 60.0f}, 44.0f, UiParts::Align::Right, P::kAccent);
                popup.pointTxt =
                    &UiParts::TextAt(panel, "PointCaption", "POINT MINIMAL", {0.5f, 0.5f}, {-180.0f, -40.0f},
                                     {400.0f, 60.0f}, P::kBodySize, UiParts::Align::Left);
                popup.pointValueTxt = &UiParts::TextAt(panel, "PointValue", "", {0.5f, 0.5f}, {200.0f, -40.0f},
                                                       {360.0f, 60.0f}, 44.0f, UiParts::Align::Right, P::kAccent);
                popup.exitBtn = &*LobbyParts::Touch(panel, "Exit", "KELUAR", {0.5f, 0.0f}, {-210.0f, 80.0f},
                                                    {360.0f, 96.0f}, false);
                popup.continueBtn = &*LobbyParts::Touch(panel, "Continue", "LANJUTKAN", {0.5f, 0.0f}, {210.0f, 80.0f},
                                                        {360.0f, 96.0f}, true);
            }};
}

}  // namespace Zorvik::Content
