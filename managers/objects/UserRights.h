// The user-rights predicates: each right is one fixed test over the user's permission record
// and the record on the object's side (the all-permitted record for a global check, a status
// record for an object check). A record is five words: the kind word, then masks 1 to 4.
#pragma once

#include "managers/impl/RightsPredicate.h"
#include "managers/values/UserObject.h"

#include <cstdint>

// The object side of a global check and of a check on an object without a status: every bit
// but the three that predicates read as restrictions (mask 2 0x100000, mask 3 0x100 and
// 0x400000).
extern const int32_t NoStatusRecord[kRightsWordCount];
// The object side of the catalogue-type and variant-type rights: every bit.
extern const int32_t AllRightsRecord[kRightsWordCount];

// A status without any role: mask 1 gets the element and article bits 0x78.
void GrantStatusDefaultRights(int32_t *record);
// When both mask 2 words carry 0x800 the status takes over the user's content and layout bits.
void InheritUserRights(const int32_t *user, int32_t *status);

[[nodiscard]] int32_t PermSeeCatalogsInPlanning(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermRightsOp33(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermComponentOp1(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermJobOp3(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermAccessAllDocuments(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp3(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermCreateDocument(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp6(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp7(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermEditDocumentFields(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp10(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermSaveLocalDoc(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermSaveDvaDocToServer(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp13(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermCreateWorkPlan(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermUpdatePlaceHolders(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermRestrictedUpdatePlaceHolders(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermRestrictedUpdatePlaceHolders2(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp18(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermModifyTextContent(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermModifyImageContent(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermModifyAnyContent(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermUserModifyCompContentOnly(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermComponentOp12(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermComponentOp13(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermComponentOp14(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermImageOp14(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp26(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermApplyEleLayout(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp30Extra(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp30(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermModifyTextCompLayout(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermModifyCompLayout(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermPlaceComponents(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermSaveCompLayout(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp37(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp39(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp45(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp46(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp49(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermCreateComponent(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDeleteComponent(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermEditElement(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermCreateElement(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermArticleOp1(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermArticleOp2(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermPriceOp1(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermPriceOp2(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermArticleOp3(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermArticleOp4(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermCreateCorrection(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermModifyCorrection(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermCorrectionOp5(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermRightsOp55(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp50(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp53(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermImportImage(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermUseProtectedImageType(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermUpdateImage(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermExportImage(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermCopyImage(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDeleteImage(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermEditImage(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermEditImagePriv(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermSeeAllImages(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermAdminImages(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermSeeAllJobs(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermJobOp2(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermEditAllJobs(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermJobOp6(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermJobOp8(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermJobOp9(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermJobOp10(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp40(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp41(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp42(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp43(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp44(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDeleteElementLogically(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDeleteElementLogicallyLayout(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermElementOp4(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermRightsOp37(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermRightsOp57(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp51(const int32_t *user, const int32_t *object, const int32_t *x);
[[nodiscard]] int32_t PermDocumentOp52(const int32_t *user, const int32_t *object, const int32_t *x);
