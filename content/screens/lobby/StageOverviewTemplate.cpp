/*
 * Builds the stage overview menu: a framed live view of a 3D model on the left, a scrolling
 * leaderboard on the right, and a competition panel that starts hidden. Make creates the screen
 * controller first, because the helper that builds the 3D stage writes into it, and then stores
 * the widgets returned by the other helpers in its fields. The 3D stage is instantiated apart from
 * the menu's own tree, and its camera is tied to the menu through a viewport widget. Headings and
 * rows draw on one column table, so they share the same layout.
 */
#include "content/screens/lobby/StageOverviewTemplate.h"

#include <memory>
#include <string>

#include "content/screens/lobby/LobbyParts.h"
#include "content/ui/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/CameraViewport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Controls.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIStyle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "screens/lobby/CompetitionController.h"
#include "screens/lobby/LeaderboardController.h"
#include "screens/lobby/LeaderboardListItem.h"
#include "screens/lobby/StageOverviewController.h"

namespace Zorvik::Content {

namespace {

using P = ScreenPalette;
using Engine::Vector2;
using Menu::CompetitionController;
using Menu::LeaderboardController;
using Menu::LeaderboardListItem;
using Menu::StageOverviewController;

// Columns of the leaderboard: left edge (fraction of the row) and width (fraction).
struct Column {
    // Becomes the name of the cell's object, in the heading and in the rows alike; the caption is
    // used by the heading only.
    const char* name;
    const char* caption;
    float left;
    float width;
    UiParts::Align align;
};
// Each left edge is the sum of the widths before it: 0.07 + 0.24 = 0.31, then 0.53, 0.74 and 0.86,
// and the last column ends at 1.00. A new width means shifting the columns after it. Row picks
// columns by index, so the order matters too.
constexpr Column kColumns[] = {
    {"Rank", "#", 0.00f, 0.07f, UiParts::Align::Center},
    {"UserName", "PEMAIN", 0.07f, 0.24f, UiParts::Align::Left},
    {"TrackName", "TRACK", 0.31f, 0.22f, UiParts::Align::Left},
    {"Time", "WAKTU", 0.53f, 0.21f, UiParts::Align::Center},
    {"Penalty", "PENALTI", 0.74f, 0.12f, UiParts::Align::Center},
    {"Drift", "DRIFT", 0.86f, 0.14f, UiParts::Align::Center},
};

constexpr float kFigureSize = 30.0f;  // times and points in the rows (canvas units)

// Makes a label and then replaces its placement: the anchor and zero size passed to TextAt are
// only placeholders. The cell is stretched over its column's fraction of the row and over the full
// row height, so it follows the row's size.
Engine::UI::Text& Cell(Engine::GameObject& row, const Column& column, const std::string& text, float size,
                       Engine::Color color) {
    auto& label = UiParts::TextAt(row, column.name, text, {0.0f, 0.5f}, {}, {0.0f, 0.0f}, size, column.align, color);
    auto& rect = Engine::UI::RectTransform::Of(label.gameObject());
    rect.SetAnchors({column.left, 0.0f}, {column.left + column.width, 1.0f});
    // Takes 12 units off the stretched width, 6 on either side. In an 840 wide row the rank column
    // is 58.8 wide, which leaves 46.8 for the text.
    rect.SetSizeDelta({-12.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    // Long text runs past its cell rather than wrapping onto a second line that the row has no
    // height for.
    label.horizontalOverflow = Engine::UI::Text::HorizontalWrapMode::Overflow;
    return label;
}

std::shared_ptr<const Engine::UI::Sprite> RowSprite() {
    return Engine::UI::Controls::StyleSprite(Engine::UI::UIStyle::kRoundedSprite);
}

// The quick-mode leaderboard panel on the right.
LeaderboardController& Leaderboard(Engine::GameObject& root) {
    Engine::GameObject& panel = UiParts::Panel(root, "Leaderboard", {470.0f, -10.0f}, {880.0f, 740.0f});
    UiParts::Title(panel, "PAPAN PERINGKAT");
    Engine::GameObject& heading =
        UiParts::Box(panel, "Columns", {0.5f, 1.0f}, {0.0f, -140.0f}, {840.0f, 48.0f}, P::kClear);
    // Heading and rows are both 840 wide and go through Cell, which is what keeps captions above
    // their figures.
    for (const Column& column : kColumns) Cell(heading, column, column.caption, P::kCaptionSize, P::kTextMuted);

    // The rows scroll inside the panel.
    Engine::GameObject& list = UiParts::Box(panel, "List", {0.5f, 0.0f}, {0.0f, 290.0f}, {840.0f, 560.0f}, P::kClear);
    // Fully transparent, but it gives the list a surface that touches can hit. The row backgrounds
    // opt out of hits, so a drag that begins on one reaches the list and scrolls it.
    list.AddComponent<Engine::UI::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
    // Clips the rows to the list; without it, scrolled rows would be drawn over the heading and
    // outside the panel.
    list.AddComponent<Engine::UI::RectMask2D>();
    auto& raycaster = list.AddComponent<Engine::UI::GraphicRaycaster>();
    auto& scroll = list.AddComponent<Engine::UI::ScrollRect>();
    scroll.horizontal = false;
    scroll.vertical = true;
    Engine::GameObject& rows = Engine::GameObject::Create("Rows", &list.transform());
    auto& rowsRect = Engine::UI::RectTransform::Of(rows);
    // Anchored and pivoted at the top, the container grows downwards as rows arrive, so the first
    // row stays at the top of the list.
    rowsRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rowsRect.SetPivot({0.5f, 1.0f});
    rowsRect.SetSizeDelta({0.0f, 0.0f});
    auto& layout = rows.AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout.spacing = 6.0f;
    layout.childControlWidth = true;
    // Widths are set by the layout, but heights are left to the rows, which bring their own fixed
    // height. Forced expansion is off so that a few rows are not spread over the container.
    layout.childControlHeight = false;
    layout.childForceExpandHeight = false;
    // Keeps the container as tall as its rows, which tells the scroll view how far it can move.
    // Ten rows come to 10 * kRowHeight + 9 * 6 units. With the height left at 0 there would be
    // nothing to scroll.
    rows.AddComponent<Engine::UI::ContentSizeFitter>().verticalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &rowsRect;
    scroll.viewport = &Engine::UI::RectTransform::Of(list);

    Engine::GameObject& board = UiParts::Box(panel, "Controller", {0.5f, 0.5f}, {}, {10.0f, 10.0f}, P::kClear);
    auto& controller = board.AddComponent<LeaderboardController>();
    controller.raycaster = &raycaster;
    controller.leaderboardParent = &rows;
    // One template is made per panel and kept by the controller, to be instantiated under
    // leaderboardParent for the entries.
    controller.leaderboardListItemTemplate = std::make_shared<Engine::ObjectTemplate>(StageOverviewTemplate::Row());
    // The spinner is a sibling of Rows and not a child, so the layout does not treat it as a row.
    // Being added after Rows, it is drawn over them.
    controller.loadingController = &LobbyParts::Spinner(list, false);
    return controller;
}

// The competition panel under the model: page buttons and the period markers.
CompetitionController& CompetitionPanel(Engine::GameObject& root) {
    Engine::GameObject& panel =
        UiParts::Box(root, "Competition", {0.5f, 0.5f}, {-470.0f, -330.0f}, {880.0f, 120.0f}, P::kClear);
    auto& competition = panel.AddComponent<CompetitionController>();
    competition.PrevButton =
        &*LobbyParts::Touch(panel, "PrevPeriod", "◀", {0.0f, 0.5f}, {60.0f, 0.0f}, {100.0f, 100.0f}, false);
    competition.nextButton =
        &*LobbyParts::Touch(panel, "NextPeriod", "▶", {1.0f, 0.5f}, {-60.0f, 0.0f}, {100.0f, 100.0f}, false);
    // The markers share the panel's centre and would cover one another, so they start hidden and
    // are meant to be shown one at a time. At 600 wide they span 140 to 740 of the panel's 880 and
    // stay clear of the page buttons, which end at 110 and begin at 770.
    auto marker = [&](const char* name, const char* text, Engine::Color color) -> Engine::GameObject& {
        Engine::GameObject& plate = LobbyParts::Plate(panel, name, {0.5f, 0.5f}, {}, {600.0f, 84.0f}, color);
        UiParts::TextAt(plate, "Label", text, {0.5f, 0.5f}, {}, {580.0f, 80.0f}, 30.0f, UiParts::Align::Center,
                        P::kText);
        plate.SetActive(false);
        return plate;
    };
    competition.pastCompetitionInfoObj = &marker("PastMarker", "PERIODE INI SUDAH BERAKHIR", P::kButtonSecondary);
    competition.futureCompetitionInfoObj = &marker("FutureMarker", "PERIODE INI BELUM DIMULAI", P::kButtonSecondary);
    competition.nullCompetitionInfoObj = &marker("NoPeriodMarker", "BELUM ADA KOMPETISI", P::kBad);
    competition.loadingController = &LobbyParts::Spinner(panel, false);
    // Hidden until a competition is to be shown. The pointers stored above remain valid while the
    // panel is inactive.
    panel.SetActive(false);
    return competition;
}

// The stage the overview models stand on, far below the lobby's own camera: a pivot for the
// model, a camera looking down on it at an angle, and a sun. Its camera draws only inside the
// overview's frame.
Engine::Camera& BuildOverviewStage(StageOverviewController& screen) {
    // Filled in by the build function below, which captures this local and the screen by
    // reference. That function therefore has to run before Instantiate returns, as the dereference
    // at the end also requires.
    Engine::Camera* camera = nullptr;
    Engine::GameObject& stage = Engine::Instantiate(Engine::ObjectTemplate{
        "StageOverviewStage", [&](Engine::GameObject& root) {
            root.transform().SetPosition(StageOverviewTemplate::kStagePosition);
            // No position is set, so the pivot sits at the stage's origin, the very point the
            // camera is aimed at. Models belong under it, and turning the pivot turns whatever it
            // holds.
            Engine::GameObject& pivot = Engine::GameObject::Create("ModelPivot", &root.transform());
            pivot.transform().SetLocalEulerAngles({0.0f, StageOverviewTemplate::kModelYaw, 0.0f});
            screen.stageParent = &pivot;
            Engine::GameObject& eye = Engine::GameObject::Create("OverviewCamera", &root.transform());
            eye.transform().SetLocalPosition(StageOverviewTemplate::kCameraOffset);
            // The view direction is the offset reversed and normalised. An offset of (0, 6, -8),
            // for example, would give (0, -0.6, 0.8), down and forward. The offset must not be
            // zero, since it would leave no direction to look in.
            eye.transform().SetLocalRotation(Engine::Quaternion::LookRotation(
                (Engine::Vector3{0.0f, 0.0f, 0.0f} - StageOverviewTemplate::kCameraOffset).Normalized()));
            auto& lens = eye.AddComponent<Engine::Camera>();
            lens.fieldOfView = StageOverviewTemplate::kCameraFieldOfView;
            lens.clearFlags = Engine::CameraClearFlags::SolidColor;
            lens.backgroundColor = {0.10f, 0.14f, 0.22f};
            lens.depth = 5.0f;
            camera = &lens;
            Engine::GameObject& sun = Engine::GameObject::Create("OverviewLight", &root.transform());
            sun.transform().SetLocalEulerAngles({50.0f, -35.0f, 0.0f});
            sun.AddComponent<Engine::Light>();
        }});
    // Made while the overview itself is built, it would otherwise wait for a wake that only the
    // overview's own tree gets.
    Engine::Runtime& runtime = Engine::Runtime::Current();
    if (runtime.BuildingSuspended()) runtime.WakeObject(stage);
    return *camera;
}

}  // namespace

// Describes one leaderboard entry with empty texts. The LeaderboardListItem on its root holds
// pointers to the cells, so an instance can be filled without searching for children by name.
Engine::ObjectTemplate StageOverviewTemplate::Row() {
    return {"LeaderboardRow", [](Engine::GameObject& root) {
                auto& rect = Engine::UI::RectTransform::Of(root);
                rect.SetSizeDelta({840.0f, kRowHeight});
                // The height is given twice on purpose: the size delta is what counts while the
                // layout leaves heights alone, and the preferred height answers a layout that asks
                // for one.
                root.AddComponent<Engine::UI::LayoutElement>().preferredHeight = kRowHeight;
                auto& background = root.AddComponent<Engine::UI::Image>();
                background.type = Engine::UI::Image::Type::Sliced;
                background.raycastTarget = false;
                auto& row = root.AddComponent<LeaderboardListItem>();
                row.image_Background = &background;
                row.bg_1 = RowSprite();
                row.bg_2 = Engine::UI::Controls::StyleSprite(Engine::UI::UIStyle::kPanelSprite);
                // Starts with the same colour as bgColor1. The image is given no sprite here; the
                // two candidates are only stored in the row, next to their colours.
                background.color = P::kRow;
                row.bgColor1 = P::kRow;
                row.bgColor2 = P::kRowAlt;
                // The indices follow the order of kColumns, so moving an entry there without
                // changing these lines would put values under the wrong caption.
                row.text_Rank = &Cell(root, kColumns[0], "", P::kBodySize, P::kAccent);
                row.text_UserName = &Cell(root, kColumns[1], "", P::kBodySize, P::kText);
                row.text_TrackName = &Cell(root, kColumns[2], "", P::kCaptionSize, P::kTextMuted);
                row.text_TimeData = &Cell(root, kColumns[3], "", kFigureSize, P::kText);
                row.text_Penalty = &Cell(root, kColumns[4], "", kFigureSize, P::kText);
                row.text_DriftScore = &Cell(root, kColumns[5], "", kFigureSize, P::kText);
            }};
}

// The work is in the returned function, which runs anew for each instance, so every menu instance
// gets its own 3D stage and camera.
Engine::ObjectTemplate StageOverviewTemplate::Make() {
    return {"stageoverviewCanvas", [](Engine::GameObject& root) {
                UiParts::MenuRoot(root, LobbyParts::kMenuOrder);
                auto& screen = root.AddComponent<StageOverviewController>();

                // The model's frame on the left: the overview model is drawn into it.
                Engine::GameObject& frame = UiParts::Panel(root, "ModelFrame", {-470.0f, 20.0f}, {880.0f, 560.0f});
                screen.stageName = &UiParts::Title(frame, "");
                Engine::GameObject& window =
                    UiParts::Box(frame, "ModelView", {0.5f, 0.5f}, {0.0f, -44.0f}, {860.0f, 448.0f}, P::kClear);
                auto& picture = window.AddComponent<Engine::UI::CameraViewport>();
                // The picture only displays the model; touches on it are not taken by the view.
                picture.raycastTarget = false;
                // The screen component must already exist at this point, because building the
                // stage also sets its stageParent.
                picture.SetCamera(&BuildOverviewStage(screen));
                // Centred 10 units outside the frame's left edge and 90 wide, the button straddles
                // the border, from 55 outside to 35 inside. The next button mirrors it on the
                // right.
                screen.prevStageBtn =
                    &*LobbyParts::Touch(frame, "PrevStage", "◀", {0.0f, 0.5f}, {-10.0f, -40.0f}, {90.0f, 160.0f}, true);
                screen.nextStageBtn =
                    &*LobbyParts::Touch(frame, "NextStage", "▶", {1.0f, 0.5f}, {10.0f, -40.0f}, {90.0f, 160.0f}, true);

                screen.leaderboard = &Leaderboard(root);
                CompetitionController& competition = CompetitionPanel(root);
                screen.competition = &competition;
                // The screen gets the objects of the competition panel's own page buttons, not a
                // second pair. They can be read only after CompetitionPanel has set both fields.
                screen.prevStageCompBtn = &competition.PrevButton->gameObject();
                screen.nextStageCompBtn = &competition.nextButton->gameObject();

                // Uses the same -470 as the model's frame, so the text is centred under it, just
                // as the play button's 470 lines up with the leaderboard.
                screen.chanceText = &UiParts::TextAt(root, "Chances", "", {0.5f, 0.0f}, {-470.0f, 200.0f},
                                                     {880.0f, 50.0f}, P::kBodySize, UiParts::Align::Center, P::kAccent);
                screen.playButton = &*LobbyParts::Touch(root, "Play", "<b>MAIN</b>", {0.5f, 0.0f}, {470.0f, 80.0f},
                                                        {520.0f, 110.0f}, true);
            }};
}

}  // namespace Zorvik::Content
