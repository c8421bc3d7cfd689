// The popup "stagerequirement": a stage's title, required time and point target before a run.
// The back key cannot close it while shown; either button answers 1.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/input/Button.h"
#include "framework/menu/PopupController.h"

namespace Zorvik::Menu {

class StageRequirementPopup : public Quillfen::Menu::PopupController {
public:
    static constexpr std::string_view kPath = "stagerequirement";

    Engine::Ref<Engine::UI::Text> stageTitleTxt;
    Engine::Ref<Engine::UI::Text> timeTxt;
    Engine::Ref<Engine::UI::Text> timeValueTxt;
    Engine::Ref<Engine::UI::Text> pointTxt;
    Engine::Ref<Engine::UI::Text> pointValueTxt;
    Engine::Ref<Quillfen::Input::Button> continueBtn;
    Engine::Ref<Quillfen::Input::Button> exitBtn;

    std::string Path() const override { return std::string(kPath); }
    int Priority() const override;

    void OnContinuePressed();
    void OnExitPressed();
    void OnEasyDifficulty();
    void OnMediumDifficulty();
    void OnHardDifficulty();

protected:
    void OnAwake() override;
    // data: stage id (int), required time text, point target (float), difficulty (int), title.
    void OnShow(const Quillfen::Menu::MenuData& data) override;
    void OnClose() override;

private:
    void SetRow(bool time, bool point);
};

}  // namespace Zorvik::Menu
