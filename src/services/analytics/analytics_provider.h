#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace kv {

/// The outside services that reports go to.
enum class AnalyticsService { events1, events2, progression, profile, attribution };

struct AnalyticsField {
    using Value = std::variant<std::int64_t, float, bool, std::string>;

    std::string name;
    Value value;
};

/// Carries reports to the services. It never fails towards its caller.
class AnalyticsProvider {
public:
    virtual ~AnalyticsProvider() = default;

    virtual void Deliver(AnalyticsService service, std::string_view name, std::span<const AnalyticsField> fields) = 0;
};

}  // namespace kv
