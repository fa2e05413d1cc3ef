#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/component.h"
#include "engine/storage/record.h"

namespace kv {

/// The base of the generators that `./run balance` drives. They draw from the game's random generator.
class BalanceTool : public Component {
public:
    std::filesystem::path json;  ///< The file that the table is written to.

    /// Throws `std::runtime_error` when the file cannot be written.
    template <class Table>
    void WriteToJSON(const Table& table) const {
        Write(json, table);
    }

protected:
    static constexpr int kTableVersion = 1;

    template <class Record>
    static void Write(const std::filesystem::path& file, const Record& record) {
        WriteText(file, ToJson(record, {.enums = EnumForm::Name, .indented = true}));
    }

private:
    static void WriteText(const std::filesystem::path& file, const std::string& text);
};

}  // namespace kv
