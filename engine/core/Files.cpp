/*
 * Reads and writes whole files through POSIX calls. Each operation opens a short-lived OpenFile,
 * which owns the descriptor and closes it at the end. Reading reports failure by an error code and
 * an empty optional, while writing throws. The writers go through OpenForWriting, which makes
 * missing folders first.
 */
#include "engine/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace keepsake {
namespace {

class OpenFile {
public:
    // A failed open is reported only by ReadAll or WriteAll, so errno is kept at once. This relies
    // on _descriptor being declared before _openError, as members are initialised in that order.
    OpenFile(const Path& path, int flags)
        : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)), _openError(errno) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (_descriptor >= 0) close(_descriptor);
    }

    std::optional<std::string> ReadAll(std::error_code& failure) const {
        struct stat status {};
        if (_descriptor < 0) return Fail(failure, _openError);
        if (fstat(_descriptor, &status) != 0) return Fail(failure, errno);
        // A folder opens for reading, and only says what it is when read.
        if (!S_ISREG(status.st_mode)) return Fail(failure, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
        // One byte to spare, so that the end is found without growing.
        std::string bytes(status.st_size + 1, '\0');
        for (size_t filled = 0;;) {
            // Room runs out only when the file holds more than fstat said. With 5 bytes reported
            // the buffer has 6: one read fills 5, the next returns 0, and the spare byte is cut
            // off.
            if (filled == bytes.size()) bytes.resize(filled * 2);
            const ssize_t count = read(_descriptor, bytes.data() + filled, bytes.size() - filled);
            if (count < 0 && errno != EINTR) return Fail(failure, errno);
            if (count > 0) filled += count;
            if (count == 0) {
                bytes.resize(filled);
                return bytes;
            }
        }
    }

    void WriteAll(std::string_view bytes) const {
        Require(_descriptor >= 0);
        while (!bytes.empty()) {
            const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
            // A signal may interrupt the call before any byte is taken; the loop then tries again.
            // After a short write it goes on with the rest.
            Require(count >= 0 || errno == EINTR);
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    bool Sync() const { return fsync(_descriptor) == 0; }

    void Require(bool succeeded) const {
        // Copied before the message is built, because allocating the string could change errno.
        const int error = errno;
        if (!succeeded) throw std::system_error(error, std::generic_category(), "Cannot write " + _path.string());
    }

private:
    static std::nullopt_t Fail(std::error_code& failure, int error) {
        failure.assign(error, std::generic_category());
        return std::nullopt;
    }

    Path _path;
    int _descriptor;
    int _openError;
};

OpenFile OpenForWriting(const Path& file, int flags) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    return {file, O_WRONLY | O_CREAT | flags};
}

}  // namespace

std::optional<std::string> ReadFile(const Path& file) {
    std::error_code ignored;
    return ReadFile(file, ignored);
}

std::optional<std::string> ReadFile(const Path& file, std::error_code& failure) {
    failure.clear();
    return OpenFile(file, O_RDONLY).ReadAll(failure);
}

void WriteFile(const Path& file, std::string_view bytes) {
    OpenForWriting(file, O_TRUNC).WriteAll(bytes);
}

void AppendToFile(const Path& file, std::string_view bytes) {
    OpenForWriting(file, O_APPEND).WriteAll(bytes);
}

void WriteFileDurably(const Path& file, std::string_view bytes) {
    // In the target's own folder, so that the rename can replace the file in one step.
    const Path temporary = file.string() + ".tmp";
    try {
        const OpenFile draft = OpenForWriting(temporary, O_TRUNC);
        draft.WriteAll(bytes);
        // Without this sync before the rename, a power loss could leave the new name on incomplete
        // contents.
        draft.Require(draft.Sync());
        std::filesystem::rename(temporary, file);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    // The rename has happened either way; this only hurries it to the disk.
    OpenFile(file.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

bool IsSafeRelativePath(std::string_view name) {
    // The explicit length 2 keeps the zero byte in the set; a plain literal would end at it.
    if (name.empty() || name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
    const Path path(name);
    // Whole path steps are compared, so "a/../b" is refused and "a..b" passes.
    return path.is_relative() && std::none_of(path.begin(), path.end(), [](const Path& step) { return step == ".."; });
}

}  // namespace keepsake
