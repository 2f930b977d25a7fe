// Elements of the demo database (keys 11900000 on) opened in documents of their own and put into
// loaded documents through the document manager the login made, with the real element,
// component, template and document-object managers: which components a selection loads, what
// a second load and the unloads take and give back, the read-only catalogue, and what a failing
// load leaves behind (nothing of its own, nothing it did not take).
#include "base/core/container/ZTObjArr.h"
#include "datamodel/korData.h"
#include "datamodel/rafData.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/impl/IRasterMgr.h"
#include "managers/proxies/ClientRafMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/RasterElement.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/domain/documents/CorrectionMgrImpl.h"
#include "managers/objects/Correction.h"
#include "tests/managers/domain/DocTemplateLoadSupport.h"
#include "tests/managers/domain/OpenDocuments.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace element_document_test {

constexpr int32_t kStudio = 11900001, kArchive = 11900002;
constexpr int32_t kBase = 11900011, kExport = 11900012, kArchiveBase = 11900021;
constexpr int32_t kRegion = 11900031, kExportType = 11900032;
constexpr int32_t kTemplate = 11900050, kPosterTemplate = 11900060, kNoTemplate = 11900099;
constexpr int32_t kStudioPagination = 11900051, kExportPagination = 11900052;
constexpr int32_t kSet = 11900101, kPad = 11900102, kLamp = 11900103, kChair = 11900111;
constexpr int32_t kSetText = 11900201, kSetLinkedText = 11900202, kSetFrame = 11900203, kSetPicture = 11900204,
                  kSetPrice = 11900205, kSetTable = 11900206, kSetLogo = 11900207, kSetExportText = 11900208,
                  kPadFrame = 11900211, kLampText = 11900221;
constexpr int32_t kCorrection = 11900301;
constexpr int32_t kStudioFile = 11900421;
constexpr int32_t kPosterBox = 11900801;

using Keys = std::set<int32_t>;

// The components of the demo elements with the variant each is cached under.
const std::map<int32_t, int32_t> kComponentVariants = {
    {kSetText, kBase},  {kSetLinkedText, kBase}, {kSetFrame, kBase},  {kSetPicture, kBase},
    {kSetPrice, 0},     {kSetTable, kBase},      {kSetLogo, kBase},   {kSetExportText, kExport},
    {kPadFrame, kBase}, {kLampText, kBase}};

// Element layouts read from their rows, as the raster manager holds them.
class RasterFields : public domaindoubles::Double<IRasterMgr> {
public:
    using Double::Double;
    ~RasterFields() override {
        for (auto &entry : held)
            delete entry.second;
    }
    RasterElement *GetRasterElement(const rafKeyObj &key, int32_t) override {
        if (auto found = held.find(key.rafkeyi); found != held.end())
            return found->second;
        rafData row;
        if (ClientRafMgr(context).LoadByKey(key, row) != 0)
            return nullptr;
        return held[key.rafkeyi] = new RasterElement(context, row, 0);
    }
    std::map<int32_t, RasterElement *> held;
};

// The real element cache; written rows are only recorded (element:raster field), as the
// element manager writes none yet.
class RecordingElements : public ElementMgrImpl {
public:
    using ElementMgrImpl::ElementMgrImpl;
    int32_t UpdateElement(const proData &row, int32_t, ZTObjArr &) override {
        updates.push_back(std::to_string(row.prokeyi) + ":" + std::to_string(row.prorafkeyi));
        return 0;
    }
    std::vector<std::string> updates;
};

class ElementDocumentTest : public opendocuments::OpenDocumentSession, protected templateloading::StandIns {
protected:
    // Both bases hold the object model; it is the same one.
    using OpenDocumentSession::model;

    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Install(factory));
        components = dynamic_cast<ComponentMgrImpl *>(Registered(IComponentMgr::kInterfaceId));
        ASSERT_NE(components, nullptr);
    }

    Document *HeldElementDocument(int32_t element, int32_t variant) {
        return dynamic_cast<Document *>(
            ObjectMgr(model, DocumentMgrImpl::kDocumentStore).Find(proKeyObj(element, variant)));
    }
    Keys CachedComponents() {
        Keys out;
        for (const auto &[key, variant] : kComponentVariants)
            if (components->FindCachedComponent(key, variant))
                out.insert(key);
        return out;
    }
    // The references on the read-only template; the one loaded last keeps one of the manager's
    // own while it is the current template.
    int32_t TemplateUses(int32_t key) {
        const ZTObject *found = FindIn(templateloading::kTemplates[0], vgbKeyObj(key));
        return found ? found->GetCount() : 0;
    }
    ZTObject *FindIn(int32_t store, const ZTObject &key) { return ObjectMgr(model, store).Find(key); }
    // Nothing of the studio's element documents is left in memory.
    void ExpectNothingHeld(const std::string &what) {
        EXPECT_EQ(HeldElementDocument(kSet, kBase), nullptr) << what;
        EXPECT_EQ(HeldElementDocument(kPad, kBase), nullptr) << what;
        EXPECT_FALSE(ElementCached(kSet, kBase)) << what;
        EXPECT_FALSE(ElementCached(kSet, kExport)) << what;
        EXPECT_FALSE(ElementCached(kPad, kBase)) << what;
        EXPECT_EQ(CachedComponents(), Keys{}) << what;
        EXPECT_EQ(FindIn(DocumentMgrImpl::kCorrectionStore, korKeyObj(kCorrection, 0)), nullptr) << what;
        EXPECT_EQ(TemplateUses(kTemplate), 1) << what;
        EXPECT_EQ(catalogs->loads[kStudio], catalogs->releases[kStudio]) << what;
    }

    ComponentMgrImpl *components = nullptr;
};

// The selection mode and kind mask choose the components; the sub-element comes along always.
TEST_F(ElementDocumentTest, SelectionChoosesTheComponents) {
    const komKeyObj picture(kSetPicture, kBase);
    const struct {
        const char *what;
        int32_t element;
        const komKeyObj *component;
        int32_t mode, mask;
        Keys expected;
    } cases[] = {
        {"every variant, all kinds", kSet, nullptr, 2, 63,
         Keys{kSetText, kSetLinkedText, kSetFrame, kSetPicture, kSetPrice, kSetTable, kSetLogo, kSetExportText,
              kPadFrame}},
        {"own variant, all kinds", kSet, nullptr, 1, 63,
         Keys{kSetText, kSetLinkedText, kSetFrame, kSetPicture, kSetPrice, kSetTable, kSetLogo}},
        {"mask 62 keeps kind 1 without komlf1i", kSet, nullptr, 1, 62, Keys{kSetText, kSetLogo}},
        {"mask 1 leaves kind 1 without komlf1i out", kSet, nullptr, 1, 1,
         Keys{kSetLinkedText, kSetFrame, kSetPicture, kSetPrice, kSetTable, kSetLogo}},
        {"mode 2 with a mask filters the own variant", kSet, nullptr, 2, 60, Keys{kSetText, kSetLinkedText, kSetLogo}},
        {"one component given", kSet, &picture, 2, 63, Keys{kSetPicture}},
        {"a mask that keeps none loads none", kPad, nullptr, 1, 4, Keys{}},
    };
    for (const auto &c : cases) {
        Document *document = nullptr;
        ASSERT_EQ(manager->LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(c.element, kBase), c.component,
                                               &document, c.mode, c.mask),
                  0)
            << c.what << log.All();
        ASSERT_NE(document, nullptr) << c.what;
        EXPECT_EQ(document, HeldElementDocument(c.element, kBase)) << c.what;
        EXPECT_TRUE(ElementCached(c.element, kBase)) << c.what;
        EXPECT_EQ(CachedComponents(), c.expected) << c.what;
        ASSERT_EQ(manager->UnloadElementDocument(proKeyObj(c.element, kBase)), 0) << c.what;
        ExpectNothingHeld(c.what);
    }
}

// Two callers of one element document share it; the first unload only gives its reference
// back, the last one releases sub-element, components, correction, catalogue and template.
TEST_F(ElementDocumentTest, SecondLoadSharesTheDocumentUntilTheLastUnload) {
    Document *first = nullptr, *second = nullptr;
    ASSERT_EQ(manager->LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kSet, kBase), nullptr, &first, 1, 63), 0)
        << log.All();
    ASSERT_EQ(manager->LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kSet, kBase), nullptr, &second, 1, 63), 0)
        << log.All();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetCount(), 2);
    EXPECT_TRUE(first->IsElementDocument());
    // Found under its element in its catalogue variant only, through the session's manager.
    DocumentMgr documents(factory);
    EXPECT_EQ(documents.FindElementDocument(proKeyObj(kSet, kBase)), first);
    EXPECT_EQ(documents.FindElementDocument(proKeyObj(kSet, kExport)), nullptr);
    EXPECT_EQ(documents.FindElementDocument(proKeyObj(kPad, kBase)), nullptr) << "a sub-element has none of its own";
    EXPECT_EQ(documents.FindElementDocument(proKeyObj()), nullptr);
    EXPECT_EQ(first->GetVgbKey().vgbkeyi, kTemplate);
    EXPECT_EQ(first->GetKatKeyValue(), kStudio);
    // The base variant has no pagination of its own: the catalogue's.
    EXPECT_EQ(first->GetPaginationKey().pavkeyi, kStudioPagination);
    EXPECT_EQ(first->IsReadOnly(), 0);
    auto *docTemplate = dynamic_cast<DocTemplate *>(FindIn(templateloading::kTemplates[0], vgbKeyObj(kTemplate)));
    ASSERT_NE(docTemplate, nullptr);
    EXPECT_EQ(docTemplate->GetKvtKey().kvtkeyi, kRegion);
    EXPECT_TRUE(ElementCached(kPad, kBase));
    EXPECT_NE(FindIn(DocumentMgrImpl::kCorrectionStore, korKeyObj(kCorrection, 0)), nullptr);
    EXPECT_EQ(catalogs->loads[kStudio], 1);
    // The correction manager lists it as the element's, among the done ones only once it is done;
    // an element not loaded is not found.
    auto *corrections = dynamic_cast<CorrectionMgrImpl *>(Registered(ICorrectionMgr::kInterfaceId));
    ASSERT_NE(corrections, nullptr);
    const auto listed = [&](int32_t element, bool done, int32_t expectedRc) {
        ZTObjArr keys;
        EXPECT_EQ(done ? corrections->GetDoneElementCorrections(proKeyObj(element, kBase), keys)
                       : corrections->GetElementCorrections(proKeyObj(element, kBase), keys),
                  expectedRc);
        Keys out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.insert(static_cast<const korKeyObj *>(keys.GetAt(i))->korkeyi);
        return out;
    };
    EXPECT_EQ(listed(kSet, false, 0), Keys{kCorrection});
    EXPECT_EQ(listed(kSet, true, 0), Keys{});
    ASSERT_EQ(corrections->GetCorrection(korKeyObj(kCorrection, 0))->SetDone(1), 0);
    EXPECT_EQ(listed(kSet, true, 0), Keys{kCorrection});
    EXPECT_EQ(listed(kChair, false, VESKNGERR_DVF_NOTFOUND), Keys{});

    ASSERT_EQ(manager->UnloadElementDocument(proKeyObj(kSet, kBase)), 0);
    EXPECT_EQ(HeldElementDocument(kSet, kBase), first);
    EXPECT_TRUE(ElementCached(kSet, kBase));
    EXPECT_TRUE(ElementCached(kPad, kBase));
    EXPECT_NE(FindIn(DocumentMgrImpl::kCorrectionStore, korKeyObj(kCorrection, 0)), nullptr);
    EXPECT_EQ(TemplateUses(kTemplate), 2);
    EXPECT_EQ(catalogs->releases[kStudio], 0);

    ASSERT_EQ(manager->UnloadElementDocument(proKeyObj(kSet, kBase)), 0);
    ExpectNothingHeld("last unload");
    EXPECT_EQ(documents.FindElementDocument(proKeyObj(kSet, kBase)), nullptr) << "closed";
    EXPECT_EQ(catalogs->releases[kStudio], 1);
    // Not loaded any more: nothing to do.
    EXPECT_EQ(manager->UnloadElementDocument(proKeyObj(kSet, kBase)), 0);
    EXPECT_EQ(catalogs->releases[kStudio], 1);
}

// The export variant has a pagination and a variant type of its own.
TEST_F(ElementDocumentTest, VariantGivesPaginationAndTemplateVariantType) {
    Document *document = nullptr;
    ASSERT_EQ(
        manager->LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kSet, kExport), nullptr, &document, 1, 63), 0)
        << log.All();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetPaginationKey().pavkeyi, kExportPagination);
    auto *docTemplate = dynamic_cast<DocTemplate *>(FindIn(templateloading::kTemplates[0], vgbKeyObj(kTemplate)));
    ASSERT_NE(docTemplate, nullptr);
    EXPECT_EQ(docTemplate->GetKvtKey().kvtkeyi, kExportType);
    EXPECT_EQ(CachedComponents(), (Keys{kSetPrice, kSetExportText}));
    ASSERT_EQ(manager->UnloadElementDocument(proKeyObj(kSet, kExport)), 0);
    EXPECT_EQ(HeldElementDocument(kSet, kExport), nullptr);
    ExpectNothingHeld("export variant");
}

// A catalogue flagged read-only opens its element documents in their own variant only, and the
// element document, opened to work on the element, is not read-only.
TEST_F(ElementDocumentTest, ReadOnlyCatalogueKeepsItsOwnVariant) {
    Document *document = nullptr;
    ASSERT_EQ(manager->LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kChair, kArchiveBase), nullptr, &document,
                                           1, 63),
              0)
        << log.All();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->IsReadOnly(), 0);
    EXPECT_EQ(document->IsOwnVariantOnly(), 1);
    ASSERT_EQ(manager->UnloadElementDocument(proKeyObj(kChair, kArchiveBase)), 0);
    EXPECT_EQ(catalogs->loads[kArchive], 1);
    EXPECT_EQ(catalogs->releases[kArchive], 1);
}

// A load under another template than the open element document's is refused and leaves the
// open one as it was.
TEST_F(ElementDocumentTest, OtherTemplateLeavesTheOpenDocument) {
    Document *open = nullptr;
    ASSERT_EQ(manager->LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kSet, kBase), nullptr, &open, 1, 63), 0)
        << log.All();
    Document *other = nullptr;
    EXPECT_EQ(
        manager->LoadElementDocument(vgbKeyObj(kPosterTemplate), proKeyObj(kSet, kBase), nullptr, &other, 1, 63),
        VESKNGERR_PRO_DOC_OTHER_TEMPLATE);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(HeldElementDocument(kSet, kBase), open);
    EXPECT_EQ(open->GetCount(), 1);
    EXPECT_TRUE(ElementCached(kSet, kBase));
    EXPECT_EQ(TemplateUses(kPosterTemplate), 0);
    ASSERT_EQ(manager->UnloadElementDocument(proKeyObj(kSet, kBase)), 0);
    ExpectNothingHeld("after the refused load");
}

// A failing load leaves the object model as it found it: it gives back the catalogue only when
// it took it, and an element that another document holds keeps its reference.
TEST_F(ElementDocumentTest, FailingLoadGivesBackOnlyWhatItTook) {
    // The set held by someone else beforehand.
    ASSERT_EQ(manager->LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kPad, kBase), nullptr, nullptr, 2, 63), 0)
        << log.All();
    ASSERT_TRUE(ElementCached(kPad, kBase));
    const struct {
        const char *what;
        int32_t docTemplate, variant;
        int32_t catalogLoads;
    } cases[] = {
        {"unknown catalogue variant", kTemplate, 11900099, 0},
        {"unknown template", kNoTemplate, kBase, 1},
    };
    for (const auto &c : cases) {
        const int32_t loadsBefore = catalogs->loads[kStudio], releasesBefore = catalogs->releases[kStudio];
        Document *document = nullptr;
        EXPECT_NE(manager->LoadElementDocument(vgbKeyObj(c.docTemplate), proKeyObj(kSet, c.variant), nullptr,
                                               &document, 1, 63),
                  0)
            << c.what;
        EXPECT_EQ(document, nullptr) << c.what;
        EXPECT_EQ(HeldElementDocument(kSet, c.variant), nullptr) << c.what;
        EXPECT_EQ(catalogs->loads[kStudio] - loadsBefore, c.catalogLoads) << c.what;
        EXPECT_EQ(catalogs->releases[kStudio] - releasesBefore, c.catalogLoads) << c.what;
        EXPECT_FALSE(ElementCached(kSet, kBase)) << c.what;
        EXPECT_TRUE(ElementCached(kPad, kBase)) << c.what;
        EXPECT_EQ(TemplateUses(kTemplate), 2) << c.what;
        EXPECT_NE(HeldElementDocument(kPad, kBase), nullptr) << c.what;
    }
    ASSERT_EQ(manager->UnloadElementDocument(proKeyObj(kPad, kBase)), 0);
    ExpectNothingHeld("after the failed loads");
}

// An element put into a loaded document comes with its components; without the document
// loaded there is nothing to put it into.
TEST_F(ElementDocumentTest, ElementIntoLoadedDocument) {
    EXPECT_EQ(manager->LoadElementIntoDocument(proKeyObj(kLamp, kBase), dvfKeyObj(kStudioFile)),
              VESKNGERR_DOK_NOTFOUND);
    EXPECT_FALSE(ElementCached(kLamp, kBase));

    Document *document = Open(kStudioFile);
    ASSERT_NE(document, nullptr);
    ASSERT_FALSE(ElementCached(kLamp, kBase));
    ASSERT_EQ(manager->LoadElementIntoDocument(proKeyObj(kLamp, kBase), dvfKeyObj(kStudioFile)), 0) << log.All();
    EXPECT_TRUE(ElementCached(kLamp, kBase));
    EXPECT_EQ(CachedComponents(), Keys{kLampText});
}

// The element manager hands an element's document objects to the document manager and answers
// what it answered.
TEST_F(ElementDocumentTest, ElementManagerPutsTheElementIntoTheLoadedDocument) {
    EXPECT_EQ(elements->CreateElementDocumentObjects(proKeyObj(kLamp, kBase), dvfKeyObj(kStudioFile)),
              VESKNGERR_DOK_NOTFOUND);
    ASSERT_NE(Open(kStudioFile), nullptr);
    ASSERT_FALSE(ElementCached(kLamp, kBase));
    ASSERT_EQ(elements->CreateElementDocumentObjects(proKeyObj(kLamp, kBase), dvfKeyObj(kStudioFile)), 0) << log.All();
    EXPECT_TRUE(ElementCached(kLamp, kBase));
    EXPECT_EQ(CachedComponents(), Keys{kLampText});
}

// The model that LoadDocumentModel loaded leaves with its objects and catalogue; the template,
// which it never took, is not touched.
TEST_F(ElementDocumentTest, UnloadDocumentUndoesTheModelLoad) {
    ASSERT_EQ(manager->LoadDocumentModel(dvfKeyObj(kStudioFile)), 0) << log.All();
    ASSERT_NE(manager->FindDocument(dvfKeyObj(kStudioFile)), nullptr);
    EXPECT_EQ(catalogs->loads[kStudio], 1);
    EXPECT_TRUE(Cached(DocumentMgrImpl::kVariantFileStore, dvfKeyObj(kStudioFile)));

    EXPECT_EQ(manager->UnloadDocument(dvfKeyObj(kStudioFile)), 0);
    EXPECT_EQ(manager->FindDocument(dvfKeyObj(kStudioFile)), nullptr);
    EXPECT_FALSE(Cached(DocumentMgrImpl::kVariantFileStore, dvfKeyObj(kStudioFile)));
    EXPECT_FALSE(Cached(DocumentMgrImpl::kCatalogDocumentStore, dokKeyObj(11900401, kBase)));
    EXPECT_EQ(catalogs->releases[kStudio], 1);
    EXPECT_TRUE(loader->loads.empty());
    // Nothing loaded: nothing happens.
    EXPECT_EQ(manager->UnloadDocument(dvfKeyObj(kStudioFile)), 0);
    EXPECT_EQ(catalogs->releases[kStudio], 1);
}

// The element loses an element layout of another template than the one it is shown with, and
// keeps one of its own.
TEST_F(ElementDocumentTest, RasterFieldOfAnotherTemplateIsCleared) {
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IRasterMgr::kInterfaceId, new RasterFields(model)), 0);
    auto *recording = new RecordingElements(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IElementMgr::kInterfaceId, recording), 0);
    elements = recording;
    const struct {
        const char *what;
        int32_t docTemplate;
        std::vector<std::string> updates;
    } cases[] = {
        {"the layout's own template", kPosterTemplate, {}},
        {"another template", kTemplate, {std::to_string(kSet) + ":0"}},
    };
    for (const auto &c : cases) {
        recording->updates.clear();
        ASSERT_EQ(manager->LoadElementDocument(vgbKeyObj(c.docTemplate), proKeyObj(kSet, kBase), nullptr, nullptr, 1, 63),
                  0)
            << c.what << log.All();
        EXPECT_EQ(recording->updates, c.updates) << c.what;
        ASSERT_EQ(manager->UnloadElementDocument(proKeyObj(kSet, kBase)), 0) << c.what;
        EXPECT_FALSE(ElementCached(kSet, kBase)) << c.what;
    }
}

} // namespace element_document_test
