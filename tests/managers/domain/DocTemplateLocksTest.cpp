// The edit lock of document templates on the demo database, also between two users in two
// sessions, and the template definitions in the editing caches.
#include "base/core/object/ZTErrors.h"
#include "datamodel/tvdData.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "tests/managers/domain/DocTemplateLoadSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace doc_template_locks_test {

using demosession::S;
using demosession::W;
using namespace templateloading;

class DocTemplateLocksTest : public LoadingSession {
protected:
    tvdData Definition(int32_t key, int32_t variantType) {
        tvdData row;
        EXPECT_EQ(ClientTvdMgr(factory).LoadByKey(tvdKeyObj(key, variantType), row), 0);
        return row;
    }
    std::vector<int32_t> DefinitionTypes(int32_t key, int32_t edit) {
        ZTObjArr keys;
        EXPECT_EQ(DocTemplateMgr(factory).GetTemplateDefinitions(vgbKeyObj(key), edit, keys), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(static_cast<const tvdKeyObj *>(keys.GetAt(i))->tvdkvtkeyi);
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Taking succeeds only on a free template (NULL or empty), giving back only for the holder; the
// changed flag says whether the row changed.
TEST_F(DocTemplateLocksTest, LockIsTakenOnlyWhenFreeAndGivenBackOnlyByItsHolder) {
    DocTemplateMgr proxy(factory);
    const struct {
        const char *what;
        int32_t key;
        int32_t lock;
        int32_t changed;
        const char *holder;
    } steps[] = {
        {"free (NULL): taken", kFlyer, 1, 1, "EDITOR"},
        {"held by me: unchanged", kFlyer, 1, 0, "EDITOR"},
        {"given back", kFlyer, 0, 1, ""},
        {"given back again: nothing to do", kFlyer, 0, 0, ""},
        {"taken again: the given-back lock reads as free", kFlyer, 1, 1, "EDITOR"},
        {"held by another user: not taken", kHeld, 1, 0, "LAYOUT"},
        {"held by another user: not given back", kHeld, 0, 0, "LAYOUT"},
        {"no such template", 10099999, 1, 0, ""},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.what);
        int32_t changed = -1;
        ASSERT_EQ(proxy.LockTemplate(vgbKeyObj(s.key), s.lock, changed), 0) << log.All();
        EXPECT_EQ(changed, s.changed);
        EXPECT_EQ(LockHolder(s.key), s.holder);
        ZTWString holder(u"stale");
        ASSERT_EQ(proxy.GetTemplateLockUser(vgbKeyObj(s.key), holder), 0);
        EXPECT_EQ(S(holder), s.holder);
    }
}

// Two users in two sessions: while the editor has the template open for editing, the layouter
// can read it but not open it for editing; once the editor has closed it, the layouter can.
TEST_F(DocTemplateLocksTest, SecondUserCannotEditATemplateTheFirstHasOpen) {
    AddConfiguration("account", demosession::BackEnd::Oracle,
                     {{"db-user-name", "system"}, {"db-user-password", "manager"}});
    // Declared before the proxies on it, so it logs out after they are gone.
    auto second = std::make_unique<DataModelFactory>();
    ASSERT_EQ(second->CreateManagers(ZTWString(u"VESK CS")), 0);
    {
        DataBaseMgr session(second.get());
        ASSERT_EQ(session.PrepareLogin(config.get(), nullptr), 0);
        session.SelectConfiguration(W("account"));
        ASSERT_EQ(session.Login(W("LAYOUT"), W("Layout-Pass3"), 0, 0), 0) << log.All();
        session.ReleaseLoginHelper();
    }
    StandIns layouter;
    ASSERT_TRUE(layouter.Install(second.get()));
    DocTemplateMgr editorTemplates(factory);
    DocTemplateMgr layouterTemplates(second.get());

    ASSERT_EQ(editorTemplates.LoadTemplate(vgbKeyObj(kFlyer), 1, nullptr, nullptr), 0) << log.All();
    EXPECT_EQ(LockHolder(kFlyer), "EDITOR");
    EXPECT_EQ(layouterTemplates.LoadTemplate(vgbKeyObj(kFlyer), 1, nullptr, nullptr), VESKNGERR_VGB_LOCKED);
    EXPECT_EQ(ObjectMgr(layouter.model, kTemplates[1]).Find(vgbKeyObj(kFlyer)), nullptr);
    EXPECT_EQ(LockHolder(kFlyer), "EDITOR");
    // The refused user's attempt to give the lock back changes nothing either.
    int32_t changed = -1;
    ASSERT_EQ(layouterTemplates.LockTemplate(vgbKeyObj(kFlyer), 0, changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(LockHolder(kFlyer), "EDITOR");
    DocTemplate *read = nullptr;
    ASSERT_EQ(layouterTemplates.LoadTemplate(vgbKeyObj(kFlyer), 0, nullptr, &read), 0) << log.All();
    EXPECT_NE(read, nullptr);

    ASSERT_EQ(editorTemplates.ReleaseTemplate(vgbKeyObj(kFlyer), 1), 0);
    EXPECT_EQ(LockHolder(kFlyer), "");
    ASSERT_EQ(layouterTemplates.LoadTemplate(vgbKeyObj(kFlyer), 1, nullptr, nullptr), 0) << log.All();
    EXPECT_EQ(LockHolder(kFlyer), "LAYOUT");
    EXPECT_EQ(editorTemplates.LoadTemplate(vgbKeyObj(kFlyer), 1, nullptr, nullptr), VESKNGERR_VGB_LOCKED);
    ASSERT_EQ(layouterTemplates.ReleaseTemplate(vgbKeyObj(kFlyer), 1), 0);
    EXPECT_EQ(LockHolder(kFlyer), "");
}

// Definitions are set, changed and removed in the editing caches; the change state tells the
// next save what to write.
TEST_F(DocTemplateLocksTest, DefinitionsAreSetChangedAndRemovedInTheEditingCaches) {
    DocTemplateMgr proxy(factory);
    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kFlyer), 1, nullptr, nullptr), 0) << log.All();
    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kFlyer), 0, nullptr, nullptr), 0) << log.All();
    EXPECT_EQ(DefinitionTypes(kFlyer, 1), (std::vector<int32_t>{0, kNorth}));

    tvdData south = Definition(kFlyer, kNorth);
    south.tvdkvtkeyi = kSouth;
    tvdData north = Definition(kFlyer, kNorth);
    tvdData changedNorth = north;
    changedNorth.tvdgrac = W("Letter");
    const struct {
        const char *what;
        std::function<int32_t()> act;
        int32_t rc;
        int32_t docTemplate;
        int32_t variantType;
        int32_t state; // -1: not found
    } steps[] = {
        {"a new definition", [&] { return proxy.SetTemplateDefinition(south); }, 0, kFlyer, kSouth, 3},
        {"the same row again", [&] { return proxy.SetTemplateDefinition(south); }, 0, kFlyer, kSouth, 3},
        {"a loaded one, equal row", [&] { return proxy.SetTemplateDefinition(north); }, 0, kFlyer, kNorth, 1},
        {"a loaded one, other row", [&] { return proxy.SetTemplateDefinition(changedNorth); }, 0, kFlyer, kNorth, 2},
        {"removed", [&] { return proxy.RemoveTemplateDefinition(tvdKeyObj(kFlyer, kNorth)); }, 0, kFlyer, kNorth, -1},
        {"set while a deleted one holds the key", [&] { return proxy.SetTemplateDefinition(north); }, ZTErr::HSH_DUPKEY,
         kFlyer, kNorth, -1},
        {"nothing to remove", [&] { return proxy.RemoveTemplateDefinition(tvdKeyObj(kSecond, kSouth)); }, 0, kSecond,
         kSouth, -1},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(s.act(), s.rc);
        DocTemplateDefinition *found = proxy.FindTemplateDefinition(tvdKeyObj(s.docTemplate, s.variantType), 1);
        if (s.state < 0) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetState(), s.state);
    }
    // The deleted definition kept its row; the changes stayed in the editing caches.
    auto *deleted = static_cast<DocTemplateDefinition *>(FindIn(kDefinitions[1], tvdKeyObj(kFlyer, kNorth)));
    ASSERT_NE(deleted, nullptr);
    EXPECT_EQ(deleted->GetState(), 4);
    EXPECT_EQ(S(deleted->GetGra()), "Letter");
    EXPECT_EQ(DefinitionTypes(kFlyer, 1), (std::vector<int32_t>{0, kSouth}));
    EXPECT_EQ(DefinitionTypes(kFlyer, 0), (std::vector<int32_t>{0, kNorth}));
    EXPECT_EQ(proxy.FindTemplateDefinition(tvdKeyObj(kFlyer, kNorth), 0)->GetState(), 1);
    EXPECT_EQ(proxy.FindTemplateDefinition(tvdKeyObj(kFlyer, kSouth), 0), nullptr);
    EXPECT_EQ(S(proxy.FindTemplateDefinition(tvdKeyObj(kFlyer, kNorth), 0)->GetGra()), "A5");
}

} // namespace doc_template_locks_test
