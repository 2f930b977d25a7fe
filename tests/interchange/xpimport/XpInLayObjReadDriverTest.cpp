// The import of an XPress-style layout object built in code, through recording drivers and into
// the host's layout-object value.
#include "interchange/xpimport/XpInLayObjReadDriver.h"

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/string/ZTCodePage.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InAttributeFont.h"
#include "host/values/text/InAttributeTabs.h"
#include "ix/objects/IxAttributeMakers.h"
#include "host/values/text/IxStoryInImpl.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "interchange/drivers/InLayObjWriteDriver.h"
#include "interchange/drivers/InRecordingLayObjDriver.h"
#include "interchange/drivers/InRecordingTableDriver.h"
#include "interchange/xp/attributes/XpTextRunAttribute.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/XpStoryArr.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/xp/story/XpStoryThread.h"
#include "interchange/xp/tables/XpTable.h"
#include "interchange/xp/tables/XpTableCell.h"
#include "interchange/xp/tables/XpTableGrid.h"
#include "interchange/xp/tables/XpTableGridArr.h"
#include "interchange/xpimport/IXpImportReport.h"
#include "interchange/xpimport/XpImportRoutines.h"
#include "interchange/xpimport/XpInTableReadDriver.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxAttributeChar.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxFontFaceConverter.h"
#include "ix/objects/IxTextRunMark.h"
#include "ix/objects/IxTextRunString.h"
#include "platform/sys/Memory.h"
#include "tests/host/values/ValueBytes.h"
#include "tests/interchange/drivers/DriversTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <regex>
#include <new>
#include <string>
#include <vector>

namespace XpInLayObjReadDriverTest {

std::string U8(const ZTWString &text) {
    return std::string(ZTWideToString(text, 1000).GetText());
}

class Report : public IXpImportReport {
public:
    void ReportFont(const ZTWString &font, int32_t style) override {
        lines.push_back("font " + U8(font) + " " + std::to_string(style));
    }
    void ReportConversion(const ZTWString &text) override { lines.push_back("conversion " + U8(text)); }
    void ReportWarning(const ZTWString &text) override { lines.push_back("warning " + U8(text)); }
    std::vector<std::string> lines;
};

template <class A, class V> IxAttribute *Make(int32_t id, V v) {
    auto *a = new (std::nothrow) A(id);
    a->SetValue(v);
    return a;
}
IxAttribute *D(int32_t id, double v) {
    return Make<IxAttributeDouble>(id, v);
}
IxAttribute *C(int32_t id, uint8_t v) {
    return Make<IxAttributeChar>(id, v);
}
IxAttribute *S(int32_t id, int16_t v) {
    return Make<IxAttributeShort>(id, v);
}
IxAttribute *N(int32_t id, const char16_t *name) {
    auto *a = new (std::nothrow) IxAttributeIdName(id);
    a->SetName(ZTWString(name));
    return a;
}

void AddRun(XpTextRunAttributeArr &list, int32_t s, int32_t e, std::initializer_list<IxAttribute *> attributes) {
    auto *run = psys::New<XpTextRunAttribute>(s, e);
    for (IxAttribute *a : attributes)
        ASSERT_EQ(run->GetList().Add(a), 0);
    ASSERT_EQ(list.Add(run), 0);
}

void Text(XpStoryThread &t, const std::u16string &text) {
    auto *run = psys::New<IxTextRunString>(0, static_cast<int32_t>(text.size()) - 1);
    run->SetText(ZTWString(text.c_str()));
    ASSERT_EQ(t.GetStringRuns().Add(run), 0);
    t.SetLength(static_cast<int32_t>(text.size()));
}

// A two-column text box with a styled story, a rotated and flipped image box with a clipping
// path, a line with arrowheads and a table box with a text and a picture cell.
void Build(IxLayObjXpImpl &lay) {
    XpBox text;
    ASSERT_EQ(text.MakeShape(ZTRealRect(0, 0, 200, 100), 1, 1), 0);
    text.SetRef(IxUIDRef(0, 1));
    text.SetOrder(1);
    ASSERT_EQ(text.GetAttributes().SetChar(1019, 2), 0);
    ASSERT_EQ(text.GetAttributes().SetDouble(1012, 10.0), 0);
    ASSERT_EQ(text.GetAttributes().SetIdName(58, 0, ZTWString(u"Gelb")), 0);
    ASSERT_EQ(lay.GetBoxes().AddCopy(text), 0);

    XpBox image;
    ASSERT_EQ(image.MakeShape(ZTRealRect(0, 0, 100, 50), 2, 1), 0);
    image.SetRef(IxUIDRef(0, 2));
    image.SetOrder(3);
    image.SetAngle(15.0);
    ASSERT_EQ(image.GetAttributes().SetChar(48, 1), 0);
    ASSERT_EQ(image.GetAttributes().SetIdName(2045, 0, ZTWString(u"pic.tif")), 0);
    ASSERT_EQ(image.GetAttributes().SetDouble(2019, 1.0), 0);
    ASSERT_EQ(image.GetAttributes().SetDouble(2020, 1.0), 0);
    ASSERT_EQ(image.GetAttributes().SetDouble(2015, 10.0), 0);
    ASSERT_EQ(XpPathGeometry::MakeRectangle(image.GetClippingGeometry(), ZTRealRect(0, 0, 50, 25)), 0);
    ASSERT_EQ(lay.GetBoxes().AddCopy(image), 0);

    XpBox line;
    ASSERT_EQ(line.SetLine(ZTRealPoint(0, 0), ZTRealPoint(60, 0)), 0);
    line.SetRef(IxUIDRef(0, 3));
    line.SetOrder(2);
    ASSERT_EQ(line.GetAttributes().SetChar(15, 5), 0);
    ASSERT_EQ(line.GetAttributes().SetDouble(12, 1.0), 0);
    ASSERT_EQ(lay.GetBoxes().AddCopy(line), 0);

    XpBox table;
    ASSERT_EQ(table.MakeShape(ZTRealRect(0, 0, 40, 10), 0, 1), 0);
    table.SetRef(IxUIDRef(0, 4));
    table.SetOrder(4);
    ASSERT_EQ(table.GetTable().Init(2, 1, 20.0, 10.0), 0);
    XpTableCell *textCell = table.GetTable().GetCellAt(0, 0);
    textCell->SetRef(IxUIDRef(0, 41));
    textCell->SetType(1);
    XpTableCell *pictureCell = table.GetTable().GetCellAt(1, 0);
    pictureCell->SetRef(IxUIDRef(0, 42));
    pictureCell->SetType(2);
    ASSERT_EQ(pictureCell->GetAttributes().SetIdName(2045, 0, ZTWString(u"cell.tif")), 0);
    ASSERT_EQ(pictureCell->GetAttributes().SetDouble(2019, 1.0), 0);
    ASSERT_EQ(pictureCell->GetAttributes().SetDouble(2020, 1.0), 0);
    ASSERT_EQ(table.GetTable().GetColumnGrids().GetItem(0)->GetAttributes().SetIdName(7, 0, ZTWString(u"Schwarz")), 0);
    ASSERT_EQ(lay.GetBoxes().AddCopy(table), 0);

    // The text box's story: a paragraph style, a character style, a mapped font, a no-break
    // space, a page-number marker, a column break and a mark.
    XpStory story;
    ASSERT_EQ(story.GetFrames().Add(IxUIDRef(0, 1)), 0);
    XpStoryThread &t = story.GetThread();
    Text(t, u"Page \u0002 of text\u000C!");
    AddRun(t.GetParaStyleRuns(), 0, 15, {N(55, u"Body")});
    AddRun(t.GetParaAttrRuns(), 0, 15, {C(3, 1), D(29, 2.0), D(26, 5.0)});
    AddRun(t.GetCharStyleRuns(), 7, 8, {N(20, u"Emphasis")});
    AddRun(t.GetCharAttrRuns(), 0, 5, {N(1, u"Helv"), S(2, 0x80 | 1), D(3, 9.0)});
    AddRun(t.GetCharAttrRuns(), 6, 15, {N(1, u"Helv"), S(2, 0), D(3, 9.0), N(5, u"Rot")});
    auto *mark = psys::New<IxTextRunMark>(10, 13);
    auto *data = new (std::nothrow) IxAttributeBuffer(12);
    ZTBuffer bytes;
    const uint8_t record[] = {0, 0, 0, 12, 0x42};
    ASSERT_EQ(bytes.SetData(record, 5), 0);
    data->SetBuffer(bytes);
    ASSERT_EQ(mark->AddAttribute(data), 0);
    ASSERT_EQ(t.GetMarkRuns().Add(mark), 0);
    ASSERT_EQ(lay.GetStories().AddCopy(story), 0);

    XpStory cellStory;
    ASSERT_EQ(cellStory.GetFrames().Add(IxUIDRef(0, 41)), 0);
    Text(cellStory.GetThread(), u"cell");
    ASSERT_EQ(lay.GetStories().AddCopy(cellStory), 0);
}

// Numbers rounded to 9 decimals: box bounds come from sampled outlines.
std::string Rounded(const std::string &text) {
    static const std::regex number("-?[0-9]+\\.[0-9]+(e-?[0-9]+)?");
    std::string out;
    size_t last = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
        out += text.substr(last, static_cast<size_t>(it->position()) - last);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.9g", std::round(std::stod(it->str()) * 1e9) / 1e9);
        out += std::string(buf) == "-0" ? "0" : buf;
        last = static_cast<size_t>(it->position() + it->length());
    }
    return out + text.substr(last);
}

#include "tests/interchange/xpimport/XpLayObjImportGolden.inc"

// Inline tables and layout objects read back through the routines start-up registers.
class XpInLayObjReadDriverHost : public driverstest::HostInlineObjects {
protected:
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> m_layObjFamily{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> m_storyFamily{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxTabObj>> m_tableFamily{IxTabObjHostSlot, IxTabObjInImplFamily};
    testsupport::ScopedSlot<IxAttributeMaker> m_fonts{InAttributeFontMakerSlot, MakeInAttributeFont};
    testsupport::ScopedSlot<IxAttributeMaker> m_colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    testsupport::ScopedSlot<IxAttributeMaker> m_tabs{InAttributeTabsMakerSlot, MakeInAttributeTabs};
};

TEST_F(XpInLayObjReadDriverHost, ALayoutObjectImportsIntoDriverCallsAndTheHostValue) {
    IxLayObjXpImpl lay;
    Build(lay);
    IxFontFaceConverter fonts;
    ASSERT_EQ(fonts.Init(), 0);
    ASSERT_EQ(fonts.AddFace(ZTWString(u"Helv"), ZTWString(u"Helvetica"), ZTWString(u"Regular"), ZTWString(u"Bold"),
                            ZTWString(u"Oblique"), ZTWString(u"Bold Oblique")),
              0);
    Report report;
    XpImportContext context;
    context.report = &report;
    context.fonts = &fonts;

    InRecordingLayObjDriver recorded;
    InRecordingTableDriver table;
    InRecordingLayObjDriver cellPicture;
    recorded.GetStory().SetTableDriver(&table);
    table.GetStory().SetLayObjDriver(&cellPicture);
    XpInLayObjReadDriver reader(&recorded, 1);
    reader.SetContext(context);
    ASSERT_EQ(reader.ReadLayObj(lay), 0);
    if (std::getenv("XPIMPORT_PRINT"))
        std::printf("%s@@@@\n%s@@@@\n%s", Rounded(recorded.GetText()).c_str(), Rounded(table.GetText()).c_str(),
                    Rounded(cellPicture.GetText()).c_str());
    EXPECT_EQ(Rounded(recorded.GetText()), kLayObjCalls);
    EXPECT_EQ(Rounded(table.GetText()), kTableCalls);
    EXPECT_EQ(Rounded(cellPicture.GetText()), kCellPictureCalls);
    EXPECT_EQ(report.lines, (std::vector<std::string>{"warning Image box contain image with clipping path.",
                                                      "conversion XPress text relative leading: converted"}));

    IxLayObjInImpl host;
    InLayObjWriteDriver writer;
    writer.SetTarget(&host);
    XpInLayObjReadDriver into(&writer, 1);
    into.SetContext(context);
    ASSERT_EQ(into.ReadLayObj(lay), 0);
    EXPECT_EQ(host.pageItems.GetCount(), 4);
    EXPECT_EQ(host.stories.GetCount(), 2);
    const std::string hex = valuebytes::WriteHex(host.value);
    IxLayObjInImpl back;
    ASSERT_EQ(valuebytes::ReadHex(back.value, hex), 0);
    EXPECT_TRUE(back == host);
    EXPECT_EQ(valuebytes::WriteHex(back.value), hex);
}

// The framework's entry reaches the import through the XPress-style routines start-up fills.
TEST_F(XpInLayObjReadDriverHost, ConvertXPressLayObjBuildsAHostLayoutObject) {
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> xpress{IxLayObjXPressSlot, IxLayObjXpImplFamily};
    testsupport::ScopedSlot<IxInterchangeRoutines> routines{IxXPressInterchangeSlot, XpImportInterchangeRoutines};
    IxLayObj source(IxHostKind::XPress);
    ASSERT_NE(source.GetImpl(), nullptr);
    Build(*static_cast<IxLayObjXpImpl *>(source.GetImpl()));
    IxLayObj host(IxHostKind::Host);
    ASSERT_EQ(ConvertXPressLayObj(source, nullptr, host), 0);
    ASSERT_EQ(host.GetLibType(), IxHostKind::Host);
    const auto *value = static_cast<const IxLayObjInImpl *>(host.GetImpl());
    EXPECT_EQ(value->pageItems.GetCount(), 4);
    EXPECT_EQ(value->stories.GetCount(), 2);
    // A host layout object given as the source converts nothing.
    IxLayObj other(IxHostKind::Host);
    EXPECT_EQ(ConvertXPressLayObj(host, nullptr, other), 0);
    EXPECT_EQ(static_cast<const IxLayObjInImpl *>(other.GetImpl())->pageItems.GetCount(), 0);
}

TEST(XpInLayObjReadDriver, AnEmptyLayoutObjectSendsItsFrameOnly) {
    IxLayObjXpImpl lay;
    InRecordingLayObjDriver recorded;
    XpInLayObjReadDriver reader(&recorded, 1);
    ASSERT_EQ(reader.ReadLayObj(lay), 0);
    EXPECT_EQ(recorded.GetText(), "BeginDocument 1\nBeginLayObj\nBeginPageItemList\nEndPageItemList\n"
                                  "BeginStoryList\nEndStoryList\nEndLayObj\nEndDocument 1\n");
}

} // namespace XpInLayObjReadDriverTest
