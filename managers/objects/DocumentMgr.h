// The proxy of the document manager (4794); detached, every lookup gives null and the update 0.
#pragma once

#include "managers/impl/IDocumentMgr.h"
#include "managers/objects/ProxyFrame.h"

#include <cstdint>

// Impl() is asked anew on each call, so a proxy can be built and used even while nothing is
// attached. Callers have to test each pointer they get before using it.
class DocumentMgr : public ProxyBase<IDocumentMgr, DocumentMgr> {
public:
    using ProxyBase::ProxyBase;

    Document *FindDocument(const dvfKeyObj &key) override { return Impl() ? Impl()->FindDocument(key) : nullptr; }
    CatalogDocument *FindCatalogDocument(const dokKeyObj &key) override {
        return Impl() ? Impl()->FindCatalogDocument(key) : nullptr;
    }
    CatalogDocument *FindCatalogDocumentOfVariantFile(const dvfKeyObj &key) override {
        return Impl() ? Impl()->FindCatalogDocumentOfVariantFile(key) : nullptr;
    }
    DocVarFile *FindVariantFile(const dvfKeyObj &key) override {
        return Impl() ? Impl()->FindVariantFile(key) : nullptr;
    }
    // A 0 can also come from a detached proxy, so it does not prove that the row was handed on.
    int32_t UpdateCatalogDocument(const dokData &row) override {
        return Impl() ? Impl()->UpdateCatalogDocument(row) : 0;
    }
    // Detached, this question and the next both answer 0, so neither may be read as the negation
    // of the other.
    int32_t IsPageWithoutSpreadPosition(const dpgKeyObj &key) override {
        return Impl() ? Impl()->IsPageWithoutSpreadPosition(key) : 0;
    }
    int32_t HasPageSpreadPosition(const dpgKeyObj &key) override {
        return Impl() ? Impl()->HasPageSpreadPosition(key) : 0;
    }
};
