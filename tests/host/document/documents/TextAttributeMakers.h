// Interchange text attributes made for tests, allocated as the runs that take them expect.
#pragma once

#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "base/core/string/ZTWString.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/text/InAttributeFont.h"
#include "host/values/text/InAttributeTabs.h"
#include "host/values/text/InTabStop.h"
#include "host/values/text/InTabStopArr.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributePoint.h"
#include "platform/sys/Memory.h"

namespace textattributemakers {

// A has to be constructible from the id alone and to offer SetValue. V is deduced from the
// argument, so the caller picks the width by casting, for instance to int16_t. The new object
// passes to the caller.
template <class A, class V> IxAttribute *Scalar(int32_t id, V value) {
    auto *a = psys::New<A>(id);
    a->SetValue(value);
    return a;
}

inline IxAttribute *IdName(int32_t id, const char16_t *name, int32_t number) {
    auto *a = psys::New<IxAttributeIdName>(id);
    a->SetName(name);
    a->SetNumber(number);
    return a;
}

// One tab stop with a dot leader.
inline IxAttribute *Tabs(double position, int16_t alignment, char16_t alignOn = 0) {
    auto *a = psys::New<InAttributeTabs>(0x1B29);
    InTabStopArr stops;
    // The stop is allocated singly because the array takes it by pointer.
    auto *s = psys::New<InTabStop>();
    s->leader = u".";
    s->position = position;
    s->alignment = alignment;
    // 0 stands for no alignment character; the stop then keeps the value it was constructed with.
    if (alignOn != 0)
        s->alignOnChar = alignOn;
    EXPECT_EQ(stops.Add(s), 0);
    // The whole array is handed over at once, so the stop has to be in it by now.
    EXPECT_EQ(a->SetStops(stops), 0);
    return a;
}

// The values are taken as a private copy, which gives SetValues a writable array together with its
// length.
inline IxAttribute *Face(const char16_t *name, std::vector<int32_t> values) {
    auto *a = psys::New<InAttributeFont>(0x1B02);
    a->SetFontName(name);
    a->SetValues(values.data(), static_cast<int32_t>(values.size()));
    return a;
}

inline IxAttribute *Point(double x, double y) {
    auto *a = psys::New<IxAttributePoint>(0x1B49);
    a->SetPoint(x, y);
    return a;
}

// A CMYK colour by name, which a document that lacks it makes on the way in.
inline IxAttribute *Colour(const char16_t *name, std::initializer_list<double> cmyk) {
    auto *a = psys::New<InAttributeColor>(0x1B01);
    a->SetName(name);
    InColorData data;
    data.SetColorSpace(InColorData::kSpaceCMYK);
    // Values are appended in the order given, so callers must list cyan, magenta, yellow and black
    // in that order.
    for (double v : cmyk)
        EXPECT_EQ(data.AddValue(v), 0);
    a->SetColorData(data);
    a->SetColorIndex(1);
    return a;
}

} // namespace textattributemakers
