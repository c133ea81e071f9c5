/*
 * Builds the error for a payload of the wrong type, naming both types, or "nothing" for an empty
 * payload.
 */
#include "toolkit/events/payload.h"

#include <fmt/format.h>

#include "engine/base/error.h"
#include "toolkit/util/type_name.h"

void toolkit::Payload::ThrowMismatch(const std::type_info& wanted) const {
    throw engine::Error(fmt::format("a listener takes {} but the event carries {}", FullTypeName(wanted),
                                    IsEmpty() ? "nothing" : FullTypeName(_value.type())));
}
