// Applies the player's stored modification (body colour, rims, stripes, number plate) to a car
// model: the driven car and the garage preview.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "driving/car/CarRendererMaterial.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "localdata/CarId.h"

namespace Engine {
class TextMesh;
}

namespace Zorvik::Car {

class CarCustomization : public Engine::Behaviour {
public:
    // Reads the stored record now and applies it: body, rims, stripes, plate.
    void SetCar();

    std::vector<CarRendererMaterial> body;                   // painted body slots
    std::vector<CarRendererMaterial> wheels;                 // rim slots
    CarRendererMaterial decalsBody;                          // stripe slot
    std::vector<Engine::Ref<Engine::TextMesh>> numberTexts;  // number plate labels
    std::map<CarId, std::string> defaultBodyColor{
        // paint of a variant when the stored colour has none
        {CarId::QuenXR, "White"},
        {CarId::QuenLumo, "White"},
        {CarId::QuenTovanel, "Orange"},
    };

    static constexpr std::string_view kMaterialPrefix = "MAT_";  // body and rim material names
    static constexpr std::string_view kTexturePrefix = "T_";     // stripe texture names
    static constexpr std::string_view kMainTexture = "_MainTex";
};

}  // namespace Zorvik::Car
