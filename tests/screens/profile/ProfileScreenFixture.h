// The profile menu's test fixture: a screen driver with the menu manager and the profile's
// templates, the real local backend (or a scripted server in its place), and the presses and
// waits the profile's tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/screens/profile/ProfileTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "facade/SessionData.h"
#include "localdata/PersistentLocalData.h"
#include "screens/profile/HistoryListController.h"
#include "screens/profile/OverviewController.h"
#include "screens/profile/ProfileController.h"
#include "services/Credential.h"
#include "services/localdata/ServicePersistentLocalData.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/screens/profile/ProfileBackend.h"
#include "tests/services/RunRecordForms.h"

namespace Zorvik::ScreenTests {

// Each test gets a driver and runtime of its own, while the local data, the credential and the
// service address outlive it. The constructor and destructor therefore reset that shared state
// around every test.
class ProfileScreen : public ::testing::Test {
protected:
    ProfileScreen() {
        LocalData::PersistentLocalData::ClearData();
        ::Service::LocalData::ServicePersistentLocalData::ClearData();
        // The templates go in before the menu manager, so they are in place when a test shows the
        // profile.
        Content::ProfileTemplates::Register(d.rt->Resources());
        d.AddMenuManager();
    }
    // The body runs before the members are destroyed, so the runtime still exists while the shared
    // state is cleared.
    ~ProfileScreen() override {
        Services::Credential::Clear();
        ::Service::LocalData::ServicePersistentLocalData::ClearData();
        LocalData::PersistentLocalData::ClearData();
        // A test may have pointed the services at a scripted server; the next one must start on
        // the backend.
        backend.Use();
    }

    template <class T>
    T Await(Engine::Task<T> task) {
        EXPECT_TRUE(RunUntil(d.rt, [&] { return task.IsCompleted(); }));
        return task.Result();
    }
    // Valid only once the profile has been shown, since the result of FindMenu is dereferenced
    // unchecked. Overview, History and Named all go through here and share that precondition.
    Menu::ProfileController& Profile() {
        return *dynamic_cast<Menu::ProfileController*>(Quillfen::Menu::MenuManager::Instance()->FindMenu("profile"));
    }
    Menu::OverviewController& Overview() {
        return *dynamic_cast<Menu::OverviewController*>(Profile().FindPage("profile/overview"));
    }
    template <class Page>
    Page& History(const std::string& path) {
        return *dynamic_cast<Page*>(Profile().FindPage(path));
    }
    Engine::GameObject& Named(const std::string& name) {
        Engine::GameObject* found = ScreenDriver::Find(Profile().gameObject(), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Opens the profile and waits until the overview chose its panel and every request ended.
    void OpenProfile() {
        Quillfen::Menu::MenuManager::Show("profile");
        WaitForOverview();
    }
    // Needs both conditions: one panel must be chosen and the overlay gone, because a panel can be
    // up while later requests are still running.
    void WaitForOverview() {
        auto& overview = Overview();
        ASSERT_TRUE(RunUntil(d.rt, [&] {
            const bool chosen = overview.overviewObj->ActiveSelf() || overview.registrationObj->ActiveSelf();
            return chosen && !overview.loadingController->IsShown();
        }));
        d.rt.Seconds(0.6f, ScreenDriver::kFrame);
    }
    // Return ends the edit, which is what triggers a field's message. Text already in the field is
    // not cleared here, so a caller that refills a field empties it first.
    void TypeInto(Engine::UI::InputField& field, const std::string& text) {
        d.Press(field.gameObject());
        d.Type(text);
        d.Key(Engine::KeyCode::Return);
    }
    std::string Label(const Engine::Ref<Engine::UI::Text>& text) { return text->GetText(); }
    // A run as the result screen posts it: the play time, then the record.
    void PostRun(int track, const std::string& total, const std::string& lastPlay, const std::string& finalTime,
                 int car) {
        // The total is the player's whole play time so far, not an amount to add. A failed ASSERT
        // leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Await(SessionData::UpdatePlaytime(total, lastPlay)).has_value());
        const auto posted =
            Await(SessionData::AddRecord(Services::Testing::QuickRun(0, track, finalTime, 120, car, 5)));
        ASSERT_TRUE(posted && posted->isSuccess);
    }
    // Rows are pooled: unused ones stay in the list but inactive, so the list's size says nothing
    // about what the player sees.
    std::vector<Menu::HistoryListItem*> ShownRows(Menu::HistoryListController& history) {
        std::vector<Menu::HistoryListItem*> rows;
        for (auto& row : history.spawnedBlockHistories) {
            if (row && row->gameObject().ActiveSelf()) rows.push_back(row.Get());
        }
        return rows;
    }
    // The controller passed in must belong to the tab's page, or the wait watches the wrong
    // overlay.
    void ShowHistory(const std::string& tab, Menu::HistoryListController& history) {
        d.Press(Named("Tab_" + tab));
        ASSERT_TRUE(RunUntil(d.rt, [&] { return !history.loadingController->IsShown(); }));
    }

    ScreenDriver d;
    // The first fixture built starts the process and later ones share it. Its database keeps
    // players and runs between tests, so each test signs in under names of its own.
    ProfileBackend& backend = ProfileBackend::Get();
};

}  // namespace Zorvik::ScreenTests
