// The order and position numbers of the elements on an open document's pages of the demo
// database, the documents that show an element (read once, then kept), the pagination variants
// of the open ones, and the pages of an element's link destinations.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/LinkInfoData.h"
#include "datamodel/dveData.h"
#include "datamodel/lnkData.h"
#include "datamodel/pavData.h"
#include "db/cnfData.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "managers/impl/ILinkMgr.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/objects/LinkHLO.h"
#include "managers/objects/PageRange.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/OpenDocuments.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace element_numbering_test {

// Variant keys: an element is looked up by its key together with one of these, so A in kBase and A
// in kSouth are separate cached objects, each with its own numbers.
constexpr int32_t kBase = 13500011;
constexpr int32_t kSouth = 13500012;
constexpr int32_t kDocument = 13500300;
constexpr int32_t kBaseFile = 13500321;
constexpr int32_t kA = 13500111, kB = 13500112, kC = 13500113, kM = 13500114, kD = 13500115;

using Values = std::map<int32_t, int32_t>; // element -> value

// Links of one source element, kept here; the link manager's other operations are not asked.
class HeldLinkMgr : public domaindoubles::Double<ILinkMgr> {
public:
    using Double::Double;
    // Answers for the one source set by the test; another source gets 0 and an empty list, like an
    // element without links.
    int32_t GetLinks(int32_t source, ZTPtrArr &links, int32_t) override {
        // Emptied before the source is compared, so entries from an earlier call cannot pass for
        // links of a source that has none.
        links.SetSize(0);
        ++asked;
        if (source != this->source)
            return 0;
        // The list receives plain pointers while held keeps the ownership. They stay valid only as
        // long as this manager lives and held is not changed.
        for (const auto &link : held)
            if (const int32_t rc = links.Add(static_cast<ZTObject *>(link.get())))
                return rc;
        return 0;
    }
    int32_t source = 0;
    int32_t asked = 0;
    std::vector<std::unique_ptr<LinkHLO>> held;
};

class ElementNumberingTest : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        // A failed ASSERT in the base SetUp ends only that function, so without this check the
        // code below would go on with a session that was not set up.
        if (HasFatalFailure())
            return;
        // Numbering works on open documents only, so each test starts with the kBase file open.
        open = Open(kBaseFile);
        ASSERT_NE(open, nullptr);
    }

    // Central-configuration rows of section PositionNumbers, as (key, value).
    void Configure(const std::vector<std::pair<std::string, std::string>> &values) {
        ZTUnknown *made = factory->GetManager(ICentralConfigMgr::kInterfaceId);
        ASSERT_NE(made, nullptr);
        // Gives back the reference that GetManager added. The pointer is still used below, which
        // relies on the factory holding the manager.
        made->Release();
        ZTObjArr rows;
        for (const auto &[key, value] : values) {
            cnfData row;
            row.cnfnamc = ZTWString(u"VESK");
            row.cnfsecc = ZTWString(u"PositionNumbers");
            row.cnftagc = demosession::W(key.c_str());
            row.cnfvalc = demosession::W(value.c_str());
            ASSERT_EQ(rows.Add(row), 0);
        }
        // The rows have to be in the manager before Load runs through the proxy. A failing ASSERT
        // in here leaves only Configure; the calling test carries on.
        ASSERT_EQ(dynamic_cast<ICentralConfigMgr *>(made)->LoadFromRows(rows), 0);
        ASSERT_EQ(CentralConfig(factory).Load(), 0);
    }

    // Both variants take the document, as its dve rows say.
    void ShareBetweenVariants() {
        auto *document = manager->FindCatalogDocument(dokKeyObj(kDocument, kBase));
        ASSERT_NE(document, nullptr);
        // One row per variant. All name kBase as the document's own variant and differ in
        // dvekvekeyi, so the kBase document is tied to kBase itself and to kSouth.
        for (int32_t variant : {kBase, kSouth}) {
            dveData row;
            row.dvedokkeyi = kDocument;
            row.dvekavkeyi = kBase;
            row.dvekvekeyi = variant;
            row.dvelvls = 0;
            ASSERT_EQ(document->AddEquivalent(row), 0);
        }
    }

    // Order numbers (pronums) by element. An element the variant does not have is left out rather
    // than entered as 0, so comparing maps also checks which elements exist: kSouth yields A, B
    // and C only.
    Values Numbers(int32_t variant) {
        Values out;
        for (int32_t key : {kA, kB, kC, kM, kD})
            if (const Element *element = elements->FindElement(proKeyObj(key, variant), 1))
                out[key] = element->GetData().pronums;
        return out;
    }
    // Position numbers (propnrs), a field apart from the order number: after an assignment C can
    // have order number 0 and position number 1.
    Values PositionNumbers(int32_t variant) {
        Values out;
        for (int32_t key : {kA, kB, kC, kM, kD})
            if (const Element *element = elements->FindElement(proKeyObj(key, variant), 1))
                out[key] = element->GetData().propnrs;
        return out;
    }

    // The order of the keys matters to SetElementNumbers, which numbers the elements as they are
    // listed.
    static ZTObjArr Keys(const std::vector<int32_t> &keys, int32_t variant) {
        ZTObjArr out;
        for (int32_t key : keys)
            out.Add(proKeyObj(key, variant));
        return out;
    }
    // Each pair is the first and last page of a range, both included: {1, 1} is page 1 alone, {1,
    // 2} is both pages.
    static ZTObjArr Ranges(const std::vector<std::pair<int32_t, int32_t>> &ranges) {
        ZTObjArr out;
        for (const auto &[first, last] : ranges)
            out.Add(PageRange(first, last));
        return out;
    }
    // Turns the list into a map by element key, so tests compare which text each element got and
    // not the order of the entries.
    static std::map<int32_t, std::string> Texts(const LBArray2 &texts) {
        std::map<int32_t, std::string> out;
        for (int32_t i = 0; i < texts.GetCount(); ++i)
            out[texts.GetKeyAt(i)] = demosession::S(*texts.GetTextAt(i));
        return out;
    }

    Document *open = nullptr;
};

TEST_F(ElementNumberingTest, SetElementNumbersCountsPastKindTwo) {
    // This local proxy hides the fixture's manager, the one ShareBetweenVariants uses to find the
    // document.
    ClientElementMgr manager(factory);
    const Values south = Numbers(kSouth);
    // C gets 1, M keeps 0 without using up a number, and A gets 2. B and D are not listed and keep
    // their 2 and 4, so B and A both have 2 afterwards.
    ASSERT_EQ(manager.SetElementNumbers(dokKeyObj(kDocument, kBase), Keys({kC, kM, kA}, kBase)), 0);
    EXPECT_EQ(Numbers(kBase), (Values{{kA, 2}, {kB, 2}, {kC, 1}, {kM, 0}, {kD, 4}}));
    // Without variants that share the document only the keys' own variant changes.
    EXPECT_EQ(Numbers(kSouth), south);
    EXPECT_EQ(elements->FindElement(proKeyObj(kC, kBase), 0)->GetState(), 2); // modified
    EXPECT_EQ(elements->FindElement(proKeyObj(kB, kBase), 0)->GetState(), 1); // not touched

    ShareBetweenVariants();
    // The keys name kBase only, yet kSouth must follow now that both variants take the document.
    ASSERT_EQ(manager.SetElementNumbers(dokKeyObj(kDocument, kBase), Keys({kA, kB, kC}, kBase)), 0);
    EXPECT_EQ(Numbers(kSouth), (Values{{kA, 1}, {kB, 2}, {kC, 3}}));
}

TEST_F(ElementNumberingTest, SortPutsLeadingFirstAndTrailingLast) {
    struct Case {
        const char *what;
        const char *sortAll;
        Values south;
    };
    for (const Case &c : {Case{"all variants", "1", {{kA, 3}, {kB, 2}, {kC, 1}}},
                          Case{"own variant only", "0", {{kA, 1}, {kB, 2}, {kC, 3}}}}) {
        SCOPED_TRACE(c.what);
        Configure({{"SortAllVariants", c.sortAll}});
        // Both variants go back to a known order on each pass, as the sort of the first case would
        // otherwise be the starting point of the second.
        ASSERT_EQ(elements->SetElementNumbers(dokKeyObj(kDocument, kBase), Keys({kA, kB, kC, kD}, kBase)), 0);
        ASSERT_EQ(elements->SetElementNumbers(dokKeyObj(kDocument, kSouth), Keys({kA, kB, kC}, kSouth)), 0);
        ZTKeyArr leading;
        ZTKeyArr trailing;
        ASSERT_EQ(leading.Add(kC), 0);
        ASSERT_EQ(trailing.Add(kA), 0);
        ASSERT_EQ(ClientElementMgr(factory).SortDocumentElements(dokKeyObj(kDocument, kBase), leading, trailing), 0);
        // C, then the master and the others in their order, A last.
        EXPECT_EQ(Numbers(kBase), (Values{{kA, 4}, {kB, 2}, {kC, 1}, {kM, 0}, {kD, 3}}));
        // With SortAllVariants at 1, kSouth is sorted by the same leading and trailing keys: C 1,
        // B 2, A 3. At 0 it keeps the 1, 2, 3 set above.
        EXPECT_EQ(Numbers(kSouth), c.south);
    }
}

TEST_F(ElementNumberingTest, PositionNumberTextsPerRange) {
    struct Case {
        const char *what;
        std::vector<std::pair<int32_t, int32_t>> presets;
        std::map<int32_t, std::string> texts;
    };
    const std::vector<Case> cases = {
        {"own types", {}, {{kM, "-"}, {kA, "1"}, {kB, "2"}, {kC, "1"}, {kD, "A"}}},
        {"B preset to letters, C to none", {{kB, 1}, {kC, 2}}, {{kM, "-"}, {kA, "1"}, {kB, "A"}, {kC, "-"}, {kD, "A"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Maps an element key to a numbering type that takes precedence over the element's own: 1
        // gives letters, 2 gives no number, shown as "-".
        ZTKeyValueMap presets;
        for (const auto &[key, type] : c.presets)
            ASSERT_EQ(presets.Set(key, type), 0);
        LBArray2 texts;
        // An entry from before the call has to disappear; if it stayed, key 1 would turn up in the
        // compared map.
        ASSERT_EQ(texts.Add(ZTWString(u"old"), 1), 0);
        ASSERT_EQ(ClientElementMgr(factory).GetPositionNumberTexts(dokKeyObj(kDocument, kBase), kavKeyObj(kBase),
                                                                   Ranges({{1, 1}, {1, 2}}), texts,
                                                                   c.presets.empty() ? nullptr : &presets),
                  0);
        // Page 1 lies in both ranges, but A and B are numbered in the first and not counted again
        // in the second. C therefore starts at "1" there, not at "3", and the letters start again
        // too: with B preset, both B and D get "A".
        EXPECT_EQ(Texts(texts), c.texts);
    }
}

TEST_F(ElementNumberingTest, AssignNumbersFromZeroInTheDocumentsVariant) {
    const Values south = PositionNumbers(kSouth);
    ASSERT_EQ(
        ClientElementMgr(factory).AssignDocumentPositionNumbers(dokKeyObj(kDocument, kBase), Ranges({{1, 1}, {2, 2}})),
        0);
    // Position numbers count per numbering type within a range. On page 2, C is the first numeric
    // element and D the first lettered one, so both get 1; M has no number and stays 0.
    EXPECT_EQ(PositionNumbers(kBase), (Values{{kA, 1}, {kB, 2}, {kC, 1}, {kM, 0}, {kD, 1}}));
    // Order numbers are the place in the range counted from 0, whatever the type: M 0, A 1, B 2 on
    // page 1, then C 0, D 1 on page 2.
    EXPECT_EQ(Numbers(kBase), (Values{{kA, 1}, {kB, 2}, {kC, 0}, {kM, 0}, {kD, 1}}));
    EXPECT_EQ(PositionNumbers(kSouth), south);

    // Several variants in one range: each element once, numbered in the first variant that has it.
    ZTObjArr variants;
    // The order of the variants decides: kSouth comes first and takes A, B and C, which leaves
    // only M and D to be numbered in kBase.
    ASSERT_EQ(variants.Add(kavKeyObj(kSouth)), 0);
    ASSERT_EQ(variants.Add(kavKeyObj(kBase)), 0);
    ASSERT_EQ(ClientElementMgr(factory).AssignPositionNumbers(dokKeyObj(kDocument, kBase), variants, Ranges({{1, 2}})),
              0);
    EXPECT_EQ(Numbers(kSouth), (Values{{kA, 0}, {kB, 1}, {kC, 2}}));
    EXPECT_EQ(PositionNumbers(kSouth), (Values{{kA, 1}, {kB, 2}, {kC, 3}}));
    EXPECT_EQ(Numbers(kBase), (Values{{kA, 1}, {kB, 2}, {kC, 0}, {kM, 0}, {kD, 1}})); // M, D: 0 and 1 again
    EXPECT_EQ(PositionNumbers(kBase), (Values{{kA, 1}, {kB, 2}, {kC, 1}, {kM, 0}, {kD, 1}}));
}

TEST_F(ElementNumberingTest, ConfiguredNumberListsShapeTheNumbers) {
    // A positive list supplies the numbers to hand out in order, and a negative list names those
    // to leave out. The lower-case "b" also rules out the letter "B".
    Configure({{"NumericPositiveList", "10,20"}, {"NumericNegativeList", "21"}, {"AlphaNegativeList", "b"}});
    // B numbered by letters.
    proData row;
    ASSERT_EQ(row = elements->FindElement(proKeyObj(kB, kBase), 0)->GetData(), 0);
    row.proptys = 1;
    // row is a copy, so changing it does not reach the cached element. B has to leave the cache
    // and be registered again with the new type.
    ASSERT_EQ(elements->UnloadElement(proKeyObj(kB, kBase)), 0);
    ASSERT_EQ(elements->RegisterElement(row), 0);

    LBArray2 texts;
    ASSERT_EQ(ClientElementMgr(factory).GetPositionNumberTexts(dokKeyObj(kDocument, kBase), kavKeyObj(kBase),
                                                               Ranges({{1, 2}}), texts, nullptr),
              0);
    // M none; A and C from the positive list; B the first letter; D skips the refused "B".
    EXPECT_EQ(Texts(texts), (std::map<int32_t, std::string>{{kM, "-"}, {kA, "10"}, {kB, "A"}, {kC, "20"}, {kD, "C"}}));
}

TEST_F(ElementNumberingTest, DocumentsThatAreNotOpenChangeNothing) {
    const Values base = Numbers(kBase);
    ClientElementMgr manager(factory);
    // The document key is the open one, but the variant is not, so the pair matches no open
    // document. The calls still return 0 and do nothing.
    const dokKeyObj closed(kDocument, 13599999);
    ZTKeyArr none;
    EXPECT_EQ(manager.SortDocumentElements(closed, none, none), 0);
    EXPECT_EQ(manager.AssignDocumentPositionNumbers(closed, Ranges({{1, 2}})), 0);
    LBArray2 texts;
    EXPECT_EQ(manager.GetPositionNumberTexts(closed, kavKeyObj(kBase), Ranges({{1, 2}}), texts, nullptr), 0);
    EXPECT_EQ(texts.GetCount(), 0);
    EXPECT_EQ(Numbers(kBase), base);
}

// The position sort numbers each range's elements by where they stand: page, then top, then
// left; kind 2 keeps 0, the other variant stays, and a file that is not open changes nothing.
TEST_F(ElementNumberingTest, PositionSortNumbersEachRangeByPageTopAndLeft) {
    // Moves the kBase element only. A failing ASSERT in the lambda ends the lambda, not the test.
    const auto Place = [&](int32_t key, double x, double y, int16_t page) {
        Element *element = elements->FindElement(proKeyObj(key, kBase), 0);
        ASSERT_NE(element, nullptr);
        element->SetPosition(x, y, page);
    };
    // Page 1: B above A. Page 2: C and D at one height, D further left.
    Place(kA, 10, 100, 1);
    Place(kB, 300, 50, 1);
    Place(kC, 200, 10, 2);
    Place(kD, 100, 10, 2);
    const Values south = Numbers(kSouth);
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> ranges;
        Values numbers;
    };
    // Two ranges each start at 1, giving D 1 and C 2 on page 2. A single range counts on across
    // the pages: B 1, A 2, D 3, C 4.
    const Case cases[] = {
        {{{1, 1}, {2, 2}}, {{kA, 2}, {kB, 1}, {kC, 2}, {kM, 0}, {kD, 1}}},
        {{{1, 2}}, {{kA, 2}, {kB, 1}, {kC, 4}, {kM, 0}, {kD, 3}}},
    };
    ClientElementMgr manager(factory);
    for (const Case &c : cases) {
        // Takes the key of the document's file, unlike the other calls here, which take the
        // document key.
        ASSERT_EQ(manager.UpdatePositionSort(dvfKeyObj(kBaseFile), Ranges(c.ranges)), 0);
        EXPECT_EQ(Numbers(kBase), c.numbers);
        EXPECT_EQ(Numbers(kSouth), south);
    }

    const Values before = Numbers(kBase);
    EXPECT_EQ(manager.UpdatePositionSort(dvfKeyObj(13599999), Ranges({{1, 2}})), 0);
    EXPECT_EQ(Numbers(kBase), before);
}

TEST_F(ElementNumberingTest, ElementDocumentsAreReadOnceThenKept) {
    ClientElementMgr manager(factory);
    ZTObjArr documents;
    ASSERT_EQ(manager.GetElementDocuments(proKeyObj(kC, kBase), documents), 0);
    ASSERT_EQ(documents.GetCount(), 1);
    // Each entry is a document key: the document number in the first column, its variant in the
    // second.
    EXPECT_EQ(SqlFirstKey(documents.GetAt(0)), kDocument);
    EXPECT_EQ(SqlKeyColumn(documents.GetAt(0), 1), kBase);

    // The kept list answers; the database is not read again.
    Sql("DELETE FROM dok WHERE dokkeyi = " + std::to_string(kDocument));
    ASSERT_EQ(manager.GetElementDocuments(proKeyObj(kC, kBase), documents), 0);
    // Still one entry although the array already held one, so the call refills the list instead of
    // adding to it.
    EXPECT_EQ(documents.GetCount(), 1);

    // An element that is not cached: the code and an empty list.
    EXPECT_EQ(manager.GetElementDocuments(proKeyObj(13500101, kBase), documents), VESKNGERR_PRO_NOTFOUND);
    EXPECT_EQ(documents.GetCount(), 0);
}

TEST_F(ElementNumberingTest, PaginationsOfTheOpenDocumentsOfAnElement) {
    ZTKeyArr paginations;
    // Asked by element key alone, without a variant.
    ASSERT_EQ(ClientElementMgr(factory).GetDocumentsOfElement(kA, paginations), 0);
    EXPECT_EQ(paginations.GetCount(), 0); // the open document has no pagination

    open->SetPaginationKey(pavKeyObj(13500400));
    ASSERT_EQ(paginations.Add(77), 0); // emptied first
    ASSERT_EQ(ClientElementMgr(factory).GetDocumentsOfElement(kA, paginations), 0);
    ASSERT_EQ(paginations.GetCount(), 1);
    EXPECT_EQ(paginations.GetAt(0), 13500400);
    // Puts the open document back to having no pagination before the fixture is taken down.
    open->SetPaginationKey(pavKeyObj(0));
}

TEST_F(ElementNumberingTest, LinkPagesOfThePaginationAndVariant) {
    auto *links = new HeldLinkMgr(model);
    // The factory takes over the new manager; links stays in use below to fill it.
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, ILinkMgr::kInterfaceId, links), 0);
    links->source = kA;
    struct Occurrence {
        int32_t link, pagination, variant, page, paginated;
    };
    // Two links; pages 5 and 3 paginated, 9 not; one entry of another variant and one of another
    // pagination that must not show; a page two links share comes once.
    const std::vector<Occurrence> occurrences = {{1, 400, kBase, 5, 1}, {1, 400, kBase, 9, 0},  {2, 400, kBase, 3, 1},
                                                 {2, 400, kBase, 5, 1}, {2, 400, kSouth, 7, 1}, {2, 401, kBase, 8, 1}};
    // Each link carries its own occurrences: link 1 has pages 5 and 9, link 2 has pages 3, 5, 7
    // and 8.
    for (int32_t link : {1, 2}) {
        lnkData row;
        row.lnkkeyi = link;
        links->held.push_back(std::make_unique<LinkHLO>(model, row));
        for (const Occurrence &o : occurrences)
            if (o.link == link) {
                LinkInfoData info;
                info.pavkeyi = o.pagination;
                info.kavkeyi = o.variant;
                info.pagenum = o.page;
                info.pagflag = o.paginated;
                ASSERT_EQ(links->held.back()->AddOccurrence(info), 0);
            }
    }
    ZTKeyArr pages;
    ZTKeyArr others;
    ASSERT_EQ(ClientElementMgr(factory).GetElementLinks(400, proKeyObj(kA, kBase), pages, others), 0);
    std::vector<int32_t> paginated, other;
    for (int32_t i = 0; i < pages.GetCount(); ++i)
        paginated.push_back(pages.GetAt(i));
    for (int32_t i = 0; i < others.GetCount(); ++i)
        other.push_back(others.GetAt(i));
    // Pagination 400 in kBase leaves the paginated pages 5, 3 and 5, which come back in ascending
    // order and without the repeat. Page 7 drops out by its variant, page 8 by its pagination.
    EXPECT_EQ(paginated, (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(other, (std::vector<int32_t>{9}));

    // The element's link text shows them the same way.
    ZTWString text;
    ASSERT_EQ(elements->FindElement(proKeyObj(kA, kBase), 0)->GetLinkText(pavKeyObj(400), text), 0);
    // Paginated pages are joined by commas, and the others follow in parentheses.
    EXPECT_EQ(demosession::S(text), "3,5(9)");

    // A pagination without entries gives nothing.
    ASSERT_EQ(ClientElementMgr(factory).GetElementLinks(402, proKeyObj(kA, kBase), pages, others), 0);
    // Both arrays still held the pages of the call before, so a sum of 0 also shows that they are
    // emptied when nothing is found.
    EXPECT_EQ(pages.GetCount() + others.GetCount(), 0);
}

} // namespace element_numbering_test
