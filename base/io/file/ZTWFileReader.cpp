/*
 * Reads a file through a platform stream, which the first read opens when Open was not called
 * before. Each read starts with a fresh status; afterwards 0 means success, 1 the end of the file
 * and other values an error, which the return value of -1 alone does not tell apart. Errors also
 * go to the error handler, if there is one, together with the path.
 */
#include "base/io/file/ZTWFileReader.h"

#include "base/core/string/ZTMapError.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"

#include <string>

ZTWFileReader::ZTWFileReader(const ZTWString &path, int32_t binary) : m_path(path), m_binary(binary) {}

ZTWFileReader::~ZTWFileReader() {
    Close();
}

int32_t ZTWFileReader::SetFileError(int errnum) {
    int32_t code = ZTMapErrno(errnum);
    if (code == 0)
        code = ZTErr::FILE_IOERR; // a failure without a number is still a failure
    m_status = code;
    if (SubErrHand *handler = SubErrHand::GetInstance())
        handler->SetErrorText(ZTWideToString(m_path, 1000), code);
    return code;
}

int32_t ZTWFileReader::Open() {
    Close();
    const std::u16string text(m_path.GetText(), static_cast<std::size_t>(m_path.GetLength()));
    const int err = m_file.Open(text, m_binary ? "rb" : "r");
    if (err != 0)
        return SetFileError(err);
    m_status = 0;
    return 0;
}

int32_t ZTWFileReader::Close() {
    m_file.Close();
    // Closing clears the status too, so an error code has to be fetched before.
    m_status = 0;
    return 0;
}

int32_t ZTWFileReader::PrepareRead() {
    if (!m_file.IsOpen())
        Open();
    else
        m_status = 0;
    return m_status;
}

int16_t ZTWFileReader::Read(void *dest, int16_t count) {
    if (PrepareRead() != 0)
        return -1;
    // The file is opened before this check, so even a request for zero bytes reports a failed
    // open.
    if (count <= 0 || !dest)
        return 0;
    const std::size_t n = m_file.Read(dest, static_cast<std::size_t>(count));
    // A short read is a success; the end or an error shows only in a call that gets no bytes. n is
    // at most count, so it fits the return type.
    if (n > 0)
        return static_cast<int16_t>(n);
    if (m_file.HasError())
        SetFileError(m_file.GetErrorNumber());
    else
        m_status = 1;
    return -1;
}

int32_t ZTWFileReader::ReadByte() {
    uint8_t byte = 0;
    // A byte of 0xFF is returned as 255 and cannot be mistaken for -1.
    return Read(&byte, 1) == 1 ? byte : -1;
}
