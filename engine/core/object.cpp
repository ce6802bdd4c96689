/*
 * Ties each object to a shared liveness record that is set on construction and cleared on
 * destruction.
 */
#include "engine/core/object.h"

namespace tuvari {

Object::Object() : life_(std::make_shared<detail::Liveness>()) { life_->object = this; }

Object::~Object() { life_->object = nullptr; }

}  // namespace tuvari
