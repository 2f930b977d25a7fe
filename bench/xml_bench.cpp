// The system's XML reader against bare Xerces-C SAX2 with an empty handler, on the same 10 MB
// document in memory: dataset-like rows with attributes and texts, mostly ASCII with some
// accented letters. The system's side parses the document as a memo (joined into one block,
// as ParseMemo does) with a handler that takes names and texts in their 8-bit form, as the
// dataset reader does, and with one that takes the UTF-16 forms, as the element-object readers
// do. Prints system / bare for both.
#include "median_ratio.h"

#include "base/core/string/ZTString.h"
#include "base/core/value/ZTMemo.h"
#include "base/io/xml/ZTXmlParser.h"
#include "base/io/xml/ZTXmlParserHandler.h"

#include <benchmark/benchmark.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace xml_bench {

std::string MakeDocument(size_t size) {
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dataset classid=\"4711\" tabname=\"article\">\n";
    char row[512];
    for (int i = 0; doc.size() < size; ++i) {
        std::snprintf(
            row, sizeof(row),
            "  <row id=\"%d\" state=\"%d\">\n"
            "    <column name=\"number\">A-%07d</column>\n"
            "    <column name=\"text\">Gr\xC3\xBCner Tee, lose, %d g, Beutel mit Zip &amp; Sichtfenster</column>\n"
            "    <column name=\"price\">%d.%02d</column>\n"
            "    <column name=\"note\">Lieferbar ab Lager M\xC3\xBCnchen; Mindestmenge %d St\xC3\xBC"
            "ck</column>\n"
            "  </row>\n",
            i, i % 7, i * 13, 50 + i % 450, i % 1000, i % 100, 1 + i % 24);
        doc += row;
    }
    doc += "</dataset>\n";
    return doc;
}

const std::string &Document() {
    static const std::string doc = MakeDocument(10u << 20);
    return doc;
}

// Takes the 8-bit forms of names and texts, as the system's readers do, and keeps a little of
// them so that nothing is optimised away.
class CountingHandler : public ZTXmlParserHandler {
public:
    using ZTXmlParserHandler::Characters;
    using ZTXmlParserHandler::EndElement;
    using ZTXmlParserHandler::StartElement;

    int32_t StartElement(ZTString name, ZTXmlAttributes &attributes) override {
        ++elements;
        bytes += name.GetLength() + static_cast<uint64_t>(attributes.GetLength());
        return 0;
    }
    int32_t EndElement(ZTString name) override {
        bytes += name.GetLength();
        return 0;
    }
    int32_t Characters(ZTString text) override {
        bytes += text.GetLength();
        return 0;
    }

    uint64_t elements = 0;
    uint64_t bytes = 0;
};

// Takes the UTF-16 forms, as the element-object readers do: no 8-bit conversion.
class WideHandler : public ZTXmlParserHandler {
public:
    using ZTXmlParserHandler::Characters;
    using ZTXmlParserHandler::EndElement;
    using ZTXmlParserHandler::StartElement;

    int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override {
        bytes += name.GetLength() + static_cast<uint64_t>(attributes.GetLength());
        return 0;
    }
    int32_t EndElement(ZTWString name) override {
        bytes += name.GetLength();
        return 0;
    }
    int32_t Characters(ZTWString text) override {
        bytes += text.GetLength();
        return 0;
    }

    uint64_t bytes = 0;
};

ZTMemo DocumentMemo() {
    const std::string &doc = Document();
    ZTMemo memo;
    for (size_t at = 0; at < doc.size(); at += 60000)
        memo.Append(ZTString(doc.data() + at, static_cast<uint16_t>(std::min<size_t>(60000, doc.size() - at))));
    return memo;
}

template <class Handler> void ParseMemoLoop(benchmark::State &state) {
    const ZTMemo memo = DocumentMemo();
    for (auto _ : state) {
        Handler handler;
        ZTXmlParser parser(&handler);
        if (parser.ParseMemo(memo) != 0)
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(handler.bytes);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Document().size()));
}

void BM_SystemReader(benchmark::State &state) {
    ParseMemoLoop<CountingHandler>(state);
}

void BM_SystemReaderWide(benchmark::State &state) {
    ParseMemoLoop<WideHandler>(state);
}

// The bytes come from a block allocated afresh for each parse, outside the timing, as the
// system's side parses the block it joins: both read memory of the same kind.
void BM_BareXerces(benchmark::State &state) {
    const std::string &doc = Document();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<char[]> block(new char[doc.size() + 1]);
        std::memcpy(block.get(), doc.data(), doc.size());
        state.ResumeTiming();
        xercesc::DefaultHandler handler;
        std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
        reader->setContentHandler(&handler);
        reader->setErrorHandler(&handler);
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte *>(block.get()), doc.size(), "Memory", false);
        reader->parse(source);
        benchmark::DoNotOptimize(reader.get());
        state.PauseTiming();
        block.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(doc.size()));
}

BENCHMARK(BM_SystemReader)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_SystemReaderWide)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_BareXerces)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace xml_bench

int main(int argc, char **argv) {
    median_ratio::Initialize(&argc, argv);
    if (ZTXmlInitialize() != 0)
        return 1;
    std::printf("document: %zu bytes\n", xml_bench::Document().size());
    median_ratio::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("XML system reader / bare Xerces", "BM_SystemReader", "BM_BareXerces");
    reporter.PrintRatio("XML system reader, UTF-16 handler / bare Xerces", "BM_SystemReaderWide", "BM_BareXerces");
    benchmark::Shutdown();
    ZTXmlTerminate();
    return 0;
}
