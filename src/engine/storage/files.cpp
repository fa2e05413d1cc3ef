#include "engine/storage/files.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>

#include "engine/base/app_local.h"

namespace kv::Files {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

AppLocal<std::filesystem::path> dataFolder;

bool WriteDurably(const std::filesystem::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& file) {
    const File stream(std::fopen(file.c_str(), "rb"));
    if (!stream) return std::nullopt;

    std::string bytes;
    std::array<char, 16384> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), stream.get())) {
        bytes.append(block.data(), count);
    }
    if (std::ferror(stream.get())) return std::nullopt;
    return bytes;
}

bool Replace(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);

    const std::filesystem::path draft = file.string() + ".new";
    if (WriteDurably(draft, bytes)) {
        std::filesystem::rename(draft, file, error);
        if (!error) return true;
    }
    std::filesystem::remove(draft, error);
    return false;
}

bool Append(const std::filesystem::path& file, std::string_view bytes) {
    const File stream(std::fopen(file.c_str(), "ab"));
    return stream && std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size() &&
           std::fflush(stream.get()) == 0;
}

const std::filesystem::path& DataFolder() {
    return *dataFolder;
}

void SetDataFolder(std::filesystem::path folder) {
    *dataFolder = std::move(folder);
}

}  // namespace kv::Files
