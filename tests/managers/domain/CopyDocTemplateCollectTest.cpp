// The collectors of a template copy on the demo database (missing sources, table formats that
// cannot be copied, the template blob), and the copy of everything that depends on a template
// into a new one.
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/tbfData.h"
#include "datamodel/thiData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/ILoadObjectMgr.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/ClientThiMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/proxies/CopyDocTemplateMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/CopyDocTemplateSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace copy_doc_template_collect_test {

using namespace copytemplate;

constexpr int32_t kWhole = 12200020, kWholeCopy = 12200025;

// The manager with the state CopyObjects gives its collectors.
class Collector : public CopyDocTemplateMgrImpl {
public:
    Collector(ZTUnknown *context, ZTObjArr *notCopied) : CopyDocTemplateMgrImpl(context) {
        m_sourceKey.vgbkeyi = kSource;
        m_targetKey.vgbkeyi = kTarget;
        m_notCopied = notCopied;
        for (int32_t type : {kNorth, kSouth}) {
            m_sourceVariantTypes.Add(kvtKeyObj(type));
            m_targetVariantTypes.Add(kvtKeyObj(type));
        }
    }
};

// The object graph of a template as the template loader reads it: the template row, variant
// data, folders, component templates and styles.
class GraphLoader : public ILoadObjectMgr {
public:
    explicit GraphLoader(ZTUnknown *context) : m_context(context) {}
    int32_t GetClassId() const override { return objectlifecycle::kLoadDocTemplate; }
    int32_t HashValue() const override { return objectlifecycle::kLoadDocTemplate; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return m_context->QueryInterface(id); }

    int32_t LoadObjects(const ZTObjArr &keys, ZTObjArr &rows) override {
        rows.Reset(0);
        const auto &key = *static_cast<const vgbKeyObj *>(keys.GetAt(0));
        vgbData row;
        int32_t rc = ClientVgbMgr(m_context).LoadByKey(key, row);
        if (rc == 0)
            rc = rows.Add(row);
        ZTObjArr read;
        const auto take = [&](int32_t result) {
            if (rc == 0 && (rc = result) == 0)
                rc = rows.TakeAll(read);
            read.Reset(0);
        };
        take(ClientTvdMgr(m_context).LoadByVgb(key, read));
        take(ClientThiMgr(m_context).LoadByVgb(key, read, 1));
        take(ClientKypMgr(m_context).LoadByVgb(key, read));
        take(ClientStlMgr(m_context).LoadByVgb(key, read));
        return rc;
    }

private:
    ZTUnknown *m_context;
};

class CopyDocTemplateCollect : public CopySession {
protected:
    void SetUp() override {
        CopySession::SetUp();
        if (HasFatalFailure())
            return;
        CacheBoth();
    }
    ZTObjArr notCopied, inserts, updates, deletes, tableFormats;
};

// A source row that is not there ends the collection with the code of its kind.
TEST_F(CopyDocTemplateCollect, MissingSourcesEndTheCollection) {
    const tvdKeyObj variantData(kSource, 12200009);
    const pvgKeyObj placeholder(kSource, kNorth, demosession::W("NONE"));
    const plfKeyObj format(1, kSource, 9, 0);
    const struct {
        const char *what;
        const ZTObject *key;
        int32_t code;
    } cases[] = {{"variant data", &variantData, VESKNGERR_TVD_NOTFOUND},
                 {"placeholder template", &placeholder, VESKNGERR_PVG_NOTFOUND},
                 {"placeholder format", &format, VESKNGERR_PLF_NOTFOUND}};
    for (const auto &c : cases) {
        Collector collector(model, &notCopied);
        ZTObjArr selection = Selection({c.key});
        EXPECT_EQ(collector.CollectRows(selection, inserts, updates, deletes, tableFormats), c.code) << c.what;
        EXPECT_EQ(inserts.GetCount() + updates.GetCount(), 0) << c.what;
    }

    // The template blob: none selected does nothing; one selected without a stored blob fails.
    Collector collector(model, &notCopied);
    const stlKeyObj style(kBody, 0);
    ZTObjArr withoutBlob = Selection({&style});
    EXPECT_EQ(collector.TakeTemplateBlob(withoutBlob, inserts, updates), 0);
    EXPECT_EQ(withoutBlob.GetCount(), 1);
    const bloKeyObj blob(kSource, 0, 0);
    ZTObjArr withBlob = Selection({&style, &blob});
    EXPECT_EQ(collector.TakeTemplateBlob(withBlob, inserts, updates), VESKNGERR_BLO_NOTFOUND);
    CacheBlob(kSource, "layout", 0);
    CacheBlob(kTarget, "old layout", 1);
    ASSERT_EQ(collector.TakeTemplateBlob(withBlob, inserts, updates), 0);
    EXPECT_EQ(withBlob.GetCount(), 1) << "the blob leaves the selection";
    ASSERT_EQ(updates.GetCount(), 1) << "the target's blob is overwritten";
    EXPECT_EQ(static_cast<const bloData *>(updates.GetAt(0))->bloobjkeyi, kTarget);
}

// A table format mapped onto an existing one but missing for one variant type is reported as
// not copied and leaves no rows behind; the other formats and objects are still collected.
TEST_F(CopyDocTemplateCollect, TableFormatThatCannotBeCopiedIsReported) {
    Sql("INSERT INTO tbf (tbfkeyi, tbfkvtkeyi, tbfvgbkeyi, tbftbmkeyi, tbfbezc, tbftyps) VALUES (12200052, " +
        Of(kNorth) + ", " + Of(kSource) + ", 0, 'North only', 1)");
    Collector collector(model, &notCopied);
    ZTDynArr pairs(8, 0);
    const int32_t pair[2] = {12200052, kTargetTable};
    ASSERT_EQ(pairs.Add(pair), 0);
    ASSERT_EQ(collector.AddKeyMappings(tbfKeyObj::kClassId, pairs), 0);

    const tbfKeyObj partial(12200052, kNorth), fresh(kSourceTable, 0), freshAgain(kSourceTable, kNorth);
    const stlKeyObj emphasis(kEmphasis, kNorth);
    ZTObjArr selection = Selection({&partial, &fresh, &freshAgain, &emphasis});
    ASSERT_EQ(collector.CollectRows(selection, inserts, updates, deletes, tableFormats), 0);

    ASSERT_EQ(notCopied.GetCount(), 1);
    const auto &reported = *static_cast<const tbfKeyObj *>(notCopied.GetAt(0));
    EXPECT_EQ(reported.tbfkeyi, 12200052);
    for (int32_t i = 0; i < updates.GetCount(); ++i)
        EXPECT_NE(updates.GetAt(i)->GetClassId(), tbfData::kClassId) << "no half-copied format";
    ASSERT_EQ(tableFormats.GetCount(), 1) << "the new format once";
    EXPECT_EQ(static_cast<const tbfKeyObj *>(tableFormats.GetAt(0))->tbfkeyi, kSourceTable);
    ASSERT_EQ(inserts.GetCount(), 1);
    EXPECT_EQ(static_cast<const stlData *>(inserts.GetAt(0))->stlkeyi, -kEmphasis);
    EXPECT_EQ(collector.GetStylesCopied(), 1);
}

// A component template selected once per variant type is collected once: one row per variant
// type, each with the new template's placeholder key.
TEST_F(CopyDocTemplateCollect, ComponentTemplateSelectedTwiceIsCollectedOnce) {
    for (int32_t type : {kNorth, kSouth}) {
        kypData row;
        row.kypkeyi = 12200035;
        row.kypkvtkeyi = type;
        row.kypvgbkeyi = kSource;
        row.kypbezc = demosession::W("Twice");
        Put(CompTemplate::kReadOnlyCache, kypKeyObj(row.kypkeyi, type), new CompTemplate(model, row, 0));
    }
    Collector collector(model, &notCopied);
    const kypKeyObj north(12200035, kNorth), south(12200035, kSouth);
    ZTObjArr selection = Selection({&north, &south});
    ASSERT_EQ(collector.CollectRows(selection, inserts, updates, deletes, tableFormats), 0) << log.All();
    std::vector<std::string> rows;
    for (int32_t i = 0; i < inserts.GetCount(); ++i)
        if (const auto *kyp = dynamic_cast<const kypData *>(inserts.GetAt(i)))
            rows.push_back(std::to_string(kyp->kypkeyi) + "/" + std::to_string(kyp->kypkvtkeyi) + "/" +
                           std::to_string(kyp->kypvgbkeyi));
    EXPECT_EQ(rows, (std::vector<std::string>{"-12200035/" + Of(kNorth) + "/" + Of(kTarget),
                                              "-12200035/" + Of(kSouth) + "/" + Of(kTarget)}));
}

// Everything that hangs off a template, copied into an empty one with new keys: folders keep
// their tree, the component template's variant rows share one new key and stay in their folder,
// its thumbnail, blob and image usage follow it, and the template's own rows take the new key.
TEST_F(CopyDocTemplateCollect, TemplateDataCopiedIntoANewTemplate) {
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, objectlifecycle::kLoadDocTemplate, new GraphLoader(model)), 0);
    CopyDocTemplateMgr proxy(factory);
    const vgbKeyObj source(kWhole), target(kWholeCopy);
    ModeNotifier notifier;
    notifier.passAll = true;
    ASSERT_EQ(proxy.CopyTemplateData(&source, &target, &notCopied, &notifier), 0) << log.All();
    EXPECT_EQ(notCopied.GetCount(), 0);
    // The bar is put in mode 0 before the copy's one level, which is ended again.
    EXPECT_EQ(notifier.modes, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}}));
    EXPECT_EQ(notifier.GetLevel(), 0);
    ASSERT_FALSE(notifier.shown.empty());
    EXPECT_EQ(notifier.shown.front(), (std::pair<std::string, int16_t>{"Loading data to copy", 1}));

    const auto folders =
        Rows("SELECT thikeyi, thithikeyi, thibezc FROM thi WHERE thivgbkeyi = " + Of(kWholeCopy) + " ORDER BY thibezc");
    ASSERT_EQ(folders.size(), 2u);
    const std::string root = folders[0].substr(0, folders[0].find('|'));
    const std::string child = folders[1].substr(0, folders[1].find('|'));
    EXPECT_EQ(folders[0], root + "|0|Whole boxes");
    EXPECT_EQ(folders[1], child + "|" + root + "|Whole prices");
    EXPECT_NE(root, "12200021");

    const auto templates =
        Rows("SELECT kypkeyi, kypkvtkeyi, kypthikeyi, kypbezc FROM kyp WHERE kypvgbkeyi = " + Of(kWholeCopy) +
             " ORDER BY kypkvtkeyi");
    ASSERT_EQ(templates.size(), 2u);
    const std::string kyp = templates[0].substr(0, templates[0].find('|'));
    EXPECT_NE(kyp, "12200030");
    EXPECT_EQ(templates[0], kyp + "|0|" + child + "|Whole price box");
    EXPECT_EQ(templates[1], kyp + "|" + Of(kNorth) + "|" + child + "|Whole price box");

    EXPECT_EQ(Rows("SELECT thntyps, hex(thnthnb) FROM thn WHERE thnobjkeyi = " + kyp),
              std::vector<std::string>{"4|89504E47"});
    EXPECT_EQ(Rows("SELECT blotyps, hex(bloblob) FROM blo WHERE bloobjkeyi = " + kyp),
              std::vector<std::string>{"1|0102030405"});
    EXPECT_EQ(Rows("SELECT bvwtyps, bvwbldkeyi FROM bvw WHERE bvwobjkeyi IN (" + kyp + ", " + Of(kWholeCopy) +
                   ") ORDER BY bvwtyps"),
              (std::vector<std::string>{"1|12200099", "3|12200098"}));
    EXPECT_EQ(Rows("SELECT tvdkvtkeyi, tvdgrac FROM tvd WHERE tvdvgbkeyi = " + Of(kWholeCopy)),
              std::vector<std::string>{"0|A2"});
    EXPECT_EQ(Rows("SELECT stlbezc FROM stl WHERE stlvgbkeyi = " + Of(kWholeCopy)),
              std::vector<std::string>{"Whole body"});
    // The templates' own rows: the copy keeps its name, the source keeps everything.
    EXPECT_EQ(Rows("SELECT vgbbezc FROM vgb WHERE vgbkeyi = " + Of(kWholeCopy)),
              std::vector<std::string>{"Whole copy"});
    EXPECT_EQ(Rows("SELECT count(*) FROM kyp WHERE kypvgbkeyi = " + Of(kWhole)), std::vector<std::string>{"2"});
    EXPECT_FALSE(copier->HoldsKeyMaps());
}

// Without the graph loader nothing would be read and the copy would report success for nothing.
TEST_F(CopyDocTemplateCollect, TemplateDataWithoutLoaderIsAnError) {
    factory->GetRegistry()->Remove(ClassKeyObj(objectlifecycle::kLoadDocTemplate));
    CopyDocTemplateMgr proxy(factory);
    const vgbKeyObj source(kWhole), target(kWholeCopy);
    EXPECT_EQ(proxy.CopyTemplateData(&source, &target, &notCopied, nullptr), VESKNGERR_MGR_NOT_AVAILABLE);
    EXPECT_EQ(Rows("SELECT count(*) FROM kyp WHERE kypvgbkeyi = " + Of(kWholeCopy)), std::vector<std::string>{"0"});
}

} // namespace copy_doc_template_collect_test
