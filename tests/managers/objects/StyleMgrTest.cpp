// The style manager on its stores over the recording cursor: which styles the selector lets
// through, what creating, deleting, restoring and copying do to the editing store, the name list,
// and a conversion whose commit fails reporting the failure.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kvtData.h"
#include "datamodel/stlData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/StyleSelector.h"
#include "managers/proxies/ClientStyleMgr.h"
#include "managers/objects/LStyle.h"
#include "managers/objects/ObjectManagerMakers.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/FakeSession.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/RegistrySlots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace style_mgr_test {

stlData Style(int32_t key, int32_t variantType, int32_t docTemplate, const char16_t *name, int16_t csts) {
    stlData row;
    row.stlkeyi = key;
    row.stlkvtkeyi = variantType;
    row.stlvgbkeyi = docTemplate;
    row.stlbezc = name;
    row.stlcsts = csts;
    return row;
}

ZTObjArr Types(std::vector<int32_t> keys) {
    ZTObjArr out;
    for (int32_t k : keys)
        out.Add(kvtKeyObj(k));
    return out;
}

std::vector<std::pair<int32_t, int32_t>> Keys(const ZTObjArr &keys) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *k = static_cast<const stlKeyObj *>(keys.GetAt(i));
        out.emplace_back(k->stlkeyi, k->stlkvtkeyi);
    }
    return out;
}

// The selector's rules one by one, on a style of template 5, key 7, variant type 3, stlcsts 1.
TEST(StyleSelectorTest, EachRuleOnItsOwn) {
    LStyle style(nullptr, Style(7, 3, 5, u"Head", 1), 1);
    LStyle common(nullptr, Style(7, 0, 5, u"Head", 1), 1);
    struct Case {
        const char *name;
        int32_t tpl, key, type;
        int16_t kind; // -1: no filter
        int32_t includeDeleted;
        int32_t deleted;
        int32_t expected;
    } cases[] = {
        {"everything", 0, 0, 0, -1, 0, 0, 1},          {"template", 5, 0, 0, -1, 0, 0, 1},
        {"other template", 6, 0, 0, -1, 0, 0, 0},      {"style key", 0, 7, 0, -1, 0, 0, 1},
        {"other style key", 0, 8, 0, -1, 0, 0, 0},     {"variant type", 0, 0, 3, -1, 0, 0, 1},
        {"other variant type", 0, 0, 4, -1, 0, 0, 0},  {"character styles", 0, 0, 0, 1, 0, 0, 1},
        {"paragraph styles", 0, 0, 0, 0, 0, 0, 0},     {"deleted left out", 0, 0, 0, -1, 0, 1, 0},
        {"deleted let through", 0, 0, 0, -1, 1, 1, 1},
    };
    for (const Case &c : cases) {
        LStyle probe(style);
        if (c.deleted)
            probe.MarkChanged(1);
        StyleSelector selector(c.tpl, c.key, c.type);
        if (c.kind >= 0)
            selector.SetKindFilter(c.kind);
        selector.SetIncludeDeleted(c.includeDeleted);
        EXPECT_EQ(selector.Match(&probe), c.expected) << c.name;
    }
    // A style of variant type 0 serves every variant type.
    EXPECT_EQ(StyleSelector(5, 7, 4).Match(&common), 1);
    StyleSelector named(0, 0, 0);
    named.SetName(ZTWString(u"Body"));
    EXPECT_EQ(named.Match(&style), 0);
}

TEST(StyleSelectorTest, MarkChangedEndsDeletedOrModifiedFromAnyState) {
    for (int32_t from : {1, 2, 3, 4}) {
        LStyle style(nullptr, Style(7, 3, 5, u"Head", 0), 1);
        style.State().SetState(from);
        style.MarkChanged(1);
        EXPECT_EQ(style.GetState(), 4) << from;
        style.MarkChanged(0);
        EXPECT_EQ(style.GetState(), 2) << from;
    }
}

// A cursor whose commit fails.
class CommitFailingCursor : public mgrtest::RecordingCursor {
public:
    int32_t Commit() override {
        RecordingCursor::Commit();
        return commitError;
    }
    int32_t commitError = 0;
};

// The session as the tests' one, with transactions on its cursor.
class TransactionSession : public mgrtest::FakeSession {
public:
    explicit TransactionSession(SQLAccess *cursor) : FakeSession(cursor), m_cursor(cursor) {}
    DBTransaction *NewTransaction() override { return new DBTransaction(m_cursor); }

private:
    SQLAccess *m_cursor;
};

class StyleMgrTest : public ::testing::Test {
protected:
    // Filled before the registry is made, as start-up fills them.
    mgrtest::RegistrySlots registrySlots;
    testsupport::ScopedSlot<UpperManagerMakerList> objectMakers{ObjectManagerMakersSlot, ObjectManagerMakers};

    void SetUp() override {
        ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
        ASSERT_EQ(mgrtest::InstallSession(factory, new TransactionSession(&cursor)), 0);
        model = factory.GetManager(4763);
        ASSERT_NE(model, nullptr);
        model->Release();
        mgr.reset(new ClientStyleMgr(&factory));
        ASSERT_TRUE(mgr->IsAttached());
    }

    // A style as the template loader leaves it in the editing store: unchanged.
    void Put(const stlData &row) {
        ObjectMgr store(model, 4673);
        auto *style = new LStyle(model, row, 1);
        ASSERT_TRUE(store.IsAttached());
        ASSERT_EQ(store.Add(stlKeyObj(row.stlkeyi, row.stlkvtkeyi), style), 0);
    }
    LStyle *Find(int32_t key, int32_t variantType) {
        ObjectMgr store(model, 4673);
        return dynamic_cast<LStyle *>(store.Find(stlKeyObj(key, variantType)));
    }

    CommitFailingCursor cursor;
    DataModelFactory factory;
    // The object-model factory, which holds the stores.
    ZTUnknown *model = nullptr;
    std::unique_ptr<ClientStyleMgr> mgr;
};

TEST_F(StyleMgrTest, CreatedStylesShareTheKeyAndAreNew) {
    ZTObjArr keys;
    ASSERT_EQ(mgr->CreateStyles(Style(40, 0, 5, u"Body", 0), Types({3, 4}), keys), 0);
    EXPECT_EQ(Keys(keys), (std::vector<std::pair<int32_t, int32_t>>{{40, 3}, {40, 4}}));
    ASSERT_NE(Find(40, 4), nullptr);
    EXPECT_EQ(Find(40, 4)->GetState(), 3);
    EXPECT_EQ(mgr->GetStyle(stlKeyObj(40, 3), 0), nullptr) << "not in the read store";
    // The same again: the store refuses the second style of a key.
    EXPECT_EQ(mgr->CreateStyles(Style(40, 0, 5, u"Body", 0), Types({4}), keys), ZTErr::HSH_DUPKEY);
    EXPECT_TRUE(cursor.statements.empty()) << "nothing is written";
}

TEST_F(StyleMgrTest, DeletedStylesVanishAndComeBackModified) {
    Put(Style(41, 3, 5, u"Head", 0));
    Put(Style(41, 4, 5, u"Head", 0));
    ASSERT_EQ(mgr->DeleteStyles(stlKeyObj(41, 0), Types({3, 9})), 0);
    EXPECT_EQ(mgr->GetStyle(stlKeyObj(41, 3), 1), nullptr);
    ASSERT_NE(mgr->GetStyle(stlKeyObj(41, 4), 1), nullptr);
    ZTObjArr keys;
    ASSERT_EQ(mgr->GetTemplateStyleKeys(vgbKeyObj(5), keys, 1), 0);
    EXPECT_EQ(Keys(keys), (std::vector<std::pair<int32_t, int32_t>>{{41, 4}}));
    ASSERT_EQ(mgr->RestoreStyles(stlKeyObj(41, 0), Types({3, 4})), 0);
    ASSERT_NE(mgr->GetStyle(stlKeyObj(41, 3), 1), nullptr);
    EXPECT_EQ(Find(41, 3)->GetState(), 2);
    EXPECT_EQ(Find(41, 4)->GetState(), 1) << "a style that was not deleted stays as it was";
}

// Two variants of one style are listed once, with the name of the first; the flag picks the kind.
TEST_F(StyleMgrTest, NamesListEachStyleKeyOnce) {
    Put(Style(42, 3, 5, u"Head north", 0));
    Put(Style(42, 4, 5, u"Head south", 0));
    Put(Style(43, 0, 5, u"Emphasis", 1));
    Put(Style(44, 0, 6, u"Other template", 0));
    LBArray2 names;
    ASSERT_EQ(mgr->GetStyleNames(vgbKeyObj(5), names, 1, 1), 0);
    ASSERT_EQ(names.GetCount(), 1);
    EXPECT_EQ(names.GetKeyAt(0), 42);
    ASSERT_EQ(mgr->GetStyleNames(vgbKeyObj(5), names, 0, 1), 0);
    ASSERT_EQ(names.GetCount(), 1);
    EXPECT_EQ(names.GetKeyAt(0), 43);
    ASSERT_EQ(mgr->GetStyleNames(vgbKeyObj(5), names, 1, 0), 0);
    EXPECT_EQ(names.GetCount(), 0) << "the read store holds none";
}

TEST_F(StyleMgrTest, CopySkipsTypeZeroAndTheSourcesOwnType) {
    Put(Style(45, 3, 5, u"Head", 0));
    Put(Style(45, 4, 5, u"Old", 0));
    Find(45, 4)->MarkChanged(1);
    ASSERT_EQ(mgr->CopyStyleToVariants(stlKeyObj(45, 3), Types({0, 3, 4, 6})), 0);
    EXPECT_EQ(Find(45, 0), nullptr);
    ASSERT_NE(Find(45, 6), nullptr);
    EXPECT_EQ(Find(45, 6)->GetState(), 3);
    EXPECT_EQ(Find(45, 4)->GetState(), 2) << "the deleted variant is restored";
    EXPECT_TRUE(Find(45, 4)->GetData().stlbezc == ZTWString(u"Head"));
    EXPECT_EQ(Find(45, 3)->GetState(), 1);
    // A source that is nowhere: the style is not in the database.
    cursor.Queue({});
    EXPECT_EQ(mgr->CopyStyleToVariants(stlKeyObj(46, 3), Types({4})), VESKNGERR_STL_NOT_IN_DB);
}

// Merging writes the common row inside the transaction; a commit that fails is the result.
TEST_F(StyleMgrTest, ConversionReportsAFailedCommit) {
    Put(Style(47, 3, 5, u"Head", 0));
    for (int32_t commitError : {0, int32_t(ZTErr::SQL_CMDINVAL)}) {
        cursor.commitError = commitError;
        cursor.events.clear();
        EXPECT_EQ(mgr->ConvertTemplateStyles(vgbKeyObj(5), 1, 0), commitError);
        EXPECT_EQ(cursor.events, (std::vector<std::string>{"BEGIN", "COMMIT"}));
        ASSERT_NE(Find(47, 0), nullptr);
        EXPECT_EQ(Find(47, 3)->GetState(), 4);
        Find(47, 3)->MarkChanged(0);
    }
    // Nothing selected: no transaction at all.
    cursor.events.clear();
    EXPECT_EQ(mgr->ConvertTemplateStyles(vgbKeyObj(8), 1, 1), 0);
    EXPECT_TRUE(cursor.events.empty());
}

} // namespace style_mgr_test
