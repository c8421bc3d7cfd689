/*
 * Copies ready-made texts into the labels of one row and picks its background, skipping any label
 * or image that is not set.
 */
#include "screens/lobby/LeaderboardListItem.h"

namespace Zorvik::Menu {

namespace {

void Set(const Engine::Ref<Engine::UI::Text>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

}  // namespace

void LeaderboardListItem::Display(const std::string& rank, const std::string& userName, const std::string& trackName,
                                  const std::string& time, const std::string& penalty, const std::string& driftScore,
                                  int idx) {
    Set(text_Rank, rank);
    Set(text_UserName, userName);
    Set(text_TrackName, trackName);
    Set(text_TimeData, time);
    Set(text_Penalty, penalty);
    Set(text_DriftScore, driftScore);
    // The index is the position in the list, not the rank: position 0 gets bg_1, position 1 gets
    // bg_2, position 2 bg_1 again.
    if (auto* image = image_Background.Get()) image->SetSprite(idx % 2 == 0 ? bg_1 : bg_2);
}

}  // namespace Zorvik::Menu
