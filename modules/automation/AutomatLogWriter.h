// The automation's report writer: builds one line at a time in a buffer and, when the line is
// flushed with its report class, writes it to the report palette and to the dated log file, as the
// palette's level filter and output switches say. Without a palette every class goes to the file.
#pragma once

#include "app/ui/ZTUTF8TextFile.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <memory>

class IAutomatLogPanel;
class ZTWPath;

class AutomatLogWriter {
public:
    static constexpr int32_t kBufferSize = 1024;
    // The report classes.
    static constexpr int32_t kClassError = 1;
    static constexpr int32_t kClassStandard = 2;
    static constexpr int32_t kClassExtended = 4;
    // The output switches.
    static constexpr int32_t kOutputPalette = 1;
    static constexpr int32_t kOutputFile = 2;

    AutomatLogWriter() = default;
    AutomatLogWriter(const AutomatLogWriter &) = delete;
    AutomatLogWriter &operator=(const AutomatLogWriter &) = delete;
    ~AutomatLogWriter();

    // Makes the file object when there is none (0x70019 when that fails) and opens the path for
    // appending: a file already there keeps its lines. The open's error otherwise.
    [[nodiscard]] int32_t Open(const ZTWPath &path);
    bool IsFileOpen() const { return m_file && m_file->IsOpen(); }

    // Appends to the line being built while it stays below the buffer's size (in UTF-16 units); a
    // longer text is dropped whole. 8-bit text is read in the Western code page.
    void Append(const ZTWString &text);
    void Append(const ZTString &text);
    // Writes the line when the palette is absent or its level filter holds the class; the buffer
    // is empty afterwards in every case.
    void FlushError(IAutomatLogPanel *panel) { FlushClass(kClassError, panel); }
    void FlushStandard(IAutomatLogPanel *panel) { FlushClass(kClassStandard, panel); }
    void FlushExtended(IAutomatLogPanel *panel) { FlushClass(kClassExtended, panel); }
    void FlushClass(int32_t reportClass, IAutomatLogPanel *panel);
    // Writes the line to the palette (when shown and switched on) and to the file (when open and
    // switched on, or always without a palette) with the local date and time in front; its control
    // characters escaped, so that it stays one line.
    void Flush(IAutomatLogPanel *panel);

    const ZTWString &GetBuffer() const { return m_buffer; }

private:
    std::unique_ptr<ZTUTF8TextFile> m_file;
    ZTWString m_buffer;
};
