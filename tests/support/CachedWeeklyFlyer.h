// The demo's weekly flyer as the documents module holds an open one, its rows cached as its load
// caches them: its load asks the document services, which an editor session does not run.
#pragma once

#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "managers/domain/common/DocumentStores.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace demosession {

// The flyer's rows in the demo: its catalogue document, document variant and variant file on the
// flyer's template, catalogue and catalogue variant.
struct WeeklyFlyerKeys {
    static constexpr int32_t kDok = 18900400, kDva = 18900500, kDvf = 18900600, kVariant = 18900200;
    static constexpr int32_t kTemplate = 7700001, kCatalog = 18900100;
    // The object model's stores of variant files, document variants and catalogue documents.
    static constexpr int32_t kFileStore = 4640, kVariantStore = 4641, kCatalogDocumentStore = 4642;
};

// The flyer's rows in the object model's stores and the flyer in its open documents (variantName:
// the document variant's name, or null for none); flyer is the document the module holds, on
// pages 1 to lastPage.
inline void OpenCachedWeeklyFlyer(ZTUnknown *objectModel, DataModelFactory *factory, const char16_t *variantName,
                                  Document *&flyer, int32_t lastPage = 4) {
    using K = WeeklyFlyerKeys;
    dvfData file;
    file.dvfkeyi = K::kDvf;
    file.dvfdvakeyi = K::kDva;
    file.dvfkavkeyi = K::kVariant;
    file.dvfvnrs = 1;
    dvaData variant;
    variant.dvakeyi = K::kDva;
    variant.dvadokkeyi = K::kDok;
    variant.dvakavkeyi = K::kVariant;
    variant.dvavgbkeyi = K::kTemplate;
    if (variantName)
        variant.dvabezc = ZTWString(variantName);
    dokData row;
    row.dokkeyi = K::kDok;
    row.dokkavkeyi = K::kVariant;
    row.dokkatkeyi = K::kCatalog;
    row.dokvgbkeyi = K::kTemplate;
    row.dokdvakeyi = K::kDva;
    row.doksnei = 1;
    row.doksnli = lastPage;
    row.dokbenc = ZTWString(u"Weekly flyer");
    ASSERT_EQ(ObjectMgr(objectModel, K::kFileStore).Add(dvfKeyObj(K::kDvf), new DocVarFile(objectModel, file)), 0);
    ASSERT_EQ(
        ObjectMgr(objectModel, K::kVariantStore).Add(dvaKeyObj(K::kDva), new DocumentVariant(objectModel, variant)), 0);
    ASSERT_EQ(ObjectMgr(objectModel, K::kCatalogDocumentStore)
                  .Add(dokKeyObj(K::kDok, K::kVariant), new CatalogDocument(objectModel, row)),
              0);
    flyer = new Document(objectModel, dvfKeyObj(K::kDvf), kavKeyObj(K::kVariant), kavKeyObj(K::kVariant));
    DocumentMgr manager(factory);
    ASSERT_EQ(ObjectMgr(&manager, documentstores::kOpenDocuments).Add(dvfKeyObj(K::kDvf), flyer), 0);
}

} // namespace demosession
