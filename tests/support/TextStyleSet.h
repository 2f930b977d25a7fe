// Text styles made in tests: owned IxStyle handles with a name, a kind and a point size, their
// stored definition as an SQL blob literal, and what a document holds of one kind.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "host/values/text/IxStyleInImpl.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxStyle.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxStyleUtils.h"
#include "platform/sys/Memory.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace testsupport {

struct TextStyleSet {
    ZTPtrArr set;
    TextStyleSet() = default;
    TextStyleSet(const TextStyleSet &) = delete;
    TextStyleSet &operator=(const TextStyleSet &) = delete;
    ~TextStyleSet() {
        for (int32_t i = 0; i < set.GetCount(); ++i)
            psys::Delete(static_cast<IxStyle *>(set.GetAt(i)));
    }
    // A style of the kind with only a point size.
    IxStyle *Add(const char16_t *name, int16_t paragraph, double size) {
        auto *handle = psys::New<IxStyle>();
        EXPECT_EQ(0, set.Add(handle));
        InTextStyle &s = IxStyleInImpl::Of(*handle)->GetStyle();
        s.name = name;
        s.isParagraphStyle = paragraph;
        auto *attribute = psys::New<IxAttributeDouble>(0x1B03);
        attribute->SetValue(size);
        EXPECT_EQ(0, s.charAttributes.Add(attribute));
        return handle;
    }
    // The style's stored definition as an SQL blob literal's hex digits.
    static std::string BlobHex(const IxStyle &style) {
        ZTBinary bytes;
        EXPECT_EQ(WriteObjectToBlob(*style.GetData(), bytes), 0);
        std::string hex;
        for (uint32_t i = 0; i < bytes.GetSize(); ++i) {
            char two[3];
            snprintf(two, sizeof two, "%02X", bytes.GetData()[i]);
            hex += two;
        }
        return hex;
    }
    // Name to point size of the document's styles of the kind.
    static std::map<std::string, double> Of(const IxUIDRef &doc, int32_t paragraph) {
        TextStyleSet read;
        EXPECT_EQ(IxStyleUtils::ReadTextStyles(doc, paragraph, read.set), 0);
        std::map<std::string, double> sizes;
        for (int32_t i = 0; i < read.set.GetCount(); ++i) {
            const auto *style = static_cast<const IxStyle *>(read.set.GetAt(i));
            sizes[Narrow(style->GetName())] = style->GetFontSize();
        }
        return sizes;
    }
};

} // namespace testsupport
