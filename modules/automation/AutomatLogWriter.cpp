#include "modules/automation/AutomatLogWriter.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "modules/automation/AutomatLogLine.h"
#include "modules/automation/IAutomatLogPanel.h"

#include <new>

AutomatLogWriter::~AutomatLogWriter() = default;

int32_t AutomatLogWriter::Open(const ZTWPath &path) {
    if (!m_file) {
        m_file.reset(new (std::nothrow) ZTUTF8TextFile());
        if (!m_file)
            return ZTErr::ALLOCERR;
    }
    return m_file->OpenForWriting(path, 0);
}

void AutomatLogWriter::Append(const ZTWString &text) {
    if (m_buffer.GetLength() + text.GetLength() >= kBufferSize)
        return;
    m_buffer.Append(text);
}

void AutomatLogWriter::Append(const ZTString &text) {
    Append(ZTStringToWide(text, ZTCodePageWestern));
}

void AutomatLogWriter::FlushClass(int32_t reportClass, IAutomatLogPanel *panel) {
    if (!panel || (panel->GetLevel() & reportClass) != 0)
        Flush(panel);
    m_buffer.Empty();
}

void AutomatLogWriter::Flush(IAutomatLogPanel *panel) {
    int32_t output = kOutputFile;
    if (panel) {
        output = panel->GetOutput();
        if (panel->IsShown() && (output & kOutputPalette) != 0)
            panel->AddLine(AutomatLogLine(m_buffer));
    }
    if (IsFileOpen() && (output & kOutputFile) != 0)
        m_file->WriteLine(AutomatLogLine(m_buffer), 1);
}
