// The rights predicates over a user record and an object-side record, and the two adjustments
// of a status record.
#include "managers/objects/UserRights.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace user_rights_test {

using Record = std::array<int32_t, kRightsWordCount>;

// Gives each caller its own copy of NoStatusRecord, so that a test can change a word, as lockedAll
// does below, without touching the shared record.
Record AllPermitted() {
    // The array has no initial values; the loop has to fill every word before the record is
    // returned.
    Record r;
    for (int i = 0; i < kRightsWordCount; ++i)
        r[i] = NoStatusRecord[i];
    return r;
}

// The kind comes last among the parameters because few cases need it, but it is word 0 of the
// record; masks 1 to 4 are words 1 to 4. Masks(0x10) gives {0, 0x10, 0, 0, 0}. The masks are taken
// unsigned and cast one by one, since a value such as 0x80000000 does not fit a positive int32_t
// and the braces would refuse the narrowing.
Record Masks(uint32_t m1, uint32_t m2 = 0, uint32_t m3 = 0, uint32_t m4 = 0, int32_t kind = 0) {
    return {kind, int32_t(m1), int32_t(m2), int32_t(m3), int32_t(m4)};
}

// Pairs a predicate with its own spelling, which serves two ends: the trace names the predicate
// that failed, and the loops pick out their exceptions by that name.
struct Named {
    const char *name;
    RightsPredicate test;
};

// The # operator turns the argument into the text of the name, so the name cannot drift from the
// function it stands for. After a rename, the names compared as strings in the test below must be
// changed by hand.
#define NAMED(p)                                                                                                       \
    Named {                                                                                                            \
#p, p                                                                                                          \
    }

// Every predicate that reads the user's record.
const std::vector<Named> kUserSide = {NAMED(PermSeeCatalogsInPlanning),
                                      NAMED(PermRightsOp33),
                                      NAMED(PermComponentOp1),
                                      NAMED(PermJobOp3),
                                      NAMED(PermAccessAllDocuments),
                                      NAMED(PermDocumentOp3),
                                      NAMED(PermCreateDocument),
                                      NAMED(PermDocumentOp6),
                                      NAMED(PermEditDocumentFields),
                                      NAMED(PermDocumentOp10),
                                      NAMED(PermSaveLocalDoc),
                                      NAMED(PermSaveDvaDocToServer),
                                      NAMED(PermDocumentOp13),
                                      NAMED(PermCreateWorkPlan),
                                      NAMED(PermModifyTextContent),
                                      NAMED(PermModifyImageContent),
                                      NAMED(PermModifyAnyContent),
                                      NAMED(PermUserModifyCompContentOnly),
                                      NAMED(PermComponentOp12),
                                      NAMED(PermComponentOp13),
                                      NAMED(PermComponentOp14),
                                      NAMED(PermImageOp14),
                                      NAMED(PermDocumentOp26),
                                      NAMED(PermApplyEleLayout),
                                      NAMED(PermDocumentOp30Extra),
                                      NAMED(PermDocumentOp30),
                                      NAMED(PermModifyTextCompLayout),
                                      NAMED(PermModifyCompLayout),
                                      NAMED(PermPlaceComponents),
                                      NAMED(PermSaveCompLayout),
                                      NAMED(PermDocumentOp37),
                                      NAMED(PermDocumentOp39),
                                      NAMED(PermDocumentOp45),
                                      NAMED(PermDocumentOp46),
                                      NAMED(PermDocumentOp49),
                                      NAMED(PermCreateComponent),
                                      NAMED(PermDeleteComponent),
                                      NAMED(PermEditElement),
                                      NAMED(PermCreateElement),
                                      NAMED(PermArticleOp1),
                                      NAMED(PermArticleOp2),
                                      NAMED(PermPriceOp1),
                                      NAMED(PermPriceOp2),
                                      NAMED(PermArticleOp3),
                                      NAMED(PermArticleOp4),
                                      NAMED(PermCreateCorrection),
                                      NAMED(PermModifyCorrection),
                                      NAMED(PermCorrectionOp5),
                                      NAMED(PermRightsOp55),
                                      NAMED(PermImportImage),
                                      NAMED(PermUseProtectedImageType),
                                      NAMED(PermUpdateImage),
                                      NAMED(PermExportImage),
                                      NAMED(PermCopyImage),
                                      NAMED(PermDeleteImage),
                                      NAMED(PermEditImage),
                                      NAMED(PermEditImagePriv),
                                      NAMED(PermSeeAllImages),
                                      NAMED(PermAdminImages),
                                      NAMED(PermSeeAllJobs),
                                      NAMED(PermJobOp2),
                                      NAMED(PermEditAllJobs),
                                      NAMED(PermJobOp6),
                                      NAMED(PermJobOp8),
                                      NAMED(PermJobOp9),
                                      NAMED(PermJobOp10),
                                      NAMED(PermDeleteElementLogically),
                                      NAMED(PermDeleteElementLogicallyLayout),
                                      NAMED(PermElementOp4),
                                      NAMED(PermRightsOp37),
                                      NAMED(PermRightsOp57)};

// The predicates that read only the object's side.
const std::vector<Named> kObjectSide = {NAMED(PermDocumentOp7),
                                        NAMED(PermUpdatePlaceHolders),
                                        NAMED(PermRestrictedUpdatePlaceHolders),
                                        NAMED(PermRestrictedUpdatePlaceHolders2),
                                        NAMED(PermDocumentOp18),
                                        NAMED(PermDocumentOp40),
                                        NAMED(PermDocumentOp41),
                                        NAMED(PermDocumentOp42),
                                        NAMED(PermDocumentOp43),
                                        NAMED(PermDocumentOp44),
                                        NAMED(PermDocumentOp50),
                                        NAMED(PermDocumentOp51),
                                        NAMED(PermDocumentOp52),
                                        NAMED(PermDocumentOp53)};

#undef NAMED

// Runs both lists through three sweeps that vary one side at a time. An empty user against the
// all-permitted record must fail every user-side test, the same pair must pass the object-side
// tests, and a user with every bit must pass the user-side ones. The two exceptions are predicates
// that want a bit to be clear. A new predicate belongs in the list whose sweeps it satisfies.
TEST(UserRightsTest, UserWithoutRolesAndTheAllPermittedRecord) {
    // The kind word is 0 here as well, so neither a mask bit nor the kind can grant anything to
    // this user.
    const Record none = Masks(0);
    const Record all = AllPermitted();
    const int32_t set = 1;
    for (const Named &p : kUserSide) {
        SCOPED_TRACE(p.name);
        // The object side permits everything, so a refusal can only come from the user's record.
        // It is asked without an X and with one that is set, because some predicates test other
        // bits depending on X.
        EXPECT_EQ(p.test(none.data(), all.data(), nullptr), 0);
        EXPECT_EQ(p.test(none.data(), all.data(), &set), 0);
    }
    // Against the all-permitted record the object-side tests grant, but for the one that asks
    // a bit to be clear which that record has set.
    for (const Named &p : kObjectSide) {
        SCOPED_TRACE(p.name);
        // The name is wrapped in std::string so that == compares the characters; between a const
        // char pointer and a literal it would compare addresses.
        EXPECT_EQ(p.test(none.data(), all.data(), nullptr), std::string(p.name) == "PermDocumentOp50" ? 0 : 1);
    }
    // A user with every bit passes every user-side test of a global check, but the one that
    // asks the user's layout bit to be clear.
    const Record everything = Masks(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 1);
    for (const Named &p : kUserSide) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.test(everything.data(), all.data(), &set),
                  std::string(p.name) == "PermUserModifyCompContentOnly" ? 0 : 1);
    }
}

// Each row fixes one decision of one predicate, mostly as neighbours that differ in a single bit
// or in X. Example: with user mask 4 at 0x40 and an empty object, price op 1 grants without X,
// refuses once X is set because it then wants 0x80, and grants again when X points to 0.
TEST(UserRightsTest, PredicateCases) {
    const int32_t set = 1;
    const int32_t clear = 0;
    struct Case {
        const char *name;
        RightsPredicate test;
        // The user comes before the object, in the order the predicates take them. The sides are
        // not interchangeable: create correction grants for user 0x2000000 against object 0x1000
        // and refuses the same user-object pair turned round to 0x1000 against 0x2000000.
        Record user;
        Record object;
        // Three states are possible: null for no X, a pointer to 0 for an X that is not set, and a
        // pointer to 1 for one that is. The pointer refers to the locals above, which outlive the
        // table.
        const int32_t *x;
        int32_t granted;
    };
    Record lockedAll = AllPermitted();
    // Index 2 is mask 2, because the kind takes index 0. Or-ing the bit in leaves all other
    // permissions standing, so the lock alone explains a refusal. The same number in mask 1 is a
    // different bit, the one that lets a text user change the layout.
    lockedAll[2] |= 0x100000;
    // Some rows are best read together. In op 45 the user holds 0x8000100 twice against a status:
    // it is refused when the status has 0x100 too and granted when the status has only 0x8000000.
    // In op 37, user 0x200 with kind 1 fails even against the all-permitted record, as neither
    // gate bit is there; 0x100 with kind 1 passes against an empty object, and 0x100 with kind 0
    // does not.
    const std::vector<Case> cases = {
        // The lock bit of mask 2 refuses however many content bits match.
        {"article op 2 locked", PermArticleOp2, Masks(0x60), lockedAll, nullptr, 0},
        {"article op 2 open", PermArticleOp2, Masks(0x40), Masks(0x40), nullptr, 1},
        {"article op 2 with X needs 0x20", PermArticleOp2, Masks(0x40), Masks(0x40), &set, 0},
        {"article op 4 locked", PermArticleOp4, Masks(0, 0, 0, 0x600), lockedAll, nullptr, 0},
        {"price op 2 locked", PermPriceOp2, Masks(0, 0, 0, 0x180), lockedAll, nullptr, 0},
        {"document op 49 locked", PermDocumentOp49, Masks(0x18), lockedAll, nullptr, 0},
        {"edit element has no lock", PermEditElement, Masks(0x10), lockedAll, nullptr, 1},
        {"edit element with X needs 0x8", PermEditElement, Masks(0x10), lockedAll, &set, 0},
        {"create element has no lock", PermCreateElement, Masks(0x8), lockedAll, nullptr, 1},
        // Price op 1 and op 2 read different bit pairs without X, the same bit with it.
        {"price op 1 takes 0x40", PermPriceOp1, Masks(0, 0, 0, 0x40), Masks(0), nullptr, 1},
        {"price op 2 does not", PermPriceOp2, Masks(0, 0, 0, 0x40), Masks(0, 0, 0, 0x40), nullptr, 0},
        {"price op 2 takes 0x100", PermPriceOp2, Masks(0, 0, 0, 0x100), Masks(0, 0, 0, 0x100), nullptr, 1},
        {"price op 1 with X only 0x80", PermPriceOp1, Masks(0, 0, 0, 0x40), Masks(0), &set, 0},
        {"price op 2 with X only 0x80", PermPriceOp2, Masks(0, 0, 0, 0x100), Masks(0, 0, 0, 0x100), &set, 0},
        {"an X of 0 is not set", PermPriceOp1, Masks(0, 0, 0, 0x40), Masks(0), &clear, 1},
        // Op 45: the kind word of the all-permitted record grants; a status refuses layout users.
        {"op 45 global", PermDocumentOp45, Masks(0x8000100), AllPermitted(), nullptr, 1},
        {"op 45 status, layout user", PermDocumentOp45, Masks(0x8000100), Masks(0x8000100), nullptr, 0},
        {"op 45 status, no layout", PermDocumentOp45, Masks(0x8000100), Masks(0x8000000), nullptr, 1},
        {"op 45 needs both bits", PermDocumentOp45, Masks(0x8000000), Masks(0), nullptr, 0},
        // Op 37: the user's kind word bit 1 grants once 0x100 or 0x1000000 is there.
        {"op 37 without the gate", PermDocumentOp37, Masks(0x200, 0, 0, 0, 1), AllPermitted(), nullptr, 0},
        {"op 37 kind word", PermDocumentOp37, Masks(0x100, 0, 0, 0, 1), Masks(0), nullptr, 1},
        {"op 37 status bit", PermDocumentOp37, Masks(0x1000000), Masks(0x200000), nullptr, 1},
        {"op 37 mask 2", PermDocumentOp37, Masks(0x100, 0x800), Masks(0, 0x800), nullptr, 1},
        {"op 37 nothing on the object", PermDocumentOp37, Masks(0x100), Masks(0), nullptr, 0},
        // The correction rights: a missing X is an X not set, never a read through null.
        {"modify correction, no X", PermModifyCorrection, Masks(0x1000), Masks(0x1000), nullptr, 0},
        {"modify correction, X", PermModifyCorrection, Masks(0x1000), Masks(0x1000), &set, 1},
        {"modify correction, any", PermModifyCorrection, Masks(0x2000000), Masks(0x1000), nullptr, 1},
        {"correction op 5, no X", PermCorrectionOp5, Masks(0x100), Masks(0), nullptr, 0},
        {"correction op 5, X", PermCorrectionOp5, Masks(0x100), Masks(0), &set, 1},
        {"correction op 5, object", PermCorrectionOp5, Masks(0x10000), Masks(0x4000000), nullptr, 1},
        // Layout and content.
        {"content only", PermUserModifyCompContentOnly, Masks(0x200), Masks(0x4000000), nullptr, 1},
        {"content only, layout user", PermUserModifyCompContentOnly, Masks(0x300), Masks(0x200), nullptr, 0},
        {"text user changes layout when allowed", PermModifyCompLayout, Masks(0x200), Masks(0x100000), nullptr, 1},
        {"image user, text layout", PermModifyTextCompLayout, Masks(0x4000000), Masks(0x100000), nullptr, 0},
        {"save layout through 0x200000", PermSaveCompLayout, Masks(0x1000000), Masks(0x200000), nullptr, 1},
        {"place needs matching bits", PermPlaceComponents, Masks(0x100), Masks(0x200), nullptr, 0},
        {"delete logically with layout", PermDeleteElementLogicallyLayout, Masks(0x100, 0, 0, 0x4), Masks(0x100),
         nullptr, 1},
        {"delete logically without layout", PermDeleteElementLogicallyLayout, Masks(0, 0, 0, 0x4), Masks(0x100),
         nullptr, 0},
        {"op 30 extra", PermDocumentOp30, Masks(0x100, 0x400000), Masks(0, 0x400000), nullptr, 1},
        {"component op 14", PermComponentOp14, Masks(0, 0x2000000), Masks(0, 0x2000000), nullptr, 1},
        {"create correction", PermCreateCorrection, Masks(0x2000000), Masks(0x1000), nullptr, 1},
        {"create correction, no object bit", PermCreateCorrection, Masks(0x1000), Masks(0x2000000), nullptr, 0},
        {"placeholders blocked", PermUpdatePlaceHolders, Masks(0), Masks(0, 0, 0x100), nullptr, 0},
        {"op 7 top bit", PermDocumentOp7, Masks(0), Masks(0, 0, 0x80000000), nullptr, 1},
        {"job op 8", PermJobOp8, Masks(0x4), Masks(0), nullptr, 1},
        {"op 46 top bit", PermDocumentOp46, Masks(0, 0x80000000), Masks(0), nullptr, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.test(c.user.data(), c.object.data(), c.x), c.granted);
    }
}

// Both adjustments write into the status record they are given, so the test compares whole records
// afterwards: a change to the kind or to a mask that should stay as it was fails too.
TEST(UserRightsTest, StatusAdjustments) {
    // A status without roles: the element and article bits, so the defaults grant on its side.
    Record status = Masks(0, 0x800);
    GrantStatusDefaultRights(status.data());
    // Mask 1 goes from 0 to 0x78, which is 0x40, 0x20, 0x10 and 0x8 together, and mask 2 keeps its
    // 0x800. The users in the next three checks hold 0x8, 0x18 and 0x60, each a part of 0x78, so
    // the new status bits match theirs.
    EXPECT_EQ(status, Masks(0x78, 0x800));
    EXPECT_EQ(PermCreateElement(Masks(0x8).data(), status.data(), nullptr), 1);
    EXPECT_EQ(PermEditElement(Masks(0x18).data(), status.data(), nullptr), 1);
    EXPECT_EQ(PermArticleOp2(Masks(0x60).data(), status.data(), nullptr), 1);

    struct Case {
        const char *name;
        Record user;
        Record status;
        Record after;
    };
    // Bits are copied only if user and status both have 0x800 in mask 2. In the first row the user
    // has every bit of masks 1 and 2, so the result shows which ones may pass: mask 1 grows from
    // 0x1 to 0x04301379, and mask 2 gains 0x20000 and 0x2000 to become 0x00022800. In the last row
    // both carry 0x800, but the user's only bit in mask 1, 0x80, is not among those copied, so the
    // status stays as it was.
    const std::vector<Case> cases = {
        {"both carry 0x800", Masks(0xFFFFFFFF, 0xFFFFFFFF), Masks(0x1, 0x800), Masks(0x04301379, 0x00022800)},
        {"only the user", Masks(0xFFFFFFFF, 0x800), Masks(0x1, 0x0), Masks(0x1, 0x0)},
        {"only the status", Masks(0xFFFFFFFF, 0x0), Masks(0x1, 0x800), Masks(0x1, 0x800)},
        {"nothing to copy", Masks(0x80, 0x800), Masks(0x0, 0x800), Masks(0x0, 0x800)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The table row is const and the call changes its second argument in place, so it works on
        // a copy.
        Record s = c.status;
        InheritUserRights(c.user.data(), s.data());
        EXPECT_EQ(s, c.after);
    }
}

} // namespace user_rights_test
