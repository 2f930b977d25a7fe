// The front document's database keys and objects through the common user interface's routines,
// and the question before a database document becomes a standard document: which document is
// asked about, what each helper clears first, and every answer of the two questions.
#include "app/core/AppTxtHand.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/UnattendedWork.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "managers/objects/Document.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace front_document_test {

using testsupport::Narrow;

const IxUIDRef kFront(0x1000, 7);
const IxUIDRef kOther(0x2000, 9);

// The host's front document (none when null) and whether a document has unsaved changes.
const IxUIDRef *g_front = nullptr;
int32_t g_modified = 0;
// What the routines were asked about, in order.
std::vector<std::string> g_asked;
int32_t g_elementFound = 0;
// The database object the routines answer.
Document *g_document = nullptr;

std::string Name(const IxUIDRef &document) {
    return document == kFront ? "front" : document == kOther ? "other" : "?";
}

IxDocumentsFacadeHost Documents() {
    IxDocumentsFacadeHost host;
    host.IxDocUtils_GetFrontDocument = [](IxUIDRef &doc) {
        if (!g_front)
            return 0;
        doc = *g_front;
        return 1;
    };
    host.IxDocUtils_IsFrontDocModified = [](const IxUIDRef &doc) {
        g_asked.push_back("modified " + Name(doc));
        return g_modified;
    };
    return host;
}

FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines{};
    routines.readDocKeyFromDokSlug = [](const IxUIDRef &object, dokKeyObj &key) {
        g_asked.push_back("dok " + Name(object));
        if (object != kFront)
            return 0;
        key.dokkeyi = 11;
        return 1;
    };
    routines.readDvfKeyFromDokSlug = [](const IxUIDRef &object, dvfKeyObj &key) {
        g_asked.push_back("dvf " + Name(object));
        key.dvfkeyi = 12;
        return 1;
    };
    routines.getDocKtyKey = [](DataModelFactory *, const IxUIDRef &document, ktyKeyObj &key) {
        g_asked.push_back("kty " + Name(document));
        key.ktykeyi = 13;
        return 1;
    };
    routines.getDocVgbKey = [](DataModelFactory *, const IxUIDRef &document, vgbKeyObj &key) {
        g_asked.push_back("vgb " + Name(document));
        key.vgbkeyi = 14;
        return 1;
    };
    routines.getDocKvtKey = [](DataModelFactory *, const IxUIDRef &document, kvtKeyObj &) {
        g_asked.push_back("kvt " + Name(document));
        // Found nothing: the key stays as the helper left it.
        return 0;
    };
    routines.getDocDbContext = [](DataModelFactory *, const IxUIDRef &document) {
        g_asked.push_back("context " + Name(document));
        return g_document;
    };
    routines.getDocDbContextByDokSlug = [](DataModelFactory *, const IxUIDRef &document) {
        g_asked.push_back("context by document slug " + Name(document));
        return g_document;
    };
    routines.getDocDbContextByTempDocSlug = [](DataModelFactory *, const IxUIDRef &document) {
        g_asked.push_back("context by temporary slug " + Name(document));
        return static_cast<Document *>(nullptr);
    };
    routines.loadVgbOfObject = [](DataModelFactory *, const IxUIDRef &object) {
        g_asked.push_back("template " + Name(object));
        return static_cast<DocTemplate *>(nullptr);
    };
    routines.getDocumentNames = [](Document &, ZTWString &first, ZTWString &second) {
        first = ZTWString(u"Spring");
        second = ZTWString(u"Catalogue");
        return 0;
    };
    routines.getSelectionComponent = [](DataModelFactory *, const IxUIDRef &document, proKeyObj &element,
                                        komKeyObj &component) {
        g_asked.push_back("selection " + Name(document));
        element.prokeyi = 21;
        component.komkeyi = 22;
        return 5;
    };
    routines.getSelectionElement = [](DataModelFactory *, const IxUIDRef &document, proKeyObj &element,
                                      komKeyObj &component) {
        g_asked.push_back("selected element " + Name(document));
        element.prokeyi = 31;
        component.komkeyi = 32;
        return g_elementFound;
    };
    return routines;
}

struct Alert {
    std::string text;
    int16_t buttons;
    int16_t icon;
    int16_t defaultButton;
};
std::vector<Alert> g_alerts;
std::deque<int32_t> g_answers;

int32_t Recording(const ZTWString &text, const ZTWString &, int16_t buttons, int16_t icon, int16_t defaultButton) {
    g_alerts.push_back({Narrow(text), buttons, icon, defaultButton});
    const int32_t answer = g_answers.empty() ? 0 : g_answers.front();
    if (!g_answers.empty())
        g_answers.pop_front();
    return answer;
}

class FrontDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_front = nullptr;
        g_modified = 0;
        g_asked.clear();
        g_elementFound = 0;
        g_alerts.clear();
        g_answers.clear();
        m_document.reset(new Document(nullptr, dvfKeyObj(12), kavKeyObj(), kavKeyObj()));
        g_document = m_document.get();
    }
    void TearDown() override { g_document = nullptr; }

    testsupport::ScopedSlot<IxDocumentsFacadeHost> m_documents{IxDocumentsFacadeSlot, Documents};
    testsupport::ScopedSlot<IxAlertHook> m_alerts{IxAlertHookSlot, Recording};
    std::unique_ptr<Document> m_document;
};

TEST_F(FrontDocumentTest, WithoutAFrontDocumentTheHelpersClearTheirKeysAndAskNothing) {
    testsupport::ScopedSlot<FrontDocumentRoutines> routines(FrontDocumentRoutinesSlot, Routines);
    dokKeyObj dok(5, 6);
    dvfKeyObj dvf(5);
    ktyKeyObj kty(5);
    vgbKeyObj vgb(5);
    kvtKeyObj kvt(5);
    proKeyObj element(5, 6);
    komKeyObj component(5, 6);
    EXPECT_EQ(ReadFrontDocKey(dok), 0);
    EXPECT_EQ(ReadFrontDvfKey(dvf), 0);
    EXPECT_EQ(GetFrontKtyKey(nullptr, kty), 0);
    EXPECT_EQ(GetFrontVgbKey(nullptr, vgb), 0);
    EXPECT_EQ(GetFrontKvtKey(nullptr, kvt), 0);
    EXPECT_EQ(GetFrontSelectionComponent(nullptr, element, component), 0);
    EXPECT_EQ(element.prokeyi, 0);
    element = proKeyObj(5, 6);
    component = komKeyObj(5, 6);
    GetSelectedElementKey(nullptr, element, component);
    EXPECT_EQ(GetFrontDocDbContext(nullptr), nullptr);
    EXPECT_EQ(GetFrontDocDbContextByDokSlug(nullptr), nullptr);
    EXPECT_EQ(LoadFrontVgb(nullptr), nullptr);
    EXPECT_EQ(dok.dokkeyi, 0);
    EXPECT_EQ(dok.dokkavkeyi, 0);
    EXPECT_EQ(dvf.dvfkeyi, 0);
    EXPECT_EQ(kty.ktykeyi, 0);
    EXPECT_EQ(vgb.vgbkeyi, 0);
    EXPECT_EQ(kvt.kvtkeyi, 0);
    EXPECT_EQ(element.prokeyi, 0);
    EXPECT_EQ(component.komkeyi, 0);
    EXPECT_TRUE(g_asked.empty());
}

TEST_F(FrontDocumentTest, TheHelpersAskAboutTheFrontDocumentAndPassTheAnswersOn) {
    testsupport::ScopedSlot<FrontDocumentRoutines> routines(FrontDocumentRoutinesSlot, Routines);
    g_front = &kFront;
    dokKeyObj dok;
    dvfKeyObj dvf;
    ktyKeyObj kty;
    vgbKeyObj vgb;
    kvtKeyObj kvt(5);
    EXPECT_EQ(ReadFrontDocKey(dok), 1);
    EXPECT_EQ(dok.dokkeyi, 11);
    EXPECT_EQ(ReadFrontDvfKey(dvf), 1);
    EXPECT_EQ(dvf.dvfkeyi, 12);
    EXPECT_EQ(GetFrontKtyKey(nullptr, kty), 1);
    EXPECT_EQ(kty.ktykeyi, 13);
    EXPECT_EQ(GetFrontVgbKey(nullptr, vgb), 1);
    EXPECT_EQ(vgb.vgbkeyi, 14);
    // Not found: 0, and the old key was cleared before asking.
    EXPECT_EQ(GetFrontKvtKey(nullptr, kvt), 0);
    EXPECT_EQ(kvt.kvtkeyi, 0);
    EXPECT_EQ(GetFrontDocDbContext(nullptr), g_document);
    EXPECT_EQ(GetFrontDocDbContextByDokSlug(nullptr), g_document);
    EXPECT_EQ(GetFrontDocDbContextByTempDocSlug(nullptr), nullptr);
    EXPECT_EQ(LoadFrontVgb(nullptr), nullptr);
    // Any non-zero answer of the selection is "found"; the scratch form gives the component.
    proKeyObj element;
    komKeyObj component;
    EXPECT_EQ(GetFrontSelectionComponent(nullptr, element, component), 1);
    EXPECT_EQ(element.prokeyi, 21);
    EXPECT_EQ(component.komkeyi, 22);
    komKeyObj only;
    EXPECT_EQ(GetFrontSelectionComponentKey(nullptr, only), 1);
    EXPECT_EQ(only.komkeyi, 22);
    // The selected element: what the routine found, or nothing at all when it found none.
    g_elementFound = 1;
    GetSelectedElementKey(nullptr, element, component);
    EXPECT_EQ(element.prokeyi, 31);
    EXPECT_EQ(component.komkeyi, 32);
    g_elementFound = 0;
    GetSelectedElementKey(nullptr, element, component);
    EXPECT_EQ(element.prokeyi, 0);
    EXPECT_EQ(component.komkeyi, 0);
    EXPECT_EQ(g_asked, (std::vector<std::string>{"dok front", "dvf front", "kty front", "vgb front", "kvt front",
                                                 "context front", "context by document slug front",
                                                 "context by temporary slug front", "template front", "selection front",
                                                 "selection front", "selected element front",
                                                 "selected element front"}));
}

TEST_F(FrontDocumentTest, WithoutTheCommonUserInterfaceNothingIsFound) {
    testsupport::ScopedSlot<FrontDocumentRoutines> routines(FrontDocumentRoutinesSlot);
    g_front = &kFront;
    dokKeyObj dok(3, 4);
    komKeyObj component(3, 4);
    EXPECT_EQ(ReadFrontDocKey(dok), 0);
    EXPECT_EQ(dok.dokkeyi, 0);
    EXPECT_EQ(GetFrontSelectionComponentKey(nullptr, component), 0);
    EXPECT_EQ(component.komkeyi, 0);
    EXPECT_EQ(GetFrontDocDbContext(nullptr), nullptr);
    // No database document can be recognised: nothing to convert, nothing asked.
    int32_t saveFirst = 7;
    EXPECT_EQ(AskSaveAsStandardDocument(nullptr, kFront, saveFirst), 1);
    EXPECT_EQ(saveFirst, 0);
    EXPECT_TRUE(g_alerts.empty());
}

TEST_F(FrontDocumentTest, ADatabaseDocumentBecomesAStandardDocumentOnlyAsTheUserAnswers) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "English is there");
    testsupport::ScopedSlot<FrontDocumentRoutines> routines(FrontDocumentRoutinesSlot, Routines);
    const std::string convert = "If you proceed this document will be converted into a standard InDesign-document. "
                                "Are you sure you want to proceed?";
    const std::string save = "The document Spring Catalogue has been modified. Do you want to save it?";
    const struct {
        const char *name;
        const IxUIDRef *document;
        int32_t modified;
        std::vector<int32_t> answers;
        int32_t result, saveFirst;
        std::vector<std::string> questions;
    } cases[] = {
        {"no document slug", &kOther, 1, {}, 1, 0, {}},
        {"conversion refused", &kFront, 1, {IxAlertNo}, 0, 0, {convert}},
        {"the alert closed", &kFront, 1, {0}, 0, 0, {convert}},
        {"no unsaved changes", &kFront, 0, {IxAlertYes}, 1, 0, {convert}},
        {"save first", &kFront, 1, {IxAlertYes, IxAlertYes}, 1, 1, {convert, save}},
        {"do not save", &kFront, 1, {IxAlertYes, IxAlertNo}, 1, 0, {convert, save}},
        {"cancel", &kFront, 1, {IxAlertYes, IxAlertCancel}, 0, 0, {convert, save}},
        // Closing the second alert converts nothing either.
        {"the save alert closed", &kFront, 1, {IxAlertYes, 0}, 0, 0, {convert, save}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        g_alerts.clear();
        g_answers.assign(c.answers.begin(), c.answers.end());
        g_modified = c.modified;
        int32_t saveFirst = 7;
        EXPECT_EQ(AskSaveAsStandardDocument(nullptr, *c.document, saveFirst), c.result);
        EXPECT_EQ(saveFirst, c.saveFirst);
        ASSERT_EQ(g_alerts.size(), c.questions.size());
        for (size_t i = 0; i < g_alerts.size(); ++i) {
            EXPECT_EQ(g_alerts[i].text, c.questions[i]);
            EXPECT_EQ(g_alerts[i].icon, 0);
            EXPECT_EQ(g_alerts[i].defaultButton, IxAlertYes);
            EXPECT_EQ(g_alerts[i].buttons, i == 0 ? IxAlertYes | IxAlertNo : IxAlertYes | IxAlertNo | IxAlertCancel);
        }
    }
    // The document given is the one asked about: the host has no front document here.
    EXPECT_EQ(g_asked.back(), "context front");
}

} // namespace front_document_test
