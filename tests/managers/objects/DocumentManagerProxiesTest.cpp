// The proxies of the document, template, catalogue, language, rights, log and object-store
// managers. Detached, each answers by the kind of its result (a field-rights answer refuses);
// bound to an implementation that has not built an operation, the answer says so. Every shape
// of proxy gives back the reference it took, clones with a reference of its own (or not at
// all), and passes interface questions on without ever answering with itself.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTSelector2.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/hirData.h"
#include "datamodel/katData.h"
#include "datamodel/korData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kypData.h"
#include "datamodel/prsData.h"
#include "datamodel/staData.h"
#include "datamodel/vgbData.h"
#include "datamodel/wobData.h"
#include "db/LongKeyObj.h"
#include "managers/proxies/ArticleRightsMgr.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/CorrectionMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/DocumentCheckConfigMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/proxies/PriceRightsMgr.h"
#include "managers/proxies/UpdateObjectMgr.h"
#include "managers/proxies/WorkflowObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/ProxyContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace document_manager_proxies_test {

constexpr int32_t kUsers = 4705;         // an object store of the object model
constexpr int32_t kUpdateObjects = 4841; // the cache update after a save

using Context = mgrtest::ProxyContext;
// An implementation that can be found and counted, but whose operations have not been built; the
// last column of the answer table is measured against it.
template <class Interface> using Unbuilt = mgrtest::UnbuiltImpl<Interface>;

// Every implementation the proxies below look for, registered under its id.
class Registry {
public:
    // Each implementation is registered under the id its proxy looks up. The last two use plain
    // numbers because ObjectMgr and UpdateObjectMgr are given their id at construction.
    Registry() {
        Add<ICompTemplateMgr>(ICompTemplateMgr::kInterfaceId);
        Add<IDocTemplateMgr>(IDocTemplateMgr::kInterfaceId);
        Add<ICorrectionMgr>(ICorrectionMgr::kInterfaceId);
        Add<IHierarchyMgr>(IHierarchyMgr::kInterfaceId);
        Add<ICatalogTypeMgr>(ICatalogTypeMgr::kInterfaceId);
        Add<ICatalogMgr>(ICatalogMgr::kInterfaceId);
        Add<ILanguageMgr>(ILanguageMgr::kInterfaceId);
        Add<IDocumentMgr>(IDocumentMgr::kInterfaceId);
        Add<IDocumentFileMgr>(IDocumentFileMgr::kInterfaceId);
        Add<IDocumentCheckConfigMgr>(IDocumentCheckConfigMgr::kInterfaceId);
        Add<IDocumentRightsMgr>(IDocumentRightsMgr::kInterfaceId);
        Add<IArticleRightsMgr>(IArticleRightsMgr::kInterfaceId);
        Add<IPriceRightsMgr>(IPriceRightsMgr::kInterfaceId);
        Add<IWorkflowObjectMgr>(IWorkflowObjectMgr::kInterfaceId);
        Add<ILogMgr>(ILogMgr::kInterfaceId);
        Add<IObjectMgr>(kUsers);
        Add<ISaveObjectMgr>(kUpdateObjects);
    }
    // Borrowed pointer: no reference is added, so the counts the tests read come from the proxies
    // alone. An id that was not registered fails here and does not yield a null pointer.
    ZTUnknown *At(int32_t id) { return context.registered.at(id); }

    // Declared before m_held, so it is destroyed after it: the implementations were given a
    // pointer to this context and must go first.
    Context context;

private:
    template <class Interface> void Add(int32_t id) {
        // m_held owns the implementations and the context map only points to them. Reference
        // counts therefore do not decide their lifetime, and a count can return to 0 and still be
        // read. Holding them by unique_ptr also keeps the addresses stable while the vector grows.
        m_held.push_back(std::make_unique<Unbuilt<Interface>>(&context, id));
        context.registered[id] = m_held.back().get();
    }
    std::vector<std::unique_ptr<ZTUnknown>> m_held;
};

// Matches every object and ranks none before another, so a select with it depends only on the
// store itself.
class AcceptAll : public ZTSelector2 {
public:
    int32_t Compare(const ZTObject *, const ZTObject *) const override { return 0; }
    int32_t Match(const ZTObject *) const override { return 1; }
};

// Reduces a lookup result to found or not found, so that it fits the numeric answer table.
int64_t Pointer(const void *p) {
    return p ? 1 : 0;
}

// An empty text becomes 0, the number the table expects from text operations that have nothing to
// answer.
int64_t Length(const ZTWString &text) {
    return text.GetLength();
}

// One row of the table. The call builds a fresh proxy on the context it is given, runs one
// operation and turns the outcome into a number. The unbound value holds both for a null context
// and for one with nothing registered.
struct Answer {
    const char *name;
    std::function<int64_t(ZTUnknown *)> call; // what the operation gave, as a number
    int64_t unbound;                          // no implementation
    int64_t unbuilt;                          // an implementation that has not built it
};

// Operations returning a code expect na when detached and nb when not built. Lookups, counts,
// flags and texts expect 0 both times, while the read-only and blocked questions expect 1, which
// is the refusing answer there. Rows that also watch an out parameter return -1 if it was changed,
// a value no row expects. Every lambda must construct exactly one proxy, because the number of
// lookups is later compared with the number of rows.
std::vector<Answer> Answers() {
    const int64_t na = VESKNGERR_MGR_NOT_AVAILABLE;
    const int64_t nb = ZTErr::FUNCTION_NOT_IMPLEMENTED;
    return {
        {"component template lookup",
         [](ZTUnknown *c) { return Pointer(ClientCompTemplateMgr(c).GetCompTemplate(kypKeyObj(), 1, 0)); }, 0, 0},
        {"component template by name",
         [](ZTUnknown *c) { return int64_t(ClientCompTemplateMgr(c).FindSameNamedTemplate(7, 8)); }, 0, 0},
        {"component template delete",
         [](ZTUnknown *c) { return int64_t(ClientCompTemplateMgr(c).DeleteCompTemplate(kypKeyObj())); }, na, nb},
        {"template out pointer",
         [](ZTUnknown *c) {
             // A marker address that is only compared and never dereferenced. Clearing the pointer
             // to null would be noticed as well, since the result would then be -1 and not the
             // return code.
             DocTemplate *loaded = reinterpret_cast<DocTemplate *>(0x10);
             const int32_t rc = DocTemplateMgr(c).LoadTemplate(vgbKeyObj(), 1, nullptr, &loaded);
             // The caller's value stays as it was.
             return loaded == reinterpret_cast<DocTemplate *>(0x10) ? int64_t(rc) : int64_t(-1);
         },
         na, nb},
        {"edited template count", [](ZTUnknown *c) { return int64_t(DocTemplateMgr(c).GetEditedTemplateCount()); }, 0,
         0},
        {"correction create",
         [](ZTUnknown *c) { return int64_t(CorrectionMgr(c).CreateCorrection(korData(), nullptr)); }, na, nb},
        {"hierarchy with 16-bit types",
         [](ZTUnknown *c) { return int64_t(HierarchyMgr(c).LoadHierarchiesOfMaster(3, 2, 4, 1)); }, na, nb},
        {"hierarchy lookup", [](ZTUnknown *c) { return Pointer(HierarchyMgr(c).FindHierarchy(hirKeyObj(), 0)); }, 0, 0},
        {"catalogue-type out key untouched",
         [](ZTUnknown *c) {
             vgbKeyObj general;
             // The key starts at 9 and is itself the result, so 9 in both columns means that the
             // call wrote nothing to it.
             general.vgbkeyi = 9;
             ClientCatalogTypeMgr(c).GetGeneralTemplate(ktyKeyObj(1), general);
             return int64_t(general.vgbkeyi);
         },
         9, 9},
        {"catalogue load", [](ZTUnknown *c) { return int64_t(ClientCatalogMgr(c).LoadCatalog(katKeyObj(2), nullptr)); },
         na, nb},
        {"catalogue template flag",
         [](ZTUnknown *c) {
             vgbKeyObj key;
             return int64_t(ClientCatalogMgr(c).GetCatalogTemplateKey(katKeyObj(2), key));
         },
         0, 0},
        {"language load", [](ZTUnknown *c) { return int64_t(LanguageMgr(c).LoadTranslations(nullptr)); }, na, nb},
        {"language flag", [](ZTUnknown *c) { return int64_t(LanguageMgr(c).GetAlternativeTranslationsEnabled()); }, 0,
         0},
        {"language column (op 3)",
         [](ZTUnknown *c) { return Length(LanguageMgr(c).GetImageFieldTranslation(ktyKeyObj(1), 2, ktyKeyObj(3))); }, 0,
         0},
        {"language column, numbers (op 9)",
         [](ZTUnknown *c) { return Length(LanguageMgr(c).GetElementFieldTranslation(1, 2, 3)); }, 0, 0},
        {"language record (op 21)",
         [](ZTUnknown *c) { return Length(LanguageMgr(c).GetRecordTranslation(ktyData(), 5, ktyKeyObj(2))); }, 0, 0},
        {"language record alt (op 24)",
         [](ZTUnknown *c) { return Length(LanguageMgr(c).GetRecordTranslationAlt(ktyData(), 5, 2, 1)); }, 0, 0},
        {"language type (op 25)", [](ZTUnknown *c) { return Length(LanguageMgr(c).GetTypeTranslation(1, 100, 2, 0)); },
         0, 0},
        // Not even the default: without a manager there is no translation at all.
        {"language with default (op 26)",
         [](ZTUnknown *c) {
             // The default text has eight characters, so handing it back would give 8 where the
             // table expects 0.
             return Length(LanguageMgr(c).GetTranslation(1, ZTWString(u"ktybezc"), 2, ZTWString(u"fallback"), 0));
         },
         0, 0},
        {"language or empty (op 27)",
         [](ZTUnknown *c) { return Length(LanguageMgr(c).GetTranslationOrEmpty(1, ZTWString(u"ktybezc"), 2, 0)); }, 0,
         0},
        {"document lookup", [](ZTUnknown *c) { return Pointer(DocumentMgr(c).FindDocument(dvfKeyObj(4))); }, 0, 0},
        {"document update", [](ZTUnknown *c) { return int64_t(DocumentMgr(c).UpdateCatalogDocument(dokData())); }, na,
         nb},
        {"document file path (op 1)",
         [](ZTUnknown *c) {
             // Two conditions in one number: the path text must be empty, otherwise the result is
             // -1, and the path type must then be 3.
             const ZTWPath path = DocumentFileMgr(c).GetPath(1, 0, 2, 0, 0);
             return path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).IsEmpty() ? int64_t(path.GetPathType()) : -1;
         },
         3, 3},
        {"document file out flag untouched",
         [](ZTUnknown *c) {
             ZTWPath path;
             // 77 is an arbitrary start value. The return code is passed on only if the flag still
             // holds it, so both the code and the untouched flag are checked.
             int32_t madeFromOther = 77;
             const int32_t rc = DocumentFileMgr(c).Get(1, 0, path, madeFromOther, 2, 0, 0, 0, nullptr);
             return madeFromOther == 77 ? int64_t(rc) : -1;
         },
         na, nb},
        {"document check settings",
         [](ZTUnknown *c) { return Length(DocumentCheckConfigMgr(c).GetSettingsText(ZTWString(u"DEFAULTCONFIG"))); }, 0,
         0},
        {"document check list untouched",
         [](ZTUnknown *c) {
             LBArray2 list;
             // One entry is put in beforehand. A count of 1 afterwards means the list was neither
             // cleared nor added to, which an empty list could not show.
             list.Add(ZTWString(u"kept"), 1);
             DocumentCheckConfigMgr(c).GetConfigurationList(list);
             return int64_t(list.GetCount());
         },
         1, 1},
        {"document right",
         [](ZTUnknown *c) { return int64_t(DocumentRightsMgr(c).MayOpenDocument(dokKeyObj(), nullptr)); }, 0, 0},
        {"translation blocked",
         [](ZTUnknown *c) { return int64_t(DocumentRightsMgr(c).IsTranslationBlocked(dokKeyObj(), nullptr)); }, 1, 1},
        {"article field read-only",
         [](ZTUnknown *c) { return int64_t(ArticleRightsMgr(c).IsArticleFieldReadOnly(artKeyObj(), 3)); }, 1, 1},
        {"attribute read-only",
         [](ZTUnknown *c) { return int64_t(ArticleRightsMgr(c).IsAttributeReadOnly(aflKeyObj(), 1)); }, 1, 1},
        {"article edit, out untouched",
         [](ZTUnknown *c) {
             // The grant is reported only while this is still 5; a proxy that reset the value to 0
             // would give -1.
             int32_t out = 5;
             const int32_t granted = ArticleRightsMgr(c).MayEditArticle(dokKeyObj(), 1, &out);
             return out == 5 ? int64_t(granted) : -1;
         },
         0, 0},
        {"price field read-only",
         [](ZTUnknown *c) { return int64_t(PriceRightsMgr(c).IsPriceFieldReadOnly(prsKeyObj(), 2)); }, 1, 1},
        {"price edit", [](ZTUnknown *c) { return int64_t(PriceRightsMgr(c).MayEditPrice(dokKeyObj(), 1, nullptr)); }, 0,
         0},
        {"status key object",
         [](ZTUnknown *c) { return int64_t(WorkflowObjectMgr(c).GetStatusKeyObj(1, 2, 150).stakeys); }, 0, 0},
        {"workflow status",
         [](ZTUnknown *c) { return int64_t(WorkflowObjectMgr(c).SetStatus(wobKeyObj(), staKeyObj(3))); }, na, nb},
        {"log entry", [](ZTUnknown *c) { return int64_t(LogMgr(c).AddLogEntryNoKey(nullptr)); }, na, nb},
        {"save objects",
         [](ZTUnknown *c) {
             // One empty array serves as all three lists, since neither expected answer depends on
             // their contents.
             ZTObjArr rows;
             return int64_t(UpdateObjectMgr(c, kUpdateObjects).SaveObjects(rows, rows, rows));
         },
         na, nb},
        // A store that is not there has nothing to select or keep: 0 as the caches answer.
        {"store select",
         [](ZTUnknown *c) {
             // The only row that changes from 0 to an error code: a missing store counts as an
             // empty one, but a store that is present and cannot select has to say so.
             ZTObjArr keys;
             return int64_t(ObjectMgr(c, kUsers).Select(AcceptAll(), keys, 0));
         },
         0, nb},
        {"store name", [](ZTUnknown *c) { return Length(ObjectMgr(c, kUsers).GetName()); }, 0, 0},
    };
}

TEST(DocumentManagerProxiesTest, AnswersByResultKindDetachedAndUnbuilt) {
    Context empty;
    // The casts give both elements the same type, which the braced list needs for its element type
    // to be deduced.
    for (ZTUnknown *context : {static_cast<ZTUnknown *>(nullptr), static_cast<ZTUnknown *>(&empty)}) {
        for (const Answer &a : Answers()) {
            SCOPED_TRACE(std::string(a.name) + (context ? " (nothing registered)" : " (no context)"));
            // Both passes expect the same value: a missing context and a context without the
            // implementation must look alike to the caller.
            EXPECT_EQ(a.call(context), a.unbound);
        }
    }
    // Only the second pass can reach this context. One lookup per row means that each proxy asks
    // once, at construction or at its operation, and does not ask again after finding nothing.
    EXPECT_EQ(empty.lookups, int32_t(Answers().size()));

    // The same calls now find an implementation, so what differs from the first passes comes from
    // the implementation and not from the proxy being detached.
    Registry registry;
    for (const Answer &a : Answers()) {
        SCOPED_TRACE(std::string(a.name) + " (not built)");
        EXPECT_EQ(a.call(&registry.context), a.unbuilt);
    }
    // Every proxy gave its reference back.
    for (const auto &[id, impl] : registry.context.registered)
        EXPECT_EQ(impl->GetCount(), 0) << id;
}

// One proxy of each shape: the context beside or before the implementation, no context, not
// derived from its interface, and an interface id given at construction.
struct Shape {
    // One kind of proxy with the functions to handle it through ZTUnknown, so that a single test
    // body can run over all of them.
    const char *name;
    int32_t id;
    std::function<ZTUnknown *(ZTUnknown *)> make;
    // Casts to the concrete proxy type, so it may only be given objects made by the same row or
    // clones of them.
    std::function<bool(ZTUnknown *)> attached;
    // False for proxies that are given their id at construction; Clone must return null for these.
    bool clones;
};

// For proxies whose constructor takes only the context. The id is not passed on; it is kept to
// find the implementation and to check the class id.
template <class Proxy> Shape Of(const char *name, int32_t id) {
    return {name, id, [](ZTUnknown *c) -> ZTUnknown * { return new Proxy(c); },
            [](ZTUnknown *p) { return static_cast<Proxy *>(p)->IsAttached(); }, true};
}
// For proxies that take their id as a second argument. The id is captured by value because the
// function stored in the row is called after this one has returned.
template <class Proxy> Shape Given(const char *name, int32_t id) {
    return {name, id, [id](ZTUnknown *c) -> ZTUnknown * { return new Proxy(c, id); },
            [](ZTUnknown *p) { return static_cast<Proxy *>(p)->IsAttached(); }, false};
}

std::vector<Shape> Shapes() {
    return {
        Of<ClientCatalogTypeMgr>("implementation first", ICatalogTypeMgr::kInterfaceId),
        Of<DocumentCheckConfigMgr>("context first", IDocumentCheckConfigMgr::kInterfaceId),
        Of<DocumentFileMgr>("no context", IDocumentFileMgr::kInterfaceId),
        Of<LogMgr>("not derived", ILogMgr::kInterfaceId),
        Given<ObjectMgr>("object store", kUsers),
        Given<UpdateObjectMgr>("cache update", kUpdateObjects),
    };
}

// Follows the implementation's reference count through the life of a proxy: 1 once it is attached,
// 2 while a twin, a clone or an answered question holds another, and 0 when the proxy is gone.
// Each step gives back what it took, so the next can start from 1 again.
TEST(DocumentManagerProxiesTest, EveryShapeCountsClonesAndPassesQuestionsOn) {
    for (const Shape &s : Shapes()) {
        SCOPED_TRACE(s.name);
        // A new registry for each shape, so the counts start at 0 and nothing carries over from
        // the shape before.
        Registry registry;
        ZTUnknown *impl = registry.At(s.id);
        // The hierarchy manager is not among the shapes, so its count can only change through a
        // question that a proxy passes on.
        ZTUnknown *other = registry.At(IHierarchyMgr::kInterfaceId);

        // The unique_ptr alone decides how long the proxy lives; the proxy's own count, which
        // stays at 0 for most of the test, does not.
        std::unique_ptr<ZTUnknown> proxy(s.make(&registry.context));
        ASSERT_TRUE(s.attached(proxy.get()));
        EXPECT_EQ(impl->GetCount(), 1);
        EXPECT_EQ(proxy->GetClassId(), s.id);
        EXPECT_EQ(proxy->Hash(), s.id);

        // Its own count only; Release at 0 stays at 0 and deletes nothing.
        proxy->AddRef();
        // The result is 1 both times, though the first call takes the count from 1 to 0 and the
        // second finds it at 0 already. It is therefore not the number of references left.
        EXPECT_EQ(proxy->Release(), 1);
        EXPECT_EQ(proxy->Release(), 1);
        // The qualified call reads the count kept in the base object and bypasses any override in
        // the proxy.
        EXPECT_EQ(proxy->ZTObject::GetCount(), 0);
        // Still 1, so AddRef and Release on the proxy are not forwarded to the implementation.
        EXPECT_EQ(impl->GetCount(), 1);

        // The implementation's answer, with the reference the factory adds; never the proxy.
        ZTUnknown *answer = proxy->QueryInterface(IHierarchyMgr::kInterfaceId);
        EXPECT_EQ(answer, other);
        EXPECT_EQ(other->GetCount(), 1);
        // The caller owns the reference that came with the answer. Left unreleased, it would keep
        // the count above 0.
        other->Release();
        // Even for its own id the proxy returns the implementation. That adds a second reference,
        // which the next line gives back.
        EXPECT_EQ(proxy->QueryInterface(s.id), impl);
        impl->Release();

        // Equal only to itself.
        std::unique_ptr<ZTUnknown> twin(s.make(&registry.context));
        EXPECT_TRUE(proxy->IsEqual(*proxy));
        EXPECT_FALSE(proxy->IsEqual(*twin));
        EXPECT_EQ(impl->GetCount(), 2);
        // Back to 1 before cloning; otherwise the 2 expected for an attached clone would be 3.
        twin.reset();

        std::unique_ptr<ZTObject> clone(proxy->Clone());
        if (s.clones) {
            ASSERT_NE(clone, nullptr);
            EXPECT_TRUE(s.attached(static_cast<ZTUnknown *>(clone.get())));
            // The clone holds a reference of its own beside the proxy's, so either can be deleted
            // without detaching the other.
            EXPECT_EQ(impl->GetCount(), 2);
            clone.reset();
        } else {
            // The count check after the branch also covers this case: a refused clone must not
            // leave a reference behind.
            EXPECT_EQ(clone, nullptr);
        }
        EXPECT_EQ(impl->GetCount(), 1);
        // Deleting the proxy is what returns its reference, and the count goes from 1 to 0.
        proxy.reset();
        EXPECT_EQ(impl->GetCount(), 0);

        // Detached: no lookup without a context, nothing to pass a question to.
        std::unique_ptr<ZTUnknown> detached(s.make(nullptr));
        EXPECT_FALSE(s.attached(detached.get()));
        EXPECT_EQ(detached->QueryInterface(IHierarchyMgr::kInterfaceId), nullptr);
        std::unique_ptr<ZTObject> detachedClone(detached->Clone());
        // Cloning a detached proxy still gives an object, which is detached too, so null does not
        // mean detached for these shapes.
        if (s.clones) {
            ASSERT_NE(detachedClone, nullptr);
            EXPECT_FALSE(s.attached(static_cast<ZTUnknown *>(detachedClone.get())));
        }
        EXPECT_EQ(impl->GetCount(), 0);
    }
}

// The document-file proxy keeps no context: its clone asks the implementation, which asks its
// factory, and so ends up with the same implementation.
TEST(DocumentManagerProxiesTest, DocumentFileCloneGoesThroughTheImplementation) {
    // Here the lookup counter shows the route of the clone, and the reference count shows where it
    // ends.
    Registry registry;
    DocumentFileMgr proxy(&registry.context);
    EXPECT_EQ(proxy.Factory(), nullptr);
    // Read after the proxy is built, because its own lookup has already been counted; the
    // difference of 1 below then belongs to Clone alone.
    const int32_t lookups = registry.context.lookups;
    std::unique_ptr<ZTObject> clone(proxy.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(registry.context.lookups, lookups + 1);
    // One reference for the proxy and one for its clone, both on the same registered object.
    EXPECT_EQ(registry.At(IDocumentFileMgr::kInterfaceId)->GetCount(), 2);
    // Both reach the one implementation, which has not built Del.
    EXPECT_EQ(static_cast<DocumentFileMgr *>(clone.get())->Del(1, 0, 2, 0), ZTErr::FUNCTION_NOT_IMPLEMENTED);
}

// A store id under which something else is registered leaves the proxy detached, and the
// reference the lookup added is given back.
TEST(DocumentManagerProxiesTest, GivenIdOfAnotherInterfaceStaysDetached) {
    Registry registry;
    ZTUnknown *language = registry.At(ILanguageMgr::kInterfaceId);
    {
        // The id is registered, so the lookup does find an object, but it is the language manager
        // and not an object store.
        ObjectMgr store(&registry.context, ILanguageMgr::kInterfaceId);
        EXPECT_FALSE(store.IsAttached());
        // The class id is the id given at construction, whether or not the proxy could attach.
        EXPECT_EQ(store.GetClassId(), ILanguageMgr::kInterfaceId);
        // Checked while the proxy is still alive: the reference was given back on the mismatch and
        // not kept until destruction.
        EXPECT_EQ(language->GetCount(), 0);
        // Using the detached store is allowed and simply finds nothing.
        EXPECT_EQ(store.Find(LongKeyObj(1)), nullptr);
    }
    // Checked again after destruction, because a proxy that never attached must not release the
    // language manager a second time.
    EXPECT_EQ(language->GetCount(), 0);
}

} // namespace document_manager_proxies_test
