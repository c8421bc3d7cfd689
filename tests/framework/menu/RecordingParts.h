// Menu controllers, widgets and popups for tests that record what the manager asks of them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Promise.h"
#include "engine/core/Runtime.h"
#include "framework/menu/IBackOverride.h"
#include "framework/menu/IMenuController.h"
#include "framework/menu/IMenuListener.h"
#include "framework/menu/IPopupController.h"
#include "framework/menu/IPopupListener.h"
#include "framework/menu/IWidget.h"
#include "framework/menu/MenuManager.h"

namespace FrameworkTests {

using Calls = std::shared_ptr<std::vector<std::string>>;

// One log is shared by a fixture and its recorders through copies of the pointer. Tests empty the
// vector in place; a fresh pointer would leave the recorders writing to the old one.
inline Calls NewCalls() { return std::make_shared<std::vector<std::string>>(); }

// Pushes the path it is shown with (the stack rules are what these tests look at).
class RecordingMenu : public Engine::Behaviour, public Quillfen::Menu::IMenuController {
public:
    RecordingMenu(std::string root, bool hidePrevious, Calls calls)
        : root_(std::move(root)), hidePrevious_(hidePrevious), calls_(std::move(calls)) {}

    std::string Path() const override { return root_; }
    bool HidePreviousMenu() const override { return hidePrevious_; }
    // Records before it pushes, so the entry stands ahead of whatever the push makes the manager
    // do. The full path is pushed, not the root.
    void Show(const std::string& path, const Quillfen::Menu::MenuData&) override {
        Record("Show", path);
        Quillfen::Menu::MenuManager::PushMenu(path, hidePrevious_);
    }
    void Disable(const std::string& path) override { Record("Disable", path); }
    void Enable(const std::string& path) override { Record("Enable", path); }
    void Hide(const std::string& path) override { Record("Hide", path); }
    void Unhide(const std::string& path) override { Record("Unhide", path); }
    void Close(const std::string& path) override { Record("Close", path); }

private:
    void Record(const char* what, const std::string& path) { calls_->push_back(std::string(what) + " " + path); }

    std::string root_;
    bool hidePrevious_;
    Calls calls_;
};

// Handles the back action by doing nothing at all.
class StubbornMenu : public RecordingMenu, public Quillfen::Menu::IBackOverride {
public:
    using RecordingMenu::RecordingMenu;
    // Leaves no entry in the shared log; the call shows in backs and lastPath instead.
    void Back(const std::string& path) override {
        ++backs;
        lastPath = path;
    }
    int backs = 0;
    std::string lastPath;
};

// Listens for menu and popup events and puts its name before each entry, so several widgets can
// share a log. OnMenuChanged quotes its path, which keeps an empty one visible: "w changed ''".
class RecordingWidget : public Engine::Behaviour,
                        public Quillfen::Menu::IWidget,
                        public Quillfen::Menu::IMenuListener,
                        public Quillfen::Menu::IPopupListener {
public:
    RecordingWidget(std::string name, Calls calls) : name_(std::move(name)), calls_(std::move(calls)) {}
    void OnMenuChanged(const std::string& path) override { calls_->push_back(name_ + " changed '" + path + "'"); }
    void OnMenuClosed(const std::string& path) override { calls_->push_back(name_ + " menuClosed " + path); }
    void OnPopupClosed(const std::string& path) override { calls_->push_back(name_ + " popupClosed " + path); }

private:
    std::string name_;
    Calls calls_;
};

// A popup that starts with the result -1, like the game's; visible state kept for the tests.
class RecordingPopup : public Engine::Behaviour, public Quillfen::Menu::IPopupController<int> {
public:
    RecordingPopup(std::string path, int priority, Calls calls)
        : path_(std::move(path)), priority_(priority), calls_(std::move(calls)) {}

    std::string Path() const override { return path_; }
    int Priority() const override { return priority_; }
    // Ignores the data and hands out the task of promise_, which stays open until Close sets a
    // result.
    Engine::Task<int> Show(const Quillfen::Menu::MenuData&) override {
        shown = true;
        return promise_.GetTask();
    }
    void Hide() override { shown = false; }
    void Unhide() override { shown = true; }
    // The log entry comes first, so entries of listeners told afterwards follow it. The flags are
    // set before the promise, so code that runs on completion already finds the popup closed.
    // result is read here, which lets a test change it up to this point, and the object is given
    // up last.
    void Close() override {
        calls_->push_back("Close " + path_);
        closed = true;
        shown = false;
        promise_.TrySetResult(result);
        Engine::Runtime::Current().Destroy(gameObject());
    }

    int result = -1;     // what Close hands the caller
    bool shown = false;  // visible
    // Lets a test skip a popup that was closed but is not yet destroyed.
    bool closed = false;

private:
    std::string path_;
    int priority_;
    Calls calls_;
    Engine::Promise<int> promise_;
};

// For "stageselect" the template is "menu/stageselect/stageselectCanvas". The builder copies its
// values, since it runs after this call returns; the copied pointer still leads to the same log.
inline void RegisterMenu(const std::string& root, bool hidePrevious, Calls calls) {
    Engine::RegisterTemplate("menu/" + root + "/" + root + "Canvas",
                             Engine::ObjectTemplate{root + "Canvas", [=](Engine::GameObject& object) {
                                                        object.AddComponent<RecordingMenu>(root, hidePrevious, calls);
                                                    }});
}

// folder and name form the template's address, while path is what the popup reports, and the two
// may differ: "menu/profile" and "termsandconditions" give "menu/profile/termsandconditionsPopup".
inline void RegisterPopup(const std::string& folder, const std::string& name, const std::string& path, int priority,
                          Calls calls) {
    Engine::RegisterTemplate(folder + "/" + name + "Popup",
                             Engine::ObjectTemplate{name + "Popup", [=](Engine::GameObject& object) {
                                                        object.AddComponent<RecordingPopup>(path, priority, calls);
                                                    }});
}

}  // namespace FrameworkTests
