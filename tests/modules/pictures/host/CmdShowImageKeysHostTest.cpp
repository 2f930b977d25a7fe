// The asset keys of a host document: an info box over each image frame that the pictures module
// can open, carrying the image's key in its slug and "I-ID: " with the key and its check digit
// (and the file name when asked) as its text, at the frame's corner or centred, filled black at
// the background tint; showing again replaces the boxes, hiding deletes them and leaves the
// images alone.
#include "modules/pictures/CmdShowImageKeys.h"

#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/ImageKeySlug.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxSessionSettings.h"
#include "base/core/container/ZTWStrArr.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "modules/pictures/DocImageKey.h"
#include "modules/pictures/ImageKeyScaner.h"
#include "modules/pictures/ModPict.h"
#include "modules/pictures/ZTPict2.h"
#include "tests/app/AppTestSession.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ObjectModelSlots.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cmd_show_image_keys_host_test {

using storagetest::StorageHost;

// An image whose file is "<key>.tif"; image 17 has two info lines, image 123 none.
class NamedImage : public ZTPict2 {
public:
    explicit NamedImage(int32_t key) : m_key(key) {}
    int32_t Hash() const override { return m_key; }
    bool IsEps() override { return false; }
    int32_t GetFileName(ZTWString &out) override {
        out = ZTWStringFromLong(m_key);
        out += u".tif";
        return 0;
    }
    int32_t GetInfoLines(int32_t, int32_t, ZTWStrArr &lines) override {
        lines.SetSize(0);
        if (m_key == 17)
            for (const char16_t *line : {u"Red kettle", u"300 dpi"})
                if (const int32_t rc = lines.Add(ZTWString(line)))
                    return rc;
        return 0;
    }

private:
    int32_t m_key;
};

// The pictures module opening every image but 99.
class KnownImages : public ModPict {
public:
    int32_t OpenImage(int32_t key, ZTPict2 *&image) override {
        image = key == 99 ? nullptr : new NamedImage(key);
        return key == 99 ? 0x80004 : 0;
    }
};

struct Shown {
    std::string text;
    ZTRealRect bounds;
    std::string fill;
    double tint = -1;
    bool overset = true;
};

// Image frames of images 17 (100 x 80 at 40, 60) and 123 (200 x 100 at 300, 60), a frame of image
// 99 that cannot be opened, and a graphic frame without slug.
class CmdShowImageKeysHostTest : public testing::Test {
protected:
    void SetUp() override {
        // The layout objects are made of the host's kind, as the start of the plug-in sets it.
        kind = IxSettings().hostKind;
        IxSettings().hostKind = IxHostKind::Host;
        doc = host.driver.NewDocument("keys");
        ASSERT_NE(doc, nullptr);
        const UID layer = host.driver.LayerOf(doc);
        for (auto [key, rect] : {std::pair{17, PMRect(40, 60, 140, 140)}, std::pair{123, PMRect(300, 60, 500, 160)},
                                 std::pair{99, PMRect(40, 300, 90, 350)}}) {
            const UID frame = host.driver.Frame(doc, layer, rect);
            IxBldSlug slug(key, 2, 1);
            ASSERT_EQ(InSlugUtils::WriteSlug(H(frame), slug), 0);
            images.push_back(frame);
        }
        host.driver.Frame(doc, layer, PMRect(300, 300, 350, 350));
        apptest::g_modules = &modules;
        session.emplace(IxSessionDataSlot, apptest::TestSessionData);
        pictures = new KnownImages; // the session's module list owns it
    }
    void TearDown() override {
        session.reset();
        apptest::g_modules = nullptr;
        IxSettings().hostKind = kind;
    }
    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    // The info boxes by image key, as the user sees them.
    std::map<int32_t, std::vector<Shown>> InfoBoxes() {
        ZTObjHashTable table;
        EXPECT_EQ(ScanImageKeyBoxes(Doc(), table), 0);
        std::map<int32_t, std::vector<Shown>> out;
        ZTObject *key = nullptr;
        for (ZTObject *entry = table.FirstEntry(&key); entry; entry = table.NextEntry(&key)) {
            auto *image = dynamic_cast<DocImageKey *>(entry);
            for (int32_t i = 0; image && i < image->GetBoxes().GetCount(); ++i) {
                const IxUIDRef &box = *image->GetBoxes().GetAt(i);
                Shown shown;
                IxUIDRef story;
                int32_t start = 0, end = 0, length = 0;
                ZTDiscard(IxTextUtils::GetStoryOfFrame(box, story, start, end, length), "the text read tells");
                ZTWString text;
                ZTDiscard(IxTextUtils::GetStoryText(story, 0, length, text), "the text read tells");
                shown.text = testsupport::Narrow(text);
                ZTDiscard(IxLayObjUtils::GetGeometryBounds(box, shown.bounds), "the bounds read tell");
                int32_t first = -1;
                shown.overset = IxTextUtils::GetOverflowState(box, &first) != 0;
                ZTWString fill;
                int16_t none = 0;
                EXPECT_EQ(IxLayObjUtils::GetColor(box, fill, none, shown.tint, 2), 0);
                shown.fill = none ? "none" : testsupport::Narrow(fill);
                out[image->GetImageKey()].push_back(shown);
            }
        }
        return out;
    }
    int32_t Show(int32_t background, int32_t withFileName, int32_t centred) {
        CmdShowImageKeys command(nullptr, background, withFileName, 0, centred);
        command.SetTarget(Doc());
        return command.Do();
    }
    size_t PageItemsLeft() {
        IxUIDRefList items;
        IxLayObjUtils::GetDocumentItems(Doc(), items, 0);
        return static_cast<size_t>(items.GetCount());
    }

    StorageHost host;
    testsupport::ObjectModelSlots model;
    IxModuleManager modules;
    std::optional<testsupport::ScopedSlot<IxSessionData>> session;
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    IDataBase *doc = nullptr;
    std::vector<UID> images;
    KnownImages *pictures = nullptr;
    decltype(IxSettings().hostKind) kind{};
};

TEST_F(CmdShowImageKeysHostTest, EachOpenedImageGetsOneInfoBoxAtItsCornerAndHidingRemovesThemAll) {
    const size_t before = PageItemsLeft();
    ASSERT_EQ(Show(30, 1, 0), 0);
    ASSERT_EQ(Show(30, 1, 0), 0) << "showing again replaces the boxes";
    std::map<int32_t, std::vector<Shown>> boxes = InfoBoxes();
    ASSERT_EQ(boxes.size(), 2u) << "image 99 cannot be opened";
    ASSERT_EQ(boxes[17].size(), 1u);
    ASSERT_EQ(boxes[123].size(), 1u);
    // The check digit weighs the digits by their place: 17 gives 5, 123 gives 4.
    // The image's info lines follow on lines of their own.
    EXPECT_EQ(boxes[17][0].text, "I-ID: 175, 17.tif\rRed kettle\r300 dpi");
    EXPECT_EQ(boxes[123][0].text, "I-ID: 1234, 123.tif");
    const ZTRealRect at17 = boxes[17][0].bounds;
    EXPECT_NEAR(at17.left, 45, 1e-9);
    EXPECT_DOUBLE_EQ(at17.top, 65);
    // The box is fitted to its text: narrower than it started, the text not overset.
    EXPECT_LT(at17.right - at17.left, 150);
    EXPECT_GT(at17.right - at17.left, 0);
    // Three lines need more than the first 26 pt: grown in 3 pt steps, 2 pt more once they fit.
    EXPECT_GT(at17.bottom - at17.top, 26);
    EXPECT_FALSE(boxes[17][0].overset);
    EXPECT_FALSE(boxes[123][0].overset);
    // The host names the black process swatch by its values.
    EXPECT_EQ(boxes[17][0].fill, "C=0 M=0 Y=0 K=100");
    EXPECT_NEAR(boxes[17][0].tint, 0.3, 1e-9);
    EXPECT_EQ(PageItemsLeft(), before + 2);

    CmdHideImageKeys hide;
    hide.SetTarget(Doc());
    ASSERT_EQ(hide.Do(), 0);
    EXPECT_TRUE(InfoBoxes().empty());
    EXPECT_EQ(PageItemsLeft(), before) << "the image frames stay";
}

// Without a background the box has no fill; centred, its middle is the image frame's; without the
// file name the key stands alone.
TEST_F(CmdShowImageKeysHostTest, ACentredBoxWithoutBackgroundShowsTheKeyAlone) {
    ASSERT_EQ(Show(-1, 0, 1), 0);
    std::map<int32_t, std::vector<Shown>> boxes = InfoBoxes();
    ASSERT_EQ(boxes[123].size(), 1u);
    const Shown &box = boxes[123][0];
    EXPECT_EQ(box.text, "I-ID: 1234");
    EXPECT_EQ(box.fill, "none");
    EXPECT_DOUBLE_EQ((box.bounds.left + box.bounds.right) / 2, 400);
    EXPECT_DOUBLE_EQ((box.bounds.top + box.bounds.bottom) / 2, 110);
}

// The module shows the keys of a database document only, through the host's command path, with
// its own settings (no background, no file name, not centred), and hides them the same way.
TEST_F(CmdShowImageKeysHostTest, TheModuleShowsAndHidesTheKeysOfADatabaseDocumentOnly) {
    ASSERT_EQ(pictures->ShowImageKeys(Doc()), 0);
    EXPECT_TRUE(InfoBoxes().empty()) << "a plain document has no asset keys to show";
    DokSlug slug(501, 502, 503, 10, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(Doc(), slug), 0);
    ASSERT_EQ(pictures->ShowImageKeys(Doc()), 0);
    std::map<int32_t, std::vector<Shown>> boxes = InfoBoxes();
    ASSERT_EQ(boxes[17].size(), 1u);
    EXPECT_EQ(boxes[17][0].text, "I-ID: 175\rRed kettle\r300 dpi");
    EXPECT_EQ(boxes[17][0].fill, "none");
    EXPECT_DOUBLE_EQ(boxes[17][0].bounds.left, 45);
    ASSERT_EQ(pictures->HideImageKeys(Doc()), 0);
    EXPECT_TRUE(InfoBoxes().empty());
}

} // namespace cmd_show_image_keys_host_test
