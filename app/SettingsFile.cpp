#include "SettingsFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace settings_file {

Kind Inspect(const QString& path, qint64 maxBytes, bool ownOnly) {
    const QByteArray name = QFile::encodeName(path);
    struct stat entry {};
    if (::lstat(name.constData(), &entry) != 0)
        return errno == ENOENT ? Kind::Missing : Kind::Unusable;
    // Anything else is not even opened: opening a FIFO or a device can wake or
    // disturb whatever waits at its other end.
    if (!S_ISREG(entry.st_mode))
        return Kind::Unusable;
    // The path may have changed since: what counts is what the descriptor holds.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Kind::Missing : Kind::Unusable;
    struct stat file {};
    const bool known = ::fstat(fd, &file) == 0;
    ::close(fd);
    if (!known || !S_ISREG(file.st_mode) || (ownOnly && file.st_uid != ::geteuid()))
        return Kind::Unusable;
    return file.st_size > maxBytes ? Kind::Oversized : Kind::Usable;
}

namespace {

// QSaveFile's temporary name: the file's own name, a dot and six random letters.
// A name of one case only is more likely a word someone chose ("backup",
// "BEFORE") than chance, and is left alone.
bool IsSaveLeftover(const char* name, const QByteArray& prefix) {
    if (std::strncmp(name, prefix.constData(), size_t(prefix.size())) != 0)
        return false;
    const char* tail = name + prefix.size();
    if (std::strlen(tail) != 6)
        return false;
    bool upper = false, lower = false;
    for (const char* c = tail; *c; ++c) {
        const bool isUpper = *c >= 'A' && *c <= 'Z', isLower = *c >= 'a' && *c <= 'z';
        if (!isUpper && !isLower)
            return false;
        upper = upper || isUpper;
        lower = lower || isLower;
    }
    return upper && lower;
}

} // namespace

void RemoveSaveLeftovers(const QString& path, std::chrono::seconds minAge) {
    const QFileInfo info(path);
    const QByteArray prefix = QFile::encodeName(info.fileName()) + '.';
    const int folder = ::open(QFile::encodeName(info.path()).constData(),
                              O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (folder < 0)
        return;
    DIR* listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(listing)) {
        if (!IsSaveLeftover(entry->d_name, prefix))
            continue;
        // Looked at and removed by name within the folder, never through a link.
        struct stat leftover {};
        if (::fstatat(folder, entry->d_name, &leftover, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(leftover.st_mode) && leftover.st_uid == ::geteuid() &&
            now - leftover.st_mtime >= minAge.count())
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(listing); // closes folder too
}

} // namespace settings_file
