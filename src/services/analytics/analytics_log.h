#pragma once

#include <cstdint>
#include <filesystem>

#include "services/analytics/analytics_provider.h"

namespace kv {

/// The offline provider: one line of JSON in `analytics.jsonl` for each delivery. Nothing leaves the machine.
/// A full file becomes `analytics.1.jsonl`, in place of the one before.
class AnalyticsLog final : public AnalyticsProvider {
public:
    static constexpr std::uintmax_t kMaxBytes = 1'000'000;

    /// With an empty folder nothing is written.
    explicit AnalyticsLog(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {}

    void Deliver(AnalyticsService service, std::string_view name, std::span<const AnalyticsField> fields) override;

private:
    std::filesystem::path folder;
    bool warned = false;
};

}  // namespace kv
