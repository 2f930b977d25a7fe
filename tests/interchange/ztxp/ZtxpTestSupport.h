// What the ztxp tests share: a slug and mark translator of one record kind (the box-name slug,
// element "boxname"), writers into UTF-8 text, and reading a story body through the reader.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/IXMLAttrReader.h"
#include "base/io/xml/IXMLAttrWriter.h"
#include "base/io/xml/ZTUTF8XMLStringWriter.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "interchange/ztxp/story/XpXMLStoryReadDriver.h"
#include "interchange/ztxp/testing/XpRecordingStoryDriver.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/core/IxStorageXMLAttrReader.h"
#include "ix/core/IxStorageXMLAttrWriter.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "tests/support/TestText.h"

#include <cstdint>
#include <string>

namespace ztxptest {

constexpr int32_t kFakeType = 4;

class FakeWriter : public IxStorageXMLAttrWriter {
public:
    bool IsHandled(int32_t type) const override { return type == kFakeType; }
    ZTString GetName(int32_t type) const override { return type == kFakeType ? ZTString("boxname") : ZTString(); }
    int32_t WriteAttributes(const IxStorageReader &source, int32_t, IXMLAttrWriter &target) override {
        IxBoxNameSlug slug;
        int32_t rc = source.Read(slug);
        if (rc == 0)
            rc = target.WriteWString(ZTString("name"), slug.GetName());
        if (rc == 0)
            rc = target.WriteShort(ZTString("count"), slug.GetCount());
        return rc;
    }
};

class FakeReader : public IxStorageXMLAttrReader {
public:
    bool IsHandled(int32_t type) const override { return type == kFakeType; }
    ZTString GetName(int32_t type) const override { return type == kFakeType ? ZTString("boxname") : ZTString(); }
    int32_t ReadAttributes(IXMLAttrReader &source, int32_t, IxStorageWriter &target) override {
        ZTWString name;
        int16_t count = 0;
        int32_t rc = source.ReadWString(ZTString("name"), name);
        if (rc == 0)
            rc = source.ReadShort(ZTString("count"), count);
        IxBoxNameSlug slug(name, count);
        return rc ? rc : target.Write(slug);
    }
};

// An XML writer into UTF-8 text.
struct TextOut {
    ZTString text;
    ZTUTF8XMLStringWriter stream{text};
    ZTXMLWriter writer{&stream};
    std::string Str() const { return testsupport::S(text); }
};

// The record's bytes as written (storage type first).
inline IxStorageData Written(IxStorageData &record) {
    (void)record.Write();
    IxStorageData copy(record.GetType());
    copy.GetBuffer().Assign(record.GetBuffer());
    return copy;
}

struct Read {
    int32_t code = 0;
    std::string calls;
};

// A story body read through the reader in its frame, the calls it made as one line.
inline Read ReadBody(const std::u16string &body, IxStorageXMLAttrReader *marks = nullptr) {
    XpRecordingStoryDriver target;
    XpXMLStoryReadDriver reader(&target, nullptr, marks);
    Read r;
    r.code = reader.ReadString(XpXMLStoryReadDriver::WrapContent(testsupport::W(body)));
    r.calls = target.Joined();
    return r;
}

} // namespace ztxptest
