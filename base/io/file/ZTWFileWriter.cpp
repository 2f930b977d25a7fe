/*
 * Sends bytes to one local file that is opened on demand: a write on a closed writer opens the
 * file first, and the destructor closes it. Stream failures come back as mapped codes, with a
 * general open or I/O code where the mapping has nothing specific. An empty path makes opening and
 * writing succeed without touching a file.
 */
#include "base/io/file/ZTWFileWriter.h"

#include "base/core/string/ZTMapError.h"
#include "base/core/object/ZTErrors.h"

#include <cstring>
#include <string>

namespace {

// The translated number, or `fallback` when it has no text of its own.
int32_t MapOr(int errnum, int32_t fallback) {
    const int32_t code = ZTMapErrno(errnum);
    return code == 0 || code == ZTErr::SYSTEM_ERR ? fallback : code;
}

} // namespace

ZTWFileWriter::ZTWFileWriter(const ZTWString &path, int32_t binary) : m_path(path), m_mode(binary ? "wb" : "w") {}

ZTWFileWriter::~ZTWFileWriter() {
    Close();
}

int32_t ZTWFileWriter::Open() {
    if (m_path.IsEmpty())
        return 0;
    Close();
    const std::u16string text(m_path.GetText(), static_cast<std::size_t>(m_path.GetLength()));
    const int err = m_file.Open(text, m_mode);
    return err != 0 ? MapOr(err, ZTErr::FILE_NOOPEN) : 0;
}

int32_t ZTWFileWriter::Close() {
    if (!m_file.IsOpen())
        return 0;
    // Read before closing, so that an earlier write error wins over whatever the close itself
    // reports.
    int err = m_file.HasError() ? m_file.GetErrorNumber() : 0;
    const int closeErr = m_file.Close();
    if (err == 0)
        err = closeErr;
    return err != 0 ? MapOr(err, ZTErr::FILE_IOERR) : 0;
}

int32_t ZTWFileWriter::Write(const void *src, uint16_t count) {
    if (!m_file.IsOpen()) {
        if (m_path.IsEmpty())
            return 0;
        if (int32_t rc = Open())
            return rc;
    }
    if (!src)
        return 0;
    const std::size_t n = count ? count : std::strlen(static_cast<const char *>(src));
    if (n == 0)
        return 0;
    m_file.Write(src, n);
    return m_file.HasError() ? MapOr(m_file.GetErrorNumber(), ZTErr::FILE_IOERR) : 0;
}
