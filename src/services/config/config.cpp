#include "services/config/config.h"

#include <map>
#include <optional>

#include "engine/base/app_local.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/record.h"

namespace kv::Config {
namespace {

/// Far more than any real file, and little enough to read at once.
constexpr std::uintmax_t kMostBytes = 1 << 20;

/// The texts of one JSON object. A value of another type is left empty, and spoils no other.
using Texts = std::map<std::string, std::optional<std::string>, std::less<>>;

/// The whole file, read once.
struct Document {
    Texts switches;
    Texts links;
    Texts serviceIds;

    void Fields(RecordIo& io) {
        io.Transfer(switches);
        io("links", links);
        io("serviceIds", serviceIds);
    }

    static Document Read() {
        if (Files::DataFolder().empty()) return {};
        const std::optional<std::string> text = Files::Read(Files::DataFolder() / "config.json", kMostBytes);
        if (!text) return {};
        try {
            JsonNotes notes;  // Of the sections among the switches, and of values that are no texts: all are absent.
            return FromJsonMending<Document>(*text, notes);
        } catch (const JsonError& error) {
            Log::Warning("config.json is ignored: {}", error.what());
            return {};
        }
    }
};

AppLocal<std::optional<Document>> document;

const Document& Loaded() {
    if (!*document) document->emplace(Document::Read());
    return **document;
}

std::string TextIn(const Texts& texts, std::string_view key, std::string_view fallback = {}) {
    const auto entry = texts.find(key);
    return entry != texts.end() && entry->second ? *entry->second : std::string(fallback);
}

}  // namespace

std::string Switch(std::string_view key, std::string_view fallback) {
    return TextIn(Loaded().switches, key, fallback);
}

std::string PassPhrase() {
    return Switch("passPhrase");
}

std::string LinkAddress(std::string_view name) {
    return TextIn(Loaded().links, name);
}

std::string ServiceId(std::string_view name) {
    return TextIn(Loaded().serviceIds, name);
}

void Reload() {
    document->emplace(Document::Read());
    OnUpdated.Raise();
}

}  // namespace kv::Config
