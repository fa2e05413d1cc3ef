#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/enum_names.h"
#include "engine/math/color.h"

// JSON for plain records. A record lists its fields once, in stored order:
//
//     struct MapData {
//         std::string id;
//         bool isUnlocked = false;
//         KV_FIELDS(id, isUnlocked)
//     };
//
// or, where a stored name differs from the field's, writes `void Fields(RecordIo& io) { io("id", levelId); }`.
// A field is a bool, int, int64, float, string, enumeration, vector, colour, record, or an array, list, string-keyed
// map, optional or shared pointer of those. Reading leaves absent and null members as they are and skips unknown ones.

#define KV_FIELDS(...)                      \
    void Fields(::kv::RecordIo& io) {       \
        io.Each(#__VA_ARGS__, __VA_ARGS__); \
    }

namespace kv {

/// Says what is wrong and where: "maps[2].id: expected a text".
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How enumerations are written. Reading takes either form, and refuses what is no member.
enum class EnumForm { Integer, Name };

struct JsonStyle {
    EnumForm enums = EnumForm::Integer;
    bool indented = false;
};

/// Carries values between a record's fields and JSON, in either direction.
class RecordIo {
public:
    virtual ~RecordIo() = default;

    virtual bool IsReading() const = 0;
    /// Throws a `JsonError` that names the current place. For a record that checks what it has read.
    [[noreturn]] virtual void Fail(std::string_view problem) const = 0;

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (!EnterMember(name)) return;
        Transfer(field);
        Leave();
    }

    /// A field whose enumerations are written in `form` whatever the document's style.
    template <class T>
    void operator()(std::string_view name, T& field, EnumForm form) {
        const EnumForm outer = std::exchange(enumForm, form);
        (*this)(name, field);
        enumForm = outer;
    }

    /// `names` is a comma-separated list.
    template <class... T>
    void Each(std::string_view names, T&... fields) {
        ((*this)(TakeName(names), fields), ...);
    }

    virtual void Transfer(bool& value) = 0;
    virtual void Transfer(std::int64_t& value) = 0;
    virtual void Transfer(float& value) = 0;
    virtual void Transfer(std::string& value) = 0;
    void Transfer(int& value);
    /// Written as {"x":..} or {"r":..}; also read from an array, and a colour from "#RRGGBB" or "#RRGGBBAA".
    void Transfer(Vec2& value);
    void Transfer(Vec3& value);
    void Transfer(Quat& value);
    void Transfer(Color& value);

    template <class T>
    void Transfer(T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(TransferEnum(static_cast<int>(value), EnumMembers<T>()));
        } else if constexpr (requires { value.Fields(*this); }) {
            BeginObject();
            value.Fields(*this);
        } else {
            TransferList(value);
        }
    }

    template <class T>
    void Transfer(std::optional<T>& value) {
        if (IsReading() && !value) value.emplace();
        if (value) Transfer(*value);
    }

    template <class T>
    void Transfer(std::shared_ptr<T>& value) {
        if (IsReading()) value = std::make_shared<T>();
        if (value) Transfer(*value);
    }

    template <class T, class Order>
    void Transfer(std::map<std::string, T, Order>& map) {
        BeginObject();
        for (std::string& name : MemberNames()) map.try_emplace(std::move(name));
        for (auto& [name, value] : map) (*this)(name, value);
    }

protected:
    enum class Shape { Text, Array, Other };

    explicit RecordIo(EnumForm form) : enumForm(form) {}

    /// What is being read here; `Other` while writing.
    virtual Shape StoredShape() const = 0;
    virtual void BeginObject() = 0;
    /// Of the object being read; none while writing.
    virtual std::vector<std::string> MemberNames() const = 0;
    /// False when there is nothing to read under that name.
    virtual bool EnterMember(std::string_view name) = 0;
    /// Returns the number of elements: `size` while writing.
    virtual std::size_t BeginArray(std::size_t size) = 0;
    virtual void EnterElement(std::size_t index) = 0;
    virtual void Leave() = 0;

private:
    static std::string_view TakeName(std::string_view& names);
    int TransferEnum(int value, const std::vector<EnumMember>& members);
    void TransferAxes(std::string_view letters, std::span<float> axes);

    /// A fixed array keeps its defaults beyond a short stored list, and ignores the rest of a long one.
    template <class List>
    void TransferList(List& list) {
        const std::size_t count = BeginArray(list.size());
        if constexpr (requires { list.resize(count); }) {
            if (IsReading()) {
                list.clear();
                list.resize(count);
            }
        }
        for (std::size_t i = 0; i < count && i < list.size(); ++i) {
            EnterElement(i);
            if constexpr (std::is_same_v<typename List::value_type, bool>) {
                bool flag = list[i];
                Transfer(flag);
                list[i] = flag;
            } else {
                Transfer(list[i]);
            }
            Leave();
        }
    }

    EnumForm enumForm;
};

std::string WriteJson(const std::function<void(RecordIo&)>& transfer, JsonStyle style);
void ReadJson(std::string_view text, const std::function<void(RecordIo&)>& transfer);
/// Appends to `trace`.
void WriteTrace(const std::function<void(RecordIo&)>& transfer, EnumForm enums, std::string& trace);

template <class T>
std::string ToJson(const T& record, JsonStyle style = {}) {
    // One list of fields serves both directions; writing changes none of them.
    return WriteJson([&record](RecordIo& io) { io.Transfer(const_cast<T&>(record)); }, style);
}

/// A short binary account of all that `ToJson` would write, made several times as fast: two records with the same
/// trace have the same text. For keeping texts of records that have not changed.
template <class T>
std::string TraceOf(const T& record, EnumForm enums = EnumForm::Integer) {
    std::string trace;
    WriteTrace([&record](RecordIo& io) { io.Transfer(const_cast<T&>(record)); }, enums, trace);
    return trace;
}

/// Throws `JsonError`.
template <class T>
T FromJson(std::string_view text, T defaults = T()) {
    ReadJson(text, [&defaults](RecordIo& io) { io.Transfer(defaults); });
    return defaults;
}

}  // namespace kv
