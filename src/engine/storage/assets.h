#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/record.h"

namespace kv {

/// A missing or malformed asset. The message names the file and the place in it.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view name, std::string_view problem);
};

/// The read-only files that ship with the game, by their path under `assets/`: "Balance/Price.json".
namespace Assets {

/// By default the folder is the one that was built or installed with the program.
void SetFolder(std::filesystem::path folder);
std::filesystem::path PathOf(std::string_view name);
std::filesystem::path PathOfFont(std::string_view file);

/// The names of the entries directly in a folder of assets, sorted: "cars/Pipit.json".
std::vector<std::string> List(std::string_view folder);

/// Throws `AssetError`, as does `Load`.
std::string ReadText(std::string_view name);

/// Parses the file on every call: keep the result.
template <class Record>
Record Load(std::string_view name) {
    try {
        return FromJson<Record>(ReadText(name));
    } catch (const JsonError& error) {
        throw AssetError(name, error.what());
    }
}

}  // namespace Assets
}  // namespace kv
