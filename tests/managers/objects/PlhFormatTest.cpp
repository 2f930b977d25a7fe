// Placeholder formats of the demo rows (keys 8500000 on) read through the real table manager and
// held in the object caches of the session: masters, row changes, delete marks, and stores and
// deletes through the placeholder-format manager's proxy.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/plfData.h"
#include "managers/impl/IPlhFormatMgr.h"
#include "managers/proxies/ClientPlfMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/PlhFormat.h"
#include "managers/proxies/PlhFormatMgr.h"
#include "managers/values/PlhFormatSelector.h"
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

// The placeholder-format manager (a later issue's) as its interface is declared, storing and
// deleting in the editing cache the way the manager does: a format it holds already gets its
// delete mark lifted, is marked modified and takes the row; another one is made new.
class FormatStore : public domaindoubles::Double<IPlhFormatMgr> {
public:
    using Double::Double;
    PlhFormat *GetPlhFormat(const plfKeyObj &key, int32_t edit) override {
        ObjectMgr cache(context, edit ? PlhFormat::kEditingCache : PlhFormat::kReadOnlyCache);
        auto *format = dynamic_cast<PlhFormat *>(cache.Find(key));
        return format && format->GetState() != 4 ? format : nullptr;
    }
    int32_t SetPlhFormat(const plfKeyObj &key, const plfData &row) override {
        ObjectMgr cache(context, PlhFormat::kEditingCache);
        if (auto *held = dynamic_cast<PlhFormat *>(cache.Find(key))) {
            held->SetDeleted(0);
            held->State().Change(2);
            held->SetData(row);
            return 0;
        }
        auto *format = new PlhFormat(context, row, 1);
        if (int32_t rc = cache.Add(key, format))
            return rc;
        format->State().Change(3);
        return 0;
    }
    int32_t DeletePlhFormat(const plfKeyObj &key) override {
        ObjectMgr cache(context, PlhFormat::kEditingCache);
        auto *held = dynamic_cast<PlhFormat *>(cache.Find(key));
        if (!held)
            return -1;
        held->SetDeleted(1);
        return 0;
    }
};

// Lifting a delete mark that was never set must leave the state alone: set to the kept 0, a new
// or changed format stored again would count as gone and its row would never be written.
TEST_F(PlhFormats, StoringAHeldFormatKeepsItsChange) {
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IPlhFormatMgr::kInterfaceId, new FormatStore(doubles->model)), 0);
    ASSERT_EQ(Hold(1, kTemplate, 1), 0) << log.All();
    PlhFormatMgr formats(factory);

    // A stored format: modified by every store, deleted and stored again it is modified.
    const plfKeyObj plainKey(1, kTemplate, 1, 0);
    PlhFormat *plain = formats.GetPlhFormat(plainKey, 1);
    ASSERT_NE(plain, nullptr);
    plfData row = plain->GetData();
    for (int32_t size : {14, 16}) {
        row.plfsgri = size;
        ASSERT_EQ(formats.SetPlhFormat(plainKey, row), 0);
        EXPECT_EQ(plain->GetState(), 2) << size;
        EXPECT_EQ(plain->GetData().plfsgri, size);
    }
    ASSERT_EQ(formats.DeletePlhFormat(plainKey), 0);
    EXPECT_EQ(formats.GetPlhFormat(plainKey, 1), nullptr);
    ASSERT_EQ(formats.SetPlhFormat(plainKey, row), 0);
    EXPECT_EQ(formats.GetPlhFormat(plainKey, 1), plain);
    EXPECT_EQ(plain->GetState(), 2);

    // A new format stays new however often it is stored, and after a delete and a store.
    plfData added = row;
    added.plftyps = 7;
    const plfKeyObj addedKey(1, kTemplate, 7, 0);
    ASSERT_EQ(formats.SetPlhFormat(addedKey, added), 0);
    PlhFormat *fresh = formats.GetPlhFormat(addedKey, 1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetState(), 3);
    EXPECT_EQ(fresh->GetSetNumber(), 1);
    added.plffntc = W("Condensed");
    ASSERT_EQ(formats.SetPlhFormat(addedKey, added), 0);
    EXPECT_EQ(fresh->GetState(), 3);
    EXPECT_EQ(S(fresh->GetData().plffntc), "Condensed");
    ASSERT_EQ(formats.DeletePlhFormat(addedKey), 0);
    EXPECT_EQ(fresh->GetState(), 4);
    ASSERT_EQ(formats.SetPlhFormat(addedKey, added), 0);
    EXPECT_EQ(fresh->GetState(), 3);
    EXPECT_EQ(Selected(PlhFormat::kEditingCache, PlhFormatSelector(vgbKeyObj(kTemplate))),
              (std::set<int16_t>{1, 2, 7}));
}

} // namespace plh_format_test
