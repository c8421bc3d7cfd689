/*
 * Holds the tables of named paints and rim finishes and picks the paint a car variant falls back
 * to.
 */
#include "content/procedural/Palette.h"

namespace Zorvik::Content {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::array<NamedColor, 8>& Palette::BodyColors() {
    static const std::array<NamedColor, 8> colors{{
        {"White", {0.92f, 0.93f, 0.94f}},
        {"Black", {0.05f, 0.05f, 0.06f}},
        {"Silver", {0.62f, 0.64f, 0.67f}},
        {"Red", {0.78f, 0.06f, 0.07f}},
        {"Blue", {0.06f, 0.25f, 0.72f}},
        {"Yellow", {0.98f, 0.78f, 0.08f}},
        {"Orange", {0.97f, 0.42f, 0.06f}},
        {"Green", {0.10f, 0.55f, 0.28f}},
    }};
    return colors;
}

const std::array<NamedColor, 4>& Palette::RimColors() {
    static const std::array<NamedColor, 4> colors{{
        {"Wheel1", {0.78f, 0.80f, 0.83f}},  // silver
        {"Wheel2", {0.10f, 0.10f, 0.11f}},  // black
        {"Wheel3", {0.90f, 0.70f, 0.22f}},  // gold
        {"Wheel4", {0.80f, 0.10f, 0.10f}},  // red
    }};
    return colors;
}

// Any other variant, even an empty or unknown one, gets White; both results are names in
// BodyColors.
std::string_view Palette::DefaultBodyColor(std::string_view variant) {
    return variant == "QuenTovanel" ? "Orange" : "White";
}

}  // namespace Zorvik::Content
