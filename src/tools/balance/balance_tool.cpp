/*
 * Writes a generator's text with a closing newline, and turns a failed replacement into an
 * exception.
 */
#include "tools/balance/balance_tool.h"

#include <stdexcept>

#include "engine/storage/files.h"

namespace kv {

void BalanceTool::WriteText(const std::filesystem::path& file, const std::string& text) {
    if (!Files::Replace(file, text + '\n')) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace kv
