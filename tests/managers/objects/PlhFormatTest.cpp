// Placeholder formats of the demo rows (keys 8500000 on) read through the real table manager and
// held in the object caches of the session: masters, row changes, delete marks and the steps a
// store of an already cached format takes.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/plfData.h"
#include "managers/objects/ClientPlfMgr.h"
#include "managers/objects/ObjectMgr.h"
#include "managers/objects/PlhFormat.h"
#include "managers/registry/CatalogueObjectSelectors.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace plh_format_test {

using demosession::S;
using demosession::W;

constexpr int32_t kTemplate = 8500005, kCompTemplate = 8500070;

class PlhFormats : public domaindoubles::DomainSession {
protected:
    // The stored formats of a master, made with the editing flag and added to its cache.
    int32_t Hold(int16_t masterType, int32_t master, int32_t editing) {
        ZTObjArr rows;
        if (int32_t rc = ClientPlfMgr(factory).LoadByMaster(masterType, master, rows))
            return rc;
        ObjectMgr cache(doubles->model, editing ? PlhFormat::kEditingCache : PlhFormat::kReadOnlyCache);
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            auto *format = new PlhFormat(doubles->model, *static_cast<const plfData *>(rows.GetAt(i)), editing);
            if (int32_t rc = cache.Add(format->GetKey(), format))
                return rc;
        }
        return rows.GetCount() ? 0 : -1;
    }
    PlhFormat *Find(int32_t cacheId, const plfKeyObj &key) {
        ObjectMgr cache(doubles->model, cacheId);
        return dynamic_cast<PlhFormat *>(cache.Find(key));
    }
    // The placeholder types of the formats the selector finds in a cache.
    std::set<int16_t> Selected(int32_t cacheId, const ZTSelector2 &selector) {
        ObjectMgr cache(doubles->model, cacheId);
        ZTObjArr keys;
        EXPECT_EQ(cache.Select(selector, keys, 0), 0);
        std::set<int16_t> types;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (PlhFormat *format = Find(cacheId, *static_cast<const plfKeyObj *>(keys.GetAt(i))))
                types.insert(format->GetData().plftyps);
        return types;
    }
};

TEST_F(PlhFormats, CachedByEditingFlagAndFoundByMaster) {
    ASSERT_EQ(Hold(1, kTemplate, 1), 0) << log.All();
    ASSERT_EQ(Hold(3, kCompTemplate, 0), 0) << log.All();
    EXPECT_EQ(Selected(PlhFormat::kEditingCache, PlhFormatSelector(vgbKeyObj(kTemplate))), (std::set<int16_t>{1, 2}));
    EXPECT_TRUE(Selected(PlhFormat::kReadOnlyCache, PlhFormatSelector(vgbKeyObj(kTemplate))).empty());
    EXPECT_EQ(Selected(PlhFormat::kReadOnlyCache, PlhFormatSelector(kypKeyObj(kCompTemplate, 0))),
              (std::set<int16_t>{1}));

    PlhFormat *price = Find(PlhFormat::kEditingCache, plfKeyObj(1, kTemplate, 2, 8500030));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(S(price->GetData().plffntc), "Sans");
    EXPECT_EQ(price->GetData().plftrki, -5);
    EXPECT_EQ(S(price->GetData().plfoptc), "fraction=sup");
    EXPECT_EQ(price->GetState(), 1);
    EXPECT_EQ(price->GetSetNumber(), 1);
    EXPECT_EQ(price->GetClassId(), 4550);
    EXPECT_EQ(price->GetTemplateKey().vgbkeyi, kTemplate);
    EXPECT_EQ(price->GetCompTemplateKey().kypkeyi, 0);
    EXPECT_EQ(price->GetCompTemplateKey().kypkvtkeyi, 0);

    PlhFormat *mono = Find(PlhFormat::kReadOnlyCache, plfKeyObj(3, kCompTemplate, 1, 0));
    ASSERT_NE(mono, nullptr);
    EXPECT_EQ(mono->GetSetNumber(), 0);
    EXPECT_EQ(mono->GetTemplateKey().vgbkeyi, 0);
    EXPECT_EQ(mono->GetCompTemplateKey().kypkeyi, kCompTemplate);
    EXPECT_EQ(mono->GetCompTemplateKey().kypkvtkeyi, 0);
}

TEST_F(PlhFormats, RowChangesMarksAndCopies) {
    ASSERT_EQ(Hold(1, kTemplate, 1), 0) << log.All();
    PlhFormat *plain = Find(PlhFormat::kEditingCache, plfKeyObj(1, kTemplate, 1, 0));
    ASSERT_NE(plain, nullptr);

    plfData row = plain->GetData();
    plain->SetData(row);
    EXPECT_EQ(plain->GetState(), 1) << "an equal row changes nothing";
    row.plffntc = W("Italic serif");
    row.plfmaskeyi = 4711; // the key stays the format's own
    plain->SetData(row);
    EXPECT_EQ(plain->GetState(), 2);
    EXPECT_EQ(S(plain->GetData().plffntc), "Italic serif");
    EXPECT_EQ(plain->GetKey().plfmaskeyi, kTemplate);

    // A copy keeps state and editing flag; assignment leaves the target's editing flag.
    std::unique_ptr<PlhFormat> copy(static_cast<PlhFormat *>(plain->Clone()));
    EXPECT_EQ(copy->GetState(), 2);
    EXPECT_EQ(copy->GetSetNumber(), 1);
    PlhFormat readOnly(doubles->model, plfData(), 0);
    readOnly = *plain;
    EXPECT_EQ(readOnly.GetState(), 2);
    EXPECT_EQ(readOnly.GetSetNumber(), 0);
    EXPECT_EQ(readOnly.GetKey().plfmaskeyi, kTemplate);
    EXPECT_EQ(S(readOnly.GetData().plffntc), "Italic serif");

    // Delete marks: a new format ends in 4 and comes back as new.
    struct Case {
        int32_t before;
        int32_t marked;
    };
    for (const Case &c : {Case{1, 4}, Case{2, 4}, Case{3, 4}}) {
        SCOPED_TRACE(c.before);
        PlhFormat format(doubles->model, row, 1);
        format.State().SetState(c.before);
        format.SetDeleted(1);
        EXPECT_EQ(format.GetState(), c.marked);
        format.SetDeleted(1);
        EXPECT_EQ(format.GetState(), 4);
        format.SetDeleted(0);
        EXPECT_EQ(format.GetState(), c.before) << "a second mark does not lose the state from before";
    }
}

// The manager stores a format it holds already by lifting a delete mark, marking it modified
// and handing it the row. Lifting a mark that was never set must leave the state alone: set to
// the kept 0 a new or changed format would count as gone and its row would never be written.
TEST_F(PlhFormats, StoringAHeldFormatKeepsItsChange) {
    ASSERT_EQ(Hold(1, kTemplate, 1), 0) << log.All();
    PlhFormat *plain = Find(PlhFormat::kEditingCache, plfKeyObj(1, kTemplate, 1, 0));
    ASSERT_NE(plain, nullptr);
    struct Case {
        int32_t before;
        bool deleted;
        int32_t after;
    };
    const Case cases[] = {{1, false, 2}, {2, false, 2}, {3, false, 3}, {1, true, 2}, {3, true, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + (c.deleted ? " deleted" : ""));
        plain->State().SetState(c.before);
        if (c.deleted)
            plain->SetDeleted(1);
        plfData row = plain->GetData();
        row.plfsgri += 1;
        plain->SetDeleted(0);
        plain->State().Change(2);
        plain->SetData(row);
        EXPECT_EQ(plain->GetState(), c.after);
        EXPECT_EQ(plain->GetData().plfsgri, row.plfsgri);
    }
}

} // namespace plh_format_test
