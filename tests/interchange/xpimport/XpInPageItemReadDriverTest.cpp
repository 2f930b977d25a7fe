#include "interchange/xpimport/XpInPageItemReadDriver.h"

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "host/values/graphics/InPathGeometry.h"
#include "interchange/drivers/InRecordText.h"
#include "interchange/drivers/InRecordingPageItemDriver.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/boxes/XpPath.h"
#include "interchange/xp/boxes/XpPathPoint.h"
#include "interchange/xp/tables/XpTable.h"
#include "interchange/xpimport/IXpImageResolution.h"
#include "interchange/xpimport/IXpImportReport.h"
#include "ix/storage/IxBldSlug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace XpInPageItemReadDriverTest {

std::string U8(const ZTWString &text) {
    return std::string(ZTWideToString(text, 1000).GetText());
}

class Report : public IXpImportReport {
public:
    void ReportFont(const ZTWString &font, int32_t style) override {
        fonts.push_back(U8(font) + "#" + std::to_string(style));
    }
    void ReportConversion(const ZTWString &text) override { conversions.push_back(U8(text)); }
    void ReportWarning(const ZTWString &text) override { warnings.push_back(U8(text)); }
    std::vector<std::string> fonts, conversions, warnings;
};

class Resolution : public IXpImageResolution {
public:
    explicit Resolution(int32_t dpi) : m_dpi(dpi) {}
    int32_t GetResolution(int32_t key, bool preview) override {
        asked.push_back(std::to_string(key) + (preview ? " preview" : " full"));
        return m_dpi;
    }
    std::vector<std::string> asked;

private:
    int32_t m_dpi;
};

void TextBox(XpBox &box, double width, int columns, double gutter) {
    ASSERT_EQ(box.MakeShape(ZTRealRect(0, 0, width, 100), 1, 1), 0);
    XpAttributeStorage &a = box.GetAttributes();
    ASSERT_EQ(a.SetChar(1019, static_cast<uint8_t>(columns)), 0);
    ASSERT_EQ(a.SetDouble(1012, gutter), 0);
}

std::string Read(const XpBox &box, IXpImportReport *report = nullptr, IXpImageResolution *resolution = nullptr,
                 int32_t *rc = nullptr) {
    InRecordingPageItemDriver recorded;
    XpInPageItemReadDriver reader(&recorded, 1);
    reader.SetReport(report);
    reader.SetResolution(resolution);
    const int32_t result = reader.ReadBox(box);
    if (rc)
        *rc = result;
    else
        EXPECT_EQ(result, 0);
    return recorded.GetText();
}

// Numbers rounded to 9 decimals: the outline's bounds come from sampled curves.
std::string Rounded(const std::string &line) {
    static const std::regex number("-?[0-9]+\\.[0-9]+(e-?[0-9]+)?");
    std::string out;
    std::sregex_iterator it(line.begin(), line.end(), number), end;
    size_t last = 0;
    for (; it != end; ++it) {
        out += line.substr(last, it->position() - last);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.9g", std::round(std::stod(it->str()) * 1e9) / 1e9);
        out += std::string(buf) == "-0" ? "0" : buf;
        last = it->position() + it->length();
    }
    return out + line.substr(last);
}

std::string Line(const std::string &text, const std::string &op) {
    const size_t at = text.find(op + " ");
    if (at == std::string::npos)
        return "";
    return Rounded(text.substr(at, text.find('\n', at) - at));
}

TEST(XpInPageItemReadDriver, TextBoxFrameColumnsAndInsets) {
    XpBox box;
    TextBox(box, 300, 3, 10);
    XpAttributeStorage &a = box.GetAttributes();
    ASSERT_EQ(a.SetDouble(1013, 2.0), 0);
    ASSERT_EQ(a.SetDouble(1014, 3.0), 0);
    ASSERT_EQ(a.SetDouble(1015, 4.0), 0);
    ASSERT_EQ(a.SetDouble(1016, 5.0), 0);
    ASSERT_EQ(a.SetChar(1004, 1), 0);
    ASSERT_EQ(a.SetDouble(1022, 6.5), 0);
    const std::string text = Read(box);
    EXPECT_EQ(Line(text, "SetCollumns"), "SetCollumns 3 10 0 80");
    EXPECT_EQ(Line(text, "BeginTextFrame"), "BeginTextFrame 0 2 6.5 0 0 0");
    EXPECT_EQ(Line(text, "SetTextinset"), "SetTextinset 2 " + InRecordText::Rect(ZTRealRect(3, 2, 4, 5)));

    ASSERT_EQ(a.SetChar(1030, 1), 0);
    EXPECT_EQ(Line(Read(box), "SetTextinset"), "SetTextinset 2 " + InRecordText::Rect(ZTRealRect(2, 2, 2, 2)));
}

TEST(XpInPageItemReadDriver, ColumnWidthNeverNegative) {
    const struct {
        double width;
        int columns;
        double gutter;
        const char *line;
    } cases[] = {
        {300, 1, 50, "SetCollumns 1 50 0 300"},
        {300, 0, 50, "SetCollumns 1 50 0 300"},
        {300, 2, 10, "SetCollumns 2 10 0 140"},
        {100, 4, 30, "SetCollumns 4 30 0 0"}, // 25 - 90 would be negative
    };
    for (const auto &c : cases) {
        XpBox box;
        TextBox(box, c.width, c.columns, c.gutter);
        EXPECT_EQ(Line(Read(box), "SetCollumns"), c.line);
    }
}

TEST(XpInPageItemReadDriver, TableBoxSendsOnlyItsOutlineAndAnEmptyFrame) {
    XpBox box;
    ASSERT_EQ(box.MakeShape(ZTRealRect(0, 0, 50, 50), 0, 1), 0);
    ASSERT_EQ(box.GetTable().InsertColumn(0, 20.0), 0);
    ASSERT_EQ(box.GetTable().InsertColumn(1, 20.0), 0);
    ASSERT_EQ(box.GetTable().InsertRow(0, 10.0), 0);
    ASSERT_EQ(box.GetAttributes().SetDouble(12, 1.0), 0);
    ASSERT_TRUE(box.HasTable());
    const std::string text = Read(box);
    EXPECT_EQ(text.find("BeginPageItem 0 1 "), text.find('\n') + 1) << text;
    EXPECT_NE(
        text.find("SetObjectstyle \"[None]\"\nBeginTextFrame 0 1 0 0 0 0\nEndTextFrame\nEndPageItem\nEndDocument 1\n"),
        std::string::npos)
        << text;
    EXPECT_EQ(text.find("SetPistrokeweight"), std::string::npos);
}

TEST(XpInPageItemReadDriver, ArrowheadsStylesAndCorners) {
    const struct {
        int code;
        const char *start;
        const char *end;
        bool warned;
    } cases[] = {{5, "SetPilineendstartimpl 23047", "SetPilineendendimpl 23047", false},
                 {1, "", "SetPilineendendimpl 23047", false},
                 {7, "", "", true},
                 {0, "", "", false}};
    for (const auto &c : cases) {
        XpBox box;
        ASSERT_EQ(box.SetLine(ZTRealPoint(0, 0), ZTRealPoint(100, 50)), 0);
        ASSERT_EQ(box.GetAttributes().SetChar(15, static_cast<uint8_t>(c.code)), 0);
        Report report;
        const std::string text = Read(box, &report);
        EXPECT_EQ(Line(text, "SetPilineendstartimpl"), c.start) << c.code;
        EXPECT_EQ(Line(text, "SetPilineendendimpl"), c.end) << c.code;
        if (c.warned)
            EXPECT_EQ(report.warnings, std::vector<std::string>{"Unsupported arrow ends 7 of XPress box."});
        else
            EXPECT_TRUE(report.warnings.empty());
        // Without a sink the calls are the same.
        EXPECT_EQ(Read(box), text);
    }
    // Frame style 3 is rejected: no stroke type; style 1 is dashed.
    for (int style : {3, 1}) {
        XpBox box;
        ASSERT_EQ(box.MakeShape(ZTRealRect(0, 0, 50, 50), 1, 1), 0);
        ASSERT_EQ(box.GetAttributes().SetIdName(17, style, ZTWString()), 0);
        EXPECT_EQ(Line(Read(box), "SetPilineimpl"), style == 3 ? "" : "SetPilineimpl \"\" 23095");
    }
    XpBox rounded;
    ASSERT_EQ(rounded.MakeShape(ZTRealRect(0, 0, 50, 50), 1, 1), 0);
    ASSERT_EQ(rounded.GetAttributes().SetDouble(72, 8.0), 0);
    const std::string text = Read(rounded);
    EXPECT_NE(text.find("SetPicornerradius 4\nSetPicornerimpl 23061\n"), std::string::npos) << text;
}

TEST(XpInPageItemReadDriver, UnsupportedTextContentIsWarnedWithoutCalls) {
    XpBox line;
    ASSERT_EQ(line.SetLine(ZTRealPoint(0, 0), ZTRealPoint(100, 0)), 0);
    XpBox onPath;
    ASSERT_EQ(onPath.SetLine(ZTRealPoint(0, 0), ZTRealPoint(100, 0)), 0);
    onPath.SetContent(XpBox::kContentText);
    line.SetContent(XpBox::kContentText);
    ASSERT_EQ(onPath.GetAttributes().SetChar(1023, 1), 0);
    ASSERT_EQ(onPath.GetAttributes().SetDouble(1017, 15.0), 0);
    ASSERT_EQ(onPath.GetAttributes().SetDouble(1018, 5.0), 0);
    Report report;
    const std::string text = Read(onPath, &report);
    EXPECT_EQ(report.warnings, (std::vector<std::string>{"Unsupported XPress text on path.",
                                                         "Unsupported XPress box text content angle.",
                                                         "Unsupported XPress box text content angle."}));
    EXPECT_EQ(text, Read(line));
}

TEST(XpInPageItemReadDriver, ColoursAreMappedAndFrameColourNeedsAWidth) {
    XpBox box;
    ASSERT_EQ(box.MakeShape(ZTRealRect(0, 0, 50, 50), 1, 1), 0);
    XpAttributeStorage &a = box.GetAttributes();
    ASSERT_EQ(a.SetIdName(18, 0, ZTWString(u"Schwarz")), 0);
    ASSERT_EQ(a.SetDouble(19, 0.5), 0);
    ASSERT_EQ(a.SetIdName(58, 0, ZTWString(u"Wei\u00DF")), 0);
    ASSERT_EQ(a.SetDouble(59, 0.25), 0);
    ASSERT_EQ(a.SetShort(21, 1), 0);
    Report report;
    std::string text = Read(box, &report);
    EXPECT_EQ(Line(text, "SetPistrokecolor"), "");
    EXPECT_EQ(Line(text, "SetPistrokealign"), "");
    EXPECT_EQ(Line(text, "SetPistroketint"), "SetPistroketint 50");
    EXPECT_EQ(Line(text, "SetPifillcolor"), "SetPifillcolor \"Paper\"");
    EXPECT_EQ(Line(text, "SetPifilltint"), "SetPifilltint 25");
    EXPECT_EQ(report.warnings, std::vector<std::string>{"Unsupported blend colors of XPress box."});
    ASSERT_EQ(a.SetDouble(12, 2.0), 0);
    text = Read(box);
    EXPECT_NE(text.find("SetPistrokeweight 2\nSetPistrokealign 1\nSetPistrokecolor \"Black\"\nSetPistroketint 50\n"),
              std::string::npos)
        << text;
}

void ImageBox(XpBox &box) {
    ASSERT_EQ(box.MakeShape(ZTRealRect(0, 0, 200, 100), 2, 1), 0);
    box.Move(ZTRealPoint(10, 20), 0);
    XpAttributeStorage &a = box.GetAttributes();
    ASSERT_EQ(a.SetChar(47, 1), 0);
    ASSERT_EQ(a.SetIdName(2045, 0, ZTWString(u"/img/prev42v/pic.tif")), 0);
    ASSERT_EQ(a.SetDouble(2017, 5.0), 0);
    ASSERT_EQ(a.SetDouble(2018, 6.0), 0);
    ASSERT_EQ(a.SetDouble(2019, 0.5), 0);
    ASSERT_EQ(a.SetDouble(2020, 0.5), 0);
    ASSERT_EQ(a.SetDouble(2015, 12.0), 0);
    ASSERT_EQ(a.SetChar(2030, 3), 0);
    ASSERT_EQ(a.SetChar(2033, 2), 0);
    ASSERT_EQ(XpPathGeometry::MakeRectangle(box.GetClippingGeometry(), ZTRealRect(0, 0, 100, 50)), 0);
}

TEST(XpInPageItemReadDriver, ImageBoxMatrixClippingAndResolution) {
    XpBox box;
    ImageBox(box);
    IxBldSlug slug(42, 1);
    ASSERT_EQ(box.SetSlug(slug), 0);
    Report report;
    Resolution dpi300(300);
    const std::string text = Read(box, &report, &dpi300);
    EXPECT_EQ(dpi300.asked, std::vector<std::string>{"42 preview"});
    EXPECT_EQ(report.warnings, std::vector<std::string>{"Image box contain image with clipping path."});
    EXPECT_EQ(Line(text, "BeginImageItem"),
              "BeginImageItem \"/img/prev42v/pic.tif\" " + InRecordText::Rect(ZTRealRect(10, 20, 210, 120)));
    // Flipped left-right only: x offset from the right edge, angles kept.
    InMatrix m;
    m.SetXTranslation(-100 + 195);
    m.SetYTranslation(-50 + 6);
    m.SetXScale(0.5);
    m.SetYScale(0.5);
    m.SetRotationAngle(12.0);
    EXPECT_EQ(Line(text, "SetMatrix"), "SetMatrix " + InRecordText::Matrix(m));
    // 144 / 300 = 0.48.
    XpPathGeometry scaled;
    ASSERT_EQ(XpPathGeometry::MakeRectangle(scaled, ZTRealRect(0, 0, 48, 24)), 0);
    InPathGeometry expected;
    ASSERT_EQ(XpInPageItemReadDriver::ConvertPathGeometry(ZTRealPoint(1, 1), scaled, expected), 0);
    EXPECT_EQ(Line(text, "SetImageclippath"), Rounded("SetImageclippath " + InRecordText::Path(expected)));
    EXPECT_EQ(Line(text, "SetImageclipsettings"), "SetImageclipsettings 3 0 0 0 0 0 0 0 -1 2");
    // The outline is flipped and turned against the box angle.
    box.SetAngle(30.0);
    InPathGeometry outline;
    XpInPageItemReadDriver plain(nullptr, 0);
    ASSERT_EQ(plain.BuildGeometry(box, outline), 0);
    EXPECT_EQ(outline.GetTransform().GetXScale(), -1.0);
    EXPECT_EQ(outline.GetTransform().GetRotationAngle(), -30.0);
    ZTRealRect turned;
    box.GetBounds(turned);
    EXPECT_NEAR(outline.GetTransform().GetXTranslation(), (turned.left + turned.right) / 2, 1e-9);
    EXPECT_NEAR(outline.GetTransform().GetYTranslation(), (turned.top + turned.bottom) / 2, 1e-9);
    box.SetAngle(0.0);

    for (int32_t answer : {72, 0}) {
        Resolution other(answer);
        InPathGeometry unscaled;
        ASSERT_EQ(XpInPageItemReadDriver::ConvertPathGeometry(ZTRealPoint(1, 1), box.GetClippingGeometry(), unscaled),
                  0);
        EXPECT_EQ(Line(Read(box, nullptr, &other), "SetImageclippath"),
                  Rounded("SetImageclippath " + InRecordText::Path(unscaled)));
    }
    XpBox noSlug;
    ImageBox(noSlug);
    Resolution never(300);
    (void)Read(noSlug, nullptr, &never);
    EXPECT_TRUE(never.asked.empty());
}

TEST(XpInPageItemReadDriver, GroupMembersGoInStackingOrder) {
    XpBox group;
    ASSERT_EQ(group.MakeShape(ZTRealRect(0, 0, 10, 10), 0, 0), 0);
    for (int order : {3, 1, 2}) {
        XpBox member;
        ASSERT_EQ(member.MakeShape(ZTRealRect(0, 0, 10, 10), 0, 1), 0);
        member.SetOrder(order);
        member.SetRef(IxUIDRef(0, order * 10));
        ASSERT_EQ(group.GetMembers().AddCopy(member), 0);
    }
    const std::string text = Read(group);
    EXPECT_NE(text.find("BeginPageItem 0 3 "), std::string::npos);
    const size_t first = text.find("BeginPageItem 10 ");
    const size_t second = text.find("BeginPageItem 20 ");
    const size_t third = text.find("BeginPageItem 30 ");
    ASSERT_NE(third, std::string::npos) << text;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    size_t count = 0;
    for (size_t at = text.find("ReleasePageItemDriver"); at != std::string::npos;
         at = text.find("ReleasePageItemDriver", at + 1))
        ++count;
    EXPECT_EQ(count, 3u);
    // Nested members end their own documents with flag 0.
    EXPECT_NE(text.find("EndDocument 0\nReleasePageItemDriver"), std::string::npos);
}

TEST(XpInPageItemReadDriver, AFailingCallStopsButTheDocumentEnds) {
    XpBox box;
    TextBox(box, 100, 1, 0);
    InRecordingPageItemDriver failing;
    failing.FailOn("SetCollumns", 0x70019);
    XpInPageItemReadDriver reader(&failing, 1);
    EXPECT_EQ(reader.ReadBox(box), 0x70019);
    EXPECT_EQ(failing.GetLines().back(), "EndDocument 1");
    EXPECT_EQ(failing.GetText().find("EndTextFrame"), std::string::npos);

    XpBox odd;
    TextBox(odd, 100, 1, 0);
    odd.SetShape(13);
    int32_t rc = 0;
    const std::string text = Read(odd, nullptr, nullptr, &rc);
    EXPECT_EQ(rc, 0x70035);
    EXPECT_EQ(text.find("SetObjectstyle"), std::string::npos);
}

} // namespace XpInPageItemReadDriverTest
