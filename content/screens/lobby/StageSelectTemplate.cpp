#include "content/screens/lobby/StageSelectTemplate.h"

#include <string>

#include "content/screens/lobby/LobbyParts.h"
#include "content/ui/UiParts.h"
#include "driving/controls/ButtonPath.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIStyle.h"
#include "localdata/stage/StageData.h"
#include "localdata/stage/StageIdUtil.h"
#include "screens/lobby/ButtonViewSetDisable.h"
#include "screens/lobby/HorizontalScrollSnapNew.h"
#include "screens/lobby/StageReqPop.h"
#include "screens/lobby/StageSelectController.h"

namespace Zorvik::Content {

namespace {

using P = ScreenPalette;
using Engine::Vector2;

constexpr const char* kDifficulty[] = {"EASY", "MEDIUM", "HARD"};
constexpr Engine::Color kDifficultyColor[] = {Engine::Color::FromBytes(55, 147, 78),
                                              Engine::Color::FromBytes(196, 149, 48),
                                              Engine::Color::FromBytes(131, 30, 42)};

// The city of a page from its easy stage's definition ("Bandung Easy" gives "Bandung").
std::string CityName(int city) {
    const int easy = city * 100 + 1;
    for (const Stage::StageId id : Stage::StageIdUtil::Values()) {
        if (static_cast<int>(id) != easy) continue;
        std::string name = Stage::StageData::GetString(id, Stage::StageParameter::Name);
        const std::size_t space = name.rfind(' ');
        return space == std::string::npos ? name : name.substr(0, space);
    }
    return {};
}

// One stage card: its button (reporting the stage id), difficulty strip, names, lock and hint.
void StageCard(Engine::GameObject& page, int city, int number, float x) {
    const int stageId = city * 100 + number;
    const std::string cityName = CityName(city);
    auto& button = LobbyParts::TouchButton<Input::ButtonPath>(
        page, "Stage" + std::to_string(stageId), "", {0.5f, 0.5f}, {x, -20.0f},
        {StageSelectTemplate::kCardWidth, StageSelectTemplate::kCardHeight}, false);
    button.Path = std::to_string(stageId);
    Engine::GameObject& card = button.gameObject();
    auto* image = card.GetComponent<Engine::UI::Image>();
    image->color = P::kPanel;

    Engine::GameObject& strip = LobbyParts::Plate(card, "Difficulty", {0.5f, 1.0f}, {0.0f, -50.0f}, {400.0f, 76.0f},
                                                  kDifficultyColor[number - 1]);
    UiParts::TextAt(strip, "Label", std::string("<b>") + kDifficulty[number - 1] + "</b>", {0.5f, 0.5f}, {},
                    {380.0f, 70.0f}, 44.0f, UiParts::Align::Center, P::kText);
    UiParts::TextAt(card, "Number", "<b>" + std::to_string(city + 1) + "-" + std::to_string(number) + "</b>",
                    {0.5f, 0.5f}, {0.0f, 40.0f}, {400.0f, 170.0f}, 150.0f, UiParts::Align::Center, P::kAccent);
    UiParts::TextAt(card, "City", cityName, {0.5f, 0.5f}, {0.0f, -90.0f}, {400.0f, 60.0f}, 40.0f,
                    UiParts::Align::Center, P::kText);
    UiParts::TextAt(card, "Hint", "Tahan (i) untuk syaratnya", {0.5f, 0.0f}, {0.0f, 50.0f}, {400.0f, 50.0f},
                    P::kCaptionSize, UiParts::Align::Center, P::kTextMuted);

    // The locked look: a dark veil with a padlock while the button ignores touches.
    Engine::GameObject& veil = LobbyParts::Plate(card, "Locked", {0.5f, 0.5f}, {},
                                                 {StageSelectTemplate::kCardWidth, StageSelectTemplate::kCardHeight},
                                                 {0.02f, 0.03f, 0.06f, 0.72f});
    Engine::GameObject& lock =
        LobbyParts::Plate(veil, "Padlock", {0.5f, 0.5f}, {0.0f, 10.0f}, {120.0f, 96.0f}, P::kTextMuted);
    LobbyParts::Plate(lock, "Shackle", {0.5f, 1.0f}, {0.0f, 30.0f}, {80.0f, 70.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
    UiParts::Box(lock, "ShackleL", {0.5f, 1.0f}, {-30.0f, 30.0f}, {16.0f, 60.0f}, P::kTextMuted);
    UiParts::Box(lock, "ShackleR", {0.5f, 1.0f}, {30.0f, 30.0f}, {16.0f, 60.0f}, P::kTextMuted);
    UiParts::Box(lock, "ShackleTop", {0.5f, 1.0f}, {0.0f, 56.0f}, {76.0f, 16.0f}, P::kTextMuted);
    UiParts::TextAt(veil, "Label", "<b>TERKUNCI</b>", {0.5f, 0.5f}, {0.0f, -90.0f}, {400.0f, 60.0f}, 40.0f,
                    UiParts::Align::Center, P::kTextMuted);
    auto& view = card.AddComponent<Menu::ButtonViewSetDisable>();
    view.image = image;
    view.normalSprite = image->sprite;
    view.pressedSprite = image->sprite;
    view.disableObject = &veil;

    // The requirement hint: hold the (i) to read what opens the next stage. It sits above the
    // veil so a locked stage still tells what it needs.
    Engine::GameObject& hintRoot =
        UiParts::Box(card, "StageReqPop", {1.0f, 1.0f}, {-44.0f, -130.0f}, {64.0f, 64.0f}, P::kClear);
    auto& hint = hintRoot.AddComponent<Menu::StageReqPop>();
    auto& info = *LobbyParts::Touch(hintRoot, "Info", "i", {0.5f, 0.5f}, {}, {64.0f, 64.0f}, true);
    Engine::GameObject& bubble =
        LobbyParts::Plate(hintRoot, "Bubble", {0.5f, 0.5f}, {-180.0f, 190.0f}, {560.0f, 220.0f}, P::kPanelEdge);
    Engine::GameObject& body = LobbyParts::Plate(bubble, "Body", {0.5f, 0.5f}, {}, {548.0f, 208.0f}, P::kPanel);
    auto& text =
        UiParts::TextAt(body, "InfoText", "", {0.5f, 0.5f}, {}, {510.0f, 190.0f}, 28.0f, UiParts::Align::Center);
    bubble.SetActive(false);
    hint.infoButton = &info;
    hint.infoObj = &bubble;
    hint.infoText = &text;
}

}  // namespace

Engine::ObjectTemplate StageSelectTemplate::Make() {
    return {
        "stageselectCanvas", [](Engine::GameObject& root) {
            UiParts::MenuRoot(root, LobbyParts::kMenuOrder);
            auto& screen = root.AddComponent<Menu::StageSelectController>();

            screen.cityText = &UiParts::TextAt(root, "CityName", "", {0.5f, 1.0f}, {0.0f, -200.0f}, {1200.0f, 90.0f},
                                               72.0f, UiParts::Align::Center, P::kAccent);

            // The paged view: one page per city, side by side in the content.
            Engine::GameObject& view =
                UiParts::Box(root, "ScrollView", {0.5f, 0.5f}, {0.0f, -70.0f}, {1920.0f, kPageHeight}, P::kClear);
            auto& viewImage = view.AddComponent<Engine::UI::Image>();
            viewImage.color = {0.0f, 0.0f, 0.0f, 0.0f};  // catches drags between the cards
            view.AddComponent<Engine::UI::RectMask2D>();
            auto& scroll = view.AddComponent<Engine::UI::ScrollRect>();
            scroll.horizontal = true;
            scroll.vertical = false;
            Engine::GameObject& levels = Engine::GameObject::Create("Levels", &view.transform());
            auto& content = Engine::UI::RectTransform::Of(levels);
            content.Stretch();  // the scroller lays the pages out and sets its right edge
            scroll.content = &content;
            scroll.viewport = &Engine::UI::RectTransform::Of(view);
            for (int city = 0; city < kCities; ++city) {
                Engine::GameObject& page =
                    Engine::GameObject::Create("City" + std::to_string(city + 1), &levels.transform());
                Engine::UI::RectTransform::Of(page).SetSizeDelta({1920.0f, kPageHeight});
                for (int number = 1; number <= kStagesPerCity; ++number) {
                    StageCard(page, city, number, (static_cast<float>(number) - 2.0f) * kCardSpacing);
                }
            }
            screen.levels = &levels;
            screen.scrollRect = &scroll;

            auto& left = *LobbyParts::Touch(root, "PrevPage", "◀", {0.0f, 0.5f}, {90.0f, -70.0f}, {110.0f, 180.0f});
            auto& right = *LobbyParts::Touch(root, "NextPage", "▶", {1.0f, 0.5f}, {-90.0f, -70.0f}, {110.0f, 180.0f});
            screen.leftButton = &left.gameObject();
            screen.rightButton = &right.gameObject();

            // Bullets: one per page, lit on the page shown.
            Engine::GameObject& bullets =
                UiParts::Box(root, "Pagination", {0.5f, 0.0f}, {0.0f, 80.0f}, {kCities * 60.0f, 40.0f}, P::kClear);
            for (int city = 0; city < kCities; ++city) {
                Engine::GameObject& bullet = LobbyParts::Plate(
                    bullets, "Bullet" + std::to_string(city + 1), {0.0f, 0.5f},
                    {30.0f + 60.0f * static_cast<float>(city), 0.0f}, {28.0f, 28.0f}, P::kTextMuted, true);
                Engine::GameObject& lit = LobbyParts::Plate(bullet, "On", {0.5f, 0.5f}, {}, {28.0f, 28.0f}, P::kAccent);
                bullet.AddComponent<Engine::UI::Toggle>().graphic = lit.GetComponent<Engine::UI::Image>();
            }

            auto& pages = view.AddComponent<Menu::HorizontalScrollSnapNew>();
            pages.prevButton = &left.gameObject();
            pages.nextButton = &right.gameObject();
            pages.pagination = &bullets;
            pages.useFastSwipe = true;
            pages.OnSelectionPageChangedEvent.Subscribe(screen, [&screen](int page) { screen.SetCityName(page); });

            screen.loadingController = &LobbyParts::Spinner(root, true);
        }};
}

}  // namespace Zorvik::Content
