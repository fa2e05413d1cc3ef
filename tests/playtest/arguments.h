#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/enum_names.h"

namespace kv {

/// The words of a command, taken one by one. A missing or malformed one throws `PlayError`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool Any() const { return !rest.empty(); }
    std::string_view Word();
    /// All that is left, spaces included.
    std::string_view Rest();
    /// Takes the last word instead of the next, after a name that may hold spaces.
    Arguments LastWord();
    int Integer();
    float Number();
    double Seconds();
    /// True for the first of the two words, false for the second.
    bool Either(std::string_view yes, std::string_view no);

    template <class E>
    E Name() {
        const std::string_view word = Word();
        const std::optional<E> value = ParseEnum<E>(word);
        if (!value) Refuse(word, "a known name");
        return *value;
    }

private:
    [[noreturn]] static void Refuse(std::string_view word, std::string_view wanted);

    std::string_view rest;
};

}  // namespace kv
