/*
 * Spells stage definition keys as JSON member names and reads them back, using one table shared by
 * the three functions and built on first use.
 */
#include "localdata/stage/StageParameterUtil.h"

#include "localdata/stage/EnumNameTable.h"

namespace Zorvik::Stage {
namespace {

const EnumNameTable<StageParameter>& Table() {
    // These spellings must match the JSON members in case too, since a definition is searched by
    // exact key; a key left out here would be searched for as its number, such as "7" for
    // FinishPosition.
    static const EnumNameTable<StageParameter> table{
        {StageParameter::Id, "Id"},
        {StageParameter::Name, "Name"},
        {StageParameter::Description, "Description"},
        {StageParameter::Minute, "Minute"},
        {StageParameter::Second, "Second"},
        {StageParameter::ConesData, "ConesData"},
        {StageParameter::StartPosition, "StartPosition"},
        {StageParameter::FinishPosition, "FinishPosition"},
    };
    return table;
}

}  // namespace

const std::string& StageParameterUtil::AsString(StageParameter parameter) { return Table().AsString(parameter); }

std::optional<StageParameter> StageParameterUtil::Parse(std::string_view text) { return Table().Parse(text); }

std::optional<StageParameter> StageParameterUtil::Convert(std::string_view text) { return Table().Convert(text); }

}  // namespace Zorvik::Stage
