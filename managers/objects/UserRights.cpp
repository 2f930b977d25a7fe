/*
 * Answers permission questions by testing bits in two rights records, u for the user and o for the
 * object or its status, with x as an optional extra int. Words 1 to 4 of a record are bit masks;
 * only PermDocumentOp37 and PermDocumentOp45 test word 0 by itself. GrantStatusDefaultRights and
 * InheritUserRights add bits to a status record in place, so they have to run before the record is
 * tested. The predicates change nothing, and several of them build on others, so a changed bit
 * test can alter more than one answer.
 */
#include "managers/objects/UserRights.h"

#include <algorithm>

// All mask bits are set except three whose presence on the object side takes something away:
// 0x100000 in word 2, which Locked tests, and 0x100 and 0x400000 in word 3, which
// PermUpdatePlaceHolders and PermDocumentOp18 require to be clear. Setting one of them here would
// refuse that operation wherever no status applies.
const int32_t NoStatusRecord[kRightsWordCount] = {4, int32_t(0xFFFFFFFFu), int32_t(0xFFEFFFFFu), int32_t(0xFFBFFEFFu),
                                                  int32_t(0xFFFFFFFFu)};
// Every mask bit is set, including those three, so as the object's record it would count as
// locked.
const int32_t AllRightsRecord[kRightsWordCount] = {4, int32_t(0xFFFFFFFFu), int32_t(0xFFFFFFFFu), int32_t(0xFFFFFFFFu),
                                                   int32_t(0xFFFFFFFFu)};

// Adds the bits 0x8, 0x10, 0x20 and 0x40 of word 1 and keeps all others. These are the object-side
// bits that PermEditElement, PermCreateElement and PermArticleOp2 look for.
void GrantStatusDefaultRights(int32_t *record) {
    record[1] = int32_t(uint32_t(record[1]) | 0x78u);
}

// Copies chosen rights of the user into the status record. Bits are only added, never removed, so
// a right the status already has stays even when the user lacks it.
void InheritUserRights(const int32_t *user, int32_t *status) {
    // Both records must carry 0x800 in word 2; if either lacks it, the status stays untouched.
    if (!(uint32_t(status[2]) & 0x800u) || !(uint32_t(user[2]) & 0x800u))
        return;
    // The mask limits what can pass over. A user word of 0x5000300 adds 0x4000300 to the status:
    // 0x100, 0x200 and 0x4000000 go through, while 0x1000000 is outside the mask and is held back.
    status[1] = int32_t(uint32_t(status[1]) | (uint32_t(user[1]) & 0x04301378u));
    // In word 2 only 0x2000 and 0x20000 are passed on; the 0x800 tested above is not among them.
    status[2] = int32_t(uint32_t(status[2]) | (uint32_t(user[2]) & 0x00022000u));
}

namespace user_rights {

// At least one bit of the mask is set in the word of the record.
inline bool Has(const int32_t *record, int word, uint32_t mask) {
    // One matching bit is enough: a mask of 0x18 is met by 0x8 alone. A test that needs several
    // bits together has to call this once for each. The cast keeps the test unsigned, as masks go
    // up to 0x80000000.
    return (uint32_t(record[word]) & mask) != 0;
}

// A null pointer is an extra int that is not set.
inline bool XSet(const int32_t *x) {
    // Null and a pointer to 0 count the same, so callers may pass either.
    return x && *x != 0;
}

// Bit 0x100000 of mask 2 on the object side locks articles, prices and document op 49.
inline bool Locked(const int32_t *o) {
    // Used only in negated form below: the bit refuses an operation even when all the other bits
    // for it are present.
    return Has(o, 2, 0x100000);
}

// Content of either kind and no layout bit.
inline bool ContentOnly(const int32_t *r) {
    // A word 1 of 0x200 or 0x4000000 qualifies, 0x300 does not, because 0x100 rules it out.
    return Has(r, 1, 0x4000200) && !Has(r, 1, 0x100);
}

// The record that stands for no status (a global right, the catalogue-variant step, an object
// without a status): it restricts nothing, so it cannot say that a status allows content only.
inline bool IsNoStatus(const int32_t *r) {
    // All words have to match, so a real status that differs in a single bit is not taken for the
    // missing one. Both pointers must reach kRightsWordCount words.
    return std::equal(r, r + kRightsWordCount, NoStatusRecord);
}

} // namespace user_rights

using user_rights::ContentOnly;
using user_rights::Has;
using user_rights::IsNoStatus;
using user_rights::Locked;
using user_rights::XSet;

// Gives every predicate the same three parameters and a result of exactly 1 or 0. The test is
// written in terms of u, o and x, so these names must stay. The void casts quiet warnings about
// parameters that a test does not use.
#define VESK_RIGHTS_PREDICATE(name, test)                                                                              \
    int32_t name(const int32_t *u, const int32_t *o, const int32_t *x) {                                               \
        (void)u, (void)o, (void)x;                                                                                     \
        return (test) ? 1 : 0;                                                                                         \
    }

// Both records carry the bit in mask 1.
#define BOTH1(ubit, obit) (Has(u, 1, ubit) && Has(o, 1, obit))

// In the tests from here on, BOTH1 does not ask for the same bit on both sides:
// PermCreateComponent passes with 0x200 for the user and 0x100 for the object. A negated test on o
// makes the object's bit a ban. A set x mostly narrows the mask: with 0x10 on both sides
// PermEditElement gives 1 when x is null, but 0 when x is set, as only 0x8 counts then. In
// PermModifyCorrection and PermCorrectionOp5 it works the other way and can open the operation.
VESK_RIGHTS_PREDICATE(PermSeeCatalogsInPlanning, Has(u, 1, 0x2000))
VESK_RIGHTS_PREDICATE(PermRightsOp33, Has(u, 1, 0x80))
VESK_RIGHTS_PREDICATE(PermComponentOp1, Has(u, 2, 0x3000000))
VESK_RIGHTS_PREDICATE(PermJobOp3, Has(u, 1, 0x20000))
VESK_RIGHTS_PREDICATE(PermAccessAllDocuments, Has(u, 1, 0x80000))
VESK_RIGHTS_PREDICATE(PermDocumentOp3, Has(u, 3, 0x80000))
VESK_RIGHTS_PREDICATE(PermCreateDocument, Has(u, 1, 0x8000))
VESK_RIGHTS_PREDICATE(PermDocumentOp6, Has(u, 3, 0x8000))
VESK_RIGHTS_PREDICATE(PermDocumentOp7, Has(o, 3, 0x80000000u))
VESK_RIGHTS_PREDICATE(PermEditDocumentFields, Has(u, 3, 0x4000))
VESK_RIGHTS_PREDICATE(PermDocumentOp10, Has(u, 3, 0x2000))
VESK_RIGHTS_PREDICATE(PermSaveLocalDoc, BOTH1(0x100, 0x100) || BOTH1(0x100, 0x100000) || BOTH1(0x200, 0x100000) ||
                                            BOTH1(0x4000000, 0x100000) || BOTH1(0x1000000, 0x200000) ||
                                            BOTH1(0x200, 0x200) || BOTH1(0x4000000, 0x4000000))
VESK_RIGHTS_PREDICATE(PermSaveDvaDocToServer, Has(u, 1, 0x1000100) && Has(o, 1, 0x300100))
VESK_RIGHTS_PREDICATE(PermDocumentOp13, Has(u, 1, 0x4000) || Has(u, 2, 0x1000))
VESK_RIGHTS_PREDICATE(PermCreateWorkPlan, Has(u, 2, 0x1000))
VESK_RIGHTS_PREDICATE(PermUpdatePlaceHolders, !Has(o, 3, 0x100))
VESK_RIGHTS_PREDICATE(PermRestrictedUpdatePlaceHolders, Has(o, 3, 0x80))
VESK_RIGHTS_PREDICATE(PermRestrictedUpdatePlaceHolders2, Has(o, 3, 0x200))
VESK_RIGHTS_PREDICATE(PermDocumentOp18, !Has(o, 3, 0x400000))
VESK_RIGHTS_PREDICATE(PermModifyTextContent, BOTH1(0x200, 0x200))
VESK_RIGHTS_PREDICATE(PermModifyImageContent, BOTH1(0x4000000, 0x4000000))
VESK_RIGHTS_PREDICATE(PermModifyAnyContent, PermModifyTextContent(u, o, x) || PermModifyImageContent(u, o, x))
// Against the record of no status only the user's side decides: its layout bit would otherwise
// make every user a layout user, and a text-only user would never be content-only.
VESK_RIGHTS_PREDICATE(PermUserModifyCompContentOnly, ContentOnly(u) && (IsNoStatus(o) || ContentOnly(o)))
VESK_RIGHTS_PREDICATE(PermComponentOp12, Has(u, 2, 0x1000000) && Has(o, 2, 0x1000000))
VESK_RIGHTS_PREDICATE(PermComponentOp13, Has(u, 2, 0x2000000) && Has(o, 2, 0x2000000))
VESK_RIGHTS_PREDICATE(PermComponentOp14, PermComponentOp12(u, o, x) || PermComponentOp13(u, o, x))
VESK_RIGHTS_PREDICATE(PermImageOp14, Has(u, 3, 0x1000000))
VESK_RIGHTS_PREDICATE(PermDocumentOp26, BOTH1(0x200, 0x100000))
VESK_RIGHTS_PREDICATE(PermApplyEleLayout, BOTH1(0x100, 0x100) || BOTH1(0x200, 0x100000) || BOTH1(0x4000000, 0x100000) ||
                                              BOTH1(0x1000000, 0x200000))
VESK_RIGHTS_PREDICATE(PermDocumentOp30Extra, Has(u, 1, 0x100) && Has(u, 2, 0x400000) && Has(o, 2, 0x400000))
VESK_RIGHTS_PREDICATE(PermDocumentOp30, PermDocumentOp30Extra(u, o, x) || PermApplyEleLayout(u, o, x))
VESK_RIGHTS_PREDICATE(PermModifyTextCompLayout, BOTH1(0x100, 0x100) || BOTH1(0x100, 0x100000) || BOTH1(0x200, 0x100000))
VESK_RIGHTS_PREDICATE(PermModifyCompLayout, PermModifyTextCompLayout(u, o, x) || BOTH1(0x4000000, 0x100000))
VESK_RIGHTS_PREDICATE(PermPlaceComponents, BOTH1(0x100, 0x100) || BOTH1(0x200, 0x100000) || BOTH1(0x4000000, 0x100000))
VESK_RIGHTS_PREDICATE(PermSaveCompLayout, PermModifyCompLayout(u, o, x) || BOTH1(0x1000000, 0x200000))
// A: any content or layout bit of the user (0x100, 0x200, 0x1000000, 0x4000000).
VESK_RIGHTS_PREDICATE(PermDocumentOp37, Has(u, 1, 0x1000100) &&
                                            (Has(u, 0, 0x1) || BOTH1(0x5000300, 0x100) || BOTH1(0x5000300, 0x100000) ||
                                             BOTH1(0x1000100, 0x200000) || (Has(u, 2, 0x800) && Has(o, 2, 0x800))))
VESK_RIGHTS_PREDICATE(PermDocumentOp39, Has(u, 2, 0x20000) && Has(o, 2, 0x20000))
VESK_RIGHTS_PREDICATE(PermDocumentOp45, BOTH1(0x8000000, 0x8000000) && (o[0] != 0 || (!PermModifyCompLayout(u, o, x) &&
                                                                                      !PermModifyAnyContent(u, o, x))))
VESK_RIGHTS_PREDICATE(PermDocumentOp46, Has(u, 2, 0x80000000u))
VESK_RIGHTS_PREDICATE(PermDocumentOp49, (XSet(x) ? BOTH1(0x8, 0x8) : BOTH1(0x18, 0x18)) && !Locked(o))
VESK_RIGHTS_PREDICATE(PermCreateComponent, BOTH1(0x4000300, 0x4000300))
VESK_RIGHTS_PREDICATE(PermDeleteComponent, BOTH1(0x5000300, 0x5000300))
VESK_RIGHTS_PREDICATE(PermEditElement, XSet(x) ? BOTH1(0x8, 0x8) : BOTH1(0x18, 0x18))
VESK_RIGHTS_PREDICATE(PermCreateElement, BOTH1(0x8, 0x8))
VESK_RIGHTS_PREDICATE(PermArticleOp1, Has(u, 1, XSet(x) ? 0x20 : 0x60))
VESK_RIGHTS_PREDICATE(PermArticleOp2, (XSet(x) ? BOTH1(0x20, 0x20) : BOTH1(0x60, 0x60)) && !Locked(o))
VESK_RIGHTS_PREDICATE(PermPriceOp1, Has(u, 4, XSet(x) ? 0x80 : 0xC0))
VESK_RIGHTS_PREDICATE(PermPriceOp2,
                      (XSet(x) ? Has(u, 4, 0x80) && Has(o, 4, 0x80) : Has(u, 4, 0x180) && Has(o, 4, 0x180)) &&
                          !Locked(o))
VESK_RIGHTS_PREDICATE(PermArticleOp3, Has(u, 4, XSet(x) ? 0x200 : 0x600))
VESK_RIGHTS_PREDICATE(PermArticleOp4,
                      (XSet(x) ? Has(u, 4, 0x200) && Has(o, 4, 0x200) : Has(u, 4, 0x600) && Has(o, 4, 0x600)) &&
                          !Locked(o))
VESK_RIGHTS_PREDICATE(PermCreateCorrection, Has(u, 1, 0x2001000) && Has(o, 1, 0x1000))
// The extra int is read through XSet: a caller that passes none has not set it.
VESK_RIGHTS_PREDICATE(PermModifyCorrection,
                      ((Has(u, 1, 0x1000) && XSet(x)) || Has(u, 1, 0x2000000)) && Has(o, 1, 0x1000))
VESK_RIGHTS_PREDICATE(PermCorrectionOp5, Has(u, 1, 0x4010300) && (Has(o, 1, 0x4010300) || XSet(x)))
VESK_RIGHTS_PREDICATE(PermRightsOp55, Has(u, 3, 0x4000000))
VESK_RIGHTS_PREDICATE(PermDocumentOp50, !Has(o, 3, 0x1))
VESK_RIGHTS_PREDICATE(PermDocumentOp53, Has(o, 4, 0x8000))
VESK_RIGHTS_PREDICATE(PermImportImage, Has(u, 2, 0x1))
VESK_RIGHTS_PREDICATE(PermUseProtectedImageType, Has(u, 2, 0x80))
VESK_RIGHTS_PREDICATE(PermUpdateImage, Has(u, 2, 0x100))
VESK_RIGHTS_PREDICATE(PermExportImage, Has(u, 2, 0x2))
VESK_RIGHTS_PREDICATE(PermCopyImage, Has(u, 2, 0x40))
VESK_RIGHTS_PREDICATE(PermDeleteImage, Has(u, 2, 0x4))
VESK_RIGHTS_PREDICATE(PermEditImage, Has(u, 2, 0x800))
VESK_RIGHTS_PREDICATE(PermEditImagePriv, Has(u, 2, 0x10))
VESK_RIGHTS_PREDICATE(PermSeeAllImages, Has(u, 3, 0x10))
VESK_RIGHTS_PREDICATE(PermAdminImages, Has(u, 1, 0x400))
VESK_RIGHTS_PREDICATE(PermSeeAllJobs, Has(u, 2, 0x10000000))
VESK_RIGHTS_PREDICATE(PermJobOp2, Has(u, 1, 0x100))
VESK_RIGHTS_PREDICATE(PermEditAllJobs, Has(u, 2, 0x20000000))
VESK_RIGHTS_PREDICATE(PermJobOp6, Has(u, 1, 0x4000))
VESK_RIGHTS_PREDICATE(PermJobOp8, Has(u, 1, 0x6))
VESK_RIGHTS_PREDICATE(PermJobOp9, Has(u, 3, 0x20000000))
VESK_RIGHTS_PREDICATE(PermJobOp10, Has(u, 4, 0x1))
VESK_RIGHTS_PREDICATE(PermDocumentOp40, Has(o, 2, 0x80000))
VESK_RIGHTS_PREDICATE(PermDocumentOp41, Has(o, 2, 0x20000))
VESK_RIGHTS_PREDICATE(PermDocumentOp42, Has(o, 3, 0x2))
VESK_RIGHTS_PREDICATE(PermDocumentOp43, Has(o, 4, 0x1000))
VESK_RIGHTS_PREDICATE(PermDocumentOp44, Has(o, 4, 0x2000))
VESK_RIGHTS_PREDICATE(PermDeleteElementLogically, Has(u, 4, 0x4))
VESK_RIGHTS_PREDICATE(PermDeleteElementLogicallyLayout,
                      PermDeleteElementLogically(u, o, x) && PermModifyCompLayout(u, o, x))
VESK_RIGHTS_PREDICATE(PermElementOp4, Has(u, 3, 0x10000) && Has(o, 3, 0x10000))
VESK_RIGHTS_PREDICATE(PermRightsOp37, Has(u, 1, 0x200))
VESK_RIGHTS_PREDICATE(PermRightsOp57, Has(u, 4, 0x40))
VESK_RIGHTS_PREDICATE(PermDocumentOp51, Has(o, 4, 0x4000))
VESK_RIGHTS_PREDICATE(PermDocumentOp52, Has(o, 4, 0x10000))

#undef BOTH1
#undef VESK_RIGHTS_PREDICATE
