// The object stores of the rights model: the users, roles and statuses, and the relations
// between users, catalogue types, variant types, catalogues and clusters that every rights check
// reads. The rights loader fills them at login; the rights core fills some on demand and empties
// them at the next login.
#pragma once

#include <cstdint>

class ZTDataSet2;
class ZTObject;
class ZTUnknown;
class ObjArrObject;

namespace rights {

// Relation stores by object-manager id.
constexpr int32_t kKat2KatStatus = 4720; // catalogue -> status (LongKeyObj 4601)
constexpr int32_t kKat2KatGlobal = 4721; // catalogue -> whole-catalogue flag (LongKeyObj 4602)
constexpr int32_t kKav2Kat = 4722;       // variant -> catalogue
constexpr int32_t kKav2Kvt = 4723;       // variant -> variant type
constexpr int32_t kKvt2Bnu = 4724;       // variant type -> user: the type is the user's
constexpr int32_t kKvt2Kty = 4725;       // variant type -> catalogue type
constexpr int32_t kKat2Bnu = 4726;       // catalogue -> user: the catalogue is the user's
constexpr int32_t kKty2Bnu = 4727;       // catalogue type -> user: the type is the user's
constexpr int32_t kAtyAty2Flag = 4728;   // article type -> its own restriction flags
constexpr int32_t kEty2Flag = 4730;      // element type -> restriction flags
constexpr int32_t kBty2Flag = 4731;      // asset type -> restriction flags
constexpr int32_t kHirFty2Flag = 4732;   // hierarchy node -> its own restriction flags
constexpr int32_t kDok2BnuPerm = 4735;   // document -> per-document right of the user
constexpr int32_t kKat2Clu = 4736;       // catalogue -> cluster
constexpr int32_t kKvt2Clu = 4737;       // variant type -> cluster
constexpr int32_t kBnu2Kat = 4740;       // user -> catalogue keys
constexpr int32_t kBnu2Kty = 4741;       // user -> catalogue-type keys
constexpr int32_t kBnu2Kvt = 4742;       // user -> variant-type keys
constexpr int32_t kKat2Kav = 4745;       // catalogue -> variant keys
constexpr int32_t kKvt2Kav = 4747;       // variant type -> variant keys
constexpr int32_t kKty2Kvt = 4748;       // catalogue type -> variant-type keys
constexpr int32_t kKty2Clu = 4749;       // catalogue type -> cluster keys
constexpr int32_t kBnu2Clu = 4750;       // user -> cluster keys
constexpr int32_t kProField2Pro = 4754;    // element number -> keys of its variants
constexpr int32_t kProField2Dok = 4757;    // element number -> its documents
constexpr int32_t kProField2DokWob = 4758; // element number -> workflow rows of its documents
constexpr int32_t kProField2ProWob = 4759; // element number -> workflow rows of its variants
constexpr int32_t kDokField2DokWob = 4760; // document (all variants) -> its workflow rows
constexpr int32_t kArtField2Art = 4752;    // article field -> the article's other variants of the scope
constexpr int32_t kPrsField2Prs = 4753;    // price field -> the price's other variants of the scope
constexpr int32_t kArtField2Dok = 4755;    // article field -> documents carrying the article in the scope
constexpr int32_t kPrsField2Dok = 4756;    // price field -> documents carrying the price in the scope
constexpr int32_t kAty2Flag = 4729;        // article type -> restriction flags along its parents
constexpr int32_t kFty2Flag = 4733;        // attribute type -> restriction flags of its hierarchy nodes
constexpr int32_t kHir2Flag = 4734;        // hierarchy node -> restriction flags along its parents
constexpr int32_t kBnu2DokKat = 4738;      // catalogue type -> (name, catalogue) offered to the user
constexpr int32_t kBnu2DokKty = 4739;      // user -> (name, catalogue type) offered
constexpr int32_t kBnu2CluList = 4751;     // catalogue type -> (name, cluster) of the user

// Kinds of the values.
constexpr int32_t kCatalogStatusKind = 4601;
constexpr int32_t kOfferedNamesKind = 4604;
constexpr int32_t kWholeCatalogKind = 4602;
constexpr int32_t kUserCatalogsKind = 4605;
constexpr int32_t kUserCatalogTypesKind = 4606;
constexpr int32_t kUserVariantTypesKind = 4607;
constexpr int32_t kUserClustersKind = 4608;
constexpr int32_t kCatalogVariantsKind = 4612;
constexpr int32_t kTypeVariantTypesKind = 4614;
constexpr int32_t kVariantTypeVariantsKind = 4615;
constexpr int32_t kTypeClustersKind = 4616;
constexpr int32_t kClusterNamesKind = 4617;
constexpr int32_t kArticleVariantsKind = 4618;
constexpr int32_t kPriceVariantsKind = 4619;
constexpr int32_t kElementVariantsKind = 4620;
constexpr int32_t kArticleDocumentsKind = 4621;
constexpr int32_t kPriceDocumentsKind = 4622;
constexpr int32_t kElementDocumentsKind = 4623;
constexpr int32_t kElementDocumentWorkflowsKind = 4624;
constexpr int32_t kElementWorkflowsKind = 4625;
constexpr int32_t kDocumentWorkflowsKind = 4626;

// The object filed under the key in the store, null when none (or no store).
ZTObject *Find(ZTUnknown *context, int32_t store, const ZTObject &key);
// Files the value under the key unless the key is there already (then the value is deleted and
// 0 returned: what is filed is never replaced). Null value: 0x70019. The store owns the value
// after the call in every case.
[[nodiscard]] int32_t AddIfAbsent(ZTUnknown *context, int32_t store, const ZTObject &key, ZTObject *value);
// The list filed under the key, made (of the kind given) and filed when absent; null when that
// fails, with the code in rc.
ObjArrObject *ListOf(ZTUnknown *context, int32_t store, const ZTDataSet2 &key, int32_t kind, int32_t &rc);
// Appends a clone of item to the list filed under the key (made when absent).
[[nodiscard]] int32_t AppendTo(ZTUnknown *context, int32_t store, const ZTDataSet2 &key, int32_t kind,
                               const ZTObject &item);
// Whether the list filed under the key holds an item with equal key columns.
bool ListHolds(ZTUnknown *context, int32_t store, const ZTDataSet2 &key, const ZTObject &item);
// Empties the store.
void Empty(ZTUnknown *context, int32_t store);

} // namespace rights

namespace rights {

// The status of a catalogue from its row's katspes and katflgi: a catalogue flagged 0x8 whose
// status is 0 or 3 counts as 1000.
[[nodiscard]] int32_t CatalogStatus(int16_t katspes, int32_t katflgi);

} // namespace rights
