/*
 * Keeps the notes in the file alone: Get and Set both read it afresh and Set rewrites it whole, so
 * a later process finds what an earlier one noted.
 */
#include "tests/journey/JourneyNotes.h"

#include <fstream>

namespace Zorvik::Journey {

std::map<std::string, std::string> JourneyNotes::Read() const {
    std::map<std::string, std::string> notes;
    std::ifstream in(file_);
    for (std::string line; std::getline(in, line);) {
        // Split at the first '=', so "a=b=c" gives the name "a" and the value "b=c"; a line
        // without one is skipped.
        if (const auto equals = line.find('='); equals != std::string::npos) {
            notes[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return notes;
}

void JourneyNotes::Set(const std::string& name, const std::string& value) {
    // Read before the file is opened below, because opening it with trunc empties it.
    std::map<std::string, std::string> notes = Read();
    notes[name] = value;
    std::ofstream out(file_, std::ios::trunc);
    for (const auto& [key, text] : notes) out << key << '=' << text << '\n';
}

std::string JourneyNotes::Get(const std::string& name) const {
    const auto notes = Read();
    const auto found = notes.find(name);
    return found == notes.end() ? "" : found->second;
}

}  // namespace Zorvik::Journey
