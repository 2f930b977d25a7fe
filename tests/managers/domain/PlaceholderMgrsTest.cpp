// The placeholder template and format managers on the object caches of a logged-in demo
// session: lookups with the variant-type fallback, selections, and the change states that
// setting, updating and deleting leave for the object saver.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/plfData.h"
#include "datamodel/pvgData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/raster/PlhFormatMgrImpl.h"
#include "managers/domain/raster/PlhTemplateMgrImpl.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/PlhFormat.h"
#include "managers/proxies/PlhFormatMgr.h"
#include "managers/objects/PlhTemplate.h"
#include "managers/proxies/PlhTemplateMgr.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace placeholder_mgrs_test {

using demosession::S;
using demosession::W;

// kOtherTemplate exists only to be filtered out: the selection test loads one row under it and
// expects never to see it.
constexpr int32_t kTemplate = 14900310, kOtherTemplate = 14900311;
constexpr int32_t kTypeA = 14900220, kTypeB = 14900221;

// The first three arguments form the key that KeyOf reads back; the text is not part of it. Two
// rows that differ only in text therefore mean the same template, which is how the tests build a
// changed row.
pvgData Template(int32_t vgb, int32_t kvt, const char *field, const char *text) {
    pvgData row;
    row.pvgvgbkeyi = vgb;
    row.pvgkvtkeyi = kvt;
    row.pvgfldc = W(field);
    row.pvgpvgc = W(text);
    return row;
}

pvgKeyObj KeyOf(const pvgData &row) {
    return pvgKeyObj(row.pvgvgbkeyi, row.pvgkvtkeyi, row.pvgfldc);
}

// The font is the only value here outside the key, so "Serif" and "Mono" under the same master and
// type address one format. The fourth key part, plfftykeyi, is always 0.
plfData Format(int16_t masterType, int32_t master, int16_t type, const char *font) {
    plfData row;
    row.plfmtys = masterType;
    row.plfmaskeyi = master;
    row.plftyps = type;
    row.plfftykeyi = 0;
    row.plffntc = W(font);
    return row;
}

plfKeyObj KeyOf(const plfData &row) {
    return plfKeyObj(row.plfmtys, row.plfmaskeyi, row.plftyps, row.plfftykeyi);
}

// The tests place objects in the caches directly, let a manager act on them, and then read the
// state from the pointers they kept.
class PlaceholderMgrsTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // Loaded needs the model both to build an object and to reach its cache, so it is set
        // before a test body can call it.
        model = ObjectModel();
        templates = MadeManager<PlhTemplateMgrImpl>(PlhTemplateMgrImpl::kInterfaceId);
        formats = MadeManager<PlhFormatMgrImpl>(PlhFormatMgrImpl::kInterfaceId);
        ASSERT_NE(templates, nullptr);
        ASSERT_NE(formats, nullptr);
    }

    // An object as the loader leaves it: unchanged, in the cache of its set.
    template <class Object, class Row> Object *Loaded(const Row &row, int32_t set) {
        // The pointer is handed back as well as cached, so a test can still read the state of an
        // object that lookups no longer return.
        auto *made = new Object(model, row, set);
        // Set 0 goes to the read-only cache and any other number to the editing cache. The
        // managers' set argument must match: an object loaded with 1 is not found with 0.
        const int32_t cache = set ? Object::kEditingCache : Object::kReadOnlyCache;
        EXPECT_EQ(ObjectMgr(model, cache).Add(made->GetKey(), made), 0);
        return made;
    }

    ZTUnknown *model = nullptr;
    PlhTemplateMgrImpl *templates = nullptr;
    PlhFormatMgrImpl *formats = nullptr;
};

TEST_F(PlaceholderMgrsTest, TemplateOfVariantTypeZeroStandsInWithFallback) {
    const pvgData general = Template(kTemplate, 0, "PRICE", "general");
    Loaded<PlhTemplate>(general, 0);
    const pvgData ofA = Template(kTemplate, kTypeA, "NAME", "for A");
    Loaded<PlhTemplate>(ofA, 0);

    PlhTemplateMgr proxy(factory);
    // No template has this key. PRICE exists only under variant type 0, so the result depends on
    // the last argument: 0 asks for the exact key alone, 1 also allows the general template.
    const pvgKeyObj priceOfB(kTemplate, kTypeB, W("PRICE"));
    EXPECT_EQ(proxy.GetPlhTemplate(priceOfB, 0, 0), nullptr);
    const PlhTemplate *found = proxy.GetPlhTemplate(priceOfB, 0, 1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(S(found->GetData().pvgpvgc), "general");
    // The exact template wins; a field without a general template stays missing.
    EXPECT_EQ(S(templates->GetPlhTemplate(KeyOf(ofA), 0, 1)->GetData().pvgpvgc), "for A");
    // NAME exists only for type A. The fallback goes to variant type 0 and not to another variant
    // type, so type B gets nothing.
    EXPECT_EQ(templates->GetPlhTemplate(pvgKeyObj(kTemplate, kTypeB, W("NAME")), 0, 1), nullptr);
    // Variant type 0 has nothing to fall back to.
    EXPECT_EQ(templates->GetPlhTemplate(pvgKeyObj(kTemplate, 0, W("NAME")), 0, 1), nullptr);
    // The editing set is another cache.
    EXPECT_EQ(templates->GetPlhTemplate(KeyOf(general), 1, 1), nullptr);
}

TEST_F(PlaceholderMgrsTest, SettingAndDeletingTemplatesLeaveTheirStates) {
    const pvgData row = Template(kTemplate, kTypeA, "PRICE", "loaded");
    PlhTemplate *loaded = Loaded<PlhTemplate>(row, 1);
    // Deleting doesn't take the object out of the cache. It sets state 4, and lookups then treat
    // the template as missing while the pointer stays usable.
    ASSERT_EQ(templates->DeletePlhTemplate(KeyOf(row)), 0);
    EXPECT_EQ(loaded->GetState(), 4);
    EXPECT_EQ(templates->GetPlhTemplate(KeyOf(row), 1, 0), nullptr);
    // Set again with the same row: back, and not modified.
    ASSERT_EQ(templates->SetPlhTemplate(KeyOf(row), row), 0);
    // State 1 is the unchanged state. Setting compares the rows, so a delete followed by a set
    // with equal data leaves nothing to save.
    EXPECT_EQ(loaded->GetState(), 1);
    EXPECT_EQ(templates->GetPlhTemplate(KeyOf(row), 1, 0), loaded);
    // Same key, different text: the cached object is updated in place and goes to state 2, so the
    // old pointer shows the new text.
    ASSERT_EQ(templates->SetPlhTemplate(KeyOf(row), Template(kTemplate, kTypeA, "PRICE", "changed")), 0);
    EXPECT_EQ(loaded->GetState(), 2);
    EXPECT_EQ(S(loaded->GetData().pvgpvgc), "changed");

    // A missing template is made new in the editing cache.
    const pvgData fresh = Template(kTemplate, 0, "CODE", "new");
    ASSERT_EQ(templates->SetPlhTemplate(KeyOf(fresh), fresh), 0);
    const PlhTemplate *made = templates->GetPlhTemplate(KeyOf(fresh), 1, 0);
    ASSERT_NE(made, nullptr);
    // State 3 marks a template that was created by the set call instead of loaded.
    EXPECT_EQ(made->GetState(), 3);
    EXPECT_EQ(made->GetSetNumber(), 1);
    // The new template is in the editing cache alone; the read-only set doesn't see it.
    EXPECT_EQ(templates->GetPlhTemplate(KeyOf(fresh), 0, 0), nullptr);
    // Deleting what is not there changes nothing.
    EXPECT_EQ(templates->DeletePlhTemplate(pvgKeyObj(kTemplate, 0, W("NONE"))), 0);
}

// Turns a result into text that doesn't depend on order: a key becomes "PRICE/0", a row
// "PRICE/0=p0". Duplicates collapse and objects of other classes are skipped, so a test that cares
// about the number must check GetCount as well.
std::set<std::string> Fields(const ZTObjArr &items) {
    std::set<std::string> out;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        if (const auto *key = dynamic_cast<const pvgKeyObj *>(items.GetAt(i)))
            out.insert(S(key->pvgfldc) + "/" + std::to_string(key->pvgkvtkeyi));
        else if (const auto *row = dynamic_cast<const pvgData *>(items.GetAt(i)))
            out.insert(S(row->pvgfldc) + "/" + std::to_string(row->pvgkvtkeyi) + "=" + S(row->pvgpvgc));
    }
    return out;
}

TEST_F(PlaceholderMgrsTest, SelectionsSkipDeletedTemplatesAndOtherTemplates) {
    // Three of the five templates should be selected: p0, pA and nB. One belongs to the other
    // template and one is deleted below.
    Loaded<PlhTemplate>(Template(kTemplate, 0, "PRICE", "p0"), 1);
    Loaded<PlhTemplate>(Template(kTemplate, kTypeA, "PRICE", "pA"), 1);
    Loaded<PlhTemplate>(Template(kTemplate, kTypeB, "NAME", "nB"), 1);
    Loaded<PlhTemplate>(Template(kOtherTemplate, kTypeA, "PRICE", "other"), 1);
    const pvgData gone = Template(kTemplate, kTypeA, "GONE", "deleted");
    Loaded<PlhTemplate>(gone, 1);
    ASSERT_EQ(templates->DeletePlhTemplate(KeyOf(gone)), 0);

    ZTObjArr keys;
    ASSERT_EQ(templates->SelectPlhTemplates(vgbKeyObj(kTemplate), 1, keys), 0);
    EXPECT_EQ(Fields(keys),
              (std::set<std::string>{"NAME/" + std::to_string(kTypeB), "PRICE/0", "PRICE/" + std::to_string(kTypeA)}));
    // Of one variant type: the general template does not count.
    ASSERT_EQ(templates->SelectPlhTemplatesOfVariantType(vgbKeyObj(kTemplate), kvtKeyObj(kTypeA), 1, keys), 0);
    // The array still held the three keys of the first selection, so this also shows that a
    // selection replaces what is in it.
    EXPECT_EQ(Fields(keys), (std::set<std::string>{"PRICE/" + std::to_string(kTypeA)}));
    ZTObjArr rows;
    ASSERT_EQ(templates->GetPlhTemplateRowsOfVariantType(vgbKeyObj(kTemplate), kvtKeyObj(kTypeA), 1, rows), 0);
    // The "=pA" part proves that the rows come with their text and not just with the key fields.
    EXPECT_EQ(Fields(rows), (std::set<std::string>{"PRICE/" + std::to_string(kTypeA) + "=pA"}));
    ASSERT_EQ(templates->GetPlhTemplateRows(vgbKeyObj(kTemplate), 1, rows), 0);
    EXPECT_EQ(rows.GetCount(), 3);
    // Nothing was loaded into set 0. The call still succeeds and clears the three rows left from
    // before.
    ASSERT_EQ(templates->GetPlhTemplateRows(vgbKeyObj(kTemplate), 0, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
}

TEST_F(PlaceholderMgrsTest, SettingAFormatAlwaysMarksItModified) {
    const plfData row = Format(PlhFormat::kCompTemplateMaster, 14900300, 1, "Sans");
    PlhFormat *loaded = Loaded<PlhFormat>(row, 1);
    // The row is the very one the format already holds, yet the state becomes 2. Templates behave
    // differently: setting an equal row there ends in state 1.
    ASSERT_EQ(formats->SetPlhFormat(KeyOf(row), row), 0);
    EXPECT_EQ(loaded->GetState(), 2);

    const plfData other = Format(PlhFormat::kCompTemplateMaster, 14900300, 2, "Serif");
    PlhFormat *second = Loaded<PlhFormat>(other, 1);
    ASSERT_EQ(formats->DeletePlhFormat(KeyOf(other)), 0);
    EXPECT_EQ(second->GetState(), 4);
    EXPECT_EQ(formats->GetPlhFormat(KeyOf(other), 1), nullptr);
    // Update leaves a deleted format alone; set restores it and marks it modified.
    ASSERT_EQ(formats->UpdatePlhFormat(KeyOf(other), Format(PlhFormat::kCompTemplateMaster, 14900300, 2, "Mono")), 0);
    // The update above returned 0 although it changed nothing, so its return code doesn't tell
    // whether a format was written.
    EXPECT_EQ(S(second->GetData().plffntc), "Serif");
    ASSERT_EQ(formats->SetPlhFormat(KeyOf(other), Format(PlhFormat::kCompTemplateMaster, 14900300, 2, "Mono")), 0);
    // A restored format goes from 4 to 2 and not back to 1.
    EXPECT_EQ(second->GetState(), 2);
    EXPECT_EQ(S(second->GetData().plffntc), "Mono");

    const plfData fresh = Format(PlhFormat::kDocTemplateMaster, kTemplate, 1, "Display");
    ASSERT_EQ(formats->SetPlhFormat(KeyOf(fresh), fresh), 0);
    ASSERT_NE(formats->GetPlhFormat(KeyOf(fresh), 1), nullptr);
    EXPECT_EQ(formats->GetPlhFormat(KeyOf(fresh), 1)->GetState(), 3);
    // Updating an unchanged format with another row marks it modified.
    const plfData third = Format(PlhFormat::kDocTemplateMaster, kTemplate, 2, "Old");
    PlhFormat *loadedThird = Loaded<PlhFormat>(third, 1);
    // Goes through the proxy on purpose of reaching the same cached object: the state is then read
    // from the pointer that Loaded returned.
    ASSERT_EQ(
        PlhFormatMgr(factory).UpdatePlhFormat(KeyOf(third), Format(PlhFormat::kDocTemplateMaster, kTemplate, 2, "New")),
        0);
    EXPECT_EQ(loadedThird->GetState(), 2);
    // No format has this key. Updating it is not an error, and unlike setting it creates nothing,
    // which the counts below depend on.
    EXPECT_EQ(formats->UpdatePlhFormat(plfKeyObj(1, 1, 1, 1), third), 0);

    ZTObjArr rows;
    ASSERT_EQ(formats->GetPlhFormatRowsOfComponentTemplate(kypKeyObj(14900300, 0), 1, rows), 0);
    // Sans with type 1 and the restored Mono with type 2. Without the restore above only one row
    // would be left.
    EXPECT_EQ(rows.GetCount(), 2);
    ZTObjArr keys;
    ASSERT_EQ(formats->SelectPlhFormatsOfDocumentTemplate(vgbKeyObj(kTemplate), 1, keys), 0);
    // The new format with type 1 and the updated one with type 2; the two under the component
    // template belong to another master type.
    EXPECT_EQ(keys.GetCount(), 2);
    ASSERT_EQ(formats->SelectPlhFormatsOfComponentTemplate(kypKeyObj(14900300, 0), 0, keys), 0);
    // The read-only set holds no formats, so the two keys from the previous call must be gone.
    EXPECT_EQ(keys.GetCount(), 0);
}

} // namespace placeholder_mgrs_test
