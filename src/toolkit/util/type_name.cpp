/*
 * Turns the compiler's encoded type names into readable ones with dots, and can cut them down to
 * the last part.
 */
#include "toolkit/util/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "toolkit/util/text.h"

namespace toolkit {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so free must release it. On failure it
    // returns null, and the encoded name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = ReplaceAll(readable ? readable.get() : type.name(), "(anonymous namespace)::", "");
    return ReplaceAll(name, "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // The search runs backwards from the first "<", so dots inside template arguments do not
    // count: "a.Box<b.C>" gives "Box<b.C>". Without a dot, npos + 1 wraps to 0 and the whole name
    // stays.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace toolkit
