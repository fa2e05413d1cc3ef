#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kv::Files {

/// No limit on a file's size.
inline constexpr std::uintmax_t kAnySize = UINTMAX_MAX;

/// The whole file, or nothing when it cannot be read. A folder, a pipe, a device, or a file of more than `most` bytes
/// is refused unread, with a warning that names it; an absent file is not.
std::optional<std::string> Read(const std::filesystem::path& file, std::uintmax_t most = kAnySize);

/// Writes a new file and swaps it in, so that a failure leaves the old one whole. Creates missing folders.
[[nodiscard]] bool Replace(const std::filesystem::path& file, std::string_view bytes);

/// For logs: it does not wait for the disk. Only to a regular file, which is created when absent; anything else is
/// refused without waiting, and `problem`, when given, says why.
[[nodiscard]] bool Append(const std::filesystem::path& file, std::string_view bytes, std::string* problem = nullptr);

/// Where this player's progress and settings are kept.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

}  // namespace kv::Files
