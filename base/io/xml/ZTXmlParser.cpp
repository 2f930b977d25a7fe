#include "base/io/xml/ZTXmlParser.h"

#include <array>
#include <bit>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTMemo.h"
#include "base/io/xml/_ZTXercesHandler.h"
#include "base/io/xml/_ZTXercesStop.h"
#include "base/io/xml/_ZTXmlText.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Memory.h"
#include "platform/sys/Settings.h"

namespace {

void StoreErrorText(const ZTString &text, int32_t code) {
    if (SubErrHand *errors = SubErrHand::GetInstance())
        errors->SetErrorText(text, code);
}

ZTString MessageText(const XMLCh *message) {
    return ZTWideToString(ZTXmlToWString(message), ZTCodePageMerged);
}

// The parser platform of the process. Starting and ending it costs more than a small parse, so
// the first parse (or ZTXmlInitialize) starts it and it stays up until the process ends: the
// destructor runs with the other static objects, before the leak checker looks. The platform's
// own start and end are not thread-safe; the lock makes the first start safe from any thread.
class _ZTXmlPlatform {
public:
    static _ZTXmlPlatform &Get() {
        static _ZTXmlPlatform platform;
        return platform;
    }

    int32_t Start() {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_up)
            return 0;
        try {
            xercesc::XMLPlatformUtils::Initialize("en_US");
        } catch (const xercesc::XMLException &e) {
            StoreErrorText(MessageText(e.getMessage()), ZTErr::XML_INITERROR);
            return ZTErr::XML_INITERROR;
        } catch (...) {
            return ZTErr::XML_INITERROR;
        }
        m_up = true;
        ++m_starts;
        return 0;
    }
    uint32_t GetStarts() {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_starts;
    }

    _ZTXmlPlatform(const _ZTXmlPlatform &) = delete;
    _ZTXmlPlatform &operator=(const _ZTXmlPlatform &) = delete;

private:
    _ZTXmlPlatform() = default;
    ~_ZTXmlPlatform() {
        if (m_up)
            xercesc::XMLPlatformUtils::Terminate();
    }

    std::mutex m_mutex;
    bool m_up = false;
    uint32_t m_starts = 0;
};

// Reads a file the parse entry point opened itself, so that the path reaches the file system as
// the local UTF-8 name rather than through the parser's own code-page conversion.
class _ZTXmlFileStream : public xercesc::BinInputStream {
public:
    explicit _ZTXmlFileStream(std::FILE *file) : m_file(file) {}
    ~_ZTXmlFileStream() override { std::fclose(m_file); }

    XMLFilePos curPos() const override { return m_position; }
    XMLSize_t readBytes(XMLByte *const toFill, const XMLSize_t maxToRead) override {
        const std::size_t n = std::fread(toFill, 1, maxToRead, m_file);
        m_position += n;
        return n;
    }
    const XMLCh *getContentType() const override { return nullptr; }

private:
    std::FILE *m_file;
    XMLFilePos m_position = 0;
};

class _ZTXmlFileSource : public xercesc::InputSource {
public:
    _ZTXmlFileSource(const char16_t *systemId, std::string localPath)
        : xercesc::InputSource(systemId), m_localPath(std::move(localPath)) {}

    // Null when the file cannot be opened; the parser reports that as a fatal error.
    xercesc::BinInputStream *makeStream() const override {
        if (m_localPath.empty())
            return nullptr;
        std::FILE *file = std::fopen(m_localPath.c_str(), "rbe");
        if (!file)
            return nullptr;
        return new _ZTXmlFileStream(file);
    }

private:
    std::string m_localPath;
};

// Whether the bytes are an 8-bit document (an ASCII "<?xml", after a UTF-8 byte-order mark or
// not) whose declaration names an encoding of 16- or 32-bit units. The parser only warns and reads
// such bytes as 8-bit text; by the XML rules a document in another encoding than it declares is a
// fatal error, and other readers refuse it.
bool DeclaresWideEncoding(const uint8_t *bytes, std::size_t n) {
    std::string head(reinterpret_cast<const char *>(bytes), n < 512 ? n : 512);
    if (head.rfind("\xEF\xBB\xBF", 0) == 0)
        head.erase(0, 3);
    if (head.rfind("<?xml", 0) != 0)
        return false;
    const std::size_t close = head.find("?>");
    if (close == std::string::npos)
        return false;
    head.resize(close);
    std::size_t at = head.find("encoding");
    if (at == std::string::npos)
        return false;
    at += 8;
    auto blanks = [&] {
        while (at < head.size() && (head[at] == ' ' || head[at] == '\t' || head[at] == '\r' || head[at] == '\n'))
            ++at;
    };
    blanks();
    if (at >= head.size() || head[at] != '=')
        return false;
    ++at;
    blanks();
    if (at >= head.size() || (head[at] != '"' && head[at] != '\''))
        return false;
    const std::size_t end = head.find(head[at], at + 1);
    if (end == std::string::npos)
        return false;
    std::string name = head.substr(at + 1, end - at - 1);
    for (char &c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    for (const char *wide : {"UTF-16", "UTF16", "UTF-32", "UTF32", "UCS-2", "UCS2", "UCS-4", "UCS4", "ISO-10646-UCS-"})
        if (name.rfind(wide, 0) == 0)
            return true;
    return false;
}

int32_t RefuseWideDeclaration() {
    StoreErrorText("The document declares an encoding of 16- or 32-bit units but is stored as 8-bit text.",
                   ZTErr::XML_FATALERROR);
    return ZTErr::XML_FATALERROR;
}

} // namespace

// Steps shared by every entry point once the platform is up: reader, security settings,
// adapter, parse, and the translation of exceptions into result codes.
int32_t _ZTXmlParseSource(ZTXmlParserHandler *handler, const xercesc::InputSource &source, bool namespaces) {
    int32_t r = 0;
    ZTString errorText;
    bool hasErrorText = false;
    try {
        _ZTXercesHandler adapter(handler, ZTXmlGetMaxDepth());
        xercesc::SecurityManager security;
        security.setEntityExpansionLimit(ZTXmlEntityExpansionLimit);
        std::unique_ptr<xercesc::SAX2XMLReader> reader(
            xercesc::XMLReaderFactory::createXMLReader(xercesc::XMLPlatformUtils::fgMemoryManager, nullptr));
        if (!reader)
            return ZTErr::ALLOCERR;
        // Documents may come from a server: nothing outside the document itself is read.
        reader->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
        reader->setFeature(xercesc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
        reader->setFeature(xercesc::XMLUni::fgXercesLoadSchema, false);
        reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, namespaces);
        reader->setProperty(xercesc::XMLUni::fgXercesSecurityManager, &security);
        reader->setContentHandler(&adapter);
        reader->setErrorHandler(&adapter);
        reader->setDeclarationHandler(&adapter);
        reader->setDTDHandler(&adapter);
        try {
            reader->parse(source);
        } catch (const _ZTXercesStop &) {
            // The result is set; the parser stopped where the adapter did.
            adapter.EndAfterStop();
        }
        reader.reset();
        r = adapter.GetResult();
    } catch (const xercesc::OutOfMemoryException &) {
        r = ZTErr::ALLOCERR;
    } catch (const std::bad_alloc &) {
        r = ZTErr::ALLOCERR;
    } catch (const xercesc::XMLException &e) {
        r = ZTErr::XML_FATALERROR;
        errorText = MessageText(e.getMessage());
        hasErrorText = !errorText.IsEmpty();
    } catch (const xercesc::SAXException &e) {
        r = ZTErr::XML_FATALERROR;
        errorText = MessageText(e.getMessage());
        hasErrorText = !errorText.IsEmpty();
    } catch (...) {
        r = ZTErr::XML_PARSERERROR;
        errorText = "Unknown exception in XML parser";
        hasErrorText = true;
    }
    if (r && hasErrorText)
        StoreErrorText(errorText, r);
    return r;
}

namespace {

// Parses bytes in place; the encoding is named only when the caller knows it.
int32_t ZTXmlParseBufferImpl(ZTXmlParserHandler *handler, const uint8_t *bytes, uint32_t count,
                             const char16_t *encoding, bool namespaces) {
    int32_t r = _ZTXmlPlatform::Get().Start();
    if (r)
        return r;
    if (!encoding && DeclaresWideEncoding(bytes, count))
        return RefuseWideDeclaration();
    try {
        xercesc::MemBufInputSource source(bytes, count, "Memory", false);
        source.setCopyBufToStream(false);
        if (encoding)
            source.setEncoding(encoding);
        r = _ZTXmlParseSource(handler, source, namespaces);
    } catch (...) {
        r = ZTErr::ALLOCERR;
    }
    return r;
}

} // namespace

int32_t ZTXmlGetMaxDepth() {
    const std::string text = psys::GetSetting("XML_MAX_DEPTH");
    char *end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value <= 0 || value > INT32_MAX)
        return ZTXmlDefaultMaxDepth;
    return static_cast<int32_t>(value);
}

int32_t ZTXmlInitialize() {
    return _ZTXmlPlatform::Get().Start();
}

void ZTXmlTerminate() {}

uint32_t ZTXmlPlatformStarts() {
    return _ZTXmlPlatform::Get().GetStarts();
}

int32_t ZTXmlParser::ParseFile(const char16_t *path) {
    int32_t r = _ZTXmlPlatform::Get().Start();
    if (r)
        return r;
    // A path the drive map does not cover opens nothing; the parser reports it like a missing file.
    std::u16string systemId = path ? path : u"";
    std::string local;
    if (psys::MapToLocalPath(systemId, local) == 0)
        systemId = psys::DecodeLocalName(local);
    else
        local.clear();
    if (!local.empty()) {
        if (std::FILE *file = std::fopen(local.c_str(), "rbe")) {
            uint8_t head[512];
            const std::size_t n = std::fread(head, 1, sizeof(head), file);
            std::fclose(file);
            if (DeclaresWideEncoding(head, n))
                return RefuseWideDeclaration();
        }
    }
    try {
        _ZTXmlFileSource source(systemId.c_str(), local);
        r = _ZTXmlParseSource(m_handler, source, m_namespaces);
    } catch (...) {
        r = ZTErr::ALLOCERR;
    }
    return r;
}

int32_t ZTXmlParser::ParseMemo(const ZTMemo &memo) {
    const uint32_t total = memo.GetTotalLength();
    auto *block = static_cast<uint8_t *>(psys::Alloc(static_cast<std::size_t>(total) + 1));
    if (!block)
        return ZTErr::ALLOCERR;
    uint32_t offset = 0;
    for (uint16_t i = 0; i < memo.GetCount(); ++i) {
        const ZTString &piece = memo.GetPiece(i);
        const uint32_t n = piece.GetLength();
        if (n > total - offset)
            break;
        std::memcpy(block + offset, piece.GetText(), n);
        offset += n;
    }
    block[offset] = 0;
    const int32_t r = ZTXmlParseBufferImpl(m_handler, block, offset, nullptr, m_namespaces);
    psys::Free(block);
    return r;
}

int32_t ZTXmlParser::ParseString(ZTWString text) {
    // The units are UTF-16 whatever the text's own declaration claims, so the encoding is named:
    // a fragment without a declaration parses too.
    const char16_t *encoding = std::endian::native == std::endian::little ? u"UTF-16LE" : u"UTF-16BE";
    return ZTXmlParseBufferImpl(m_handler, reinterpret_cast<const uint8_t *>(text.GetText()),
                                static_cast<uint32_t>(text.GetLength()) * 2u, encoding, m_namespaces);
}

int32_t ZTXmlStrLen(const char16_t *s) {
    if (!s)
        return 0;
    int32_t n = 0;
    while (s[n])
        ++n;
    return n;
}

ZTWString ZTXmlToWString(const char16_t *s, int32_t n) {
    if (!s)
        return ZTWString();
    if (n < 0)
        n = ZTXmlStrLen(s);
    return n > 0 ? ZTWString(s, n) : ZTWString();
}

ZTString ZTXmlToString(const char16_t *s, int32_t n) {
    if (!s)
        return ZTString();
    if (n < 0)
        n = ZTXmlStrLen(s);
    return _ZTXmlUnitsToMerged(s, n, '\0');
}

ZTString _ZTXmlUnitsToMerged(const char16_t *units, int32_t n, char unmapped) {
    if (!units || n <= 0)
        return ZTString();
    if (n > ZTStringMaxLength)
        n = ZTStringMaxLength;
    char small[512];
    std::unique_ptr<char[]> large;
    char *out = small;
    if (static_cast<size_t>(n) > sizeof(small)) {
        large.reset(new (std::nothrow) char[static_cast<size_t>(n)]);
        if (!large)
            return ZTString();
        out = large.get();
    }
    // Latin-1 units are looked up once per process; other units each time.
    static const auto latin = [] {
        std::array<uint8_t, 256> bytes{};
        for (int unit = 0; unit < 256; ++unit)
            bytes[unit] = ZTUnitToCodePage(static_cast<char16_t>(unit), ZTCodePageMerged);
        return bytes;
    }();
    auto put = [&](char16_t unit, int32_t &length) {
        const uint8_t byte = unit < 256 ? latin[unit] : ZTUnitToCodePage(unit, ZTCodePageMerged);
        if (byte)
            out[length++] = static_cast<char>(byte);
        else if (unmapped)
            out[length++] = unmapped;
    };
    int32_t length = 0;
    int32_t i = 0;
    // Blocks of plain ASCII (no zero unit) are narrowed as they are; the loops vectorise.
    constexpr int32_t kBlock = 16;
    for (; i + kBlock <= n; i += kBlock) {
        unsigned any = 0;
        unsigned zero = 0;
        for (int32_t k = 0; k < kBlock; ++k) {
            any |= units[i + k];
            zero |= units[i + k] == 0 ? 1u : 0u;
        }
        if (any < 0x80 && !zero) {
            for (int32_t k = 0; k < kBlock; ++k)
                out[length + k] = static_cast<char>(units[i + k]);
            length += kBlock;
        } else {
            for (int32_t k = 0; k < kBlock; ++k)
                put(units[i + k], length);
        }
    }
    for (; i < n; ++i)
        put(units[i], length);
    return ZTString(out, static_cast<uint16_t>(length));
}

char16_t *ZTXmlFromString(const ZTString &text) {
    const uint16_t n = text.GetLength();
    auto *s = static_cast<char16_t *>(psys::Alloc((static_cast<std::size_t>(n) + 1) * sizeof(char16_t)));
    if (!s)
        return nullptr;
    const char *bytes = text.GetText();
    for (uint16_t i = 0; i < n; ++i)
        s[i] = ZTCodePageToUnit(static_cast<uint8_t>(bytes[i]), ZTCodePageWestern);
    s[n] = 0;
    return s;
}

void ZTXmlReleaseString(char16_t *s) {
    psys::Free(s);
}
