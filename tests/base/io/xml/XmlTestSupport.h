// Helpers of the XML tests: an error handler that keeps detail texts, a handler that records
// the events it receives, an attribute list over plain pairs, temporary folders and conversions.
#pragma once

#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXmlParserHandler.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace xmltest {

inline std::string U8(const ZTWString &text) {
    const ZTString bytes = ZTWStringToUTF8(text);
    return std::string(bytes.GetText(), bytes.GetLength());
}
using testsupport::S;
using testsupport::W;

// Keeps the detail text of the last code.
class ErrorTexts : public testsupport::ErrorRecorder {};

// Records every event as one line ("start a x=1", "text ...", "end a", "pi t d", "fatal",
// "enddoc"); returns `stopCode` from the event numbered `stopAt` (0-based, counting the events
// recorded before it).
class Recorder : public ZTXmlParserHandler {
public:
    explicit Recorder(int32_t stopCode = 0, int stopAt = -1) : m_stopCode(stopCode), m_stopAt(stopAt) {}

    int32_t StartDocument() override { return Note("startdoc"); }
    int32_t EndDocument() override { return Note("enddoc"); }
    int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override {
        std::string line = "start " + U8(name);
        for (int32_t i = 0; i < attributes.GetLength(); ++i)
            line += " " + U8(attributes.GetName(i)) + "=" + U8(attributes.GetValue(i));
        if (onStart)
            onStart(name, attributes);
        return Note(line);
    }
    int32_t EndElement(ZTWString name) override { return Note("end " + U8(name)); }
    int32_t Characters(ZTWString text) override {
        // The parser may split one stretch of text; join neighbouring pieces.
        if (!events.empty() && events.back().rfind("text ", 0) == 0 && m_stopAt < 0) {
            events.back() += U8(text);
            return 0;
        }
        return Note("text " + U8(text));
    }
    int32_t ProcessingInstruction(ZTWString target, ZTWString data) override {
        return Note("pi " + U8(target) + " " + U8(data));
    }
    int32_t Warning(ZTWString) override { return Note("warning"); }
    int32_t Error(ZTWString) override { return Note("error"); }
    int32_t FatalError(ZTWString message) override {
        Note("fatal");
        return ZTXmlParserHandler::FatalError(message);
    }

    std::string Text() const {
        std::string all;
        for (const auto &e : events)
            if (e.rfind("text ", 0) == 0)
                all += e.substr(5);
        return all;
    }

    std::vector<std::string> events;
    std::function<void(const ZTWString &, ZTXmlAttributes &)> onStart;

private:
    int32_t Note(std::string line) {
        const int index = static_cast<int>(events.size());
        events.push_back(std::move(line));
        return index == m_stopAt ? m_stopCode : 0;
    }

    int32_t m_stopCode;
    int m_stopAt;
};

// An attribute list over name and value pairs (UTF-8), for code that takes any list.
class PairAttributes : public ZTXmlAttributes {
public:
    PairAttributes(std::initializer_list<std::pair<const char *, const char *>> pairs) {
        for (const auto &p : pairs)
            m_pairs.emplace_back(W(p.first), W(p.second));
    }
    int32_t GetLength() override { return static_cast<int32_t>(m_pairs.size()); }
    ZTWString GetName(int32_t i) override { return InRange(i) ? m_pairs[i].first : ZTWString(); }
    ZTWString GetValue(int32_t i) override { return InRange(i) ? m_pairs[i].second : ZTWString(); }
    bool GetValue(ZTWString name, ZTWString &value) override {
        const int32_t i = IndexOf(name);
        value = GetValue(i);
        return i >= 0;
    }
    bool GetValue(const char *name, ZTWString &value) override {
        const int32_t i = IndexOf(name);
        value = GetValue(i);
        return i >= 0;
    }
    bool GetValue(const char *name, ZTString &value) override {
        const int32_t i = IndexOf(name);
        value = ZTWideToString(GetValue(i), ZTCodePageMerged);
        return i >= 0;
    }
    using ZTXmlAttributes::IndexOf;

private:
    bool InRange(int32_t i) const { return i >= 0 && i < static_cast<int32_t>(m_pairs.size()); }
    std::vector<std::pair<ZTWString, ZTWString>> m_pairs;
};

// A fresh folder below the system's temporary folder, removed with everything in it.
class TempFolder : public testsupport::TempFolder {
public:
    TempFolder() : testsupport::TempFolder("xmltest") {}

    // The Windows text the system uses for that file.
    ZTWString Windows(const std::string &name) const { return WindowsPathOf(Local(name)); }

    static ZTWString WindowsPathOf(const std::string &local) {
        std::u16string text;
        EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
        return ZTWString(text.c_str(), static_cast<int32_t>(text.size()));
    }
};

inline std::string Fixture(const std::string &name) {
    return std::string(VESK_FIXTURES) + "/xml/" + name;
}

} // namespace xmltest
