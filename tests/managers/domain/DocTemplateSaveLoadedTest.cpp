// A template of the demo database (keys 12000000 on) opened by documents and by the template
// editor, changed, saved and closed again through the manager's own load, save and release: the
// edit lock over the whole round, the generic component-template row the editing load dropped,
// and the documents' read-only caches brought up to the saved state.
#include "datamodel/tvdData.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "tests/managers/domain/DocTemplateLoadSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace doc_template_save_loaded_test {

using demosession::W;
using namespace templateloading;

constexpr int32_t kLayout = 12000001;
constexpr int32_t kPriceBox = 12000021, kVariantType = 12000091;

class DocTemplateSaveLoadedTest : public LoadingSession {
protected:
    int32_t Count(const std::string &where) { return std::stoi(Text("SELECT COUNT(*) FROM " + where)); }
};

TEST_F(DocTemplateSaveLoadedTest, EditedTemplateIsSavedUnderTheLockAndDocumentsSeeTheSavedState) {
    DocTemplateMgr proxy(factory);
    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kLayout), 0, nullptr, nullptr), 0) << log.All();
    DocTemplate *edited = nullptr;
    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kLayout), 1, nullptr, &edited), 0) << log.All();
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(LockHolder(kLayout), "EDITOR");
    // The editing load has dropped the generic price box beside its variant row.
    EXPECT_EQ(compTemplates->deleted, std::vector<std::string>{"12000021/0"});

    tvdData definition;
    definition.tvdvgbkeyi = kLayout;
    definition.tvdkvtkeyi = kVariantType;
    definition.tvdvkvc = W("Edition");
    ASSERT_EQ(proxy.SetTemplateDefinition(definition), 0);
    ASSERT_EQ(proxy.SaveTemplate(vgbKeyObj(kLayout)), 0) << log.All();

    EXPECT_EQ(Count("kyp WHERE kypkeyi = 12000021 AND kypkvtkeyi = 0"), 0);
    EXPECT_EQ(Count("kyp WHERE kypkeyi = 12000021 AND kypkvtkeyi = 12000091"), 1);
    EXPECT_EQ(Count("tvd WHERE tvdvgbkeyi = 12000001 AND tvdkvtkeyi = 12000091 AND tvdvkvc = 'Edition'"), 1);
    EXPECT_EQ(Count("vgb WHERE vgbkeyi = 12000001 AND vgbvnrs = 4"), 1);
    EXPECT_EQ(LockHolder(kLayout), "EDITOR");

    // Documents see the new definition, the saved template row and no dropped row.
    const auto *readOnly = dynamic_cast<const DocTemplate *>(FindIn(kTemplates[0], vgbKeyObj(kLayout)));
    ASSERT_NE(readOnly, nullptr);
    EXPECT_EQ(readOnly->GetData().vgbvnrs, 4);
    EXPECT_NE(FindIn(kDefinitions[0], tvdKeyObj(kLayout, kVariantType)), nullptr);
    EXPECT_EQ(FindIn(kCompTemplates[0], kypKeyObj(kPriceBox, 0)), nullptr);
    EXPECT_NE(FindIn(kCompTemplates[0], kypKeyObj(kPriceBox, kVariantType)), nullptr);
    EXPECT_EQ(edited->GetState(), 1);

    ASSERT_EQ(proxy.ReleaseTemplate(vgbKeyObj(kLayout), 1), 0) << log.All();
    EXPECT_EQ(LockHolder(kLayout), "");
    EXPECT_EQ(CountIn(kTemplates[1]), 0);
    EXPECT_NE(FindIn(kTemplates[0], vgbKeyObj(kLayout)), nullptr);
}

} // namespace doc_template_save_loaded_test
