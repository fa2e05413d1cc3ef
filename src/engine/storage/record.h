#pragma once

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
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
//
// Read strictly, the first value that does not fit refuses the whole document. Read mending (`FromJsonMending`), a
// member that cannot hold its value keeps the value it had, an element of a list that cannot stand is left out, and
// each of these, and each null where a value belongs, becomes a note that says where and what.

#define KV_FIELDS(...)                      \
    void Fields(::kv::RecordIo& io) {       \
        io.Each(#__VA_ARGS__, __VA_ARGS__); \
    }

/// As `KV_FIELDS`, for a record whose `void Check(RecordIo&)` checks what has been read.
#define KV_CHECKED_FIELDS(...)              \
    void Fields(::kv::RecordIo& io) {       \
        io.Each(#__VA_ARGS__, __VA_ARGS__); \
        if (io.IsReading()) Check(io);      \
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
    /// Throws a `JsonError` that names the current place. For a record that checks what it has read: read mending, a
    /// record in a list that fails is left out of it, and one elsewhere keeps what it held before.
    [[noreturn]] virtual void Fail(std::string_view problem) const = 0;
    /// For a record that mends what it has read: says what was wrong with its member `name`, and what became of it.
    virtual void Note(std::string_view name, std::string_view problem) = 0;

    /// While reading: a value below `least` takes `fallback`, one above `most` becomes `most`, and either is noted.
    template <class T>
    void Bound(std::string_view name, T& value, T least, T most, T fallback) {
        if (!IsReading() || (value >= least && value <= most)) return;
        const T stored = std::exchange(value, value < least ? fallback : most);
        Note(name, fmt::format("{} is out of range; it takes {}", stored, value));
    }

    /// While reading, each of the comma-separated `names` that is below zero takes 0, and is noted.
    template <class... T>
    void NotNegative(std::string_view names, T&... fields) {
        (Bound(TakeName(names), fields, T{}, std::numeric_limits<T>::max(), T{}), ...);
    }

    /// While reading, each element of the list `name` that is below zero takes 0, and is noted.
    template <class List>
    void NotNegativeEach(std::string_view name, List& list) {
        using T = std::remove_cvref_t<decltype(list[0])>;
        for (std::size_t i = 0; i < list.size(); ++i) {
            Bound(fmt::format("{}[{}]", name, i), list[i], T{}, std::numeric_limits<T>::max(), T{});
        }
    }

    template <class T>
    void operator()(std::string_view name, T& field) {
        Member(name, field, MayBeNull<T>());
    }

    /// As a member, for an optional or pointer that is never written as null: a null read is noted while mending.
    template <class T>
    void NotNull(std::string_view name, T& field) {
        Member(name, field, false);
    }

    /// While reading: a value that does not `fit` takes `fallback`, and is noted as `what` it is not.
    template <class T>
    void Mend(std::string_view name, T& value, bool fits, T fallback, std::string_view what) {
        if (!IsReading() || fits) return;
        const T stored = std::exchange(value, std::move(fallback));
        Note(name, fmt::format("{} is no {}; it takes {}", stored, what, value));
    }

    template <class T>
    void Member(std::string_view name, T& field, bool mayBeNull) {
        if (!EnterMember(name, mayBeNull)) return;
        if constexpr (std::is_copy_assignable_v<T>) {
            // Anything that does not fit is refused before the field changes, except by a record's own checks.
            const std::size_t depth = Depth();
            std::optional<T> before;
            if (IsMending()) before.emplace(field);
            try {
                Transfer(field);
            } catch (const JsonError& error) {
                if (!before) throw;
                field = std::move(*before);
                Unwind(depth);
                Mended(error, "it keeps its default");
            }
        } else {
            Transfer(field);
        }
        Leave();
    }

    /// A field whose enumerations are written in `form` whatever the document's style.
    template <class T>
    void operator()(std::string_view name, T& field, EnumForm form) {
        const EnumForm outer = std::exchange(enumForm, form);
        (*this)(name, field);
        enumForm = outer;
    }

    /// The names of `N` fields, split from a comma-separated list as the program is compiled.
    template <std::size_t N>
    struct FieldNames {
        std::array<std::string_view, N> names{};

        // Not explicit: the list is written as a string literal.
        consteval FieldNames(const char* list) {
            const std::string_view text(list);
            std::size_t count = 0;
            for (std::size_t start = 0; start <= text.size(); ++count) {
                std::size_t end = text.find(',', start);
                if (end == std::string_view::npos) end = text.size();
                if (count < N) names[count] = TrimSpace(text.substr(start, end - start));
                start = end + 1;
            }
            if (count != N) throw "the list does not name every field";
        }

    private:
        static consteval std::string_view TrimSpace(std::string_view text) {
            while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
            while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
            return text;
        }
        static consteval bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    };

    /// `names` is a comma-separated list.
    template <class... T>
    void Each(std::type_identity_t<FieldNames<sizeof...(T)>> names, T&... fields) {
        std::size_t i = 0;
        ((*this)(names.names[i++], fields), ...);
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

    /// An empty optional or pointer is written as null.
    template <class T>
    static constexpr bool MayBeNull() {
        return requires(T value) {
            value.reset();
            value.operator bool();
        };
    }

    explicit RecordIo(EnumForm form) : enumForm(form) {}

    /// What is being read here; `Other` while writing.
    virtual Shape StoredShape() const = 0;
    virtual void BeginObject() = 0;
    /// Of the object being read; none while writing.
    virtual std::vector<std::string> MemberNames() const = 0;
    /// False when there is nothing to read under that name. A null where none `mayBeNull` is noted while mending.
    virtual bool EnterMember(std::string_view name, bool mayBeNull = true) = 0;
    /// Returns the number of elements: `size` while writing.
    virtual std::size_t BeginArray(std::size_t size) = 0;
    virtual void EnterElement(std::size_t index) = 0;
    virtual void Leave() = 0;
    /// True while reading mending.
    virtual bool IsMending() const { return false; }
    /// True when enumerations are written as their values whatever the form, since only a trace is made.
    virtual bool EnumsAsIntegers() const { return false; }
    /// Records what mending did about an error.
    virtual void Mended(const JsonError& /*error*/, std::string_view /*outcome*/) {}
    /// How deep the current place is, and a way back there after an error.
    virtual std::size_t Depth() const { return 0; }
    virtual void Unwind(std::size_t /*depth*/) {}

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
        std::vector<std::size_t> refused;
        for (std::size_t i = 0; i < count && i < list.size(); ++i) {
            EnterElement(i);
            const std::size_t depth = Depth();
            try {
                if constexpr (std::is_same_v<typename List::value_type, bool>) {
                    bool flag = list[i];
                    Transfer(flag);
                    list[i] = flag;
                } else {
                    Transfer(list[i]);
                }
            } catch (const JsonError& error) {
                if (!IsMending()) throw;
                Unwind(depth);
                if constexpr (requires { list.erase(list.begin()); }) {
                    refused.push_back(i);
                    Mended(error, "it is left out");
                } else {
                    list[i] = typename List::value_type();
                    Mended(error, "it keeps its default");
                }
            }
            Leave();
        }
        if constexpr (requires { list.erase(list.begin()); }) {
            for (auto i = refused.rbegin(); i != refused.rend(); ++i) list.erase(list.begin() + *i);
        }
    }

    EnumForm enumForm;
};

/// What mending did: "money: null; it keeps its default".
using JsonNotes = std::vector<std::string>;

std::string WriteJson(const std::function<void(RecordIo&)>& transfer, JsonStyle style);
/// Mends when given `notes`, and adds to them.
void ReadJson(std::string_view text, const std::function<void(RecordIo&)>& transfer, JsonNotes* notes = nullptr);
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

/// Throws `JsonError` only when the text is no JSON or the record as a whole cannot stand; each thing that it
/// mended is in `notes`.
template <class T>
T FromJsonMending(std::string_view text, JsonNotes& notes, T defaults = T()) {
    ReadJson(
        text, [&defaults](RecordIo& io) { io.Transfer(defaults); }, &notes);
    return defaults;
}

}  // namespace kv
