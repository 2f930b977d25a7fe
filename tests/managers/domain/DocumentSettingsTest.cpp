// Taking a changed document row into the cached catalogue documents of an open document: the
// own variant's row is replaced, the shared columns reach the other variants' rows.
#include "datamodel/ktyData.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTNotify.h"
#include "datamodel/vgbData.h"
#include "managers/impl/ICatalogTypeMgr.h"
#include "managers/impl/IDocTemplateMgr.h"
#include "datamodel/komData.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/CatalogType.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/OpenDocuments.h"

namespace document_settings_test {

using namespace opendocuments;

// The catalogue type of the demo catalogue, as the catalogue-type manager holds it.
class HeldCatalogTypes : public domaindoubles::Double<ICatalogTypeMgr> {
public:
    using Double::Double;
    // The held type is created with new in the fixture and belongs to this double, so deleting the
    // manager frees it too; a type that was not set is null, which delete accepts.
    ~HeldCatalogTypes() override { delete type; }
    CatalogType *FindCatalogType(const ktyKeyObj &key) override {
        // Compares the ktykeyi column alone. With the type of 9700900 held, that key returns the
        // object; another number, or no type set yet, returns null.
        return type && type->GetKey().ktykeyi == key.ktykeyi ? type : nullptr;
    }
    CatalogType *type = nullptr;
};

class DocumentSettings : public OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone. Without this check
        // the lines below would go on with a session that is only half built.
        if (HasFatalFailure())
            return;
        types = new HeldCatalogTypes(model);
        ktyData row;
        ASSERT_EQ(ClientKtyMgr(model).LoadByKey(ktyKeyObj(9700900), row), 0) << log.All();
        types->type = new CatalogType(model, row);
        // The replacement comes before Open, so that opening the file already runs against the
        // held catalogue type.
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICatalogTypeMgr::kInterfaceId, types), 0);
        ASSERT_NE(Open(kNorthFile), nullptr);
    }

    // Returns the cached object itself, not a copy, so a pointer taken before an update shows the
    // row after it. The result is null when the store has no such key or the object is of another
    // class, hence the ASSERT_NE in the tests that work on it.
    CatalogDocument *Cached(int32_t variant) {
        return dynamic_cast<CatalogDocument *>(
            ObjectMgr(model, DocumentMgrImpl::kCatalogDocumentStore).Find(dokKeyObj(kDocument, variant)));
    }

    HeldCatalogTypes *types = nullptr;
};

TEST_F(DocumentSettings, SharedColumnsReachTheOtherVariantsUnsharedStayInOne) {
    CatalogDocument *north = Cached(kNorth);
    CatalogDocument *south = Cached(kSouth);
    ASSERT_NE(north, nullptr);
    ASSERT_NE(south, nullptr);
    // Copied before the update, because the south row is itself changed below and the old text is
    // needed for the comparison.
    const dokData southBefore = south->GetData();
    // Editing this copy leaves the cached row alone until the update. Its key columns are still
    // those of north, which makes north the own variant.
    dokData row = north->GetData();
    row.doksnli = 9;                           // shared: the page range
    row.dokbenc = ZTWString(u"Changed name");  // shared
    row.dokinfc = ZTWString(u"North only");    // kept per variant
    EXPECT_EQ(manager->UpdateCatalogDocument(row), 0);

    // The own variant takes the whole row, the unshared text included.
    EXPECT_TRUE(north->GetData().IsEqual(row));
    EXPECT_EQ(north->GetState().GetState(), 2);
    EXPECT_EQ(south->GetData().doksnli, 9);
    EXPECT_EQ(south->GetData().dokbenc, ZTWString(u"Changed name"));
    EXPECT_EQ(south->GetData().dokinfc, southBefore.dokinfc);
    // The key must stay that of south. Taking over the north row as a whole would put kNorth here.
    EXPECT_EQ(south->GetData().dokkavkeyi, kSouth);
    EXPECT_EQ(south->GetState().GetState(), 2);
}

TEST_F(DocumentSettings, UnsharedChangeAndLineBreaksAloneLeaveTheOtherVariantAsItIs) {
    CatalogDocument *north = Cached(kNorth);
    CatalogDocument *south = Cached(kSouth);
    ASSERT_NE(north, nullptr);
    ASSERT_NE(south, nullptr);
    // Read before the update, so the test compares with whatever state opening left and does not
    // depend on its number.
    const int32_t southState = south->GetState().GetState();
    dokData row = north->GetData();
    row.dokinfc = ZTWString(u"line one\nline two");
    EXPECT_EQ(manager->UpdateCatalogDocument(row), 0);
    EXPECT_EQ(north->GetData().dokinfc, ZTWString(u"line one\nline two"));
    EXPECT_EQ(south->GetState().GetState(), southState);
    EXPECT_EQ(south->GetData().dokinfc, ZTWString(u"South pages"));

    // The same text with CR LF is no change: the cached row keeps its form.
    row.dokinfc = ZTWString(u"line one\r\nline two");
    EXPECT_EQ(manager->UpdateCatalogDocument(row), 0);
    // The row passed in now holds CR LF, so finding the plain LF here shows that the cached row
    // was not replaced.
    EXPECT_EQ(north->GetData().dokinfc, ZTWString(u"line one\nline two"));
}

TEST_F(DocumentSettings, RowOfAnUncachedCatalogueDocumentChangesNothing) {
    CatalogDocument *north = Cached(kNorth);
    ASSERT_NE(north, nullptr);
    dokData row = north->GetData();
    // Only the variant part of the key is changed. The document number still matches both cached
    // documents, so a lookup by that number alone would wrongly let the shared value 42 through.
    row.dokkavkeyi = 9799999;
    row.doksnli = 42;
    // A row without a cached counterpart is not an error: the call returns 0.
    EXPECT_EQ(manager->UpdateCatalogDocument(row), 0);
    EXPECT_NE(north->GetData().doksnli, 42);
    EXPECT_EQ(Cached(kSouth)->GetData().doksnli, 5);
}

// Template loads and releases as the document's settings ask them; a load can be made to fail.
class RecordingTemplates : public domaindoubles::Double<IDocTemplateMgr> {
public:
    using Double::Double;
    int32_t LoadTemplate(const vgbKeyObj &key, int32_t edit, ZTNotify *notifier, DocTemplate **loaded) override {
        // Recorded before the result is decided, so a load that fails is listed as well. The
        // caller gets a null template even when the result is 0.
        loads.emplace_back(key.vgbkeyi, edit, notifier);
        *loaded = nullptr;
        return failLoad;
    }
    int32_t ReleaseTemplate(const vgbKeyObj &key, int32_t edit) override {
        releases.emplace_back(key.vgbkeyi, edit);
        return 0;
    }
    int32_t failLoad = 0;
    std::vector<std::tuple<int32_t, int32_t, ZTNotify *>> loads;
    std::vector<std::pair<int32_t, int32_t>> releases;
};

// The element manager with the row update the element objects ask for: the cached element takes
// the row (the real update comes with the element manager's changes).
class UpdatingElements : public ElementMgrImpl {
public:
    using ElementMgrImpl::ElementMgrImpl;
    int32_t UpdateElement(const proData &row, int32_t, ZTObjArr &) override {
        // Both key columns of the row pick the element. The unnamed number and the array are
        // ignored, so the caller's array comes back as it was passed.
        Element *element = FindElement(proKeyObj(row.prokeyi, row.prokavkeyi), 1);
        if (!element)
            return VESKNGERR_DOK_NOTFOUND;
        // SetData returns a state. Handing that on as the result would make a successful update
        // look like an error code.
        ZTDiscard(element->SetData(row), "gives the new state, not a code");
        return 0;
    }
};

// A progress display that is only handed on.
class SilentNotify : public ZTNotify {
public:
    int32_t Notify(const char *, int16_t) override { return 0; }
    int16_t GetShowLevel() override { return 0; }
    void Show(int32_t) override {}
    void Hide() override {}
    void SetHostBarFlag(int32_t) override {}
    // Answers that nothing was cancelled, so a change cannot be broken off through this display.
    int32_t WasCancelled() override { return 0; }
};

// Documents of the settings catalogue, opened as a load leaves them.
constexpr int32_t kSettingsFile = 11600301, kOwnTemplateFile = 11600311;
constexpr int32_t kSettingsDocument = 11600100, kOwnTemplateDocument = 11600110, kSettingsVariant = 11600001;
// The variant of kSettingsFile and its document row both use kTemplate. The variant of
// kOwnTemplateFile uses kVariantTemplate while its row names kTemplate. kNewTemplate is used by
// neither, so choosing it is a real change for both.
constexpr int32_t kTemplate = 11600700, kVariantTemplate = 11600701, kNewTemplate = 11600702;

// Puts the template and element doubles in place but opens no file. Each test opens what it needs,
// which lets one of them run the change on a document that is not loaded.
class ChangeSettings : public OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        templates = new RecordingTemplates(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocTemplateMgr::kInterfaceId, templates), 0);
        // The elements pointer is set to the replacement, so RasterField reads the same elements
        // that the change updates.
        elements = new UpdatingElements(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IElementMgr::kInterfaceId, elements), 0);
    }

    Document *OpenFile(int32_t file) {
        Document *document = Open(file);
        EXPECT_NE(document, nullptr);
        // The conditional avoids using a null document after the first expectation has failed.
        // EXPECT is used because ASSERT cannot return from a function with a result; callers
        // assert on the returned pointer.
        EXPECT_NE(document ? document->GetCatalogDocument() : nullptr, nullptr);
        return document;
    }
    int32_t RasterField(int32_t element) {
        const Element *found = elements->FindElement(proKeyObj(element, kSettingsVariant), 1);
        // An element that is not cached gives -1, which keeps it apart from 0, the value of a
        // raster field that was reset.
        return found ? found->GetData().prorafkeyi : -1;
    }
    int32_t Change(int32_t file, const dokData &row, int32_t templateKey, int32_t grid, const char16_t *name) {
        return manager->ChangeDocumentSettings(dvfKeyObj(file), row, templateKey, grid, ZTWString(name), &notifier);
    }

    RecordingTemplates *templates = nullptr;
    SilentNotify notifier;
};

TEST_F(ChangeSettings, NameAndGridAloneTouchNoElementNorTemplate) {
    Document *document = OpenFile(kSettingsFile);
    ASSERT_NE(document, nullptr);
    dokData row = document->GetCatalogDocument()->GetData();
    row.dokinfc = ZTWString(u"Renamed pages");
    // kTemplate is the template the variant already has, so the call differs from the present
    // settings only in row text, grid and name.
    EXPECT_EQ(Change(kSettingsFile, row, kTemplate, 11600950, u"Settings renamed"), 0);

    const DocumentVariant *variant = document->GetVariant();
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->GetData().dvaraskeyi, 11600950);
    EXPECT_EQ(variant->GetData().dvabezc, ZTWString(u"Settings renamed"));
    EXPECT_EQ(variant->GetData().dvavgbkeyi, kTemplate);
    EXPECT_EQ(document->GetCatalogDocument()->GetData().dokinfc, ZTWString(u"Renamed pages"));
    EXPECT_EQ(document->GetCatalogDocument()->GetState().GetState(), 2);
    EXPECT_TRUE(templates->loads.empty());
    EXPECT_TRUE(templates->releases.empty());
    EXPECT_EQ(RasterField(11600600), 11600800);
    EXPECT_EQ(RasterField(11600601), 11600801);
}

TEST_F(ChangeSettings, NewTemplateClearsRasterFieldsOfTheNewPagesAndSwapsTheTemplate) {
    Document *document = OpenFile(kSettingsFile);
    ASSERT_NE(document, nullptr);
    // Precondition for the row's template to follow the variant's at the end; a variant with a
    // different template takes the other path.
    ASSERT_EQ(document->VariantMatchesTemplate(), 1);
    // Opened only to bring element 11600602 of the other document into the cache. Otherwise
    // RasterField would give -1 for it, and the check that it keeps its value would mean nothing.
    ASSERT_NE(OpenFile(kOwnTemplateFile), nullptr);
    ASSERT_EQ(RasterField(11600602), 11600802) << "the element off the pages is cached too";
    dokData row = document->GetCatalogDocument()->GetData();
    row.doksnli = 1; // the new range keeps page 1 only
    EXPECT_EQ(Change(kSettingsFile, row, kNewTemplate, 0, u"Settings main"), 0);

    // The new page range decides, not the old one: 11600600 on page 1 is reset to 0, while
    // 11600601 falls outside the shortened range and keeps 11600801. The element of the other
    // document is left alone.
    EXPECT_EQ(RasterField(11600600), 0);
    EXPECT_EQ(RasterField(11600601), 11600801);
    EXPECT_EQ(RasterField(11600602), 11600802);
    ASSERT_EQ(templates->loads.size(), 1u);
    EXPECT_EQ(templates->loads[0], std::make_tuple(kNewTemplate, 0, static_cast<ZTNotify *>(&notifier)));
    // The template released is the one the variant had before, with the same edit value 0 as the
    // load, so loads and releases stay in balance.
    EXPECT_EQ(templates->releases, (std::vector<std::pair<int32_t, int32_t>>{{kTemplate, 0}}));
    EXPECT_EQ(document->GetVariant()->GetData().dvavgbkeyi, kNewTemplate);
    // The variant used the row's template: the row follows it.
    EXPECT_EQ(document->GetCatalogDocument()->GetData().dokvgbkeyi, kNewTemplate);
    EXPECT_EQ(document->GetCatalogDocument()->GetData().doksnli, 1);
}

TEST_F(ChangeSettings, VariantWithATemplateOfItsOwnKeepsTheRowsTemplate) {
    Document *document = OpenFile(kOwnTemplateFile);
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->VariantMatchesTemplate(), 0);
    const dokData row = document->GetCatalogDocument()->GetData();
    EXPECT_EQ(Change(kOwnTemplateFile, row, kNewTemplate, 0, u"Own template"), 0);
    EXPECT_EQ(document->GetVariant()->GetData().dvavgbkeyi, kNewTemplate);
    EXPECT_EQ(document->GetCatalogDocument()->GetData().dokvgbkeyi, kTemplate);
    // What is released is the variant's own 11600701, not the 11600700 named in the row, since the
    // row's template was not the one in use.
    EXPECT_EQ(templates->releases, (std::vector<std::pair<int32_t, int32_t>>{{kVariantTemplate, 0}}));
    EXPECT_EQ(RasterField(11600602), 0);
}

TEST_F(ChangeSettings, FailedTemplateLoadEndsTheChangeAndKeepsTheOldTemplate) {
    Document *document = OpenFile(kSettingsFile);
    ASSERT_NE(document, nullptr);
    // An arbitrary nonzero code, which must come back from the change unaltered.
    templates->failLoad = 0xE0051;
    dokData row = document->GetCatalogDocument()->GetData();
    row.dokinfc = ZTWString(u"Not taken");
    EXPECT_EQ(Change(kSettingsFile, row, kNewTemplate, 11600950, u"Not taken"), 0xE0051);
    EXPECT_EQ(document->GetVariant()->GetData().dvavgbkeyi, kTemplate);
    EXPECT_NE(document->GetVariant()->GetData().dvaraskeyi, 11600950);
    // The old template may be released only once the new one has loaded; otherwise a failed load
    // would leave the document without either.
    EXPECT_TRUE(templates->releases.empty());
    // The row is not taken over either, so a failed load leaves no half-made change behind.
    EXPECT_EQ(document->GetCatalogDocument()->GetData().dokinfc, ZTWString(u"Settings pages"));
}

TEST_F(ChangeSettings, DocumentNotLoadedChangesNothing) {
    dokData row;
    // Filled by hand, because without an opened file there is no cached row to copy.
    row.dokkeyi = kSettingsDocument;
    row.dokkavkeyi = kSettingsVariant;
    EXPECT_EQ(Change(kSettingsFile, row, kNewTemplate, 1, u"x"), 0);
    // The new template would cause a load if the document were found, so an empty list shows that
    // the change ended before that step.
    EXPECT_TRUE(templates->loads.empty());
}

TEST_F(ChangeSettings, AnotherVariantReHomesTheComponentsOfTheElementsOnItsPages) {
    Document *document = OpenFile(kSettingsFile);
    ASSERT_NE(document, nullptr);
    auto *components = dynamic_cast<ComponentMgrImpl *>(Registered(IComponentMgr::kInterfaceId));
    ASSERT_NE(components, nullptr);
    // Placed in the file but not yet in the document, and the other way round.
    const struct {
        // The first four columns and the mark are the starting point, the last two the result. The
        // mark in the file decides: marked, with document 0 and placement 0, becomes
        // kSettingsDocument and 1; unmarked, with the document set and placement 1, becomes 0 and
        // 2.
        int32_t component, element, document;
        int16_t placement;
        bool marked;
        int32_t expectedDocument;
        int16_t expectedPlacement;
    } cases[] = {
        {11600400, 11600600, 0, 0, true, kSettingsDocument, 1},
        {11600401, 11600601, kSettingsDocument, 1, false, 0, 2},
    };
    auto *file = dynamic_cast<DocVarFile *>(
        ObjectMgr(model, DocumentMgrImpl::kVariantFileStore).Find(dvfKeyObj(kSettingsFile)));
    ASSERT_NE(file, nullptr);
    for (const auto &c : cases) {
        komData row;
        row.komkeyi = c.component;
        row.komkavkeyi = kSettingsVariant;
        row.komprokeyi = c.element;
        row.komdokkeyi = c.document;
        row.komplas = c.placement;
        ASSERT_EQ(components->RegisterComponent(row), 0);
        if (c.marked) {
            // The mark is kept in the variant file and not in the component's row, which is how
            // the two can disagree before the change.
            ASSERT_EQ(file->SetComponentMark(komKeyObj(c.component, kSettingsVariant), 1), 0);
        }
    }
    dokData row = document->GetCatalogDocument()->GetData();
    // The sole difference from the cached row. Template and page range stay the same, so what
    // happens to the components follows from the other variant.
    row.dokdvakeyi = 11600201;
    EXPECT_EQ(Change(kSettingsFile, row, kTemplate, 0, u"Settings main"), 0);

    for (const auto &c : cases) {
        const LComponent *component = components->FindComponent(komKeyObj(c.component, kSettingsVariant), 1);
        ASSERT_NE(component, nullptr) << c.component;
        EXPECT_EQ(component->GetData().komdokkeyi, c.expectedDocument) << c.component;
        EXPECT_EQ(component->GetPlacementState(), c.expectedPlacement) << c.component;
    }
    // The variant's template is the document's: no raster field is reset, no template loaded.
    EXPECT_EQ(RasterField(11600600), 11600800);
    EXPECT_TRUE(templates->loads.empty());
    EXPECT_EQ(document->GetCatalogDocument()->GetData().dokdvakeyi, 11600201);
}

} // namespace document_settings_test
