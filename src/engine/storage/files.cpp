/*
 * Reads, replaces and appends to whole files through POSIX and stdio calls, and holds the path of
 * the data folder. `Read` and `Append` open first and then examine the descriptor they got, so the
 * check and the transfer concern the same file even if the path changes meanwhile. `Replace` works
 * on a draft beside the target instead. The functions use the paths they are given as they stand:
 * joining them to `DataFolder` is up to the caller.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/base/app_local.h"
#include "engine/base/log.h"

namespace kv::Files {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

AppLocal<std::filesystem::path> dataFolder;

/// Closes on leaving.
class Descriptor {
public:
    // Takes ownership of the result of `open`, including a negative one, which callers test
    // through `*` and the destructor leaves alone.
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    int operator*() const { return number; }

private:
    int number;
};

// The type is settled before the size, since `st_size` is compared only for regular files. The
// limit is inclusive: with `most` at 100, a file of 100 bytes passes and one of 101 does not.
std::string Unfit(const struct stat& status, std::uintmax_t most) {
    if (S_ISDIR(status.st_mode)) return "it is a folder";
    if (S_ISFIFO(status.st_mode)) return "it is a pipe, not a file";
    if (!S_ISREG(status.st_mode)) return "it is a device, not a file";
    if (static_cast<std::uintmax_t>(status.st_size) > most) {
        return fmt::format("it holds {} bytes, more than the {} that it may", status.st_size, most);
    }
    return {};
}

/// Why an open file is not one to read or write as a whole; empty when it is.
std::string Unfit(int descriptor, std::uintmax_t most) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 ? Unfit(status, most) : std::strerror(errno);
}

/// Why a file could not be opened.
std::string OpenError(const std::filesystem::path& file) {
    // Saved first, because `stat` may overwrite `errno`. The type of the file is preferred as the
    // reason: a pipe without a reader would otherwise be reported as a missing device.
    const int error = errno;
    struct stat status {};
    if (stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return Unfit(status, kAnySize);
    return std::strerror(error);
}

bool WriteDurably(const std::filesystem::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    // The order matters: `fflush` moves the bytes from the stdio buffer to the system, and only
    // then can `fsync` force them to the disk. The chain stops at the first failure.
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& file, std::uintmax_t most) {
    // Without waiting for a pipe to get a writer.
    const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (*descriptor < 0) {
        // An absent file is an ordinary case, such as a first run, and gives nothing without a
        // warning.
        if (errno != ENOENT) Log::Warning("{} cannot be read: {}", file.string(), OpenError(file));
        return std::nullopt;
    }
    if (const std::string problem = Unfit(*descriptor, most); !problem.empty()) {
        Log::Warning("{} is not read: {}", file.string(), problem);
        return std::nullopt;
    }

    std::string bytes;
    std::array<char, 16384> block{};
    while (true) {
        const ssize_t count = read(*descriptor, block.data(), block.size());
        // End of file is the only successful way out, so an empty file yields an empty string and
        // not none.
        if (count == 0) return bytes;
        // A signal interrupted the call before it read anything, so it is simply repeated.
        if (count < 0 && errno == EINTR) continue;
        // It may have grown since: what was read may not be the whole of it, or more than it may hold.
        if (count < 0 || bytes.size() + static_cast<std::size_t>(count) > most) {
            Log::Warning("{} cannot be read: {}", file.string(),
                         count < 0 ? std::strerror(errno) : "it grew too large");
            return std::nullopt;
        }
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
}

bool Replace(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    // The error is not looked at here: if the folder is still missing, opening the draft fails and
    // the function returns false.
    std::filesystem::create_directories(file.parent_path(), error);

    // In the same folder, hence normally on the same file system, where `rename` swaps the name in
    // one step. The draft is complete and synced before that, so a reader finds either the old
    // content or the new.
    const std::filesystem::path draft = file.string() + ".new";
    if (WriteDurably(draft, bytes)) {
        std::filesystem::rename(draft, file, error);
        if (!error) return true;
    }
    std::filesystem::remove(draft, error);
    return false;
}

// `problem` is written only on failure. A false result can follow a partial write, so some of
// `bytes` may already be at the end of the file.
bool Append(const std::filesystem::path& file, std::string_view bytes, std::string* problem) {
    const auto refuse = [problem](std::string why) {
        if (problem) *problem = std::move(why);
        return false;
    };
    // A pipe without a reader fails to open at once, and one with a reader is refused below.
    const Descriptor descriptor(open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644));
    if (*descriptor < 0) return refuse(OpenError(file));
    if (std::string why = Unfit(*descriptor, kAnySize); !why.empty()) return refuse(std::move(why));
    for (std::string_view left = bytes; !left.empty();) {
        const ssize_t count = write(*descriptor, left.data(), left.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return refuse(std::strerror(errno));
        // `write` may accept fewer bytes than asked: if it takes 60 of 100, the next turn offers
        // the remaining 40.
        left.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// The reference is to the stored path itself, so a later `SetDataFolder` changes what its holder
// sees.
const std::filesystem::path& DataFolder() {
    return *dataFolder;
}

void SetDataFolder(std::filesystem::path folder) {
    *dataFolder = std::move(folder);
}

}  // namespace kv::Files
