/*
 * Lets tests of the services write a config and read back what analytics delivered. Configure puts
 * the JSON into the data folder and reloads it, and Sent turns the log in the same folder into
 * short strings to compare.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/config.h"
#include "support/hub_test.h"

namespace kv {

class ServicesTest : public HubTest {
protected:
    using Json = nlohmann::ordered_json;

    static VORLAN::AnalyticsManager& Analytics() { return *Hub().AnalyticsManager; }

    void Configure(std::string_view json) {
        ASSERT_TRUE(Files::Replace(DataFolder() / "config.json", json));
        Config::Reload();
    }

    std::filesystem::path LogFile() const { return DataFolder() / "analytics.jsonl"; }

    /// The deliveries to one service, as "name {params}". The parameters that every event ends with are left out.
    std::vector<std::string> Sent(std::string_view service) const {
        std::vector<std::string> sent;
        // A log that does not exist yet counts as empty, so the result is an empty list and not a
        // failure.
        const std::string log = Files::Read(LogFile()).value_or("");
        for (const std::string_view line : Split(Trim(log), '\n')) {
            if (line.empty()) continue;
            // The ordered JSON type keeps the parameters as the log has them, so expected strings
            // must name them in that order.
            Json delivery = Json::parse(line);
            if (delivery["service"] != service) continue;
            if (service.starts_with("events")) {
                // Erasing a key that is absent does nothing.
                for (const char* key : {"player_level", "device_model", "car_name"}) delivery["params"].erase(key);
            }
            sent.push_back(delivery["name"].get<std::string>() + " " + delivery["params"].dump());
        }
        return sent;
    }
};

}  // namespace kv
