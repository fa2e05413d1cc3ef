#include "services/config/config.h"

#include <optional>

#include "engine/base/app_local.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/record.h"

namespace kv::Config {
namespace {

/// One text of a JSON object. Each is read on its own, so that a bad value spoils no other.
struct Entry {
    std::string_view key;
    std::optional<std::string> text;

    void Fields(RecordIo& io) { io(key, text); }
};

struct Section {
    std::string_view name;
    Entry entry;

    void Fields(RecordIo& io) { io(name, entry); }
};

struct AnyObject {
    void Fields(RecordIo& /*io*/) {}
};

/// The file's text if that is a JSON object, else an empty object's.
struct Document {
    std::string json = "{}";

    Document() {
        if (Files::DataFolder().empty()) return;
        std::optional<std::string> text = Files::Read(Files::DataFolder() / "config.json");
        if (!text) return;
        try {
            FromJson<AnyObject>(*text);
            json = std::move(*text);
        } catch (const JsonError& error) {
            Log::Warning("config.json is ignored: {}", error.what());
        }
    }
};

AppLocal<Document> document;

template <class Record>
Record Read(Record wanted) {
    try {
        return FromJson(document->json, wanted);
    } catch (const JsonError& error) {
        Log::Warning("config.json: {}", error.what());
        return wanted;
    }
}

std::string TextIn(std::string_view section, std::string_view key) {
    return Read(Section{section, {key}}).entry.text.value_or("");
}

}  // namespace

std::string Switch(std::string_view key, std::string_view fallback) {
    return Read(Entry{key}).text.value_or(std::string(fallback));
}

std::string PassPhrase() {
    return Switch("passPhrase");
}

std::string LinkAddress(std::string_view name) {
    return TextIn("links", name);
}

std::string ServiceId(std::string_view name) {
    return TextIn("serviceIds", name);
}

void Reload() {
    *document = Document();
    OnUpdated.Raise();
}

}  // namespace kv::Config
