#include "engine/storage/record.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/containers.h"
#include "engine/base/strings.h"

namespace kv {
namespace {

/// Keeps members in order, and prints floats in the shortest form that reads back as the same float.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
using Float = std::numeric_limits<float>;

class Writer final : public RecordIo {
public:
    explicit Writer(EnumForm form) : RecordIo(form) {}

    const Json& Document() const { return document; }

    bool IsReading() const override { return false; }
    [[noreturn]] void Fail(std::string_view problem) const override { throw JsonError(std::string(problem)); }
    void Note(std::string_view /*name*/, std::string_view /*problem*/) override {}

    void Transfer(bool& value) override { Here() = value; }
    void Transfer(std::int64_t& value) override { Here() = value; }
    void Transfer(float& value) override { Here() = std::isfinite(value) ? value : 0.0f; }
    void Transfer(std::string& value) override { Here() = value; }

private:
    Shape StoredShape() const override { return Shape::Other; }
    void BeginObject() override { Here() = Json::object(); }
    std::vector<std::string> MemberNames() const override { return {}; }

    bool EnterMember(std::string_view name, bool /*mayBeNull*/) override {
        path.push_back(&Here()[std::string(name)]);
        return true;
    }

    std::size_t BeginArray(std::size_t size) override {
        Here() = Json::array_t(size);
        return size;
    }

    void EnterElement(std::size_t index) override { path.push_back(&Here()[index]); }
    void Leave() override { path.pop_back(); }

    Json& Here() { return *path.back(); }

    Json document;
    std::vector<Json*> path{&document};
};

/// Every value with its length or width, and the shape around it, so that different texts never give one trace.
class Tracer final : public RecordIo {
public:
    Tracer(EnumForm form, std::string& into) : RecordIo(form), trace(into), used(into.size()) {
        trace.resize(std::max<std::size_t>(trace.capacity(), kFirstCapacity));
        // Enumerations go in as their values, and the form says what their text is: a name, or that value.
        Mark(form == EnumForm::Name ? 'N' : 'I');
    }
    Tracer(const Tracer&) = delete;
    Tracer& operator=(const Tracer&) = delete;
    ~Tracer() override { trace.resize(used); }

    bool IsReading() const override { return false; }
    [[noreturn]] void Fail(std::string_view problem) const override { throw JsonError(std::string(problem)); }
    void Note(std::string_view /*name*/, std::string_view /*problem*/) override {}

    void Transfer(bool& value) override { Mark(value ? 'T' : 'F'); }
    void Transfer(std::int64_t& value) override {
        // Zigzag, so that a small negative number is short too.
        Whole('i', (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
    }
    void Transfer(float& value) override { Mark('f', &value, sizeof value); }
    void Transfer(std::string& value) override { Text('s', value); }

private:
    /// Enough for a small record without growing.
    static constexpr std::size_t kFirstCapacity = 256;

    Shape StoredShape() const override { return Shape::Other; }
    bool EnumsAsIntegers() const override { return true; }
    void BeginObject() override { Mark('{'); }
    std::vector<std::string> MemberNames() const override { return {}; }

    bool EnterMember(std::string_view name, bool /*mayBeNull*/) override {
        Text('m', name);
        return true;
    }

    std::size_t BeginArray(std::size_t size) override {
        Whole('[', size);
        return size;
    }

    void EnterElement(std::size_t /*index*/) override {}
    void Leave() override { Mark(')'); }

    /// Room for `length` more bytes, where they go.
    char* Take(std::size_t length) {
        if (used + length > trace.size()) trace.resize(std::max(trace.size() * 2, used + length));
        char* at = trace.data() + used;
        used += length;
        return at;
    }

    void Mark(char kind) { *Take(1) = kind; }

    void Mark(char kind, const void* bytes, std::size_t length) {
        char* at = Take(1 + length);
        *at = kind;
        std::memcpy(at + 1, bytes, length);
    }

    /// Seven bits a byte, the last byte's high bit clear: each value has one form, and it ends where it says.
    void Whole(char kind, std::uint64_t value) {
        constexpr std::size_t kMostBytes = 10;
        char* at = Take(1 + kMostBytes);
        *at++ = kind;
        for (; value >= 0x80; value >>= 7) *at++ = static_cast<char>((value & 0x7F) | 0x80);
        *at++ = static_cast<char>(value);
        used = static_cast<std::size_t>(at - trace.data());
    }

    void Text(char kind, std::string_view text) {
        Whole(kind, text.size());
        if (!text.empty()) std::memcpy(Take(text.size()), text.data(), text.size());
    }

    std::string& trace;
    std::size_t used;  ///< Of `trace`, which is longer while it is being written.
};

/// Mending reads numbers as doubles, so that one beyond a float's range is one bad value and not a text that does not
/// parse.
using WideJson =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, double>;

template <class Json>
class Reader final : public RecordIo {
public:
    Reader(const Json& document, JsonNotes* mended) : RecordIo(EnumForm::Integer), path{{&document}}, notes(mended) {}

    bool IsReading() const override { return true; }

    [[noreturn]] void Fail(std::string_view problem) const override { throw JsonError(Placed(Place(), problem)); }

    void Note(std::string_view name, std::string_view problem) override {
        if (!notes) return;
        const std::string place = Place();
        notes->push_back(Placed(place.empty() ? std::string(name) : fmt::format("{}.{}", place, name), problem));
    }

    void Transfer(bool& value) override { value = Expect(Here().is_boolean(), "true or false").template get<bool>(); }
    void Transfer(float& value) override {
        const bool fits = Here().is_number() && std::abs(Here().template get<double>()) <= Float::max();
        value = static_cast<float>(Expect(fits, "a number").template get<double>());
    }
    void Transfer(std::string& value) override {
        value = Expect(Here().is_string(), "a text").template get<std::string>();
    }

    void Transfer(std::int64_t& value) override {
        constexpr double kLargestExact = 0x1p53;
        bool whole = Here().is_number_integer();
        if (Here().is_number_unsigned()) {
            whole = std::in_range<std::int64_t>(Here().template get<std::uint64_t>());
        } else if (Here().is_number_float()) {
            const auto number = Here().template get<double>();
            whole = std::abs(number) <= kLargestExact && number == std::floor(number);
        }
        Expect(whole, "a whole number");
        value = Here().is_number_float() ? static_cast<std::int64_t>(Here().template get<double>())
                                         : Here().template get<std::int64_t>();
    }

private:
    struct Step {
        const Json* value;
        std::string_view member;  ///< Empty for an array's element.
        std::size_t index = 0;
    };

    Shape StoredShape() const override {
        if (Here().is_string()) return Shape::Text;
        return Here().is_array() ? Shape::Array : Shape::Other;
    }

    void BeginObject() override { Expect(Here().is_object(), "an object"); }

    std::vector<std::string> MemberNames() const override {
        std::vector<std::string> names;
        for (const auto& member : Here().items()) names.push_back(member.key());
        return names;
    }

    bool EnterMember(std::string_view name, bool mayBeNull) override {
        const auto member = Here().find(name);
        if (member == Here().end()) return false;
        if (member->is_null()) {
            if (!mayBeNull) Note(name, "null; it keeps its default");
            return false;
        }
        path.push_back({&*member, name});
        return true;
    }

    std::size_t BeginArray(std::size_t /*size*/) override { return Expect(Here().is_array(), "a list").size(); }
    void EnterElement(std::size_t index) override { path.push_back({&Here()[index], {}, index}); }
    void Leave() override { path.pop_back(); }

    bool IsMending() const override { return notes != nullptr; }
    void Mended(const JsonError& error, std::string_view outcome) override {
        notes->push_back(fmt::format("{}; {}", error.what(), outcome));
    }
    std::size_t Depth() const override { return path.size(); }
    void Unwind(std::size_t depth) override { path.resize(depth); }

    static std::string Placed(const std::string& place, std::string_view problem) {
        return place.empty() ? std::string(problem) : fmt::format("{}: {}", place, problem);
    }

    std::string Place() const {
        std::string place;
        for (const Step& step : std::span(path).subspan(1)) {
            place += step.member.empty() ? fmt::format("[{}]", step.index)
                                         : fmt::format("{}{}", place.empty() ? "" : ".", step.member);
        }
        return place;
    }

    const Json& Here() const { return *path.back().value; }

    const Json& Expect(bool found, std::string_view wanted) const {
        if (!found) Fail(fmt::format("expected {}", wanted));
        return Here();
    }

    std::vector<Step> path;
    JsonNotes* notes;  ///< Null while reading strictly.
};

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFFu) / 255.0f);
}

/// Growing an ordered object copies its members recursively, so unbounded nesting would overflow the stack.
template <class Json>
Json Parse(std::string_view text) {
    constexpr int kMaxDepth = 64;
    const auto refuseDeepNesting = [](int depth, typename Json::parse_event_t /*event*/, Json& /*parsed*/) {
        if (depth > kMaxDepth) throw JsonError("nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, refuseDeepNesting);
    } catch (const typename Json::exception& error) {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));  // Without the library's error code.
    }
}

}  // namespace

void RecordIo::Transfer(int& value) {
    std::int64_t wide = value;
    Transfer(wide);
    if (!std::in_range<int>(wide)) Fail("the number is too large");
    value = static_cast<int>(wide);
}

void RecordIo::Transfer(Vec2& value) {
    std::array axes{value.x, value.y};
    TransferAxes("xy", axes);
    value = {axes[0], axes[1]};
}

void RecordIo::Transfer(Vec3& value) {
    std::array axes{value.x, value.y, value.z};
    TransferAxes("xyz", axes);
    value = {axes[0], axes[1], axes[2]};
}

void RecordIo::Transfer(Quat& value) {
    std::array axes{value.x, value.y, value.z, value.w};
    TransferAxes("xyzw", axes);
    value = Quat(axes[3], axes[0], axes[1], axes[2]);
}

void RecordIo::Transfer(Color& value) {
    if (StoredShape() == Shape::Text) {
        std::string text;
        Transfer(text);
        const std::optional<Color> parsed = ParseHexColor(text);
        if (!parsed) Fail("expected a colour such as \"#FF8800\"");
        value = *parsed;
        return;
    }
    std::array channels{value.r, value.g, value.b, value.a};
    TransferAxes("rgba", channels);
    value = {channels[0], channels[1], channels[2], channels[3]};
}

std::string_view RecordIo::TakeName(std::string_view& names) {
    const std::size_t comma = names.find(',');
    const std::string_view name = Trim(names.substr(0, comma));
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    return name;
}

int RecordIo::TransferEnum(int value, const std::vector<EnumMember>& members) {
    // A value stands for its name as well as the name does, for a record that is only being compared.
    if (EnumsAsIntegers()) {
        Transfer(value);
        return value;
    }

    const auto withValue = [&value](const EnumMember& member) { return member.value == value; };
    const EnumMember* member = FindIf(members, withValue);
    const bool byName = IsReading() ? StoredShape() == Shape::Text : member && enumForm == EnumForm::Name;
    if (byName) {
        std::string name(member ? member->name : "");
        Transfer(name);
        if (!IsReading()) return value;
        member = FindIf(members, [&name](const EnumMember& other) { return other.name == name; });
        if (member == nullptr) Fail(fmt::format("unknown name \"{}\"", name));
        return member->value;
    }
    Transfer(value);
    if (IsReading() && !FindIf(members, withValue)) Fail(fmt::format("unknown value {}", value));
    return value;
}

void RecordIo::TransferAxes(std::string_view letters, std::span<float> axes) {
    if (StoredShape() == Shape::Array) return TransferList(axes);
    BeginObject();
    for (std::size_t i = 0; i < axes.size(); ++i) (*this)(letters.substr(i, 1), axes[i]);
}

std::string WriteJson(const std::function<void(RecordIo&)>& transfer, JsonStyle style) {
    Writer writer(style.enums);
    transfer(writer);
    return writer.Document().dump(style.indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

void WriteTrace(const std::function<void(RecordIo&)>& transfer, EnumForm enums, std::string& trace) {
    Tracer tracer(enums, trace);
    transfer(tracer);
}

void ReadJson(std::string_view text, const std::function<void(RecordIo&)>& transfer, JsonNotes* notes) {
    if (notes) {
        const auto document = Parse<WideJson>(text);
        Reader reader(document, notes);
        transfer(reader);
    } else {
        const auto document = Parse<Json>(text);
        Reader reader(document, notes);
        transfer(reader);
    }
}

}  // namespace kv
