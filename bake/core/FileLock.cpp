/*
 * Wraps flock on a file that is created if absent; closing the descriptor releases the lock.
 */
#include "bake/core/FileLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace keepsake::bake {

FileLock::FileLock(const std::filesystem::path& file)
    : _descriptor(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
    if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
}

FileLock::~FileLock() {
    close(_descriptor);
}

void FileLock::Take() {
    while (flock(_descriptor, LOCK_EX) != 0) {
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "cannot lock a file");
    }
}

bool FileLock::TryTake() {
    return flock(_descriptor, LOCK_EX | LOCK_NB) == 0;
}

}  // namespace keepsake::bake
