/*
 * Turns asset names into paths under one folder, and lists or reads what is there. Each lookup
 * goes through `PathOf`, which settles on the shipped folder while none is set; `SetFolder`
 * redirects the lookups that follow. Fonts bypass that choice and are looked for anew on each
 * call. Failures to open a folder or read a file leave as `AssetError`, which puts the full path
 * before the problem.
 */
#include "engine/storage/assets.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/base/app_local.h"
#include "engine/storage/files.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

AppLocal<fs::path> chosenFolder;

/// A build keeps its files beside the program, an installation under ../share.
fs::path Shipped(std::string_view folder) {
    // SDL hands over memory that the caller must free, or null, in which case the working
    // directory stands in.
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    const fs::path program = base ? base.get() : "./";
    // With the program in `/opt/bin/` and no `/opt/bin/assets`, this gives
    // `/opt/share/kavorun/assets`, whether or not that exists.
    return fs::exists(program / folder) ? program / folder : (program / "../share/kavorun" / folder).lexically_normal();
}

}  // namespace

AssetError::AssetError(std::string_view name, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", Assets::PathOf(name).string(), problem)) {}

void Assets::SetFolder(fs::path folder) {
    *chosenFolder = std::move(folder);
}

fs::path Assets::PathOf(std::string_view name) {
    if (chosenFolder->empty()) *chosenFolder = Shipped("assets");
    return *chosenFolder / name;
}

fs::path Assets::PathOfFont(std::string_view file) {
    return Shipped("fonts") / file;
}

std::vector<std::string> Assets::List(std::string_view folder) {
    std::error_code error;
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(folder), error)) {
        // The folder is put back in front, so that a result can go straight to `ReadText`.
        names.push_back((fs::path(folder) / entry.path().filename()).generic_string());
    }
    if (error) throw AssetError(folder, error.message());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Assets::ReadText(std::string_view name) {
    std::optional<std::string> text = Files::Read(PathOf(name));
    if (!text) throw AssetError(name, "the file is missing or cannot be read");
    return std::move(*text);
}

}  // namespace kv
