#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kv::Device {

/// The kind of machine, with nothing that tells one from another: "Linux x86_64".
std::string Model();

/// An https or mailto address in printable ASCII, without spaces.
bool IsSafeLink(std::string_view address);

/// Hands the address to the player's browser or mail program as one argument, never through a shell.
/// False when it is not a safe link, or cannot be opened.
bool OpenLink(const std::string& address);

/// Takes the place of the browser and the mail program, for runs without a player.
void SetLinkOpener(std::function<bool(const std::string&)> opener);

}  // namespace kv::Device
