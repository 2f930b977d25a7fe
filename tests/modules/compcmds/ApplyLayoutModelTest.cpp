// The element-layout and page-layout commands on the object model of the demo documents: the
// server's layout service and the raster rules are doubles that record what they are asked and
// answer what the test says, the components module is a double that reports the overset text each
// element update leaves, and there is no host command path.
#include "app/contracts/IModFeaturePoint.h"
#include "app/contracts/IModField.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "datamodel/proData.h"
#include "datamodel/rafData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "managers/impl/ICentralConfig.h"
#include "managers/impl/IRasterLayoutMgr.h"
#include "managers/impl/IRasterMgr.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdApplyElementLayout.h"
#include "modules/compcmds/CmdApplyPageLayout.h"
#include "modules/compcmds/CmdUpdateElemComps.h"
#include "managers/objects/LComponent.h"
#include "tests/managers/objects/DocumentModel.h"
#include "tests/support/CompModuleDouble.h"
#include "tests/support/FeaturePointModuleDouble.h"
#include "tests/support/FieldModuleDouble.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace apply_layout_model_test {

// The north variant's file 600 of the cover; element 2001 stands on it.
constexpr int32_t kFile = 600, kNorth = 101, kElement = 2001, kLayout = 77, kTemplate = 40;

// What the layout service was asked, one line per call.
class LayoutService : public domaindoubles::Double<IRasterLayoutMgr> {
public:
    using Double::Double;
    int32_t ApplyElementLayoutInDocument(const dokKeyObj &document, const proKeyObj &element, const rafKeyObj &layout,
                                         int32_t applyGlobal, int32_t addMissing) override {
        return Record("document " + std::to_string(document.dokkeyi), element, layout, applyGlobal, addMissing);
    }
    int32_t ApplyElementLayout(const vgbKeyObj &docTemplate, const proKeyObj &element, const rafKeyObj &layout,
                               int32_t applyGlobal, int32_t addMissing) override {
        // The server changes the element's placement state while it lays out.
        if (Element *row = ClientElementMgr(context).FindElement(element, 0))
            row->SetPfg(9);
        return Record("template " + std::to_string(docTemplate.vgbkeyi), element, layout, applyGlobal, addMissing);
    }
    int32_t ApplyPageLayout(const dokKeyObj &document, int32_t force, int32_t applyGlobal, int32_t addMissing) override {
        calls.push_back("page " + std::to_string(document.dokkeyi) + " force " + std::to_string(force) + " global " +
                        std::to_string(applyGlobal) + " missing " + std::to_string(addMissing));
        return result;
    }
    int32_t Record(const std::string &where, const proKeyObj &element, const rafKeyObj &layout, int32_t applyGlobal,
                   int32_t addMissing) {
        calls.push_back(where + " element " + std::to_string(element.prokeyi) + " layout " +
                        std::to_string(layout.rafkeyi) + " global " + std::to_string(applyGlobal) + " missing " +
                        std::to_string(addMissing));
        return calls.size() == failingCall ? VESKNGERR_PRO_NOTFOUND : result;
    }
    std::vector<std::string> calls;
    size_t failingCall = 0;
    int32_t result = 0;
};

class RasterRules : public domaindoubles::Double<IRasterMgr> {
public:
    using Double::Double;
    int32_t HasComponentRelations(const rafKeyObj &, int32_t) override { return relations; }
    int32_t relations = 1;
};

// The components module: each element update leaves the overset the test lists.
class ElementUpdates : public IxModule, public testsupport::CompModuleDouble {
public:
    ElementUpdates() : IxModule(1004) {}
    int32_t UpdateElementComponents(const IxUIDRef &, Document &, const proKeyObj &element, int32_t assetFilter,
                                    int32_t noOrderCheck, int32_t *count) override {
        updates.push_back("element " + std::to_string(element.prokeyi) + " filter " + std::to_string(assetFilter) +
                          " order " + std::to_string(noOrderCheck) + (count ? " counted" : ""));
        if (count)
            *count = overset.empty() ? 0 : overset.front();
        if (!overset.empty())
            overset.erase(overset.begin());
        return 0;
    }
    int32_t UpdateAllComponents(const IxUIDRef &, Document &, int32_t anyVariant) override {
        updates.push_back("all " + std::to_string(anyVariant));
        return allResult;
    }
    std::vector<int32_t> overset;
    std::vector<std::string> updates;
    int32_t allResult = 0;
};

IxModuleManager *g_modules = nullptr;
IxMsgEventManager *g_messages = nullptr;
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}

class App : public VeskLayoutAppImpl {
public:
    explicit App(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }

private:
    DataModelFactory *m_factory;
};

class ApplyLayoutModelTest : public documentmodel::DocumentModel {
protected:
    void SetUp() override {
        DocumentModel::SetUp();
        if (HasFatalFailure())
            return;
        layouts = new LayoutService(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IRasterLayoutMgr::kInterfaceId, layouts), 0);
        rules = new RasterRules(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IRasterMgr::kInterfaceId, rules), 0);
        app = std::make_unique<App>(factory);
        g_modules = &modules;
        g_messages = &messages;
        cover = std::make_unique<Document>(model, dvfKeyObj(kFile), kavKeyObj(kNorth), kavKeyObj(kNorth));
    }
    void TearDown() override {
        cover.reset();
        g_modules = nullptr;
        g_messages = nullptr;
        DocumentModel::TearDown();
    }
    int32_t ApplyElement(Document &document, int32_t resolveOverflow) {
        CmdApplyElementLayout command(app.get());
        command.SetDocument(&document);
        command.SetElement(proKeyObj(kElement, kNorth));
        command.SetLayout(rafKeyObj(kLayout));
        command.SetAssetFilter(1);
        command.SetResolveOverflow(resolveOverflow);
        const int32_t rc = command.Do();
        passes = command.GetPasses();
        return rc;
    }

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    IxModuleManager modules;
    IxMsgEventManager messages;
    std::unique_ptr<App> app;
    std::unique_ptr<Document> cover;
    LayoutService *layouts = nullptr;
    RasterRules *rules = nullptr;
    int32_t passes = 0;
};

// The layout is applied again when the first update left overset text, three times in all, missing
// components added only the first time; without overset text, without relations between the
// layout's components, or without resolving the overflow, once is enough.
TEST_F(ApplyLayoutModelTest, AnElementLayoutIsAppliedAgainWhileTextStaysOversetAtMostThreeTimes) {
    const std::string first = "document " + std::to_string(cover->GetDokKeyValue()) + " element 2001 layout 77 global 0 ";
    const struct {
        const char *name;
        std::vector<int32_t> overset;
        int32_t relations, resolve, passes;
    } cases[] = {
        {"overset after the first update", {2, 0, 0}, 1, 1, 3},
        {"no overset", {0, 2}, 1, 1, 1},
        {"no relations", {2, 1}, 0, 1, 1},
        {"overflow not resolved", {2, 1}, 1, 0, 1},
    };
    for (const auto &c : cases) {
        ElementUpdates module;
        module.overset = c.overset;
        rules->relations = c.relations;
        layouts->calls.clear();
        EXPECT_EQ(ApplyElement(*cover, c.resolve), 0) << c.name;
        EXPECT_EQ(passes, c.passes) << c.name;
        std::vector<std::string> calls, updates;
        for (int32_t pass = 0; pass < c.passes; ++pass) {
            calls.push_back(first + "missing " + (pass == 0 ? "1" : "0"));
            updates.push_back(std::string("element 2001 filter 1 order 0") + (pass == 0 && c.resolve ? " counted" : ""));
        }
        EXPECT_EQ(layouts->calls, calls) << c.name;
        EXPECT_EQ(module.updates, updates) << c.name;
    }
}

// A pass the server refuses ends the passes with its error and updates nothing more.
TEST_F(ApplyLayoutModelTest, AFailingPassEndsThePassesWithItsErrorAndAnElementDocumentKeepsItsElement) {
    ElementUpdates module;
    module.overset = {3, 3, 3};
    layouts->failingCall = 2;
    EXPECT_EQ(ApplyElement(*cover, 1), VESKNGERR_PRO_NOTFOUND);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(module.updates.size(), 1u) << "the failed pass updates nothing";

    // An element document lays out through its template, and its element keeps its placement
    // state whatever the server did to it.
    Element *element = ClientElementMgr(model).FindElement(proKeyObj(kElement, kNorth), 0);
    ASSERT_NE(element, nullptr);
    element->SetPfg(2);
    Document stand(model, vgbKeyObj(kTemplate), proKeyObj(kElement, kNorth));
    ASSERT_TRUE(stand.IsElementDocument());
    layouts->failingCall = 0;
    layouts->calls.clear();
    module.overset = {};
    EXPECT_EQ(ApplyElement(stand, 1), 0);
    EXPECT_EQ(layouts->calls, (std::vector<std::string>{"template 40 element 2001 layout 77 global 0 missing 1"}));
    EXPECT_EQ(element->GetData().propfgs, 2);
}

TEST_F(ApplyLayoutModelTest, WithADropPositionButNoDocumentNothingIsAsked) {
    ElementUpdates module;
    CmdApplyElementLayout command(app.get());
    command.SetElement(proKeyObj(kElement, kNorth));
    command.SetPosition(ZTRealPoint(10, 20));
    EXPECT_EQ(command.Do(), VESKNGERR_DOK_NOTFOUND);
    EXPECT_TRUE(layouts->calls.empty());
    EXPECT_TRUE(module.updates.empty());
}

// The page layout is applied with the missing components added, then every placed component of
// the document is updated in any variant; a refused layout or a failed update is the result.
TEST_F(ApplyLayoutModelTest, APageLayoutUpdatesAllComponentsAfterTheServerAppliedIt) {
    const struct {
        const char *name;
        int32_t layoutResult, updateResult, result;
        std::vector<std::string> updates;
    } cases[] = {
        {"applied", 0, 0, 0, {"all 1"}},
        {"refused by the server", VESKNGERR_PRO_NOTFOUND, 0, VESKNGERR_PRO_NOTFOUND, {}},
        {"update failed", 0, static_cast<int32_t>(ZTErr::CMDCANC), static_cast<int32_t>(ZTErr::CMDCANC), {"all 1"}},
    };
    for (const auto &c : cases) {
        ElementUpdates module;
        module.allResult = c.updateResult;
        layouts->result = c.layoutResult;
        layouts->calls.clear();
        CmdApplyPageLayout command(app.get());
        command.SetDocument(cover.get());
        command.SetForceElementLayouts(1);
        EXPECT_EQ(command.Do(), c.result) << c.name;
        EXPECT_EQ(layouts->calls, (std::vector<std::string>{"page " + std::to_string(cover->GetDokKeyValue()) +
                                                            " force 1 global 1 missing 1"}))
            << c.name;
        EXPECT_EQ(module.updates, c.updates) << c.name;
    }
    CmdApplyPageLayout none(app.get());
    EXPECT_EQ(none.Do(), VESKNGERR_DOK_NOTFOUND);
}

// The fields module: the progress display each update of all fields was given.
class FieldUpdates : public IxModule, public testsupport::FieldModuleDouble {
public:
    FieldUpdates() : IxModule(1011) {}
    int32_t UpdateAllFields(const IxUIDRef &, Document &, DocTemplate *, int32_t, int32_t,
                            ZTNotify *progress) override {
        shown.push_back(progress);
        return 0;
    }
    std::vector<ZTNotify *> shown;
};

class SilentNotify : public ZTNotify {
public:
    int32_t Notify(const char *, int16_t) override { return 0; }
    int16_t GetShowLevel() override { return 0; }
    void Show(int32_t) override {}
    void Hide() override {}
    void SetHostBarFlag(int32_t) override {}
    int32_t WasCancelled() override { return 0; }
};

// Both layout commands hand their progress display on to the update of the fields, once per
// pass of the element layout.
TEST_F(ApplyLayoutModelTest, TheFieldUpdateOfBothLayoutsShowsTheCommandsProgress) {
    ElementUpdates components;
    components.overset = {2, 0};
    FieldUpdates fields;
    SilentNotify progress;
    CmdApplyElementLayout element(app.get());
    element.SetDocument(cover.get());
    element.SetElement(proKeyObj(kElement, kNorth));
    element.SetLayout(rafKeyObj(kLayout));
    element.SetResolveOverflow(1);
    element.SetProgress(&progress);
    EXPECT_EQ(element.Do(), 0);
    EXPECT_EQ(element.GetPasses(), 3);
    EXPECT_EQ(fields.shown, (std::vector<ZTNotify *>(3, &progress)));

    fields.shown.clear();
    CmdApplyPageLayout page(app.get());
    page.SetDocument(cover.get());
    page.SetProgress(&progress);
    EXPECT_EQ(page.Do(), 0);
    EXPECT_EQ(fields.shown, (std::vector<ZTNotify *>{&progress}));
}

// The edition's number as the central configuration gives it.
class NumberedEdition : public domaindoubles::Double<ICentralConfig> {
public:
    NumberedEdition(ZTUnknown *context, int16_t number) : Double(context), m_number(number) {}
    int16_t GetCustomer() override { return m_number; }
    int32_t IsCustomer(int16_t number) override { return number == m_number ? 1 : 0; }

private:
    int16_t m_number;
};

// The feature-point module: the documents its command was run on, and its answer.
class FeaturePoints : public IxModule, public testsupport::FeaturePointModuleDouble {
public:
    FeaturePoints() : IxModule(1048) {}
    int32_t RunUpdateFeaturePoints(const IxUIDRef &) override {
        ++runs;
        return answer;
    }
    int32_t runs = 0;
    int32_t answer = 0;
};

// In the edition with feature points (9) the page layout has them rebuilt after the components,
// and their failure is the command's; other editions leave them alone.
TEST_F(ApplyLayoutModelTest, ThePageLayoutRebuildsTheFeaturePointsInTheirEditionOnly) {
    ElementUpdates components;
    FeaturePoints points;
    const struct {
        int16_t edition;
        int32_t answer, result, runs;
    } cases[] = {{0, 0, 0, 0}, {12, 0, 0, 0}, {9, 0, 0, 1}, {9, VESKNGERR_PRO_NOTFOUND, VESKNGERR_PRO_NOTFOUND, 1}};
    for (const auto &c : cases) {
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICentralConfig::kInterfaceId,
                                                new NumberedEdition(model, c.edition)),
                  0);
        points.runs = 0;
        points.answer = c.answer;
        components.updates.clear();
        CmdApplyPageLayout command(app.get());
        command.SetDocument(cover.get());
        EXPECT_EQ(command.Do(), c.result) << c.edition;
        EXPECT_EQ(points.runs, c.runs) << c.edition;
        EXPECT_EQ(components.updates, std::vector<std::string>{"all 1"}) << c.edition;
    }
}

// The element update works on the element's components of its variant and the global ones; asset
// components that show an image stay out under the asset filter, those without one do not.
TEST_F(ApplyLayoutModelTest, TheElementUpdateTakesTheElementsComponentsWithoutImageAssetsUnderTheFilter) {
    const auto add = [this](int32_t key, int32_t variant, int32_t element, int16_t type, int32_t image) {
        komData row;
        row.komkeyi = key;
        row.komkavkeyi = variant;
        row.komprokeyi = element;
        row.komtyps = type;
        row.komlf1i = image;
        row.komvnrs = 1;
        doubles->components->components.emplace(std::make_pair(key, variant), new LComponent(model, row));
    };
    add(3900, kNorth, kElement, 3, 5);   // an asset showing image 5
    add(3901, kNorth, kElement, 3, 0);   // an asset without an image
    add(3902, 0, kElement, 2, 0);        // a global layout object of the element
    add(3903, 100, kElement, 2, 0);      // the element's component of another variant
    add(3904, kNorth, kElement + 1, 2, 0); // another element's
    const auto selected = [this](int32_t filter) {
        ZTObjArr keys;
        EXPECT_EQ(CmdUpdateElemComps::SelectElementComponents(factory, cover.get(), proKeyObj(kElement, kNorth), filter,
                                                              keys),
                  0);
        std::vector<std::pair<int32_t, int32_t>> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *key = static_cast<const komKeyObj *>(keys.GetAt(i));
            out.emplace_back(key->komkeyi, key->komkavkeyi);
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    using Keys = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(selected(1), (Keys{{3901, kNorth}, {3902, 0}}));
    EXPECT_EQ(selected(0), (Keys{{3900, kNorth}, {3901, kNorth}, {3902, 0}}));
}

} // namespace apply_layout_model_test
