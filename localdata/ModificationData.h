// The player's car modification, stored as a ProtoCarLocalData message in "ModificationFile.dat".
#pragma once

#include <string>

#include "localdata/CarId.h"
#include "localdata/LocalSettings.pb.h"

namespace Zorvik::LocalData {

class ModificationData {
public:
    ModificationData() = default;
    explicit ModificationData(const ProtoCarLocalData& proto);

    ProtoCarLocalData ToProto() const;

    CarId model = CarId::QuenXR;        // car variant
    std::string pattern = "Decals1";    // stripe decal name; empty: none
    std::string bodyColor;              // body colour id; empty: the variant's own colour
    std::string plateNumber;            // number plate text; empty: none
    std::string wheelColor = "Wheel1";  // rim id
};

}  // namespace Zorvik::LocalData
