/*
 * Turns the text of a compiler-written function signature into the enumeration members it names,
 * with each value taken from its place in the list.
 */
#include "engine/base/enum_names.h"

#include <cctype>

#include "engine/base/strings.h"

namespace kv::detail {

// GCC writes "... Values = {(kv::Side)-1, kv::Side::Left}]" and Clang "... Values = <-1, kv::Side::Left>]".
std::vector<EnumMember> ParseSignature(std::string_view signature) {
    std::string_view list = signature.substr(signature.find("= ") + 3);
    list.remove_suffix(2);

    std::vector<EnumMember> members;
    int value = kFirstEnumValue;
    for (const std::string_view spelling : Split(list, ',')) {
        // `kv::Side::Left` gives `Left`, while `(kv::Side)-1` gives `-1`, which the next test
        // drops.
        const std::string_view name = spelling.substr(spelling.find_last_of(":) ") + 1);
        if (std::isalpha(static_cast<unsigned char>(name.front())) || name.front() == '_') {
            members.push_back({value, name});
        }
        // Values without a name count too, or later members would get the wrong numbers.
        ++value;
    }
    return members;
}

}  // namespace kv::detail
