/*
 * Copies the car modification between ModificationData and its protobuf message, with the model as
 * an integer; a new field needs a line in both directions, or a save and load would lose it.
 */
#include "localdata/ModificationData.h"

namespace Zorvik::LocalData {

ModificationData::ModificationData(const ProtoCarLocalData& proto)
    : model(static_cast<CarId>(proto.model())),
      pattern(proto.pattern()),
      bodyColor(proto.body_color()),
      plateNumber(proto.plate_number()),
      wheelColor(proto.wheel_color()) {}

ProtoCarLocalData ModificationData::ToProto() const {
    ProtoCarLocalData proto;
    proto.set_model(static_cast<int>(model));
    proto.set_body_color(bodyColor);
    proto.set_pattern(pattern);
    proto.set_plate_number(plateNumber);
    proto.set_wheel_color(wheelColor);
    return proto;
}

}  // namespace Zorvik::LocalData
