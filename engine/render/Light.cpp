/*
 * Keeps the light registered with the render module while it is enabled; module_ is non-null only
 * in that time, which prevents double registration.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderModule.h"

namespace Engine {

Light::~Light() {
    if (module_) module_->Unregister(*this);
}

void Light::OnEnable() {
    if (module_) return;
    module_ = &Runtime::Current().Module<RenderModule>();
    module_->Register(*this);
}

void Light::OnDisable() {
    if (!module_) return;
    module_->Unregister(*this);
    module_ = nullptr;
}

}  // namespace Engine
