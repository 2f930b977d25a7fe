/*
 * Writes XML nodes and attributes with an error that sticks, and puts finished files in place of
 * old ones. Once a call fails, m_result keeps its code and the later calls do nothing, so callers
 * can write a whole tree and ask for the result at the end. WriteMobileXmlFile sets up the
 * writers, writes the declaration, runs the caller's body and then commits or discards the
 * temporary file. Text passes through MobileXmlEscape on its way to the writer.
 */
#include "modules/mobile/MobileXmlOutput.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/io/file/ZTAtomicFileWriter.h"
#include "base/io/xml/ZTUTF8XMLFileWriter.h"
#include "base/io/xml/ZTXmlEscape.h"
#include "platform/sys/FileSystem.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <string>

void MobileXmlOutput::Start(const char *name) {
    if (Ok())
        m_result = m_writer.StartElement(name);
}

// After an error the closing tags are skipped too, so a failed tree stays incomplete and must not
// be used as a file.
void MobileXmlOutput::End(const char *name) {
    if (Ok())
        m_result = m_writer.EndElement(name);
}

void MobileXmlOutput::Text(const char *name, const ZTWString &value) {
    if (Ok())
        m_result = m_writer.WriteAttribute(name, MobileXmlEscape(value), false);
}

void MobileXmlOutput::Number(const char *name, int32_t value) {
    if (Ok())
        m_result = m_writer.WriteAttributeLong(name, value);
}

void MobileXmlOutput::DateTime(const char *name, const ZTDatum &value) {
    if (!Ok())
        return;
    ZTString text;
    // The day comes before the month: the fifth of March starts with 05/03.
    value.Format(text, "%d/%m/%Y %H:%M:%S");
    m_result = m_writer.WriteAttributeA(name, text, false, 0);
}

void MobileXmlOutput::UtcDateTime(const char *name, const ZTDatum &value) {
    // Works on a copy, so the caller's date stays in local time. A null date is not converted and
    // goes to DateTime as it is.
    ZTDatum utc(value);
    if (!utc.IsNull())
        utc.LocalToUtc();
    DateTime(name, utc);
}

void MobileXmlOutput::Date(const char *name, const ZTDatum &value) {
    if (!Ok())
        return;
    ZTString text;
    value.Format(text, "%d/%m/%Y");
    m_result = m_writer.WriteAttributeA(name, text, false, 0);
}

void MobileXmlOutput::Points(const char *name, const ZTKeyArr &points) {
    if (!Ok())
        return;
    ZTWString text;
    // Joins the numbers with commas and no blanks: 10, 20 and 30 give 10,20,30. The text holds
    // only digits, signs and commas, so it needs no escaping.
    for (int32_t i = 0; i < points.GetCount(); ++i) {
        if (i > 0)
            text.AppendChar(u',');
        ZTString number;
        number.Format("%ld", points.GetAt(i));
        for (uint16_t k = 0; k < number.GetLength(); ++k)
            text.AppendChar(static_cast<char16_t>(number.GetText()[k]));
    }
    m_result = m_writer.WriteAttribute(name, text, false);
}

// Takes in the code of a call made outside this class. An earlier error is kept, so the result
// stays that of the first failing step.
void MobileXmlOutput::Step(int32_t result) {
    if (Ok())
        m_result = result;
}

namespace mobile_xml_output {

void AppendAscii(ZTWString &out, const char *text) {
    // The step through unsigned char keeps a byte above 0x7F from being sign-extended into a
    // different UTF-16 unit.
    for (; *text; ++text)
        out.AppendChar(static_cast<char16_t>(static_cast<unsigned char>(*text)));
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace mobile_xml_output

using namespace mobile_xml_output;

ZTWString MobileXmlEscape(const ZTWString &text) {
    ZTWString out;
    out.Reserve(text.GetLength());
    const char16_t *units = text.GetText();
    const int32_t length = text.GetLength();
    for (int32_t i = 0; i < length; ++i) {
        const char16_t unit = units[i];
        switch (unit) {
        // An XML parser turns a literal tab or line break in an attribute value into a blank.
        // Written as character references they survive reading. Each continue goes on with the
        // next unit of the text, past the tests below the switch.
        case u'\t':
            AppendAscii(out, "&#9;");
            continue;
        case u'\n':
            AppendAscii(out, "&#10;");
            continue;
        case u'\r':
            AppendAscii(out, "&#13;");
            continue;
        // XML 1.0 does not allow these two code points, not even as references, so a question mark
        // takes their place.
        case 0xFFFE:
        case 0xFFFF:
            out.AppendChar(u'?');
            continue;
        default:
            break;
        }
        // A valid pair is copied whole, and the extra increment skips its second half: D83D DE00
        // stays as it is. A half on its own, also at the very end of the text, becomes a question
        // mark, so D83D 0041 gives ?A.
        if (IsHighSurrogate(unit) && i + 1 < length && IsLowSurrogate(units[i + 1])) {
            out.AppendChar(unit);
            out.AppendChar(units[++i]);
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            out.AppendChar(u'?');
        } else if (const char *replacement = unit < 256 ? ZTXmlEscapeChar(unit) : nullptr) {
            AppendAscii(out, replacement);
        } else {
            out.AppendChar(unit);
        }
    }
    return out;
}

namespace mobile_xml_output {

// Only a regular file, or nothing yet, is replaced by renaming: a device, a link or a folder at
// the path is written through as before, never swapped for a file.
bool IsReplaceableFile(const std::string &local) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(local, error);
    // Tested before the error code, since a missing path may set that as well. symlink_status does
    // not follow links, so a link is seen as a link and not as the file it points to.
    if (status.type() == std::filesystem::file_type::not_found)
        return true;
    return !error && status.type() == std::filesystem::file_type::regular;
}

} // namespace mobile_xml_output

int32_t WriteMobileXmlFile(const ZTWPath &path, const std::function<void(MobileXmlOutput &)> &body) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    // The apps read these files at any time: the new content goes to a temporary file beside the
    // old one and replaces it only when complete, so that a failure leaves the previous file.
    std::string local;
    std::unique_ptr<ZTAtomicFileWriter> staged;
    std::u16string stagedText;
    if (psys::MapToLocalPath(std::u16string(text.GetText(), static_cast<size_t>(text.GetLength())), local) == 0 &&
        IsReplaceableFile(local)) {
        staged = std::make_unique<ZTAtomicFileWriter>(local);
        // The writer below needs the temporary path in mapped form. If opening or mapping fails,
        // staged is cleared, and that selects writing in place.
        if (!staged->Open() || !psys::MapToWindowsPath(staged->TemporaryPath(), stagedText))
            staged.reset();
    }
    // The writers live in a block of their own so that they are destroyed before the temporary
    // file is committed or discarded.
    int32_t rc = 0;
    {
        // Without a temporary file (a folder that takes none) the file is written in place, and
        // the writer reports why that fails too.
        ZTUTF8XMLFileWriter file(staged ? ZTWString(stagedText.c_str()) : text, true);
        ZTXMLWriter writer(&file);
        MobileXmlOutput out(writer);
        out.Step(writer.WriteDeclaration("1.0"));
        if (out.Ok())
            body(out);
        const int32_t closed = writer.Close();
        // An error from the body comes before one from closing, but a failed Close alone is enough
        // to keep the new file from being committed.
        rc = out.Ok() ? closed : out.Result();
    }
    if (!staged)
        return rc;
    if (rc != 0) {
        staged->Discard();
        return rc;
    }
    // Only here does the new content take the place of the old file.
    return staged->Commit() ? 0 : ZTErr::FILE_IOERR;
}
