/*
 * Turns history entry keys into their JSON member names and back, with all three functions reading
 * one table that is built on first use.
 */
#include "localdata/history/HistoryParameterUtil.h"

namespace Zorvik::History {
namespace {

const Stage::EnumNameTable<HistoryParameter>& Table() {
    // A key left out of this list would be spelled as its number, so TimeScore would be looked up
    // as "3".
    static const Stage::EnumNameTable<HistoryParameter> table{
        {HistoryParameter::StageId, "StageId"},     {HistoryParameter::RaceDate, "RaceDate"},
        {HistoryParameter::Time, "Time"},           {HistoryParameter::TimeScore, "TimeScore"},
        {HistoryParameter::TrackName, "TrackName"},
    };
    return table;
}

}  // namespace

const std::string& HistoryParameterUtil::AsString(HistoryParameter parameter) { return Table().AsString(parameter); }

std::optional<HistoryParameter> HistoryParameterUtil::Parse(std::string_view text) { return Table().Parse(text); }

std::optional<HistoryParameter> HistoryParameterUtil::Convert(std::string_view text) { return Table().Convert(text); }

}  // namespace Zorvik::History
