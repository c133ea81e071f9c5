/*
 * Keeps the shared record behind watches, which is deleted when its last holder lets go, so a
 * watch can still tell that its object died.
 */
#include "engine/base/ref.h"

namespace engine {

Watch::Watch(const Tracked* object) : _record(object ? object->_self._record : nullptr) {
    Hold();
}

void Watch::Release() {
    if (--_record->holders == 0) delete _record;
}

void Watch::ThrowDead() const {
    throw Error(_record ? "a destroyed object was used" : "a reference that was never set was used");
}

Tracked::Tracked() {
    static uint64_t lastId = 0;
    // The record starts with one holder, which is `_self`, so `Hold` is not called here.
    _self._record = new Watch::Record{.id = ++lastId};
}

Owner TheRun() {
    static const Tracked run;
    return &run;
}

}  // namespace engine
