/*
 * Names the machine and opens links. An address has to pass the check before an installed opener
 * or SDL gets it.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <utility>

#include "engine/base/app_local.h"
#include "engine/base/log.h"

namespace kv::Device {
namespace {

AppLocal<std::function<bool(const std::string&)>> linkOpener;

bool GoesOnAfter(std::string_view address, std::string_view scheme) {
    return address.starts_with(scheme) && address.size() > scheme.size();
}

}  // namespace

std::string Model() {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", SDL_GetPlatform(), system.machine) : SDL_GetPlatform();
}

bool IsSafeLink(std::string_view address) {
    // Bytes above 127 fail whether char is signed or not: they are either negative or beyond '~'.
    const auto isPlain = [](char c) { return c > ' ' && c <= '~'; };
    return (GoesOnAfter(address, "https://") || GoesOnAfter(address, "mailto:")) &&
           std::all_of(address.begin(), address.end(), isPlain);
}

bool OpenLink(const std::string& address) {
    if (!IsSafeLink(address)) return false;
    // An installed opener has the last word: when it fails, SDL is not tried.
    if (*linkOpener) return (*linkOpener)(address);

    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("Cannot open {}: {}", address, SDL_GetError());
    return false;
}

void SetLinkOpener(std::function<bool(const std::string&)> opener) {
    *linkOpener = std::move(opener);
}

}  // namespace kv::Device
