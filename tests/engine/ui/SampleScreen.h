// A settings-like sample screen built from the ready-made controls: a panel with a title, two
// labelled sliders, a check box, two buttons, icon buttons and a scroll list of tracks.
#pragma once

#include <string>

#include "engine/ui/Controls.h"
#include "engine/ui/UIStyle.h"

namespace Engine::UI::Testing {

struct SampleScreen {
    static constexpr Color kBackground = Color::FromBytes(16, 21, 31);
    static constexpr Color kRow = Color::FromBytes(70, 88, 120);

    GameObject* canvas = nullptr;
    Image* panel = nullptr;
    Text* title = nullptr;
    Slider* music = nullptr;
    Slider* effects = nullptr;
    Toggle* vibrate = nullptr;
    Button* save = nullptr;
    Button* cancel = nullptr;
    ScrollRect* list = nullptr;

    static SampleScreen Build() {
        SampleScreen s;
        s.canvas = &Controls::CreateCanvas("Sample").gameObject();
        GameObject& back = Controls::CreateUIObject("Background", s.canvas);
        RectTransform::Of(back).Stretch();
        back.AddComponent<Image>().color = kBackground;

        s.panel = &Controls::CreatePanel(*s.canvas);
        GameObject& panel = s.panel->gameObject();
        RectTransform::Of(panel).SetSizeDelta({1500, 860});

        s.title = &Controls::CreateText(panel, "<b>PENGATURAN</b>", 56, "Title");
        RectTransform& titleRect = RectTransform::Of(s.title->gameObject());
        titleRect.SetAnchors({0, 1}, {1, 1});
        titleRect.SetPivot({0.5f, 1});
        titleRect.SetSizeDelta({-80, 90});
        titleRect.SetAnchoredPosition({0, -30});
        s.title->alignment = TextAnchor::MiddleLeft;

        auto labelled = [&](const std::string& label, float y) -> Slider& {
            Text& t = Controls::CreateText(panel, label, UIStyle::kFontSize, label);
            RectTransform& r = RectTransform::Of(t.gameObject());
            r.SetAnchors({0, 1}, {0, 1});
            r.SetPivot({0, 0.5f});
            r.SetSizeDelta({260, 60});
            r.SetAnchoredPosition({40, y});
            t.alignment = TextAnchor::MiddleLeft;
            Slider& slider = Controls::CreateSlider(panel);
            RectTransform& sr = RectTransform::Of(slider.gameObject());
            sr.SetAnchors({0, 1}, {0, 1});
            sr.SetPivot({0, 0.5f});
            sr.SetAnchoredPosition({310, y});
            return slider;
        };
        s.music = &labelled("Musik", -190);
        s.music->SetValue(0.75f);
        s.effects = &labelled("Efek <color=#3CC3C3>suara</color>", -290);
        s.effects->SetValue(0.3f);

        s.vibrate = &Controls::CreateToggle(panel, "Getar");
        RectTransform& tr = RectTransform::Of(s.vibrate->gameObject());
        tr.SetAnchors({0, 1}, {0, 1});
        tr.SetPivot({0, 0.5f});
        tr.SetAnchoredPosition({40, -390});
        s.vibrate->SetIsOn(true);

        s.save = &Controls::CreateButton(panel, "SIMPAN", "Save");
        RectTransform& save = RectTransform::Of(s.save->gameObject());
        save.SetAnchors({0, 0}, {0, 0});
        save.SetPivot({0, 0});
        save.SetAnchoredPosition({40, 40});
        s.cancel = &Controls::CreateButton(panel, "BATAL", "Cancel");
        RectTransform& cancel = RectTransform::Of(s.cancel->gameObject());
        cancel.SetAnchors({0, 0}, {0, 0});
        cancel.SetPivot({0, 0});
        cancel.SetAnchoredPosition({400, 40});
        s.cancel->SetInteractable(false);

        int i = 0;
        for (const char* icon : {"Settings", "Music", "Close"}) {
            Button& b = Controls::CreateIconButton(panel, icon);
            RectTransform& r = RectTransform::Of(b.gameObject());
            r.SetAnchors({1, 1}, {1, 1});
            r.SetPivot({1, 1});
            r.SetAnchoredPosition({-30 - 100.0f * (2 - i), -30});
            ++i;
        }

        s.list = &Controls::CreateScrollView(panel, "Tracks");
        RectTransform& lr = RectTransform::Of(s.list->gameObject());
        lr.SetAnchors({1, 0}, {1, 0});
        lr.SetPivot({1, 0});
        lr.SetSizeDelta({560, 600});
        lr.SetAnchoredPosition({-40, 40});
        for (int row = 1; row <= 9; ++row) {
            GameObject& r = Controls::CreateUIObject("Row" + std::to_string(row), &s.list->content->gameObject());
            RectTransform::Of(r).SetSizeDelta({0, 84});
            Image& bg = r.AddComponent<Image>();
            bg.sprite = Controls::StyleSprite(UIStyle::kRoundedSprite);
            bg.type = Image::Type::Sliced;
            bg.color = kRow;
            Text& t = Controls::CreateText(r, "Track " + std::to_string(row) + "  <color=#C49530>" +
                                                  std::to_string(40 + row * 7) + ".5 s</color>");
            RectTransform::Of(t.gameObject()).Stretch(24, 0, 24, 0);
            t.alignment = TextAnchor::MiddleLeft;
        }
        return s;
    }
};

}  // namespace Engine::UI::Testing
