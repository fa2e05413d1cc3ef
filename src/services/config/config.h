#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"

/// The optional settings in the data folder's `config.json`. Every value is a text:
///
///     {
///         "Interstitial": "1",
///         "DevelopmentButtons": "1",
///         "passPhrase": "...",
///         "links": {"StorePage": "https://...", "SupportMail": "mailto:..."},
///         "serviceIds": {"AppToken": "...", "videoID_Android": "..."}
///     }
///
/// A value of another type counts as absent, and so does the whole of a file that is not JSON.
namespace kv::Config {

/// A remote switch: a value at the top of the file.
std::string Switch(std::string_view key, std::string_view fallback = {});

// These are empty when absent.

/// The key to the file save.
std::string PassPhrase();
/// Unchecked: buttons go through `Links`.
std::string LinkAddress(std::string_view name);
/// An account's id or token at one of the outside services.
std::string ServiceId(std::string_view name);

/// Reads the file again, and raises `OnUpdated`.
void Reload();
inline Event<> OnUpdated;

}  // namespace kv::Config
