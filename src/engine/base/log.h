#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Lines on standard error.
namespace kv::Log {

enum class Level { Info, Warning, Error, Silent };

/// Lines below this level are not printed.
void SetThreshold(Level level);

void Write(Level level, std::string_view message);

/// The latest errors of this run of the application, oldest first.
const std::vector<std::string>& RecentErrors();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace kv::Log
