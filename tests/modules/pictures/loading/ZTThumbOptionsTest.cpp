// The rendering options' text form: parsing item by item and writing only what is off default.
#include "modules/pictures/ZTThumbOptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Text(const ZTString &s) {
    return std::string(s.GetText() ? s.GetText() : "", s.GetLength());
}

ZTThumbOptions Parsed(const char *options) {
    ZTThumbOptions o;
    o.Parse(ZTString(options));
    return o;
}

TEST(ThumbOptions, TheDefaultsFormatAsTheEmptyString) {
    ZTThumbOptions o;
    EXPECT_EQ(o.quality, 100);
    EXPECT_EQ(o.fillRed, -1);
    EXPECT_EQ(o.placement, 2);
    EXPECT_EQ(Text(o.Format()), "");
    o.rot = 5;
    o.Reset();
    EXPECT_EQ(Text(o.Format()), "");
}

TEST(ThumbOptions, FormatWritesTheItemsInTheirOrderAndParseReadsThemBack) {
    ZTThumbOptions o;
    o.rot = 90;
    o.relLeft = 0.1;
    o.relTop = 0.2;
    o.relRight = 0.9;
    o.relBottom = 1.0;
    o.hflip = 1;
    EXPECT_EQ(Text(o.Format()), "rot=90;Rarea=0.1000,0.2000,0.9000,1.0000;hflip=1;");

    ZTThumbOptions all;
    all.rot = -45;
    all.areaLeft = 1, all.areaTop = 2, all.areaRight = 30, all.areaBottom = 40;
    all.width = 64, all.height = 48;
    all.res = 72;
    all.format = ZTString("png");
    all.quality = 80;
    all.prefix = ZTString("th_");
    all.vflip = 1, all.fixed = 1;
    all.ratioX = 4, all.ratioY = 3;
    all.fillRed = 0, all.fillGreen = 128, all.fillBlue = 255;
    all.clip = 1;
    all.placement = 3;
    const std::string text = Text(all.Format());
    EXPECT_EQ(text, "rot=-45;area=1,2,30,40;size=64,48;res=72;format=png;quality=80;prefix=th_;vflip=1;fixed=1;"
                    "ratio=4:3;fill=0:128:255;clip=1;plcm=br;");
    const ZTThumbOptions back = Parsed(text.c_str());
    EXPECT_EQ(Text(back.Format()), text);
    EXPECT_EQ(back.areaRight, 30);
    EXPECT_EQ(back.placement, 3);
}

TEST(ThumbOptions, ParseTableOfItems) {
    struct Case {
        const char *options;
        const char *formatted; // the parsed record written again
    } cases[] = {
        // The relative area clears the absolute one; outside 0..1 left/top become 0, right/bottom 1.
        {"area=1,2,3,4;Rarea=0.1,0.2,0.9,1.0;", "Rarea=0.1000,0.2000,0.9000,1.0000;"},
        {"Rarea=-1,0,2,1;", "Rarea=0.0000,0.0000,1.0000,1.0000;"},
        // Field counts that do not fit leave the fields alone.
        {"size=10;area=1,2,3;ratio=1:2:3;", ""},
        {"size=10,20;", "size=10,20;"},
        // A component outside 0..255 gives no fill at all.
        {"fill=0:128:300;", ""},
        {"fill=1:2:3;", "fill=1:2:3;"},
        // Only "1" sets a flag.
        {"hflip=yes;vflip=1;clip=0;", "vflip=1;"},
        // An unknown placement is the default one, which is not written.
        {"plcm=xx;", ""},
        {"plcm=tl;", "plcm=tl;"},
        // The last item needs no ';'.
        {"res=300", "res=300;"},
        {"quality=100;", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.options);
        EXPECT_EQ(Text(Parsed(c.options).Format()), c.formatted);
    }
}

TEST(ThumbOptions, ParseKeepsFieldsItFindsNoItemFor) {
    ZTThumbOptions o;
    o.fillRed = 10, o.fillGreen = 20, o.fillBlue = 30;
    o.rot = 180;
    // Two fields: the old components stay and are tested against the range, which they pass.
    o.Parse(ZTString("fill=0:128;"));
    EXPECT_EQ(o.fillRed, 10);
    EXPECT_EQ(o.fillBlue, 30);
    EXPECT_EQ(o.rot, 180);
    o.fillBlue = 999;
    o.Parse(ZTString("fill=0:128;"));
    EXPECT_EQ(o.fillRed, -1);
    EXPECT_EQ(o.fillGreen, -1);
    EXPECT_EQ(o.fillBlue, -1);
}

} // namespace
