// The garden catalogue type of the demo database (keys 8000000 on) as the catalogue-type and
// catalogue managers (a later issue's) would hold it: stand-ins that build catalogue types,
// variant types, element types, catalogues and variants from the rows the real table managers
// read, feed them every stored field definition and property type, and keep article and
// attribute types in their object caches 4632 and 4633.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/atyData.h"
#include "datamodel/etyData.h"
#include "datamodel/fazData.h"
#include "datamodel/fdfData.h"
#include "datamodel/ftyData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/ptyData.h"
#include "managers/impl/ICatalogMgr.h"
#include "managers/impl/ICatalogTypeMgr.h"
#include "managers/impl/ILanguageMgr.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/CatalogVariantType.h"
#include "managers/proxies/ClientAtyMgr.h"
#include "managers/proxies/ClientEtyMgr.h"
#include "managers/proxies/ClientFazMgr.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "managers/proxies/ClientFtyMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientPtyMgr.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/FieldDef.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ValueObject.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace catalogtypes {

// Keys of rows that must already be in the demo database, since the managers below read rows and
// create none. The tests take kGarden as a type with stored definitions and kBare as one whose
// document scopes hold just the fixed columns.
constexpr int32_t kGarden = 8000001, kBare = 8000009, kTemplate = 8000005;
constexpr int32_t kNorthType = 8000002, kSouthType = 8000003;
constexpr int32_t kCatalog = 8000010, kNorth = 8000020, kSouth = 8000021;
constexpr int32_t kWidth = 8000040, kColour = 8000041, kBroken = 8000042;
constexpr int32_t kBox = 8000050;
constexpr int32_t kPlants = 8000060, kRoses = 8000061, kHeight = 8000070, kBloom = 8000071;

// Every stored definition of one kind goes to the type, which keeps only its own.
template <class Type> int32_t FeedDefinitions(ZTUnknown *context, Type &type, int16_t kind) {
    // The load's result runs into the loop condition, so a failed load adds nothing, and the first
    // definition that AddFieldDef refuses ends the feed and is what the caller gets. Callers here
    // pass kind 0 for a catalogue type, 1 for an article type and 2 for an element type.
    ClientFdfMgr fdf(context);
    ZTObjArr rows;
    int32_t rc = fdf.LoadByKind(kind, rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        rc = type.AddFieldDef(*static_cast<const fdfData *>(rows.GetAt(i)));
    return rc;
}

// Builds catalogue, variant and element types on first request and keeps them by key, so two
// lookups of one key give the same pointer and tests may compare addresses. The manager owns these
// objects: a pointer it returns is borrowed and ends with the manager.
class CatalogTypeMgr : public domaindoubles::Double<ICatalogTypeMgr> {
public:
    using Double::Double;
    ~CatalogTypeMgr() override {
        // The three maps hold owning raw pointers, so each is walked here. Article and attribute
        // types are absent because they sit in the object caches.
        for (auto &[key, type] : catalogTypes)
            delete type;
        for (auto &[key, type] : variantTypes)
            delete type;
        for (auto &[key, type] : elementTypes)
            delete type;
    }
    CatalogType *FindCatalogType(const ktyKeyObj &key) override {
        if (auto found = catalogTypes.find(key.ktykeyi); found != catalogTypes.end())
            return found->second;
        ktyData row;
        // Found means both a 0 return and a key column other than 0. A miss is not stored, so a
        // later request for the same key reads the table again.
        if (ClientKtyMgr(context).LoadByKey(key, row) != 0 || row.ktykeyi == 0)
            return nullptr;
        auto *type = new CatalogType(context, row);
        // Entered in the map before definitions and property types are added, so the destructor
        // frees it whatever those steps answer, and a lookup of this key made meanwhile would find
        // this object instead of building a second one.
        catalogTypes[key.ktykeyi] = type;
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function with
        // a pointer result cannot do. A refused definition fails the test, yet the type is still
        // returned.
        EXPECT_EQ(FeedDefinitions(context, *type, 0), 0);
        ZTObjArr properties;
        EXPECT_EQ(ClientPtyMgr(context).LoadByKty(key, properties), 0);
        // Unlike FeedDefinitions, this loop goes on after a refused row, so each refusal shows as
        // a failure of its own.
        for (int32_t i = 0; i < properties.GetCount(); ++i)
            EXPECT_EQ(type->AddPropertyType(*static_cast<const ptyData *>(properties.GetAt(i))), 0);
        return type;
    }
    Cluster *FindCluster(const cltKeyObj &) override { return nullptr; }
    CatalogVariantType *FindCatalogVariantType(const kvtKeyObj &key) override {
        if (auto found = variantTypes.find(key.kvtkeyi); found != variantTypes.end())
            return found->second;
        kvtData row;
        if (ClientKvtMgr(context).LoadByKey(key, row) != 0 || row.kvtkeyi == 0)
            return nullptr;
        // The new pointer is stored and returned in one step. A variant type is built from its row
        // alone; no field definitions are fed to it.
        return variantTypes[key.kvtkeyi] = new CatalogVariantType(context, row);
    }
    ElementType *FindElementType(const etyKeyObj &key) override {
        if (auto found = elementTypes.find(key.etykeyi); found != elementTypes.end())
            return found->second;
        etyData row;
        if (ClientEtyMgr(context).LoadByKey(key, row) != 0 || row.etykeyi == 0)
            return nullptr;
        auto *type = new ElementType(context, row);
        elementTypes[key.etykeyi] = type;
        EXPECT_EQ(FeedDefinitions(context, *type, 2), 0);
        return type;
    }
    ArticleType *FindArticleType(const atyKeyObj &key) override {
        // Nothing is loaded on a miss, unlike in the finders above: a test has to put the type
        // into this cache first, as AddArticleType does. The cast gives null for an entry of
        // another class.
        ObjectMgr types(context, ArticleType::kCacheId);
        return dynamic_cast<ArticleType *>(types.Find(key));
    }
    AttributeType *FindAttributeType(const ftyKeyObj &key) override {
        // This number has to be the one AddAttributeType adds under, or the types put there would
        // not be found.
        ObjectMgr types(context, 4633);
        return dynamic_cast<AttributeType *>(types.Find(key));
    }

    std::map<int32_t, CatalogType *> catalogTypes;
    std::map<int32_t, CatalogVariantType *> variantTypes;
    std::map<int32_t, ElementType *> elementTypes;
};

// Same scheme as CatalogTypeMgr: objects are built from their row on first request, owned by the
// maps and handed out as borrowed pointers. Tests rely on this when they compare a variant reached
// through a catalogue with one asked for directly.
class CatalogMgr : public domaindoubles::Double<ICatalogMgr> {
public:
    using Double::Double;
    ~CatalogMgr() override {
        for (auto &[key, catalog] : catalogs)
            delete catalog;
        for (auto &[key, variant] : variants)
            delete variant;
    }
    Catalog *FindCatalog(const katKeyObj &key) override {
        if (auto found = catalogs.find(key.katkeyi); found != catalogs.end())
            return found->second;
        katData row;
        if (ClientKatMgr(context).LoadByKey(key, row, 0) != 0 || row.katkeyi == 0)
            return nullptr;
        return catalogs[key.katkeyi] = new Catalog(context, row);
    }
    CatalogVariant *FindCatalogVariant(const kavKeyObj &key) override {
        if (auto found = variants.find(key.kavkeyi); found != variants.end())
            return found->second;
        kavData row;
        if (ClientKavMgr(context).LoadByKey(key, row) != 0 || row.kavkeyi == 0)
            return nullptr;
        return variants[key.kavkeyi] = new CatalogVariant(context, row);
    }
    int32_t GetCatalogVariantKeys(const katKeyObj &key, ZTObjArr &keys) override {
        // A non-zero failure is answered before the table is read and leaves the caller's list
        // untouched.
        return failure ? failure : ClientKavMgr(context).LoadKeysByKat(key, keys);
    }

    std::map<int32_t, Catalog *> catalogs;
    std::map<int32_t, CatalogVariant *> variants;
    // Error code a test sets to make GetCatalogVariantKeys fail; 0 is normal operation. The two
    // finders ignore it.
    int32_t failure = 0;
};

// Translations as "L<language>:<the column's own text>", so that a test sees which column of
// which row was asked for; field translations give their default text.
class LanguageMgr : public domaindoubles::Double<ILanguageMgr> {
public:
    using Double::Double;
    ZTWString GetRecordTranslationAlt(const ZTDataSet2 &record, int32_t column, int32_t language, int32_t) override {
        // The text is read from the record itself, so no translation row is needed: language 2 and
        // a column holding Rose give L2:Rose.
        const std::string own = demosession::S(record.GetWText(column));
        return demosession::W(("L" + std::to_string(language) + ":" + own).c_str());
    }
    // No field translations are kept: the default text stands.
    ZTWString GetTranslation(int32_t, const ZTWString &, int32_t, ZTWString defaultText, int32_t) override {
        return defaultText;
    }
};

// Formats a stored text as "[text|name|type|switches]" so that a test sees which definition
// was used and how.
inline int32_t Bracketing(ZTWString &out, const ZTWString &stored, const FieldDef &definition, int32_t unused,
                          int32_t raw, int32_t mode) {
    // The three switches stand side by side without a separator, in the order unused, raw, mode.
    // The stored text "season two" with a definition named Season of type 1 and the switches 0, 1,
    // 0 becomes [season two|Season|1|010].
    const std::string text = "[" + demosession::S(stored) + "|" + demosession::S(definition.GetData().fdfbezc) + "|" +
                             std::to_string(definition.GetData().fdftyps) + "|" + std::to_string(unused) +
                             std::to_string(raw) + std::to_string(mode) + "]";
    out = demosession::W(text.c_str());
    return 0;
}

class CatalogTypesSession : public domaindoubles::DomainSession {
protected:
    testsupport::ScopedSlot<FieldTextFormatter> formatterSlot{FieldTextFormatterSlot};
    void SetUp() override {
        DomainSession::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here; otherwise the lines below would use doubles and factory in a state the
        // base did not finish.
        if (HasFatalFailure())
            return;
        types = new CatalogTypeMgr(doubles->model);
        catalogs = new CatalogMgr(doubles->model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICatalogTypeMgr::kInterfaceId, types), 0);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICatalogMgr::kInterfaceId, catalogs), 0);
        // The virtual call works because it is made in SetUp and not in a constructor, so an
        // override in a derived fixture takes effect.
        if (!KeepsLanguageManager())
            ASSERT_EQ(
                domaindoubles::ReplaceManager(factory, ILanguageMgr::kInterfaceId, new LanguageMgr(doubles->model)), 0);
        formatterSlot.Fill(Bracketing);
    }

    // The login's language manager with the database's translations in place of the double.
    virtual bool KeepsLanguageManager() const { return false; }

    // The first call builds the type and later calls in the same test give that same object, so
    // changes a test makes to it stay visible.
    CatalogType *Garden() { return types->FindCatalogType(ktyKeyObj(kGarden)); }

    // An article type with its definitions and assignments, cached in 4632.
    int32_t AddArticleType(int32_t key) {
        atyData row;
        if (int32_t rc = ClientAtyMgr(factory).LoadByKey(atyKeyObj(key), row))
            return rc;
        // The steps from here share one rc, so the first failure skips those after it.
        auto *type = new ArticleType(doubles->model, row);
        int32_t rc = FeedDefinitions(factory, *type, 1);
        ObjectMgr cache(doubles->model, ArticleType::kCacheId);
        if (rc == 0)
            rc = cache.Add(atyKeyObj(key), type);
        ZTObjArr assignments;
        // The assignments are those of the garden type whatever article type key was asked for,
        // and the new type is offered them one by one until one is refused.
        if (rc == 0)
            rc = ClientFazMgr(factory).LoadByProjectType(ktyKeyObj(kGarden), assignments);
        for (int32_t i = 0; rc == 0 && i < assignments.GetCount(); ++i)
            rc = type->AddAttributeAssignment(*static_cast<const fazData *>(assignments.GetAt(i)));
        return rc;
    }
    int32_t AddAttributeType(int32_t key) {
        ftyData row;
        if (int32_t rc = ClientFtyMgr(factory).LoadByKey(ftyKeyObj(key), row))
            return rc;
        ObjectMgr cache(doubles->model, 4633);
        return cache.Add(ftyKeyObj(key), new AttributeType(doubles->model, row));
    }

    // Null until SetUp has run. They point to the managers registered there, so a test can call
    // the finders or set failure directly.
    CatalogTypeMgr *types = nullptr;
    CatalogMgr *catalogs = nullptr;
};

} // namespace catalogtypes
