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

// A whole JPEG runs from SOI through its segments to EOI. The walk skips each
// segment by its length and the entropy-coded data of a scan byte by byte (0xFF 0x00
// is a stuffed byte, 0xFF 0xD0..0xD7 a restart marker), so an EOI inside a segment
// (an embedded thumbnail) does not count, and data after EOI (some cameras append
// their own) is allowed. Gives the number of scans (SOS markers) on the way, or 0
// for anything but a whole JPEG: one without a scan holds no picture either.
int WholeJpegScanCount(const QByteArray& bytes) {
    const qsizetype n = bytes.size();
    const auto at = [&bytes](qsizetype i) { return uchar(bytes[i]); };
    if (n < 4 || at(0) != 0xFF || at(1) != 0xD8)
        return 0;
    qsizetype i = 2;
    bool inScan = false;
    int scans = 0;
    while (i < n) {
        if (inScan && at(i) != 0xFF) {
            ++i;
            continue;
        }
        if (inScan && i + 1 < n && at(i + 1) == 0x00) {
            i += 2; // a stuffed 0xFF data byte
            continue;
        }
        if (at(i) != 0xFF)
            return 0;
        while (i < n && at(i) == 0xFF) // fill bytes before a marker
            ++i;
        if (i >= n)
            return 0;
        const uchar marker = at(i++);
        if (marker == 0xD9)
            return scans;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // no length; a restart marker keeps the scan going
        if (marker == 0x00 || marker == 0xD8 || i + 2 > n)
            return 0;
        const qsizetype length = qsizetype(at(i)) << 8 | at(i + 1);
        if (length < 2)
            return 0;
        i += length;
        inScan = marker == 0xDA; // SOS: its entropy-coded data follows the header
        if (inScan)
            ++scans;
    }
    return 0;
}

} // namespace

QImage LoadPicture(const QString& path) {
    QByteArray bytes;
    if (path.isEmpty() || !ReadRegularFile(path, bytes))
        return {};
    // Each scan of a progressive JPEG is one more pass over the whole picture, however
    // few bytes it takes: both limits hold the decoding to a fraction of a second.
    const int scans = WholeJpegScanCount(bytes);
    if (scans == 0 || scans > kMaxPictureScans)
        return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size(); // from the header, before anything is decoded
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return {};
    if (qint64(scans) * size.width() * size.height() > kMaxPictureScanPixels)
        return {};
    QImageReader::setAllocationLimit(256);
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}
