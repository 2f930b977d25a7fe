// Feeds arbitrary bytes to the XML readers. The first byte chooses the reader and how the
// bytes reach the parser: as a memo (the encoding from the text itself) or as UTF-16 units
// (ParseString); a generic handler that looks at every attribute and may stop the parse at an
// event the byte names, or the handlers of the text-resource, database-configuration and
// web-service-list formats. A crash, a leak, or a result outside the codes the readers give
// is a finding.
#include "base/core/container/LBArray.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTMemo.h"
#include "base/io/config/TextResources.h"
#include "base/io/config/ZTDatabaseConfig.h"
#include "base/io/config/ZTDatabaseConfigXMLHandler.h"
#include "base/io/config/ZTTextProviderXMLHandler.h"
#include "base/io/config/ZTWebServiceXMLHandler.h"
#include "base/io/xml/ZTXmlParser.h"
#include "base/io/xml/ZTXmlParserHandler.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Takes both forms of every event, reads every attribute by index and by name, and stops with
// its own code at the event numbered stopAt (never when negative).
class Probe : public ZTXmlParserHandler {
public:
    explicit Probe(int stopAt) : m_stopAt(stopAt) {}

    using ZTXmlParserHandler::Characters;
    using ZTXmlParserHandler::EndElement;
    using ZTXmlParserHandler::StartElement;

    int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override {
        for (int32_t i = -1; i <= attributes.GetLength(); ++i) {
            const ZTWString attribute = attributes.GetName(i);
            ZTWString value;
            ZTString narrow;
            if (attributes.IndexOf(attribute) < 0 && i >= 0 && i < attributes.GetLength())
                std::abort(); // a listed attribute must be found by its own name
            attributes.GetValue(attribute, value);
            const ZTString bytes = ZTXmlToString(attribute.GetText());
            attributes.GetValue(bytes.GetText(), narrow);
            attributes.GetValue(i);
        }
        const int32_t r = ZTXmlParserHandler::StartElement(name, attributes);
        return r ? r : Step();
    }
    int32_t StartElement(ZTString, ZTXmlAttributes &) override { return 0; }
    int32_t EndElement(ZTWString name) override {
        const int32_t r = ZTXmlParserHandler::EndElement(name);
        return r ? r : Step();
    }
    int32_t Characters(ZTWString text) override {
        const int32_t r = ZTXmlParserHandler::Characters(text);
        return r ? r : Step();
    }
    int32_t ProcessingInstruction(ZTWString target, ZTWString data) override {
        const int32_t r = ZTXmlParserHandler::ProcessingInstruction(target, data);
        return r ? r : Step();
    }

    static constexpr int32_t kStop = 0x12345;

private:
    int32_t Step() { return m_events++ == m_stopAt ? kStop : 0; }

    int m_stopAt;
    int m_events = 0;
};

ZTMemo MemoOf(const uint8_t *data, size_t size) {
    ZTMemo memo;
    for (size_t done = 0; done < size;) {
        const size_t rest = size - done;
        const uint16_t count = static_cast<uint16_t>(rest < 4096 ? rest : 4096);
        memo.Append(ZTString(reinterpret_cast<const char *>(data + done), count));
        done += count;
    }
    return memo;
}

// Results a reader may give: success, the probe's own code, or one of the library's codes.
bool Acceptable(int32_t r) {
    return r == 0 || r == Probe::kStop || (r & ~0xFFFF) == 0x70000;
}

} // namespace

// The parser platform is started before the first input, as the application starts it.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    return ZTXmlInitialize() == 0 ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0 || size > 1u << 18)
        return 0;
    const uint8_t mode = data[0];
    ++data;
    --size;
    const bool asUnits = mode & 1;
    ZTWString units;
    if (asUnits) {
        // The input is byte-aligned: the units are copied out before they are read as units.
        std::vector<char16_t> copied(size / 2);
        if (!copied.empty())
            std::memcpy(copied.data(), data, copied.size() * sizeof(char16_t));
        units = ZTWString(copied.data(), static_cast<int32_t>(copied.size()));
    }
    const ZTMemo memo = asUnits ? ZTMemo() : MemoOf(data, size);
    auto parse = [&](ZTXmlParserHandler &handler) {
        ZTXmlParser parser(&handler);
        return asUnits ? parser.ParseString(units) : parser.ParseMemo(memo);
    };

    int32_t r = 0;
    switch ((mode >> 1) % 5) {
    case 0:
    case 1: {
        Probe probe((mode >> 1) % 5 == 0 ? -1 : mode >> 4);
        r = parse(probe);
        break;
    }
    case 2: {
        ZTDatabaseConfig list(0);
        ZTDatabaseConfigXMLHandler handler(&list);
        r = parse(handler);
        break;
    }
    case 3: {
        ZTTextProvider provider;
        LBArray2 languages;
        if (ZTSetDefaultTextLanguages(languages) != 0)
            return 0;
        ZTTextProviderXMLHandler handler(&provider, &languages);
        r = parse(handler);
        break;
    }
    default: {
        ZTString baseUrl;
        LBArray services;
        ZTWebServiceXMLHandler handler(&baseUrl, &services);
        r = parse(handler);
        break;
    }
    }
    if (!Acceptable(r))
        std::abort();
    return 0;
}
