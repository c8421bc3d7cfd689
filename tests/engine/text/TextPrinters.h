// Readable gtest output for the text types: their text forms instead of raw bytes.
#pragma once

#include <ostream>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace Engine {

inline void PrintTo(const DateTime& d, std::ostream* os) { *os << d.ToRoundTripText(); }
inline void PrintTo(const TimeSpan& t, std::ostream* os) { *os << t.ToString(); }

}  // namespace Engine
