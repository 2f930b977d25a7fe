// Opening and recovering a layout variant from the documents palette after the lock test: a file
// another user holds opens read-only and is never remade from its template; an error of the lock
// test ends both before the module is asked.
#include "modules/docpalette/PalDocumentActions.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pal_document_actions_test {

// The documents module as the actions see it: the lock test's answer is the test's.
struct Doku {
    int32_t lockError = 0;
    int32_t noLock = 0;
    std::vector<std::string> calls;
    // Both outputs are written even when an error is returned, so the actions have to look at the
    // return code first. The logged text shows which key was locked and that the lock was asked
    // for writing.
    int32_t LockDocumentVariant(const dvfKeyObj &file, int32_t &outNoLock, int32_t &outLoaded, int32_t readOnly) {
        calls.push_back("lock " + std::to_string(file.dvfkeyi) + " readOnly " + std::to_string(readOnly));
        outNoLock = noLock;
        outLoaded = 1;
        return lockError;
    }
    int32_t RecoverDocumentVariant(DocParam &param) {
        calls.push_back("recover " + std::to_string(param._nDvaKey));
        return 0;
    }
};

// Neither this type nor Doku has a base class; the actions work with any type that offers these
// methods. Each open stores the lock switch as it stood at that moment.
struct DokuUI {
    int32_t openError = 0;
    std::vector<int32_t> opened; // the lock switch of each open
    int32_t OpenDocument(const DocParam &param) {
        opened.push_back(param._nLockVariant);
        return openError;
    }
};

// The three keys differ so that the log tells them apart: the lock must use the file key 701, the
// recovery the variant key 700.
DocParam Job() {
    DocParam param;
    param._nDokKey = 500;
    param._nDvaKey = 700;
    param._nDvfKey = 701;
    return param;
}

TEST(PalDocumentActions, RecoveryStopsForAFileThatMayOnlyBeRead) {
    struct Case {
        int32_t lockError, noLock;
        int32_t rc, recovered;
        std::vector<std::string> calls;
    };
    // Only a clean lock leads on to the recovery. With noLock 1 the result is still 0, and
    // recovered 0 alone tells the caller that nothing was remade; with a lock error its code comes
    // back unchanged.
    const std::vector<Case> cases = {
        {0, 0, 0, 1, {"lock 701 readOnly 0", "recover 700"}},
        {0, 1, 0, 0, {"lock 701 readOnly 0"}},
        {0x602F1, 0, 0x602F1, 0, {"lock 701 readOnly 0"}},
    };
    for (const Case &c : cases) {
        Doku doku;
        doku.lockError = c.lockError;
        doku.noLock = c.noLock;
        DocParam param = Job();
        // Starts at -1, so the expected 0 also proves that the output is written when the recovery
        // does not run.
        int32_t recovered = -1;
        EXPECT_EQ(paldocumentactions::RecoverLayoutVariant(doku, param, recovered), c.rc) << c.noLock;
        EXPECT_EQ(recovered, c.recovered) << c.noLock;
        EXPECT_EQ(doku.calls, c.calls) << c.noLock;
    }
}

TEST(PalDocumentActions, OpenLocksOnlyWhatTheUserMayEdit) {
    struct Case {
        int32_t lockError, noLock, mayEdit, openError;
        int32_t rc, asked;
        std::vector<int32_t> opened;
    };
    // In the first two cases the right decides the lock switch: 1 opens locked, 0 opens without a
    // lock. After a lock error nothing is opened and the right is not asked. In the last case the
    // open was attempted, and its own error is returned.
    const std::vector<Case> cases = {
        {0, 0, 1, 0, 0, 1, {1}},
        {0, 0, 0, 0, 0, 1, {0}},
        // Held by another user: read-only, the right is not asked.
        {0, 1, 1, 0, 0, 0, {0}},
        {0x602F1, 0, 1, 0, 0x602F1, 0, {}},
        {0, 0, 1, 0xE000F, 0xE000F, 1, {1}},
    };
    for (const Case &c : cases) {
        Doku doku;
        doku.lockError = c.lockError;
        doku.noLock = c.noLock;
        DokuUI ui;
        ui.openError = c.openError;
        DocParam param = Job();
        // Counts the calls of the right check, which is passed as a function so that it runs only
        // if the lock test leaves the question open.
        int32_t asked = 0;
        EXPECT_EQ(paldocumentactions::OpenLayoutVariant(doku, ui, param,
                                                        [&] {
                                                            ++asked;
                                                            return c.mayEdit;
                                                        }),
                  c.rc);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(ui.opened, c.opened);
    }
}

// The cast is unchecked, so the list may hold nothing but document keys. Order is kept, and an
// empty list gives an empty vector.
std::vector<std::pair<int32_t, int32_t>> Documents(const ZTObjArr &list) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const auto *key = static_cast<const dokKeyObj *>(list.GetAt(i));
        out.emplace_back(key->dokkeyi, key->dokkavkeyi);
    }
    return out;
}

TEST(PalDocumentActions, DocumentListsOfTheOutOfDateMarksAndTheStatistics) {
    ZTObjArr listed, outOfDate, upToDate;
    for (const auto &[dok, kav] : {std::pair{500, 10}, {501, 10}, {502, 10}})
        ASSERT_EQ(listed.Add(dokKeyObj(dok, kav)), 0);
    // The same document in another variant is another record.
    ASSERT_EQ(outOfDate.Add(dokKeyObj(501, 10)), 0);
    ASSERT_EQ(outOfDate.Add(dokKeyObj(502, 11)), 0);
    ASSERT_EQ(paldocumentactions::UpToDateDocuments(listed, outOfDate, upToDate), 0);
    // 501 is dropped because document and variant both match. 502 stays, since the mark is for
    // variant 11 and the listed record has variant 10.
    EXPECT_EQ(Documents(upToDate), (std::vector<std::pair<int32_t, int32_t>>{{500, 10}, {502, 10}}));

    ZTKeyArr topVariants;
    ZTObjArr none;
    // Without a top variant the listed variant 10 is not kept but replaced by 0.
    ASSERT_EQ(paldocumentactions::StatisticsDocuments(listed, topVariants, none), 0);
    EXPECT_EQ(Documents(none), (std::vector<std::pair<int32_t, int32_t>>{{500, 0}, {501, 0}, {502, 0}}));
    // With several top variants the first one counts: each document gets 12, and 13 adds no
    // further entries.
    ASSERT_EQ(topVariants.Add(12), 0);
    ASSERT_EQ(topVariants.Add(13), 0);
    ZTObjArr inVariant;
    ASSERT_EQ(paldocumentactions::StatisticsDocuments(listed, topVariants, inVariant), 0);
    EXPECT_EQ(Documents(inVariant), (std::vector<std::pair<int32_t, int32_t>>{{500, 12}, {501, 12}, {502, 12}}));
}

} // namespace pal_document_actions_test
