/*
 * Maps stage ids to their value names and back through one table built on first use, whose name
 * cache lives as long as the program, so references from AsString stay valid.
 */
#include "localdata/stage/StageIdUtil.h"

#include "localdata/stage/EnumNameTable.h"

namespace Zorvik::Stage {
namespace {

const EnumNameTable<StageId>& Table() {
    // The order here is the order Values returns. An id left out would be missing there and be
    // written as its number, so STG907 would look for a definition named "907".
    static const EnumNameTable<StageId> table{
        {StageId::NONE, "NONE"},     {StageId::STG001, "STG001"}, {StageId::STG002, "STG002"},
        {StageId::STG003, "STG003"}, {StageId::STG101, "STG101"}, {StageId::STG102, "STG102"},
        {StageId::STG103, "STG103"}, {StageId::STG201, "STG201"}, {StageId::STG202, "STG202"},
        {StageId::STG203, "STG203"}, {StageId::STG301, "STG301"}, {StageId::STG302, "STG302"},
        {StageId::STG303, "STG303"}, {StageId::STG401, "STG401"}, {StageId::STG402, "STG402"},
        {StageId::STG403, "STG403"}, {StageId::STG501, "STG501"}, {StageId::STG502, "STG502"},
        {StageId::STG503, "STG503"}, {StageId::STG601, "STG601"}, {StageId::STG602, "STG602"},
        {StageId::STG603, "STG603"}, {StageId::STG901, "STG901"}, {StageId::STG902, "STG902"},
        {StageId::STG903, "STG903"}, {StageId::STG904, "STG904"}, {StageId::STG905, "STG905"},
        {StageId::STG906, "STG906"}, {StageId::STG907, "STG907"}, {StageId::STG1001, "STG1001"},
    };
    return table;
}

}  // namespace

const std::string& StageIdUtil::AsString(StageId id) { return Table().AsString(id); }

// A number is not checked against the table: "999" gives an id without a name.
std::optional<StageId> StageIdUtil::Parse(std::string_view text) { return Table().Parse(text); }

std::optional<StageId> StageIdUtil::Convert(std::string_view text) { return Table().Convert(text); }

std::span<const StageId> StageIdUtil::Values() { return Table().Values(); }

}  // namespace Zorvik::Stage
