/*
 * Looks a stage id up in one of two constant tables and hands back its point target, or nothing.
 * Medium ids end in 2 and hard ids in 3, so no id is in both tables and at most one of the two
 * lookups gives a value.
 */
#include "screens/common/StageRequirementTable.h"

#include <array>
#include <utility>

namespace Zorvik::Menu {

namespace {

using Entry = std::pair<int, float>;  // stage id, point target

constexpr std::array<Entry, 7> kMedium{{
    {2, 1800.0f},
    {102, 1800.0f},
    {202, 2100.0f},
    {302, 2500.0f},
    {402, 1700.0f},
    {502, 1900.0f},
    {602, 2200.0f},
}};
constexpr std::array<Entry, 7> kHard{{
    {3, 3200.0f},
    {103, 1800.0f},
    {203, 3000.0f},
    {303, 2900.0f},
    {403, 2100.0f},
    {503, 3000.0f},
    {603, 3500.0f},
}};

template <std::size_t N>
std::optional<float> Find(const std::array<Entry, N>& table, int stageId) {
    // The row order does not matter to this scan; if an id were listed twice, its first row would
    // win.
    for (const auto& [id, points] : table) {
        if (id == stageId) return points;
    }
    return std::nullopt;
}

}  // namespace

std::optional<float> StageRequirementTable::MediumPoints(int stageId) { return Find(kMedium, stageId); }

std::optional<float> StageRequirementTable::HardPoints(int stageId) { return Find(kHard, stageId); }

}  // namespace Zorvik::Menu
