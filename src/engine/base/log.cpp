#include "engine/base/log.h"

#include <array>
#include <cstdio>

#include "engine/base/app_local.h"

namespace kv::Log {
namespace {

constexpr std::size_t kErrorsKept = 64;

Level threshold = Level::Warning;
AppLocal<std::vector<std::string>> errors;

}  // namespace

void SetThreshold(Level level) {
    threshold = level;
}

void Write(Level level, std::string_view message) {
    if (level == Level::Error) {
        if (errors->size() == kErrorsKept) errors->erase(errors->begin());
        errors->emplace_back(message);
    }
    if (level < threshold) return;

    constexpr std::array kPrefixes = {"info", "warning", "error"};
    // Not fmt::print, which throws when standard error is closed or its disk is full.
    std::fputs(fmt::format("{}: {}\n", kPrefixes.at(static_cast<std::size_t>(level)), message).c_str(), stderr);
}

const std::vector<std::string>& RecentErrors() {
    return *errors;
}

}  // namespace kv::Log
