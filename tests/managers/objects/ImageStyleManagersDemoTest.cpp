// The image assignment, image field and variant group managers and the style manager's
// conversions on the demo database through their proxies, logged in as the editor.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/adcData.h"
#include "datamodel/avzData.h"
#include "datamodel/bflData.h"
#include "datamodel/bfvData.h"
#include "datamodel/bozData.h"
#include "datamodel/kvtData.h"
#include "datamodel/stlData.h"
#include "datamodel/vgbData.h"
#include "db/ClassKeyObj.h"
#include "managers/impl/IDocTemplateMgr.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/proxies/ClientAdcMgr.h"
#include "managers/proxies/ClientAvzMgr.h"
#include "managers/proxies/ClientBflMgr.h"
#include "managers/proxies/ClientBozMgr.h"
#include "managers/proxies/ClientStyleMgr.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/LStyle.h"
#include "managers/objects/ObjectManagerMakers.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace image_style_managers_demo_test {

using demosession::BackEnd;

constexpr int32_t kTemplate = 7200031;
constexpr int32_t kNorth = 7200011;
constexpr int32_t kSouth = 7200012;

// The template manager as far as the style manager asks it: the template being edited.
class TemplatesDouble : public MgrImplBase<IDocTemplateMgr> {
public:
    explicit TemplatesDouble(DocTemplate *edited) : MgrImplBase(nullptr), m_edited(edited) {}
    ZTObject *Clone() const override { return nullptr; }
    DocTemplate *FindTemplate(const vgbKeyObj &key, int32_t flag) override {
        return flag && m_edited && key.vgbkeyi == m_edited->GetKey().vgbkeyi ? m_edited : nullptr;
    }

private:
    DocTemplate *m_edited; // not owned
};

class ImageStyleManagersDemoTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
    }

    // The demo template's styles as its loader leaves them in the editing store.
    void LoadStyles(std::vector<std::pair<int32_t, int32_t>> keys) {
        ObjectMgr store(model, 4673);
        for (const auto &[key, type] : keys) {
            stlData row;
            ASSERT_EQ(FillRow(key, type, row), 0);
            ASSERT_EQ(store.Add(stlKeyObj(key, type), new LStyle(model, row, 1)), 0);
        }
    }
    int32_t FillRow(int32_t key, int32_t type, stlData &row) {
        row.stlkeyi = key;
        row.stlkvtkeyi = type;
        row.stlvgbkeyi = kTemplate;
        row.stlbezc = demosession::W(Text("SELECT stlbezc FROM stl WHERE stlkeyi = " + std::to_string(key) +
                                          " AND stlkvtkeyi = " + std::to_string(type))
                                         .c_str());
        row.stlcsts = int16_t(std::stoi(Text("SELECT stlcsts FROM stl WHERE stlkeyi = " + std::to_string(key) +
                                             " AND stlkvtkeyi = " + std::to_string(type))));
        return 0;
    }
    LStyle *Edited(int32_t key, int32_t type) {
        ObjectMgr store(model, 4673);
        return dynamic_cast<LStyle *>(store.Find(stlKeyObj(key, type)));
    }
    std::string Rows(int32_t key) {
        return Text("SELECT group_concat(stlkvtkeyi || ':' || stlbezc, ',') FROM ( SELECT * FROM stl WHERE stlkeyi = " +
                    std::to_string(key) + " ORDER BY stlkvtkeyi )");
    }

    ZTUnknown *model = nullptr;
};

// Without an image rights manager nobody sees hidden images; a NULL flag is not hidden.
TEST_F(ImageStyleManagersDemoTest, HiddenImagesStayHiddenWithoutRights) {
    ClientBozMgr assignments(factory);
    ZTObjArr rows;
    ASSERT_EQ(assignments.LoadByObject(7200201, 1, rows), 0) << log.All();
    std::vector<int32_t> images;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        images.push_back(static_cast<const bozData *>(rows.GetAt(i))->bozbldkeyi);
    std::sort(images.begin(), images.end());
    EXPECT_EQ(images, (std::vector<int32_t>{7200101, 7200103}));

    // Image 7200104 already has article 7200202: the copy adds the element and keeps what was there.
    ASSERT_EQ(assignments.CopyAssignments(7200104, 7200101), 0) << log.All();
    EXPECT_EQ(Text("SELECT group_concat(bozobjkeyi || '/' || boznums || '/' || bozctys, ',') FROM ( SELECT * FROM boz "
                   "WHERE bozbldkeyi = 7200104 ORDER BY bozobjkeyi )"),
              "7200201/1/0,7200202/5/0");
}

TEST_F(ImageStyleManagersDemoTest, FieldValuesComeWithTheirVisibility) {
    ClientBflMgr fields(factory);
    ZTKeyArr images;
    for (int32_t k : {7200101, 7200102, 7200103})
        images.Add(k);
    ZTObjArr rows;
    ASSERT_EQ(fields.LoadByImages(images, rows), 0) << log.All();
    std::vector<std::string> found;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        if (const auto *value = dynamic_cast<const bflData *>(rows.GetAt(i)))
            found.push_back("value " + std::to_string(value->bflkeyi));
        else if (const auto *shown = dynamic_cast<const bfvData *>(rows.GetAt(i)))
            found.push_back("visible " + std::to_string(shown->bfvbflkeyi) + " " + std::to_string(shown->bfvkvtkeyi));
    }
    ASSERT_EQ(found.size(), 3u);
    std::sort(found.begin(), found.begin() + 2);
    EXPECT_EQ(found, (std::vector<std::string>{"value 7200401", "value 7200402", "visible 7200401 7200011"}));
}

TEST_F(ImageStyleManagersDemoTest, VariantGroupsAndTheirTypes) {
    ZTObjArr rows;
    ASSERT_EQ(ClientAvzMgr(factory).LoadByVariantGroup(adcKeyObj(7200501), rows), 0) << log.All();
    EXPECT_EQ(rows.GetCount(), 2);
    adcData group;
    ASSERT_EQ(ClientAdcMgr(factory).LoadByKey(adcKeyObj(7200501), group), 0);
    EXPECT_EQ(group.adcktykeyi, 7200001);
    EXPECT_EQ(ClientAdcMgr(factory).LoadByKey(adcKeyObj(7299999), group), VESKNGERR_ADC_NOT_IN_DB);
}

// The common style becomes one row per variant type of the project type; the common object is
// marked deleted and the new ones are in the store unchanged, their rows written already.
TEST_F(ImageStyleManagersDemoTest, SplittingWritesOneRowPerVariantType) {
    LoadStyles({{7200041, 0}, {7200043, 0}});
    ClientStyleMgr styles(factory);
    ASSERT_EQ(styles.ConvertTemplateStyles(vgbKeyObj(kTemplate), 1, 1), 0) << log.All();
    EXPECT_EQ(Rows(7200041), "0:Body," + std::to_string(kNorth) + ":Body," + std::to_string(kSouth) + ":Body");
    EXPECT_EQ(Rows(7200043), "0:Emphasis") << "the character style is not selected";
    EXPECT_EQ(Edited(7200041, 0)->GetState(), 4);
    ASSERT_NE(Edited(7200041, kSouth), nullptr);
    EXPECT_EQ(Edited(7200041, kSouth)->GetState(), 1);
}

// A per-variant style without common row fails the conversion, and the rows written for the
// styles before it are rolled back.
TEST_F(ImageStyleManagersDemoTest, AFailingSplitRollsBackTheRowsWritten) {
    LoadStyles({{7200041, 0}, {7200042, kNorth}});
    ClientStyleMgr styles(factory);
    EXPECT_EQ(styles.ConvertTemplateStyles(vgbKeyObj(kTemplate), 1, 1), VESKNGERR_STL_NOT_IN_DB);
    // The common style was split before the failure (the store keeps that), its rows are gone.
    ASSERT_NE(Edited(7200041, kNorth), nullptr);
    EXPECT_EQ(Rows(7200041), "0:Body");
}

// Merging starts from the template's own variant type: its row becomes the common row.
TEST_F(ImageStyleManagersDemoTest, MergingTakesTheTemplatesOwnVariantTypeFirst) {
    LoadStyles({{7200042, kNorth}, {7200042, kSouth}});
    vgbData row;
    row.vgbkeyi = kTemplate;
    DocTemplate edited(model, row, 1);
    edited.SetVariantType(kvtKeyObj(kSouth));
    factory->GetRegistry()->Remove(ClassKeyObj(IDocTemplateMgr::kInterfaceId));
    ASSERT_EQ(factory->RegisterManager(IDocTemplateMgr::kInterfaceId, new TemplatesDouble(&edited)), 0);
    ClientStyleMgr styles(factory);
    ASSERT_EQ(styles.ConvertTemplateStyles(vgbKeyObj(kTemplate), 1, 0), 0) << log.All();
    EXPECT_EQ(Rows(7200042),
              "0:Head south," + std::to_string(kNorth) + ":Head north," + std::to_string(kSouth) + ":Head south");
    ASSERT_NE(Edited(7200042, 0), nullptr);
    EXPECT_EQ(Edited(7200042, kNorth)->GetState(), 4);
    EXPECT_EQ(Edited(7200042, kSouth)->GetState(), 4);
}

// With an empty list a style without key gets one from the session's key manager, and nothing else.
TEST_F(ImageStyleManagersDemoTest, CreatingForNoVariantTypeOnlyDrawsTheKey) {
    ClientStyleMgr styles(factory);
    stlData row;
    row.stlvgbkeyi = kTemplate;
    ZTObjArr keys;
    ASSERT_EQ(styles.CreateStyles(row, ZTObjArr(), keys), 0) << log.All();
    EXPECT_EQ(keys.GetCount(), 0);
    ZTObjArr types;
    types.Add(kvtKeyObj(kNorth));
    ASSERT_EQ(styles.CreateStyles(row, types, keys), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    const auto *key = static_cast<const stlKeyObj *>(keys.GetAt(0));
    EXPECT_GT(key->stlkeyi, 0);
    EXPECT_EQ(key->stlkvtkeyi, kNorth);
    ASSERT_NE(Edited(key->stlkeyi, kNorth), nullptr);
    EXPECT_EQ(Edited(key->stlkeyi, kNorth)->GetState(), 3);
}

} // namespace image_style_managers_demo_test
