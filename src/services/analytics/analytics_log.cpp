/*
 * Turns each delivery into one JSON line and appends it to a file in the data folder, moving that
 * file aside first when the line would take it past the size limit.
 */
#include "services/analytics/analytics_log.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/record.h"

namespace kv {
namespace {

struct Params {
    std::span<const AnalyticsField> fields;

    void Fields(RecordIo& io) const {
        for (const AnalyticsField& field : fields) std::visit([&](auto value) { io(field.name, value); }, field.value);
    }
};

struct Line {
    AnalyticsService service;
    std::string name;
    Params params;

    KV_FIELDS(service, name, params)
};

}  // namespace

void AnalyticsLog::Deliver(AnalyticsService service, std::string_view name, std::span<const AnalyticsField> fields) {
    if (folder.empty()) return;

    const std::string line = ToJson(Line{service, std::string(name), {fields}}, {.enums = EnumForm::Name}) + '\n';
    const std::filesystem::path file = folder / "analytics.jsonl";

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A missing file sets `error` and skips the size test. If the rename fails, the line still
    // goes into the full file.
    if (!error && size + line.size() > kMaxBytes) std::filesystem::rename(file, folder / "analytics.1.jsonl", error);

    std::string problem;
    // `warned` is set only by a failed append, so repeated failures log one warning per object.
    if (!Files::Append(file, line, &problem) && !std::exchange(warned, true)) {
        Log::Warning("analytics are not written to {}: {}", file.string(), problem);
    }
}

}  // namespace kv
