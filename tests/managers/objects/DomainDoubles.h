// Stand-ins of the component, element, article and blob managers for the tests of the business
// objects: registered in a logged-in registry, they build their objects from the rows the real
// table managers read from the demo database and keep blobs in memory, counting the calls so
// that a test can tell what reached them. Thumbnails go to the real thumbnail manager.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/bloData.h"
#include "datamodel/bozData.h"
#include "datamodel/dvfData.h"
#include "datamodel/gkoData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "datamodel/thnData.h"
#include "datamodel/tczData.h"
#include "datamodel/artData.h"
#include "managers/impl/IArticleMgr.h"
#include "managers/impl/IBlobMgr.h"
#include "managers/impl/IComponentMgr.h"
#include "managers/impl/IElementMgr.h"
#include "managers/impl/IElementRightsMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/Article.h"
#include "managers/objects/Price.h"
#include "managers/objects/CompZOrder.h"
#include "managers/objects/Element.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/ElementSelector.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/CentralConfig.h"
#include "db/ClassKeyObj.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace domaindoubles {

// Managers are created by the registry and deleted by it at logout.
template <class Interface> class Double : public Interface {
public:
    explicit Double(ZTUnknown *context) : context(context) {}
    int32_t GetClassId() const override { return Interface::kInterfaceId; }
    int32_t HashValue() const override { return Interface::kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return context->QueryInterface(id); }

    ZTUnknown *context;
};

// The right to edit elements of a variant file, granted or refused by the test.
class ElementEditRights : public Double<IElementRightsMgr> {
public:
    using Double::Double;
    int32_t MayEditElement(const dvfKeyObj &, int32_t, int32_t *out) override {
        if (out)
            *out = granted;
        return granted;
    }
    int32_t granted = 1;
};

// Components from the kom rows of the demo database; stacking orders as registered.
class ComponentMgr : public Double<IComponentMgr> {
public:
    using Double::Double;
    ~ComponentMgr() override {
        for (auto &[key, component] : components)
            delete component;
        for (auto &[key, component] : documentComponents)
            delete component;
        for (auto &[key, order] : orders)
            delete order;
    }

    LComponent *FindComponent(const komKeyObj &key, int32_t includeDeleted) override {
        const auto id = std::make_pair(key.komkeyi, key.komkavkeyi);
        auto found = components.find(id);
        if (found == components.end()) {
            ClientKomMgr rows(context);
            komData row;
            if (rows.LoadByKey(key, row, 0) != 0 || row.komkeyi == 0)
                return nullptr;
            found = components.emplace(id, new LComponent(context, row)).first;
        }
        return includeDeleted || found->second->GetState() != 4 ? found->second : nullptr;
    }
    // Every variant row of the number: the demo's rows and those the test added.
    int32_t GetComponentVariants(int32_t komkeyi, ZTObjArr &keys) override {
        keys.Reset(0);
        ZTObjArr rows;
        if (const int32_t rc = ClientKomMgr(context).LoadVariantsByKey(komKeyObj(komkeyi, 0), rows))
            return rc;
        std::set<int32_t> variants;
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            variants.insert(static_cast<const komData *>(rows.GetAt(i))->komkavkeyi);
        for (auto &[id, component] : components)
            if (id.first == komkeyi)
                variants.insert(id.second);
        for (int32_t variant : variants)
            if (const int32_t rc = keys.Add(komKeyObj(komkeyi, variant)))
                return rc;
        return 0;
    }
    // The components of a variant file's elements, and of all the document's elements, as the
    // test lists them by file key.
    int32_t SelectVariantFileComponents(const dvfKeyObj &file, ZTObjArr &keys) override {
        return Listed(variantFileComponents, file, keys);
    }
    static int32_t Listed(const std::map<int32_t, std::vector<komKeyObj>> &lists, const dvfKeyObj &file,
                          ZTObjArr &keys) {
        keys.Reset(0);
        const auto found = lists.find(file.dvfkeyi);
        if (found != lists.end())
            for (const komKeyObj &key : found->second)
                if (const int32_t rc = keys.Add(key))
                    return rc;
        return 0;
    }
    std::map<int32_t, std::vector<komKeyObj>> variantFileComponents, documentComponentKeys;
    CompZOrder *FindComponentZOrder(int32_t komkeyi, int32_t kavkeyi) override {
        const auto id = std::make_pair(komkeyi, kavkeyi);
        auto found = orders.find(id);
        return found != orders.end() ? found->second : nullptr;
    }
    int32_t SelectComponents(const ComponentSelector &selector, ZTObjArr &keys, int32_t, int32_t) override {
        keys.Reset(0);
        for (auto &[id, component] : components)
            if (selector.Match(component))
                if (int32_t rc = keys.Add(component->GetKey()))
                    return rc;
        return selectError;
    }
    int32_t RegisterComponentZOrder(const gkoData &row) override {
        ++registered;
        if (registerError)
            return registerError;
        const auto id = std::make_pair(row.gkokomkeyi, row.gkokavkeyi);
        if (!orders.count(id))
            orders.emplace(id, new CompZOrder(context, row));
        return 0;
    }

    // One row per variant under a new number, each with the layout bytes.
    int32_t CreateComponent(const komData &row, const ZTObjArr &variants, const ZTBinary &blob, ZTObjArr &keys, int32_t,
                            const ZTBinary *, const ZTKeyArr *, const ZTKeyArr *) override {
        keys.Reset(0);
        const int32_t number = nextKey++;
        for (int32_t i = 0; i < variants.GetCount(); ++i) {
            komData created = row;
            created.komkeyi = number;
            created.komkavkeyi = static_cast<const kavKeyObj *>(variants.GetAt(i))->kavkeyi;
            auto *component = new LComponent(context, created);
            components.emplace(std::make_pair(number, created.komkavkeyi), component);
            // Every new row gets a blob row, an empty blob too.
            if (int32_t rc = component->WriteLayoutBlob(blob, row.komchki, 0))
                return rc;
            if (int32_t rc = keys.Add(component->GetKey()))
                return rc;
        }
        return 0;
    }
    int32_t ModifyComponent(const komKeyObj &key, const komData &row, const ZTBinary *blob, int32_t checksum,
                            const ZTBitMapRef &thumbnail, int32_t withThumbnail, const ZTKeyArr *, int32_t) override {
        LComponent *component = FindComponent(key, 1);
        if (!component)
            return VESKNGERR_KOM_NOTFOUND;
        if (int32_t rc = component->SetData(row, 1))
            return rc;
        if (blob && withThumbnail)
            return component->WriteLayoutAndThumbnail(*blob, thumbnail, 0, checksum, 0);
        return blob ? component->WriteLayoutBlob(*blob, checksum, 0) : 0;
    }

    // The element's components among those the double holds.
    int32_t SelectElementComponents(const proKeyObj &element, ZTObjArr &keys) override {
        keys.Reset(0);
        for (auto &[id, component] : components)
            if (component->GetData().komprokeyi == element.prokeyi && component->GetState() != 4)
                if (int32_t rc = keys.Add(component->GetKey()))
                    return rc;
        return 0;
    }
    int32_t DeleteComponent(const komKeyObj &key, int32_t) override {
        deleted.push_back(std::make_pair(key.komkeyi, key.komkavkeyi));
        return 0;
    }
    // The targets of the assignments the test added that the selector takes.
    int32_t SelectAssignedComponents(const ComponentAssignmentSelector &selector, ZTObjArr &keys) override {
        keys.Reset(0);
        for (const auto &assignment : assignments)
            if (selector.Match(assignment.get()))
                if (int32_t rc =
                        keys.Add(komKeyObj(assignment->GetData().tcztobkeyi, assignment->GetData().tczvarkeyi)))
                    return rc;
        return 0;
    }

    // The first copy-text assignment the test added whose text is the key.
    ComponentAssignment *FindComponentAssignment(const komKeyObj &key, int32_t) override {
        for (const auto &assignment : assignments)
            if (assignment->GetData().tcztyps == 180 && assignment->GetData().tcztobkeyi == key.komkeyi &&
                assignment->GetData().tczvarkeyi == key.komkavkeyi)
                return assignment.get();
        return nullptr;
    }

    // The components of the document's elements, which the manager loads into its cache when
    // asked for them; without any, the interface's own answer.
    int32_t SelectDocumentComponents(const dvfKeyObj &document, ZTObjArr &keys) override {
        if (documentComponents.empty()) {
            if (documentComponentKeys.count(document.dvfkeyi) != 0)
                return Listed(documentComponentKeys, document, keys);
            return Double::SelectDocumentComponents(document, keys);
        }
        keys.Reset(0);
        for (auto &[id, component] : documentComponents) {
            if (!components.emplace(id, component).second)
                delete component;
            if (const int32_t rc = keys.Add(komKeyObj(id.first, id.second)))
                return rc;
        }
        documentComponents.clear();
        return 0;
    }

    std::map<std::pair<int32_t, int32_t>, LComponent *> components;
    std::map<std::pair<int32_t, int32_t>, LComponent *> documentComponents;
    std::vector<std::unique_ptr<ComponentAssignment>> assignments;
    std::map<std::pair<int32_t, int32_t>, CompZOrder *> orders;
    std::vector<std::pair<int32_t, int32_t>> deleted;
    // The number the next created component gets.
    int32_t nextKey = 90000;
    int32_t registered = 0;
    int32_t registerError = 0;
    int32_t selectError = 0;
};

// Elements and their variants from the pro rows of the demo database; links and
// sub-elements as the test sets them.
class ElementMgr : public Double<IElementMgr> {
public:
    using Double::Double;
    ~ElementMgr() override {
        for (auto &[key, element] : elements)
            delete element;
    }

    Element *FindElement(const proKeyObj &key, int32_t includeDeleted) override {
        const auto id = std::make_pair(key.prokeyi, key.prokavkeyi);
        auto found = elements.find(id);
        if (found == elements.end()) {
            ClientProMgr rows(context);
            proData row;
            if (rows.LoadByKey(key, row) != 0 || row.prokeyi == 0)
                return nullptr;
            found = elements.emplace(id, new Element(context, row)).first;
        }
        const int32_t state = found->second->GetState();
        return includeDeleted || (state != 4 && state != 5) ? found->second : nullptr;
    }
    int32_t SelectDocumentElements(const dvfKeyObj &document, ZTObjArr &keys) override {
        keys.Reset(0);
        for (const auto &[element, variant] : documentElements[document.dvfkeyi])
            keys.Add(proKeyObj(element, variant));
        return 0;
    }
    int32_t GetElementVariants(int32_t prokeyi, ZTObjArr &variants) override {
        variants.Reset(0);
        ClientProMgr rows(context);
        ZTObjArr keys;
        int32_t rc = rows.LoadKeysByPro(prokeyi, keys);
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
            rc = variants.Add(kavKeyObj(static_cast<const proKeyObj *>(keys.GetAt(i))->prokavkeyi));
        return rc;
    }
    int32_t UpdateElement(const proData &row, int32_t collect, ZTObjArr &scopes) override {
        updates.push_back(row.probezc);
        lastContext = collect ? &scopes : nullptr;
        return updateError;
    }
    int32_t GetElementDocuments(const proKeyObj &, ZTObjArr &documents) override {
        documents.Reset(0);
        return 0;
    }
    int32_t GetElementLinks(int32_t, const proKeyObj &, ZTKeyArr &first, ZTKeyArr &second) override {
        first.FreeBlock();
        second.FreeBlock();
        for (int32_t key : firstLinks)
            first.Add(key);
        for (int32_t key : secondLinks)
            second.Add(key);
        return 0;
    }
    int32_t GetSubElements(const proKeyObj &key, int32_t, ZTObjArr &keys) override {
        keys.Reset(0);
        for (int32_t sub : subElements[key.prokeyi])
            keys.Add(proKeyObj(sub, key.prokavkeyi));
        return 0;
    }
    int32_t IndexOfSubElement(const proKeyObj &, int32_t, const proKeyObj &) override { return -1; }
    int32_t SelectElements(const ElementSelector &selector, ZTObjArr &keys, int32_t) override {
        keys.Reset(0);
        for (auto &[id, element] : elements)
            if (selector.Match(element))
                if (int32_t rc = keys.Add(proKeyObj(id.first, id.second)))
                    return rc;
        return 0;
    }
    // The pairs the test names for the two elements, each asking remembered.
    int32_t MatchArticlesByField(const proKeyObj &first, const proKeyObj &second, const ZTWString &column,
                                 ZTKeyValueMap &pairs) override {
        matchAsked.push_back({first.prokeyi, first.prokavkeyi, second.prokeyi, second.prokavkeyi});
        matchColumns.push_back(column);
        for (const auto &[from, to] : matchedArticles[{first.prokeyi, second.prokeyi}])
            if (int32_t rc = pairs.Set(from, to))
                return rc;
        return 0;
    }
    // The links appended so far, as the element's image assignments.
    int32_t GetImageAssignments(const proKeyObj &, ZTObjArr &assignments, int32_t) override {
        assignments.Reset(0);
        for (const auto &[image, object, type] : appended)
            if (int32_t rc = assignments.Add(bozKeyObj(image, object, type)))
                return rc;
        return 0;
    }
    int32_t AppendImageAssignments(const proKeyObj &, const ZTObjArr &assignments) override {
        appended.clear();
        for (int32_t i = 0; i < assignments.GetCount(); ++i) {
            const auto *key = static_cast<const bozKeyObj *>(assignments.GetAt(i));
            appended.push_back({key->bozbldkeyi, key->bozobjkeyi, key->boztyps});
        }
        return 0;
    }

    std::map<std::pair<int32_t, int32_t>, Element *> elements;
    std::vector<int32_t> firstLinks, secondLinks;
    std::map<int32_t, std::vector<int32_t>> subElements;
    // The elements placed in a variant file, by its key.
    std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>> documentElements;
    std::vector<std::tuple<int32_t, int32_t, int16_t>> appended;
    // Article pairs by (first element, second element); the questions asked.
    std::map<std::pair<int32_t, int32_t>, std::vector<std::pair<int32_t, int32_t>>> matchedArticles;
    std::vector<std::vector<int32_t>> matchAsked;
    std::vector<ZTWString> matchColumns;
    std::vector<ZTWString> updates;
    void *lastContext = nullptr;
    int32_t updateError = 0;
};

// Articles as the test makes them, with their prices.
class ArticleMgr : public Double<IArticleMgr> {
public:
    using Double::Double;
    ~ArticleMgr() override {
        for (auto &[key, article] : articles)
            delete article;
    }

    int32_t SelectArticleKeys(const ZTSelector2 &, ZTObjArr &keys, int32_t) override {
        keys.Reset(0);
        return 0;
    }
    Article *FindArticle(const artKeyObj &key, int32_t includeDeleted) override {
        auto found = articles.find({key.artkeyi, key.artkavkeyi});
        if (found == articles.end())
            return nullptr;
        return includeDeleted || found->second->GetData().artdels == 0 ? found->second : nullptr;
    }
    int32_t GetArticleKeysInScope(const artKeyObj &, const ZTKeyArr &, ZTObjArr &keys) override {
        keys.Reset(0);
        return 0;
    }
    // A stored change refreshes the cached article, as the manager does after writing.
    int32_t UpdateArticleOfElement(const artData &row, const proKeyObj &element, int32_t plain) override {
        articleElements.push_back(element.prokeyi);
        return UpdateArticle(row, plain);
    }
    int32_t UpdateArticle(const artData &row, int32_t) override {
        articleUpdates.push_back(row.artbezc);
        if (updateError)
            return updateError;
        if (Article *article = FindArticle(artKeyObj(row.artkeyi, row.artkavkeyi), 1))
            ZTDiscard(article->SetData(row), "the double fills the held row; the answer is not what it serves");
        return 0;
    }
    int32_t GetPriceKeys(int32_t, int32_t, int32_t, int16_t, ZTObjArr &) override { return 0; }
    Price *FindPrice(const prsKeyObj &key) override {
        Article *article = FindArticle(artKeyObj(key.prsartkeyi, key.prskavkeyi), 1);
        return article ? article->GetPrice(key.prsnums) : nullptr;
    }
    int32_t UpdatePriceOfElement(const prsData &row, const proKeyObj &element) override {
        priceElements.push_back(element.prokeyi);
        return UpdatePrice(row);
    }
    int32_t UpdatePrice(const prsData &row) override {
        priceUpdates.push_back(row);
        if (updateError)
            return updateError;
        if (Price *price = FindPrice(prsKeyObj(row.prsartkeyi, row.prskavkeyi, row.prsnums)))
            price->SetData(row);
        return 0;
    }

    // An article of variant 100 with prices given as (number, price text).
    Article *Add(int32_t key, const char16_t *name, const char16_t *orderNumber,
                 std::vector<std::pair<int16_t, const char16_t *>> prices, int16_t deleted = 0) {
        artData row;
        row.artkeyi = key;
        row.artkavkeyi = 100;
        row.artbezc = ZTWString(name);
        row.artbnrc = ZTWString(orderNumber);
        row.artdels = deleted;
        auto *article = new Article(context, row);
        for (auto [number, text] : prices) {
            prsData price;
            price.prsartkeyi = key;
            price.prskavkeyi = 100;
            price.prsnums = number;
            price.prsprsc = ZTWString(text);
            ZTDiscard(article->AddPrice(price), "the double fills the held prices; the answer is not what it serves");
        }
        articles[{key, 100}] = article;
        return article;
    }

    std::map<std::pair<int32_t, int32_t>, Article *> articles;
    std::vector<ZTWString> articleUpdates;
    std::vector<prsData> priceUpdates;
    std::vector<int32_t> articleElements, priceElements;
    int32_t updateError = 0;
};

// Blobs in memory under their three key columns.
class BlobMgr : public Double<IBlobMgr> {
public:
    using Double::Double;
    using Key = std::tuple<int32_t, int16_t, int32_t>;
    static Key Of(const bloKeyObj &key) { return {key.bloobjkeyi, key.blotyps, key.blokavkeyi}; }

    int32_t SelectBlobs(const ZTSelector2 &, int32_t, ZTObjArr &keys, int32_t) override {
        keys.Reset(0);
        return 0;
    }
    int32_t ReadBlobObject(const bloKeyObj &key, int32_t, ZTBlob &target) override {
        ++reads;
        auto found = loaded.find(Of(key));
        if (found == loaded.end())
            return 0;
        ZTBinary &stored = found->second;
        // Only bytes are kept here (WriteObject serialises nothing): another object reads none.
        auto *bytes = dynamic_cast<ZTBinary *>(&target);
        return bytes ? bytes->SetData(stored.GetData(), stored.GetSize()) : 0;
    }
    int32_t ReadBlobBytes(const bloKeyObj &key, int32_t edit, ZTBinary &target) override {
        return ReadBlobObject(key, edit, target);
    }
    LBlob *GetBlobObject(const bloKeyObj &key, int32_t) override {
        auto found = loaded.find(Of(key));
        if (found == loaded.end())
            return nullptr;
        bloData row;
        row.bloobjkeyi = key.bloobjkeyi;
        row.blotyps = key.blotyps;
        row.blokavkeyi = key.blokavkeyi;
        row.bloblob = found->second;
        objects.push_back(std::make_unique<LBlob>(context, row, 0));
        return objects.back().get();
    }
    int32_t WriteBlob(const bloKeyObj &key, const ZTBinary &bytes, int32_t exists) override {
        ++writes;
        lastExists = exists;
        loaded[Of(key)] = bytes;
        return writeError;
    }
    // The row moves from the database into the cache on the first load; out, when given,
    // receives the cached blob.
    int32_t GetBlob(const bloKeyObj &key, int32_t edit, LBlob **out) override {
        ++gets;
        auto found = stored.find(Of(key));
        if (found == stored.end())
            return 0xE003C;
        loaded[Of(key)] = found->second;
        if (out)
            *out = GetBlobObject(key, edit);
        return 0;
    }
    int32_t WriteObject(ZTBlob &, ZTBinary &) override { return 0; }

    std::map<Key, ZTBinary> stored; // in the database
    std::map<Key, ZTBinary> loaded; // in the cache
    std::vector<std::unique_ptr<LBlob>> objects;
    int32_t reads = 0, gets = 0, writes = 0, lastExists = -1, writeError = 0;
};

// Registers a stand-in in place of the manager the login made under the id.
inline int32_t ReplaceManager(DataModelFactory *factory, int32_t id, ZTUnknown *manager) {
    if (factory->GetRegistry())
        factory->GetRegistry()->Remove(ClassKeyObj(id));
    return factory->RegisterManager(id, manager);
}

// The object model of a logged-in registry with the stand-ins registered in it.
struct Doubles {
    explicit Doubles(DataModelFactory *factory) {
        model = factory->GetManager(4763);
        if (model)
            model->Release();
        components = new ComponentMgr(model);
        elements = new ElementMgr(model);
        blobs = new BlobMgr(model);
        articles = new ArticleMgr(model);
        // The stand-ins take the place of the managers the login made.
        ok = model && ReplaceManager(factory, IComponentMgr::kInterfaceId, components) == 0 &&
             ReplaceManager(factory, IElementMgr::kInterfaceId, elements) == 0 &&
             ReplaceManager(factory, IBlobMgr::kInterfaceId, blobs) == 0 &&
             ReplaceManager(factory, IArticleMgr::kInterfaceId, articles) == 0;
    }

    ZTUnknown *model = nullptr;
    ComponentMgr *components;
    ElementMgr *elements;
    BlobMgr *blobs;
    ArticleMgr *articles;
    bool ok = false;
};

// A registry logged in to the demo database with its key catalogue read, as the application's
// login leaves it, and the stand-ins registered.
class DomainSession : public demosession::DemoSession {
protected:
    // Changes of the database file before the login.
    virtual void BeforeLogin() {}

    void SetUp() override {
        DemoSession::SetUp();
        BeforeLogin();
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        ASSERT_EQ(CentralConfig(factory).Load(), 0);
        doubles = std::make_unique<Doubles>(factory);
        ASSERT_TRUE(doubles->ok);
    }

    std::unique_ptr<Doubles> doubles;
};

} // namespace domaindoubles
