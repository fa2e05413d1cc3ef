#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/save_data.h"

namespace kv::VORLAN {

/// The save record's JSON, enciphered, in a file. It touches nothing else, so any thread may use it.
struct SaveFile {
    struct Contents {
        std::optional<Data> record;
        bool damaged = false;  ///< There is a file, but no record in it.
    };

    Contents Read() const;
    /// A failure leaves the old file whole.
    [[nodiscard]] bool Write(std::string_view json) const;
    /// Moves the file to a name that is not taken. Returns where it is now.
    std::filesystem::path SetAside() const;

    std::filesystem::path path;
    std::string passPhrase;
};

}  // namespace kv::VORLAN
