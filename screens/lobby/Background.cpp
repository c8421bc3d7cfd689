/*
 * Maps menu paths to background pictures and shows each new one by swapping two images. The image
 * not in use receives the sprite and turns opaque, the other turns transparent, and currentlyA
 * flips to record which one is showing.
 */
#include "screens/lobby/Background.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/utility/ResourceManager.h"

namespace Zorvik::Menu {

std::string Background::PictureFor(const std::string& path) {
    if (path.empty()) return "Home";
    // A prefix test, so sub-pages of the profile keep its picture; the result paths must match
    // exactly.
    if (path.starts_with("profile")) return "Profile";
    if (path == "result" || path == "postresult") return "Result";
    return {};
}

void Background::OnMenuChanged(const std::string& path) {
    const std::string picture = PictureFor(path);
    if (picture == "Home") {
        SetHome();
    } else if (!picture.empty()) {
        SetBackground(picture);
    }
}

void Background::SetHome() {
    SetBackground("Home");
    // Set after the call because SetBackground clears the flag on every swap.
    currentlyHome = true;
}

void Background::SetBackground(const std::string& backgroundName) {
    // Repeating the shown picture must not swap, or the same sprite would be loaded again into the
    // other image.
    if (backgroundName == current) return;
    current = backgroundName;
    auto sprite = Quillfen::Utility::ResourceManager::LoadSprite(kFolder, backgroundName);
    // Initially currentlyA is false, so the first picture goes to imageA with kSizeA.
    Engine::UI::Image* receiving = currentlyA ? imageB.Get() : imageA.Get();
    Engine::UI::Image* other = currentlyA ? imageA.Get() : imageB.Get();
    const float size = currentlyA ? kSizeB : kSizeA;
    if (receiving) {
        auto& rect = receiving->rectTransform();
        const Engine::Vector2 screen = Engine::UI::UISystem::Current().ScreenSize();
        // 2400 x 1080 gives about 2.22 and spans the width; 1920 x 1080 gives about 1.78 and spans
        // the height. A zero screen height gives 0 and takes the second branch too.
        const float aspect = screen.y > 0.0f ? screen.x / screen.y : 0.0f;
        const Engine::Vector2 at = rect.AnchoredPosition();
        if (aspect >= kWideAspect) {
            // Across the full width at mid-height: left and right edges on the screen's.
            rect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
            rect.SetSizeDelta({0.0f, size});
            rect.SetAnchoredPosition({0.0f, at.y});
        } else {
            // Over the full height at mid-width: top and bottom edges on the screen's.
            rect.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
            rect.SetSizeDelta({size, 0.0f});
            rect.SetAnchoredPosition({at.x, 0.0f});
        }
        receiving->SetSprite(sprite);
        receiving->color = Engine::Color::White();
    }
    if (other) other->color = {1.0f, 1.0f, 1.0f, 0.0f};
    currentlyA = !currentlyA;
    currentlyHome = false;
    if (auto* a = imageA.Get()) a->rectTransform().SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace Zorvik::Menu
