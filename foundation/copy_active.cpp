/*
 * Compares the two active flags each frame and calls SetActive only when they differ.
 */
#include "foundation/copy_active.h"

namespace tuvari {

void CopyActive::Update() {
  GameObject* copying = _ObjCopying.Get();
  GameObject* source = _ToCopy.Get();
  if (copying && source && copying->ActiveSelf() != source->ActiveSelf()) copying->SetActive(source->ActiveSelf());
}

}  // namespace tuvari
