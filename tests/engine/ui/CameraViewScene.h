// A 3D view inside the UI for tests: a green screen, a 600 x 450 view in its middle whose camera
// looks at a red box, and a yellow bar over the view's top edge.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CameraViewport.h"
#include "tests/engine/ui/SampleScreenChecks.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI::Testing {

const Color kUnder = Color::FromBytes(30, 160, 60);  // the UI under the view
const Color kOver = Color::FromBytes(240, 200, 20);  // the UI over its top edge
const Color kSky = Color::FromBytes(20, 40, 200);    // the view camera's background
const Color kModel = Color::FromBytes(220, 30, 30);  // the model in front of the view camera

struct ViewScene {
    Camera* camera = nullptr;
    CameraViewport* view = nullptr;
    GameObject* canvas = nullptr;
    GameObject* over = nullptr;
    Rect viewRect, overRect;  // screen px

    void Build(UiFixture& ui) {
        GameObject& eye = GameObject::Create("Preview Camera");
        camera = &eye.AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = kSky;
        GameObject& model = GameObject::Create("Model");
        model.transform().SetPosition({0, 0, 5});
        model.AddComponent<MeshFilter>(MeshFactory::Box({2, 2, 2}));
        auto material = Material::Create("Model", kModel);
        material->lit = false;
        model.AddComponent<MeshRenderer>(std::vector<std::shared_ptr<Material>>{material});

        canvas = &ui.MakeCanvas("canvas");
        GameObject& under = UiFixture::MakeBox(*canvas, "under", {0, 0}, {1920, 1080});
        under.GetComponent<Image>()->color = kUnder;
        GameObject& viewObject = UiFixture::MakeBox(*canvas, "view", {0, 0}, {600, 450}, false);
        view = &viewObject.AddComponent<CameraViewport>();
        view->SetCamera(camera);
        over = &UiFixture::MakeBox(*canvas, "over", {0, 225}, {600, 60});
        over->GetComponent<Image>()->color = kOver;
        ui.ui().UpdateLayout();
        Measure();
    }
    // Screen rectangles after a layout pass (the window may change the screen size).
    void Measure() {
        viewRect = RectTransform::Of(view->gameObject()).ScreenRect();
        overRect = RectTransform::Of(*over).ScreenRect();
    }

    // The layering every picture of the scene shows; centre: the colour at the view's middle.
    void Check(const std::function<Color(Vector2)>& at, Color centre) const {
        EXPECT_LT(Distance(at({20, 20}), kUnder), 0.05f) << "outside the view";
        EXPECT_LT(Distance(at({viewRect.XMax() + 20, viewRect.Center().y}), kUnder), 0.05f);
        EXPECT_LT(Distance(at({viewRect.x + 10, viewRect.y + 10}), kSky), 0.05f) << "view corner";
        EXPECT_LT(Distance(at(viewRect.Center()), centre), 0.05f) << "view centre";
        EXPECT_LT(Distance(at({overRect.x + 20, overRect.y + 5}), kOver), 0.05f) << "over, inside the view";
        EXPECT_LT(Distance(at({overRect.x + 20, overRect.YMax() - 5}), kOver), 0.05f) << "over, outside";
    }
};

}  // namespace Engine::UI::Testing
