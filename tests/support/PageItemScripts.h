// The page-item driver script of the interchange tests and the values it sends: a text frame, an
// image frame, a group of both and a layout object of the group, the text frame and a story.
// Both the host drivers and the aic round trip drive it, so that one script's calls compare with
// what another format reads back; what a test sends of its own goes in through the script's
// fields.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTRealRect.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/graphics/InGradientData.h"
#include "host/values/graphics/InPathGeometry.h"
#include "host/values/graphics/InPath.h"
#include "host/values/graphics/InPathPoint.h"
#include "host/values/scheme/InMatrix.h"
#include "interchange/drivers/IInLayObjDriver.h"
#include "interchange/drivers/IInPageItemDriver.h"
#include "interchange/drivers/IInStoryDriver.h"
#include "ix/storage/IxStorageData.h"
#include "tests/support/TestText.h"

namespace pageitemscripts {

// Grey: one component, 0.75, in colour space 6.
inline InColorData Color() {
    InColorData color;
    color.SetColorSpace(6);
    EXPECT_EQ(color.AddValue(0.75), 0);
    return color;
}

// One stop of the grey at 50 percent.
inline InGradientData Gradient() {
    InGradientData gradient;
    gradient.SetGradientType(1);
    EXPECT_EQ(gradient.GetLocations().Add(50.0), 0);
    EXPECT_EQ(gradient.GetColors().AddCopy(Color()), 0);
    return gradient;
}

// Six bytes; the stored form starts with the type.
inline IxStorageData Slug(int32_t type) {
    IxStorageData slug(type);
    EXPECT_EQ(slug.GetBuffer().SetSize(6), 0);
    const uint8_t bytes[] = {0, 0, 0, static_cast<uint8_t>(type), 1, 2};
    for (int i = 0; i < 6; ++i)
        slug.GetBuffer().GetData()[i] = bytes[i];
    return slug;
}

// One closed path of three corner points and one open path without points, turned and moved.
inline InPathGeometry Shape(double size) {
    InPath path;
    for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{size, 0.0}, std::pair{size, size}}) {
        InPathPoint point;
        point.SetAnchorType(2);
        point.SetAnchor(ZTRealPoint(x, y));
        point.SetLeftDirection(ZTRealPoint(x - 1.0, y));
        point.SetRightDirection(ZTRealPoint(x + 1.0, y));
        EXPECT_EQ(path.AddPoint(point), 0);
    }
    InPathGeometry geometry;
    EXPECT_EQ(geometry.AddPath(path), 0);
    InPath open;
    open.SetOpen(true);
    EXPECT_EQ(geometry.AddPath(open), 0);
    InMatrix matrix;
    matrix.SetRotationAngle(30.0);
    matrix.SetYTranslation(-4.5);
    geometry.SetTransform(matrix);
    return geometry;
}

// What member sends through the driver that d hands out for a nested page item.
template <class Driver> void Nested(Driver &d, const std::function<void(IInPageItemDriver &)> &member) {
    IInPageItemDriver *nested = nullptr;
    ASSERT_EQ(d.GetPageItemDriver(nested), 0);
    ASSERT_NE(nested, nullptr);
    member(*nested);
    ASSERT_EQ(d.ReleasePageItemDriver(), 0);
}

struct Script {
    // Where the reader under test sends what a driver takes in either order: the aic reader sends
    // an image's matrix after its clip path, clip settings and colour, and a story's begin before
    // it hands out the story's driver; the host reader the other way round.
    bool matrixLast = true;
    bool storyBeforeDriver = true;
    // The text frame's slugs, by type.
    std::vector<int32_t> frameSlugs{1};
    // What the group sends between its begin and its members: its slugs and attributes.
    std::function<void(IInPageItemDriver &)> groupHead;

    void TextFrame(IInPageItemDriver &d) const {
        ASSERT_EQ(d.BeginDocument(0), 0);
        ASSERT_EQ(d.BeginPageItem(11, 1, 2, testsupport::W(u"Text & <more>")), 0);
        ASSERT_EQ(d.SetPathgeometry(Shape(50.0)), 0);
        ASSERT_EQ(d.SetObjectstyle(testsupport::W(u"Frame")), 0);
        ASSERT_EQ(d.BeginTextFrame(12, 1, 3.5, 2, 8.0, 1), 0);
        ASSERT_EQ(d.SetCollumns(2, 10.0, 1, 90.0), 0);
        ASSERT_EQ(d.SetTextinset(2.0, ZTRealRect(1.0, 2.0, 3.0, 4.0)), 0);
        ASSERT_EQ(d.EndTextFrame(), 0);
        for (const int32_t type : frameSlugs)
            ASSERT_EQ(d.SetSlug(Slug(type)), 0);
        ASSERT_EQ(d.BeginPageItemAttr(), 0);
        ASSERT_EQ(d.SetPistrokeweight(0.5), 0);
        ASSERT_EQ(d.EndPageItemAttr(), 0);
        ASSERT_EQ(d.EndPageItem(), 0);
        ASSERT_EQ(d.EndDocument(0), 0);
    }

    void ImageFrame(IInPageItemDriver &d) const {
        InMatrix matrix;
        matrix.SetXScale(0.5);
        matrix.SetXTranslation(7.0);
        ASSERT_EQ(d.BeginDocument(0), 0);
        ASSERT_EQ(d.BeginPageItem(21, 2, 1, ZTWString()), 0);
        ASSERT_EQ(d.BeginImageItem(ZTString("pic.tif"), ZTRealRect(0.0, 0.0, 30.0, 40.0)), 0);
        if (!matrixLast) {
            ASSERT_EQ(d.SetMatrix(matrix), 0);
        }
        ASSERT_EQ(d.SetImageclippath(Shape(10.0)), 0);
        ASSERT_EQ(d.SetImageclipsettings(2, 1.5, 0.5, 30, 1, 0, 1, 0, -1, 3), 0);
        ASSERT_EQ(d.SetPipiccolor(testsupport::W(u"Cyan"), Color()), 0);
        ASSERT_EQ(d.SetPipictint(60.0), 0);
        if (matrixLast) {
            ASSERT_EQ(d.SetMatrix(matrix), 0);
        }
        ASSERT_EQ(d.EndImageItem(), 0);
        ASSERT_EQ(d.BeginStandOff(1, 2, ZTRealRect(1.0, 1.5, 2.0, 2.5)), 0);
        ASSERT_EQ(d.SetStandoffpath(Shape(12.0)), 0);
        ASSERT_EQ(d.EndStandOff(), 0);
        ASSERT_EQ(d.BeginPageItemAttr(), 0);
        ASSERT_EQ(d.EndPageItemAttr(), 0);
        ASSERT_EQ(d.EndPageItem(), 0);
        ASSERT_EQ(d.EndDocument(0), 0);
    }

    // A group on the layer "Main" of the text frame and the image frame.
    void Group(IInPageItemDriver &d, int32_t flag) const {
        ASSERT_EQ(d.BeginDocument(flag), 0);
        ASSERT_EQ(d.BeginPageItem(5, 3, 1, testsupport::W(u"Main")), 0);
        if (groupHead)
            groupHead(d);
        Nested(d, [&](IInPageItemDriver &member) { TextFrame(member); });
        Nested(d, [&](IInPageItemDriver &member) { ImageFrame(member); });
        ASSERT_EQ(d.EndPageItem(), 0);
        ASSERT_EQ(d.EndDocument(flag), 0);
    }

    // The group and the text frame, and a story of the text frame.
    void LayObj(IInLayObjDriver &d, int32_t flag) const {
        ASSERT_EQ(d.BeginDocument(flag), 0);
        ASSERT_EQ(d.BeginLayObj(), 0);
        ASSERT_EQ(d.BeginPageItemList(), 0);
        Nested(d, [&](IInPageItemDriver &item) { Group(item, 0); });
        Nested(d, [&](IInPageItemDriver &item) { TextFrame(item); });
        ASSERT_EQ(d.EndPageItemList(), 0);
        ASSERT_EQ(d.BeginStoryList(), 0);
        IInStoryDriver *story = nullptr;
        if (storyBeforeDriver) {
            ASSERT_EQ(d.BeginStory(), 0);
        }
        ASSERT_EQ(d.GetStoryDriver(story), 0);
        ASSERT_NE(story, nullptr);
        if (!storyBeforeDriver) {
            ASSERT_EQ(d.BeginStory(), 0);
        }
        ZTKeyArr frames;
        ASSERT_EQ(frames.Add(12), 0);
        ASSERT_EQ(story->BeginDocument(0), 0);
        ASSERT_EQ(story->SetFrameidlist(frames), 0);
        ASSERT_EQ(story->AddText(testsupport::W(u"Caption")), 0);
        ASSERT_EQ(story->EndDocument(0), 0);
        ASSERT_EQ(d.ReleaseStoryDriver(), 0);
        ASSERT_EQ(d.EndStory(), 0);
        ASSERT_EQ(d.EndStoryList(), 0);
        ASSERT_EQ(d.EndLayObj(), 0);
        ASSERT_EQ(d.EndDocument(flag), 0);
    }
};

} // namespace pageitemscripts
