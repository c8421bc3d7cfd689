/*
 * Loads the paint, rim material and stripe texture named by the stored modification record and
 * puts them into the car's material slots, then writes the plate text. Asset names are a fixed
 * prefix plus the record's text, so an asset is found only under exactly that name. The record is
 * read again on each SetCar call, so a later change shows only after another call.
 */
#include "driving/car/CarCustomization.h"

#include "driving/car/CarData.h"
#include "driving/car/CarPath.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "framework/utility/ResourceManager.h"
#include "localdata/PersistentLocalData.h"

namespace Zorvik::Car {

namespace {

using Quillfen::Utility::ResourceManager;
constexpr auto kResource = ResourceManager::AssetSource::Resource;

std::string Named(std::string_view prefix, std::string_view name) { return std::string(prefix) + std::string(name); }

}  // namespace

void CarCustomization::SetCar() {
    const LocalData::ModificationData& record = LocalData::PersistentLocalData::Modification();
    // Paints are kept per variant, so the same colour name can lead to a different material for
    // another model.
    const std::string paintFolder =
        std::string(CarPath::Modification::CarBodyMaterial) + "/" + std::string(CarData::IdName(record.model));

    // The stored colour may name no paint (a new player's is empty): then the variant's own.
    auto paint = Engine::Runtime::Current().Resources().TryLoad<Engine::Material>(
        Engine::ResourceRegistry::Join(paintFolder, Named(kMaterialPrefix, record.bodyColor)));
    // For example, a QuenTovanel whose stored colour matches no paint gets MAT_Orange from
    // Modification/CarBodyMaterial/QuenTovanel.
    if (!paint) {
        const auto fallback = defaultBodyColor.find(record.model);
        // A model without an entry here leaves the paint null, and the loop below then empties the
        // body slots.
        if (fallback != defaultBodyColor.end()) {
            paint = ResourceManager::Load<Engine::Material>(kResource, paintFolder,
                                                            Named(kMaterialPrefix, fallback->second));
        }
    }
    for (const CarRendererMaterial& slot : body) slot.SetMaterial(paint);

    // No fallback for rims and stripes: a missing one leaves its slot bare.
    const auto rim = ResourceManager::Load<Engine::Material>(kResource, CarPath::Modification::CarWheelMaterial,
                                                             Named(kMaterialPrefix, record.wheelColor));
    for (const CarRendererMaterial& slot : wheels) slot.SetMaterial(rim);

    // Stripes change only the texture of the material already in the slot, so an empty slot is
    // skipped and its other settings are kept.
    if (auto stripes = decalsBody.GetMaterial()) {
        stripes->SetTexture(kMainTexture,
                            ResourceManager::Load<Engine::Texture>(kResource, CarPath::Modification::CarTripTexture,
                                                                   Named(kTexturePrefix, record.pattern)));
        decalsBody.SetMaterial(stripes);
    }

    for (const auto& label : numberTexts) {
        if (auto* text = label.Get()) text->SetText(record.plateNumber);
    }
}

}  // namespace Zorvik::Car
