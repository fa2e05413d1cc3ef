#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kv::Files {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Writes a new file and swaps it in, so that a failure leaves the old one whole. Creates missing folders.
[[nodiscard]] bool Replace(const std::filesystem::path& file, std::string_view bytes);

/// For logs: it does not wait for the disk.
[[nodiscard]] bool Append(const std::filesystem::path& file, std::string_view bytes);

/// Where this player's progress and settings are kept.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

}  // namespace kv::Files
