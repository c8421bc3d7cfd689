// The game as one of its lives runs it (inside GameProcess): started as the executable starts it,
// headless, on the journey's data folder and backend, with frames stepped at 60 a second and the
// network pumped. A player's hands: pointer presses at the centre of what the screen shows under a
// label or an object's name, and keys; a player's eyes: the labels the screen shows.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "localdata/DataFolderLock.h"

namespace Engine::UI {
class Text;
}

namespace Zorvik::Journey {

// Where a life of the game finds its world.
struct JourneyPlace {
    std::filesystem::path dataFolder;  // the player's data folder, kept between lives
    int backendPort = 0;               // the local backend's main API
    int gameCenterPort = 0;            // and its sign-in stand-in
    std::string player;                // the platform account the sign-in stand-in reports
};

class JourneyGame {
public:
    static constexpr float kFrame = 1.0f / 60.0f;  // (s)
    static constexpr double kPatience = 60.0;      // wall-clock seconds a wait may take

    // Starts the game on its first scene, the sign-in.
    explicit JourneyGame(const JourneyPlace& place);
    ~JourneyGame();
    JourneyGame(const JourneyGame&) = delete;
    JourneyGame& operator=(const JourneyGame&) = delete;

    Engine::Runtime& Runtime() { return *runtime_; }
    std::string SceneName();
    // The menu path the scene's menu manager shows ("" at a root, "?" without a manager).
    std::string MenuPath();

    void Frame();
    void Frames(int count);
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Frames until done holds; a failed check naming what was awaited when patience runs out.
    bool Until(const std::function<bool()>& done, const std::string& what);
    // Until the menu path shows and its screen stands still (a second of frames after it showed).
    bool UntilMenu(const std::string& path);

    // The label's text without its rich-text tags.
    static std::string Plain(const std::string& text);
    // Every label the screen shows now, tags removed (active, enabled, not faded out).
    std::vector<std::string> Labels();
    Engine::UI::Text* Label(const std::string& plain);
    bool Shows(const std::string& plain) { return Label(plain) != nullptr; }
    // The object a press at the label reaches first: its own button or the one around it.
    Engine::GameObject* ButtonLabelled(const std::string& plain);
    Engine::GameObject* Named(const std::string& name);
    // Whether a press at the object's centre reaches it (nothing covers it) and it reacts.
    static bool Pressable(Engine::GameObject& object);

    // Waits until the labelled button (or the named object) can be pressed, then presses and
    // releases at its centre; false (and a failed check) when it never could.
    bool Press(const std::string& label);
    bool PressNamed(const std::string& name);
    void PressObject(Engine::GameObject& object);
    void PressAt(Engine::Vector2 at);
    void Key(Engine::KeyCode key);
    void Type(const std::string& text);

    static Engine::Vector2 CentreOf(Engine::GameObject& object);

private:
    std::unique_ptr<LocalData::DataFolderLock> lock_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace Zorvik::Journey
