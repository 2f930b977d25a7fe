// The object model of open documents as the document manager fills it, for the tests of the
// document business objects: catalogue documents, document variants and variant files of the
// demo database in their stores, and stand-ins for the two managers that come with the
// documents module (the document manager answers from the stores; the pagination manager
// builds paginations from the pav and pag rows and counts uses).
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/pagData.h"
#include "datamodel/pavData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "managers/impl/ICatalogMgr.h"
#include "managers/impl/IDocumentMgr.h"
#include "managers/impl/IPaginaMgr.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/CatalogVariant.h"
#include "datamodel/lanData.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientPavMgr.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/objects/Pagination.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/impl/IObjectMgr.h"
#include "managers/values/ValueObject.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

namespace documentmodel {

inline IObjectMgr *StoreOf(ZTUnknown *model, int32_t id) {
    ZTUnknown *found = model->QueryInterface(id);
    if (found)
        found->Release(); // the registry keeps the store
    return dynamic_cast<IObjectMgr *>(found);
}

class ModelDocumentMgr : public domaindoubles::Double<IDocumentMgr> {
public:
    explicit ModelDocumentMgr(ZTUnknown *model) : Double(model), m_model(model) {}

    Document *FindDocument(const dvfKeyObj &key) override {
        return dynamic_cast<Document *>(StoreOf(m_model, 4636)->Find(key));
    }
    CatalogDocument *FindCatalogDocument(const dokKeyObj &key) override {
        return dynamic_cast<CatalogDocument *>(StoreOf(m_model, 4642)->Find(key));
    }
    CatalogDocument *FindCatalogDocumentOfVariantFile(const dvfKeyObj &key) override {
        DocVarFile *file = FindVariantFile(key);
        if (!file)
            return nullptr;
        auto *variant =
            dynamic_cast<DocumentVariant *>(StoreOf(m_model, 4641)->Find(dvaKeyObj(file->GetData().dvfdvakeyi)));
        return variant ? FindCatalogDocument(dokKeyObj(variant->GetData().dvadokkeyi, file->GetData().dvfkavkeyi))
                       : nullptr;
    }
    DocVarFile *FindVariantFile(const dvfKeyObj &key) override {
        return dynamic_cast<DocVarFile *>(StoreOf(m_model, 4640)->Find(key));
    }
    // The equivalents of a loaded document's catalogue document; none for another document.
    int32_t GetLinkedVariantKeys(const dvfKeyObj &file, ZTObjArr &keys) override {
        keys.Reset(0);
        const Document *document = FindDocument(file);
        const CatalogDocument *catalogDocument = document ? document->GetCatalogDocument() : nullptr;
        ZTKeyArr linked;
        int32_t rc = catalogDocument ? catalogDocument->GetEquivalentVariantKeys(linked) : 0;
        for (int32_t i = 0; rc == 0 && i < linked.GetCount(); ++i)
            rc = keys.Add(kavKeyObj(linked.GetAt(i)));
        return rc;
    }
    int32_t UpdateCatalogDocument(const dokData &) override { return 0; }
    // Left and right pages: the spread position of a page in the page store.
    int32_t IsPageWithoutSpreadPosition(const dpgKeyObj &key) override {
        const DocumentPage *page = FindPage(key);
        return page && page->GetData().dpgspos == 0 ? 1 : 0;
    }
    int32_t HasPageSpreadPosition(const dpgKeyObj &key) override {
        const DocumentPage *page = FindPage(key);
        return page && page->GetData().dpgspos != 0 ? 1 : 0;
    }
    DocumentPage *FindPage(const dpgKeyObj &key) {
        return dynamic_cast<DocumentPage *>(StoreOf(m_model, 4637)->Find(key));
    }

private:
    ZTUnknown *m_model;
};

// What the pagination stand-in was asked; it outlives the registry, which deletes the manager.
struct PaginationUse {
    std::vector<std::string> calls;
};

class CountingPaginaMgr : public domaindoubles::Double<IPaginaMgr> {
public:
    CountingPaginaMgr(ZTUnknown *model, PaginationUse *use) : Double(model), m_use(use) {}
    ~CountingPaginaMgr() override {
        for (auto &entry : m_paginations)
            delete entry.second;
    }

    Pagination *GetPagination(int32_t pavkeyi, int32_t reload) override {
        m_use->calls.push_back("get " + std::to_string(pavkeyi) + (reload ? " fresh" : ""));
        auto found = m_paginations.find(pavkeyi);
        return found == m_paginations.end() ? nullptr : found->second;
    }
    void ReleasePagination(int32_t pavkeyi) override { m_use->calls.push_back("release " + std::to_string(pavkeyi)); }

    void Hold(Pagination *pagination) { m_paginations[pagination->GetData().pavkeyi] = pagination; }

private:
    PaginationUse *m_use;
    std::map<int32_t, Pagination *> m_paginations;
};

// Catalogues with their variants from the kat and kav rows, through the real table managers.
class CatalogMgr : public domaindoubles::Double<ICatalogMgr> {
public:
    using Double::Double;
    ~CatalogMgr() override {
        for (auto &entry : catalogs)
            delete entry.second;
        for (auto &entry : variants)
            delete entry.second;
    }
    Catalog *FindCatalog(const katKeyObj &key) override {
        auto found = catalogs.find(key.katkeyi);
        return found == catalogs.end() ? nullptr : found->second;
    }
    CatalogVariant *FindCatalogVariant(const kavKeyObj &key) override {
        auto found = variants.find(key.kavkeyi);
        return found == variants.end() ? nullptr : found->second;
    }
    int32_t GetCatalogVariantKeys(const katKeyObj &key, ZTObjArr &keys) override {
        keys.Reset(0);
        for (auto &entry : variants)
            if (entry.second->GetData().kavkatkeyi == key.katkeyi)
                keys.Add(kavKeyObj(entry.first));
        return 0;
    }
    // The held variants' names in key order, as the catalogue's variant list names them.
    int32_t GetCatalogVariantNames(const katKeyObj &key, LBArray2 &names) override {
        names.Clear();
        for (auto &entry : variants)
            if (entry.second->GetData().kavkatkeyi == key.katkeyi)
                if (const int32_t rc = names.Add(entry.second->GetData().kavbezc, entry.first))
                    return rc;
        return 0;
    }
    // The same in a language, as the catalogue manager names them: a variant without a translation
    // keeps its own name.
    int32_t GetCatalogVariantNamesTranslated(const katKeyObj &key, const lanKeyObj &language,
                                             LBArray2 &names) override {
        names.Clear();
        for (auto &entry : variants) {
            if (entry.second->GetData().kavkatkeyi != key.katkeyi)
                continue;
            ZTWString name = entry.second->GetTranslatedName(language.lankeyi);
            if (name.IsEmpty())
                name = entry.second->GetData().kavbezc;
            if (const int32_t rc = names.Add(name, entry.first))
                return rc;
        }
        return 0;
    }
    // Holds the catalogue and its variants.
    void Load(int32_t katkeyi) {
        ClientKatMgr projects(context);
        katData row;
        ASSERT_EQ(projects.LoadByKey(katKeyObj(katkeyi), row, 0), 0);
        catalogs[katkeyi] = new Catalog(context, row);
        ClientKavMgr rows(context);
        ZTObjArr found;
        ASSERT_EQ(rows.LoadByKat(katKeyObj(katkeyi), found), 0);
        for (int32_t i = 0; i < found.GetCount(); ++i) {
            const auto *variant = static_cast<const kavData *>(found.GetAt(i));
            variants[variant->kavkeyi] = new CatalogVariant(context, *variant);
        }
    }

    std::map<int32_t, Catalog *> catalogs;
    std::map<int32_t, CatalogVariant *> variants;
};

// The catalogues as loads leave them: a catalogue not held yet is held from its rows; each load
// and release is counted by catalogue key.
class CountingCatalogMgr : public CatalogMgr {
public:
    using CatalogMgr::CatalogMgr;
    int32_t LoadCatalog(const katKeyObj &key, Catalog **loaded) override {
        ++loads[key.katkeyi];
        if (!FindCatalog(key))
            Load(key.katkeyi);
        if (loaded)
            *loaded = FindCatalog(key);
        return 0;
    }
    int32_t ReleaseCatalog(const katKeyObj &key) override {
        ++releases[key.katkeyi];
        return 0;
    }
    std::map<int32_t, int32_t> loads, releases;
};

class DocumentModel : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        model = doubles->model;
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId, new ModelDocumentMgr(model)), 0);
        paginations = new CountingPaginaMgr(model, &paginationUse);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IPaginaMgr::kInterfaceId, paginations), 0);
        catalogs = new CatalogMgr(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICatalogMgr::kInterfaceId, catalogs), 0);
        catalogs->Load(10);
        catalogs->Load(11);
        LoadDocumentRows(1000);
        LoadDocumentRows(1001);
        LoadDocumentRows(1100);
        LoadVariantFiles();
        LoadPagination(70);
    }

    // Every catalogue document and document variant of a document number, through the managers.
    void LoadDocumentRows(int32_t dokkeyi) {
        ClientDokMgr documents(model);
        ZTObjArr rows;
        ASSERT_EQ(documents.LoadByDocumentKey(dokkeyi, rows), 0) << log.All();
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            auto *document = new CatalogDocument(model, *static_cast<const dokData *>(rows.GetAt(i)));
            ASSERT_EQ(StoreOf(model, 4642)->Add(document->GetKey(), document), 0);
        }
        // The variant manager loads by key; which keys belong to the document is read from the file.
        ClientDvaMgr variants(model);
        for (const auto &values : Rows("SELECT dvakeyi FROM dva WHERE dvadokkeyi = " + std::to_string(dokkeyi))) {
            dvaData row;
            ASSERT_EQ(variants.LoadByKey(dvaKeyObj(std::stoi(values[0])), row), 0) << log.All();
            auto *variant = new DocumentVariant(model, row);
            ASSERT_EQ(StoreOf(model, 4641)->Add(variant->GetKey(), variant), 0);
        }
    }

    // The variant files, read from the file as the variant-file manager would.
    void LoadVariantFiles() {
        for (const auto &values : Rows("SELECT dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfvnrs, dvfnlbc FROM dvf")) {
            dvfData row;
            row.dvfkeyi = std::stoi(values[0]);
            row.dvfdvakeyi = std::stoi(values[1]);
            row.dvfkavkeyi = std::stoi(values[2]);
            row.dvfvnrs = static_cast<int16_t>(std::stoi(values[3]));
            row.dvfnlbc = demosession::W(values[4].c_str());
            auto *file = new DocVarFile(model, row);
            ASSERT_EQ(StoreOf(model, 4640)->Add(file->GetKey(), file), 0);
        }
    }

    void LoadPagination(int32_t pavkeyi) {
        ClientPavMgr rows(model);
        pavData row;
        ASSERT_EQ(rows.LoadByKey(pavKeyObj(pavkeyi), row), 0) << log.All();
        auto *pagination = new Pagination(model, row);
        const std::string sql =
            "SELECT pagdokkeyi, pagkavkeyi, pagpags, pagprec, pagposc FROM pag WHERE pagpavkeyi = " +
            std::to_string(pavkeyi);
        for (const auto &values : Rows(sql)) {
            auto *entry = new pagData;
            entry->pagdokkeyi = std::stoi(values[0]);
            entry->pagkavkeyi = std::stoi(values[1]);
            entry->pagpavkeyi = pavkeyi;
            entry->pagpags = static_cast<int16_t>(std::stoi(values[2]));
            entry->pagprec = demosession::W(values[3].c_str());
            entry->pagposc = demosession::W(values[4].c_str());
            ASSERT_EQ(pagination->AddEntry(entry), 0);
        }
        paginations->Hold(pagination);
    }

    std::vector<std::vector<std::string>> Rows(const std::string &sql) { return demosession::QueryRows(m_file, sql); }

    CatalogDocument *Catalogue(int32_t dokkeyi, int32_t kavkeyi) {
        return dynamic_cast<CatalogDocument *>(StoreOf(model, 4642)->Find(dokKeyObj(dokkeyi, kavkeyi)));
    }

    // Registered as the document manager does: under the variant-file key (the element key for
    // an element document), owned by the store from then on.
    Document *Register(Document *document) {
        const dvfKeyObj file = document->GetDvfKey();
        const proKeyObj element = document->GetOwnElementKey();
        if (document->IsVariantFileDocument())
            EXPECT_EQ(StoreOf(model, 4636)->Add(file, document), 0);
        else
            EXPECT_EQ(StoreOf(model, 4636)->Add(element, document), 0);
        return document;
    }

    ZTUnknown *model = nullptr;
    PaginationUse paginationUse; // declared before the session's teardown deletes the managers
    CountingPaginaMgr *paginations = nullptr;
    CatalogMgr *catalogs = nullptr;
};

} // namespace documentmodel
