/*
 * Fills one history row from finished texts and picks its background from the row index; a label
 * or image that is not set is skipped.
 */
#include "screens/profile/HistoryListItem.h"

namespace Zorvik::Menu {

void HistoryListItem::Display(const std::string& no, const std::string& raceDate, const std::string& trackName,
                              const std::string& time, int idx) {
    if (auto* label = text_No.Get()) label->SetText(no);
    if (auto* label = text_DateData.Get()) label->SetText(raceDate);
    if (auto* label = text_TrackName.Get()) label->SetText(trackName);
    if (auto* label = text_TimeData.Get()) label->SetText(time);
    // idx 0 and 2 take bgSprite1, idx 1 and 3 take bgSprite2.
    if (auto* background = image_Background.Get()) background->sprite = idx % 2 == 0 ? bgSprite1 : bgSprite2;
}

}  // namespace Zorvik::Menu
