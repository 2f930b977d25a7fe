// The row collector on the demo database (harbour flyer, keys 9800000 on), logged in as the
// editor: what a document load reads and writes in every project variant or in one, what it
// leaves behind when it fails, and the collections of an element and of an element document.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/aezData.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/bozData.h"
#include "datamodel/bvwData.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dveData.h"
#include "datamodel/dvfData.h"
#include "datamodel/gkoData.h"
#include "datamodel/kavData.h"
#include "datamodel/kazData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/lnkData.h"
#include "datamodel/lovData.h"
#include "datamodel/mlkData.h"
#include "datamodel/pezData.h"
#include "datamodel/pflData.h"
#include "datamodel/ppzData.h"
#include "datamodel/proData.h"
#include "datamodel/prorefData.h"
#include "datamodel/prsData.h"
#include "datamodel/rfaData.h"
#include "datamodel/tczData.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "managers/domain/documents/DocumentRowCollector.h"
#include "managers/proxies/ImageRightsMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace document_row_collector_test {

using demosession::BackEnd;
using demosession::S;
using Pair = std::pair<int32_t, int32_t>;
using Pairs = std::multiset<Pair>;
using Keys = std::multiset<int32_t>;

constexpr int32_t kAlpha = 9800011, kBeta = 9800012;
constexpr int32_t kCatalog = 9800001, kDocument = 9800101, kDocVariant = 9800201;
constexpr int32_t kAlphaFile = 9800301, kBetaFile = 9800302;
constexpr int32_t kAnchor = 9800601, kBuoys = 9800602, kRedBuoy = 9800603, kPageElement = 9800605,
                  kOtherPageElement = 9800607;

// The rows of exactly one row class in the collection.
template <class Row> std::vector<const Row *> RowsOf(const ZTObjArr &out) {
    std::vector<const Row *> rows;
    for (int32_t i = 0; i < out.GetCount(); ++i)
        if (out.GetAt(i)->GetClassId() == Row::kClassId)
            rows.push_back(static_cast<const Row *>(out.GetAt(i)));
    return rows;
}

template <class Row, class Key> auto KeysOf(const ZTObjArr &out, Key key) {
    std::multiset<decltype(key(*static_cast<const Row *>(nullptr)))> keys;
    for (const Row *row : RowsOf<Row>(out))
        keys.insert(key(*row));
    return keys;
}

// A row of the caller's (of a class no collection reads) that a successful collection keeps
// and a failed one deletes.
kavKeyObj CallerRow() {
    return kavKeyObj(4711);
}

class DocumentRowCollectorTest : public demosession::DemoSession {
protected:
    // Logged in after the configuration got the raster field of new page elements (0: none).
    void Open(int32_t rasterField) {
        if (rasterField)
            Sql("INSERT OR REPLACE INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Elements', "
                "'PageElementRasterFieldNumber', '" +
                std::to_string(rasterField) + "')");
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        ASSERT_EQ(texts.loaded, 0);
    }

    int32_t Load(int32_t file, int32_t variant, int32_t restrict, ZTObjArr &out) {
        return DocumentRowCollector(factory).CollectDocumentVariantRows(file, variant, 0, out, restrict);
    }

    int32_t Count(const std::string &sql) { return std::stoi(Text(sql)); }
    int32_t Pages(int32_t variant) {
        return Count("SELECT COUNT(*) FROM dpg WHERE dpgdokkeyi = 9800101 AND dpgkavkeyi = " + std::to_string(variant));
    }
    int32_t PageElements() { return Count("SELECT COUNT(*) FROM pro WHERE protyps = 2 AND promaskeyi = 9800101"); }
    int32_t Statuses(int32_t workflowObject) {
        return Count("SELECT COUNT(*) FROM wfs WHERE wfswobkeyi = " + std::to_string(workflowObject));
    }

    static Pairs PageKeys(const ZTObjArr &out) {
        return KeysOf<dpgData>(out, [](const dpgData &r) { return Pair(r.dpgkavkeyi, r.dpgsnrs); });
    }
    static Pairs ElementKeys(const ZTObjArr &out) {
        return KeysOf<proData>(out, [](const proData &r) { return Pair(r.prokeyi, r.prokavkeyi); });
    }
    static Keys ComponentKeys(const ZTObjArr &out) {
        return KeysOf<komData>(out, [](const komData &r) { return r.komkeyi; });
    }

    shippedtexts::ShippedMessages texts{3}; // English
};

// Every project variant: the rows of the document, its variant and files, pages completed to
// 5..8 in both variants (the stored one kept), Alpha's workflow object with its first status,
// the page element added for Beta under Alpha's key, and everything hanging on the elements.
TEST_F(DocumentRowCollectorTest, WholeDocumentCompletesPagesStatusAndPageElement) {
    Open(7);
    ZTObjArr out;
    ASSERT_EQ(out.Add(CallerRow()), 0);
    ASSERT_EQ(Load(kAlphaFile, 0, 0, out), 0) << log.All();

    ASSERT_EQ(RowsOf<kavKeyObj>(out).size(), 1u);
    EXPECT_EQ(out.GetAt(0)->GetClassId(), kavKeyObj::kClassId) << "appended after the caller's rows";
    EXPECT_EQ((KeysOf<dokData>(out, [](const dokData &r) { return Pair(r.dokkeyi, r.dokkavkeyi); })),
              (Pairs{{kDocument, kAlpha}, {kDocument, kBeta}}));
    EXPECT_EQ(KeysOf<dvaData>(out, [](const dvaData &r) { return r.dvakeyi; }), Keys{kDocVariant});
    EXPECT_EQ(KeysOf<dvfData>(out, [](const dvfData &r) { return r.dvfkeyi; }), (Keys{kAlphaFile, kBetaFile}));

    Pairs pages;
    for (int32_t variant : {kAlpha, kBeta})
        for (int16_t index = 0; index < 4; ++index)
            pages.insert({variant, index});
    EXPECT_EQ(PageKeys(out), pages);
    EXPECT_EQ(Pages(kAlpha), 4);
    EXPECT_EQ(Pages(kBeta), 4);
    EXPECT_EQ(Text("SELECT dpgflgi FROM dpg WHERE dpgdokkeyi = 9800101 AND dpgkavkeyi = 9800011 AND dpgsnrs = 1"),
              "77");

    EXPECT_EQ(KeysOf<wobData>(out, [](const wobData &r) { return r.wobkeyi; }), (Keys{9800401, 9800402}));
    EXPECT_EQ(KeysOf<wfsData>(out, [](const wfsData &r) { return Pair(r.wfswobkeyi, r.wfsstakeys); }),
              (Pairs{{9800401, 3}}));
    EXPECT_EQ(Text("SELECT wfsstakeys FROM wfs WHERE wfswobkeyi = 9800401"), "3");
    EXPECT_EQ(KeysOf<dveData>(out, [](const dveData &r) { return r.dvelvls; }), (std::multiset<int16_t>{0, 1}));
    EXPECT_EQ(KeysOf<rfaData>(out, [](const rfaData &r) { return r.rfakeyi; }), Keys{9800501});
    EXPECT_EQ(KeysOf<korData>(out, [](const korData &r) { return r.korkeyi; }), Keys{9800551});

    // The second document's page elements on pages 7 and 8 are elements like any other.
    EXPECT_EQ(ElementKeys(out), (Pairs{{kAnchor, kAlpha},
                                       {kAnchor, kBeta},
                                       {kBuoys, kAlpha},
                                       {kBuoys, kBeta},
                                       {kPageElement, kAlpha},
                                       {kPageElement, kBeta},
                                       {kOtherPageElement, kAlpha},
                                       {kOtherPageElement, kBeta}}));
    for (const proData *row : RowsOf<proData>(out)) {
        if (row->prokeyi != kPageElement || row->prokavkeyi != kBeta)
            continue;
        EXPECT_EQ(S(row->probezc), "Page element");
        EXPECT_EQ(row->prokatkeyi, kCatalog);
        EXPECT_EQ(row->promaskeyi, kDocument);
        EXPECT_EQ(row->prosnei, 5);
        EXPECT_EQ(row->prosnli, 8);
        EXPECT_EQ(row->protyps, 2);
        EXPECT_EQ(row->proptys, 2);
        EXPECT_EQ(row->provnrs, 1);
        EXPECT_EQ(row->prorfns, 7);
    }
    EXPECT_EQ(Text("SELECT prorfns || '/' || probezc FROM pro WHERE prokeyi = 9800605 AND prokavkeyi = 9800012"),
              "7/Page element");
    EXPECT_EQ(PageElements(), 2);

    EXPECT_EQ(KeysOf<ppzData>(out, [](const ppzData &r) { return Pair(r.ppzprokeyi, r.ppzsubkeyi); }),
              (Pairs{{kBuoys, kRedBuoy}}));
    EXPECT_EQ(KeysOf<artData>(out, [](const artData &r) { return r.artkeyi; }), Keys{9800901});
    EXPECT_EQ(KeysOf<aezData>(out, [](const aezData &r) { return r.aezprokeyi; }), Keys{kAnchor});
    EXPECT_EQ(KeysOf<prsData>(out, [](const prsData &r) { return r.prsartkeyi; }), Keys{9800901});
    EXPECT_EQ(KeysOf<aflData>(out, [](const aflData &r) { return r.aflartkeyi; }), Keys{9800901});
    EXPECT_EQ(KeysOf<pezData>(out, [](const pezData &r) { return r.pezprokeyi; }), Keys{kAnchor});
    EXPECT_EQ(KeysOf<pflData>(out, [](const pflData &r) { return Pair(r.pflobjkeyi, r.pfltyps); }),
              (Pairs{{9800901, 211}, {kAnchor, 170}}));
    const Keys images = ImageRightsMgr(factory).MaySeeAllImages() ? Keys{9800801, 9800802} : Keys{9800801};
    EXPECT_EQ(KeysOf<bozData>(out, [](const bozData &r) { return r.bozbldkeyi; }), images);
    EXPECT_EQ(KeysOf<lovData>(out, [](const lovData &r) { return r.lovkeyi; }), Keys{9800951});
    EXPECT_EQ(KeysOf<mlkData>(out, [](const mlkData &r) { return r.mlkprokeyi; }), Keys{kAnchor});
    EXPECT_EQ(KeysOf<lnkData>(out, [](const lnkData &r) { return r.lnkkeyi; }), Keys{9800961});

    EXPECT_EQ(ComponentKeys(out), (Keys{9800701, 9800702}));
    EXPECT_EQ(KeysOf<tczData>(out, [](const tczData &r) { return r.tczcobkeyi; }), Keys{9800701});
    EXPECT_EQ(KeysOf<gkoData>(out, [](const gkoData &r) { return r.gkokomkeyi; }), (Keys{9800701, 9800702}));
    EXPECT_EQ(KeysOf<bvwData>(out, [](const bvwData &r) { return r.bvwobjkeyi; }), Keys{9800701});
    EXPECT_EQ(KeysOf<kazData>(out, [](const kazData &r) { return r.kazkomkeyi; }), Keys{9800701});
    EXPECT_EQ((KeysOf<prorefData>(out, [](const prorefData &r) { return Pair(r.prokeyi, r.refprokeyi); })),
              (Pairs{{kAnchor, kRedBuoy}}));
}

// A second load finds what the first wrote and writes nothing more.
TEST_F(DocumentRowCollectorTest, SecondLoadWritesNothing) {
    Open(0);
    ZTObjArr first, second;
    ASSERT_EQ(Load(kAlphaFile, 0, 0, first), 0) << log.All();
    ASSERT_EQ(Load(kAlphaFile, 0, 0, second), 0) << log.All();
    EXPECT_EQ(PageKeys(second), PageKeys(first));
    EXPECT_EQ(ElementKeys(second), ElementKeys(first));
    EXPECT_EQ(second.GetCount(), first.GetCount());
    EXPECT_EQ(Pages(kAlpha) + Pages(kBeta), 8);
    EXPECT_EQ(Statuses(9800401), 1);
    EXPECT_EQ(PageElements(), 2);
    // Without a configured raster field the page element has none.
    EXPECT_EQ(Text("SELECT prorfns FROM pro WHERE prokeyi = 9800605 AND prokavkeyi = 9800012"), "0");
}

// Without any page element the first insert draws a new key and the other variant's page
// element shares it.
TEST_F(DocumentRowCollectorTest, FirstPageElementDrawsTheKeyForAll) {
    Open(0);
    Sql("DELETE FROM pro WHERE prokeyi = 9800605");
    ZTObjArr out;
    ASSERT_EQ(Load(kAlphaFile, 0, 0, out), 0) << log.All();
    std::set<int32_t> keys;
    Keys variants;
    for (const proData *row : RowsOf<proData>(out))
        if (row->protyps == 2 && row->promaskeyi == kDocument) {
            keys.insert(row->prokeyi);
            variants.insert(row->prokavkeyi);
        }
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_NE(*keys.begin(), 0);
    EXPECT_NE(*keys.begin(), kPageElement);
    EXPECT_EQ(variants, (Keys{kAlpha, kBeta}));
    EXPECT_EQ(Count("SELECT COUNT(DISTINCT prokeyi) FROM pro WHERE protyps = 2 AND promaskeyi = 9800101"), 1);
    EXPECT_EQ(PageElements(), 2);
}

// One project variant: only its document row, new pages, workflow object and raster fields; its
// page element goes under the key the document's page element has in the other variant.
TEST_F(DocumentRowCollectorTest, RestrictedToTheFilesVariant) {
    Open(0);
    ZTObjArr out;
    ASSERT_EQ(Load(kBetaFile, kBeta, 1, out), 0) << log.All();

    EXPECT_EQ((KeysOf<dokData>(out, [](const dokData &r) { return Pair(r.dokkeyi, r.dokkavkeyi); })),
              (Pairs{{kDocument, kBeta}}));
    // Stored pages of every variant are read; only the file's variant is completed.
    EXPECT_EQ(PageKeys(out), (Pairs{{kAlpha, 1}, {kBeta, 0}, {kBeta, 1}, {kBeta, 2}, {kBeta, 3}}));
    EXPECT_EQ(Pages(kAlpha), 1);
    EXPECT_EQ(KeysOf<wobData>(out, [](const wobData &r) { return r.wobkeyi; }), Keys{9800402});
    EXPECT_EQ(KeysOf<wfsData>(out, [](const wfsData &r) { return Pair(r.wfswobkeyi, r.wfsstakeys); }),
              (Pairs{{9800402, 4}}));
    EXPECT_EQ(Statuses(9800402), 1);
    EXPECT_EQ(Statuses(9800401), 0);
    EXPECT_EQ(KeysOf<rfaData>(out, [](const rfaData &r) { return r.rfakeyi; }), Keys{9800502});
    EXPECT_EQ(KeysOf<korData>(out, [](const korData &r) { return r.korkeyi; }), (Keys{9800551, 9800552}));
    EXPECT_EQ(ElementKeys(out),
              (Pairs{{kAnchor, kBeta}, {kBuoys, kBeta}, {kOtherPageElement, kBeta}, {kPageElement, kBeta}}));
    EXPECT_EQ(PageElements(), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pro WHERE promaskeyi = 9800101 AND prokeyi <> 9800605"), 0);
    EXPECT_EQ(ComponentKeys(out), Keys{9800702});
}

// Restricted to Beta while opening Alpha's file: Alpha's page element is read for the file, so
// nothing is written for it, and the elements are Beta's.
TEST_F(DocumentRowCollectorTest, RestrictedToAnotherVariantThanTheFiles) {
    Open(0);
    ZTObjArr out;
    ASSERT_EQ(Load(kAlphaFile, kBeta, 1, out), 0) << log.All();
    EXPECT_EQ((KeysOf<dokData>(out, [](const dokData &r) { return Pair(r.dokkeyi, r.dokkavkeyi); })),
              (Pairs{{kDocument, kAlpha}}));
    EXPECT_EQ(ElementKeys(out),
              (Pairs{{kAnchor, kBeta}, {kBuoys, kBeta}, {kOtherPageElement, kBeta}, {kPageElement, kAlpha}}));
    EXPECT_EQ(PageElements(), 1);
    EXPECT_EQ(Pages(kBeta), 0);
    EXPECT_EQ(Pages(kAlpha), 4);
}

// The restrict flag without a project variant collects every variant.
TEST_F(DocumentRowCollectorTest, RestrictWithoutVariantCollectsAll) {
    Open(0);
    ZTObjArr out;
    ASSERT_EQ(Load(kAlphaFile, 0, 1, out), 0) << log.All();
    EXPECT_EQ(RowsOf<dokData>(out).size(), 2u);
    EXPECT_EQ(PageKeys(out).size(), 8u);
}

// A load that fails after writing pages, a status entry and page elements takes them all back
// and deletes every row of the output; once the cause is gone the load works.
TEST_F(DocumentRowCollectorTest, FailedLoadLeavesNothingBehind) {
    Open(0);
    Sql("ALTER TABLE kaz RENAME TO kaz_away");
    ZTObjArr out;
    ASSERT_EQ(out.Add(CallerRow()), 0);
    EXPECT_NE(Load(kAlphaFile, 0, 0, out), 0);
    EXPECT_EQ(out.GetCount(), 0);
    EXPECT_EQ(Pages(kAlpha), 1);
    EXPECT_EQ(Pages(kBeta), 0);
    EXPECT_EQ(Statuses(9800401), 0);
    EXPECT_EQ(PageElements(), 1);

    Sql("ALTER TABLE kaz_away RENAME TO kaz");
    ASSERT_EQ(Load(kAlphaFile, 0, 0, out), 0) << log.All();
    EXPECT_EQ(PageKeys(out).size(), 8u);
    EXPECT_EQ(Pages(kAlpha) + Pages(kBeta), 8);
    EXPECT_EQ(PageElements(), 2);
}

// A missing variant file, document variant or document stops the load with its code.
TEST_F(DocumentRowCollectorTest, MissingRowsGiveTheirCodes) {
    Open(0);
    Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (9800303, 9800299, "
        "9800011, '', '', 1);"
        "INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (9800202, 9800199, 9800011, "
        "0, 'Orphan');"
        "INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (9800304, 9800202, "
        "9800011, '', '', 1);");
    const struct {
        int32_t file, variant, restrict, code;
    } cases[] = {
        {9899999, 0, 0, VESKNGERR_DVF_NOT_IN_DB},
        {9800303, 0, 0, VESKNGERR_DVA_NOT_IN_DB},
        {9800304, 0, 0, VESKNGERR_DOK_NOT_IN_DB},
        {9800304, kAlpha, 1, VESKNGERR_DOK_NOT_IN_DB},
    };
    for (const auto &c : cases) {
        ZTObjArr out;
        ASSERT_EQ(out.Add(CallerRow()), 0);
        EXPECT_EQ(Load(c.file, c.variant, c.restrict, out), c.code) << c.file;
        EXPECT_EQ(out.GetCount(), 0) << c.file;
    }
}

// An element put into a document: its rows in every variant with all that hangs on it; a
// failure empties the output, the caller's rows included.
TEST_F(DocumentRowCollectorTest, ElementRows) {
    Open(0);
    ZTObjArr out;
    ASSERT_EQ(out.Add(CallerRow()), 0);
    ASSERT_EQ(DocumentRowCollector(factory).CollectElementRows(kAnchor, kAlpha, 0, out), 0) << log.All();
    EXPECT_EQ(out.GetAt(0)->GetClassId(), kavKeyObj::kClassId);
    EXPECT_EQ(ElementKeys(out), (Pairs{{kAnchor, kAlpha}, {kAnchor, kBeta}}));
    EXPECT_EQ(KeysOf<artData>(out, [](const artData &r) { return r.artkeyi; }), Keys{9800901});
    EXPECT_EQ(KeysOf<lnkData>(out, [](const lnkData &r) { return r.lnkkeyi; }), Keys{9800961});
    EXPECT_EQ(KeysOf<pflData>(out, [](const pflData &r) { return Pair(r.pflobjkeyi, r.pfltyps); }),
              (Pairs{{9800901, 211}, {kAnchor, 170}}));
    EXPECT_EQ(ComponentKeys(out), (Keys{9800701, 9800702}));
    EXPECT_EQ(KeysOf<gkoData>(out, [](const gkoData &r) { return Pair(r.gkokomkeyi, r.gkokavkeyi); }),
              (Pairs{{9800701, kAlpha}, {9800702, kBeta}}));
    EXPECT_EQ(KeysOf<kazData>(out, [](const kazData &r) { return r.kazkomkeyi; }), Keys{9800701});
    EXPECT_EQ((KeysOf<prorefData>(out, [](const prorefData &r) { return Pair(r.prokeyi, r.refprokeyi); })),
              (Pairs{{kAnchor, kRedBuoy}}));

    Sql("ALTER TABLE kaz RENAME TO kaz_away");
    ZTObjArr failed;
    ASSERT_EQ(failed.Add(CallerRow()), 0);
    EXPECT_NE(DocumentRowCollector(factory).CollectElementRows(kAnchor, kAlpha, 0, failed), 0);
    EXPECT_EQ(failed.GetCount(), 0);
}

// An element document: the group with its sub-element; the components of the elements unless
// a non-empty list names others.
TEST_F(DocumentRowCollectorTest, ElementDocumentRows) {
    Open(0);
    ZTKeyArr none, given;
    ASSERT_EQ(given.Add(9800701), 0);
    const struct {
        const char *what;
        const ZTKeyArr *components;
        Keys expected;
    } cases[] = {
        {"no list", nullptr, Keys{9800703}},
        {"empty list", &none, Keys{9800703}},
        {"given list", &given, Keys{9800701}},
    };
    for (const auto &c : cases) {
        ZTObjArr out;
        ASSERT_EQ(DocumentRowCollector(factory).CollectElementDocumentRows(proKeyObj(kBuoys, kAlpha), 0, 1, out,
                                                                           c.components),
                  0)
            << c.what << log.All();
        EXPECT_EQ(ElementKeys(out), (Pairs{{kBuoys, kAlpha}, {kBuoys, kBeta}, {kRedBuoy, kAlpha}, {kRedBuoy, kBeta}}))
            << c.what;
        EXPECT_EQ(KeysOf<ppzData>(out, [](const ppzData &r) { return r.ppzsubkeyi; }), Keys{kRedBuoy}) << c.what;
        EXPECT_EQ(ComponentKeys(out), c.expected) << c.what;
        EXPECT_TRUE(RowsOf<prorefData>(out).empty()) << c.what;
    }
}

// Empty key lists make every sub-collection a no-op that keeps what the output holds.
TEST_F(DocumentRowCollectorTest, EmptyListsCollectNothing) {
    Open(0);
    DocumentRowCollector collector(factory);
    ZTKeyArr empty;
    ZTObjArr out;
    ASSERT_EQ(out.Add(CallerRow()), 0);
    EXPECT_EQ(collector.CollectElementDependents(empty, kAlpha, 0, out), 0);
    EXPECT_EQ(collector.CollectElementLayoutRows(empty, kAlpha, out), 0);
    EXPECT_EQ(collector.CollectComponentDependents(empty, kAlpha, 1, out), 0);
    EXPECT_EQ(collector.CollectSplitPartners(empty, kAlpha, out), 0);
    EXPECT_EQ(out.GetCount(), 1);
}

} // namespace document_row_collector_test
