/*
 * Describes the loading screen as one object template and registers it under the folder and name
 * that LoadingManager defines. The builder makes the root a canvas, adds the manager to it,
 * creates the screen with its spinner, bar and percentage, and finally gives the manager pointers
 * to the parts it updates.
 */
#include "content/ui/LoadingScreenTemplate.h"

#include <memory>

#include "content/ui/UiParts.h"
#include "driving/scene/LoadingManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Zorvik::Content {

Engine::ObjectTemplate LoadingScreenTemplate::Make() {
    return {"LoadingManager", [](Engine::GameObject& root) {
                // Called for its effect, not its result: the root has its RectTransform before the
                // canvas components join it.
                Engine::UI::RectTransform::Of(root);
                root.AddComponent<Engine::UI::CanvasScaler>();
                root.AddComponent<Engine::UI::Canvas>().sortingOrder = sortingOrder;
                root.AddComponent<Engine::UI::GraphicRaycaster>();
                auto& manager = root.AddComponent<LoadingManager>();

                Engine::GameObject& screen = UiParts::Fill(root, "LoadingScreen", {0.05f, 0.06f, 0.09f, 1.0f});
                Engine::GameObject& spinner = UiParts::Box(screen, "Spinner", {0.5f, 0.5f}, {0.0f, 90.0f},
                                                           {120.0f, 120.0f}, {0.95f, 0.75f, 0.15f, 1.0f});
                Engine::GameObject& track = UiParts::Box(screen, "BarTrack", {0.5f, 0.5f}, {0.0f, -80.0f},
                                                         {900.0f, 24.0f}, {0.2f, 0.22f, 0.26f, 1.0f});
                // Stretched over the track, the bar grows by fillAmount and not by width: 0.5
                // shows 450 of the 900 units.
                Engine::GameObject& bar = UiParts::Fill(track, "Bar", {0.95f, 0.75f, 0.15f, 1.0f});
                // Fill adds an Image whatever the colour, so this dereference holds.
                auto& fill = *bar.GetComponent<Engine::UI::Image>();
                fill.type = Engine::UI::Image::Type::Filled;
                fill.fillMethod = Engine::UI::Image::FillMethod::Horizontal;
                fill.fillAmount = 0.0f;
                // With zero alpha Box adds no Image, so this object only places the label.
                Engine::GameObject& number =
                    UiParts::Box(screen, "Percent", {0.5f, 0.5f}, {0.0f, -150.0f}, {400.0f, 80.0f}, {0, 0, 0, 0});
                // The manager sits on the root, outside the screen object, so hiding the screen
                // does not switch off the manager.
                manager.loadingScreen = &screen;
                manager.progressCircle = &Engine::UI::RectTransform::Of(spinner);
                manager.progressBar = &fill;
                manager.progressNumTxt = &UiParts::Label(number, "0%", 48.0f);
            }};
}

void LoadingScreenTemplate::Register(Engine::ResourceRegistry& resources) {
    resources.Register<Engine::ObjectTemplate>(
        Engine::ResourceRegistry::Join(LoadingManager::TemplateFolder, LoadingManager::TemplateName),
        std::make_shared<Engine::ObjectTemplate>(Make()));
}

}  // namespace Zorvik::Content
