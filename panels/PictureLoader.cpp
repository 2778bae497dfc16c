#include "PictureLoader.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads a regular file whole. Opening without blocking and checking the open file
// (not the name) keeps a pipe or device from stalling the program.
bool ReadRegularFile(const QString& path, QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
              info.st_size <= kMaxPictureFileBytes;
    if (ok) {
        bytes.resize(qsizetype(info.st_size));
        qsizetype done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (got < 0 && errno == EINTR)
                continue;
            ok = got > 0;
            done += ok ? got : 0;
        }
    }
    ::close(fd);
    return ok;
}

// A whole JPEG starts with SOI and ends with EOI (some writers pad after it).
bool LooksLikeWholeJpeg(const QByteArray& bytes) {
    if (bytes.size() < 4 || uchar(bytes[0]) != 0xFF || uchar(bytes[1]) != 0xD8)
        return false;
    const qsizetype tail = std::max<qsizetype>(0, bytes.size() - 64);
    for (qsizetype i = bytes.size() - 2; i >= tail; --i)
        if (uchar(bytes[i]) == 0xFF && uchar(bytes[i + 1]) == 0xD9)
            return true;
    return false;
}

} // namespace

QImage LoadPicture(const QString& path) {
    QByteArray bytes;
    if (path.isEmpty() || !ReadRegularFile(path, bytes) || !LooksLikeWholeJpeg(bytes))
        return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size(); // from the header, before anything is decoded
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return {};
    QImageReader::setAllocationLimit(256);
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}
