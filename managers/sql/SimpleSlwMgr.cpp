// The keyword operations of SimpleSlwMgr whose statement depends on whether an asset type is
// given, and the insertion of one word in several languages under one key.
#include "managers/sql/SimpleSlwMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/slwData.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_slw_mgr {

// Reads keywords by asset type and language and inserts one word in several languages. An asset
// type of 0 selects a statement of its own that accepts both 0 and null in slwbtykeyi, since a
// comparison with a bound 0 would miss the null rows. Rows without a language, stored as 0 or
// null, are returned for each requested language.
constexpr char kOfTypeAndLanguage[] = "SELECT %A FROM %T WHERE ( slwlankeyi = :1 OR slwlankeyi = 0 OR slwlankeyi is null )"
                                      " AND slwbtykeyi = :2";
constexpr char kOfAnyTypeAndLanguage[] = "SELECT %A FROM %T WHERE ( slwlankeyi = :1 OR slwlankeyi = 0 OR slwlankeyi is "
                                         "null ) AND (slwbtykeyi = 0 OR slwbtykeyi is null)";
constexpr char kWordKeysOfType[] = "SELECT DISTINCT slwkeyi FROM slw WHERE slwbtykeyi = :1";
constexpr char kWordKeysOfAnyType[] = "SELECT DISTINCT slwkeyi FROM slw WHERE slwbtykeyi = 0 OR slwbtykeyi is null";

} // namespace simple_slw_mgr

using namespace simple_slw_mgr;

// The catalogue type is ignored; only asset type and language choose the rows.
int32_t SimpleSlwMgr::LoadByTypeAndLanguage(const ktyKeyObj &, const btyKeyObj &type, const lanKeyObj &language,
                                            ZTObjArr &rows) {
    slwData row;
    const int32_t lan = language.lankeyi;
    if (type.btykeyi != 0)
        return SqlLoadRows(*this, row, kOfTypeAndLanguage, {SqlBind::Int(1, lan), SqlBind::Int(2, type.btykeyi)}, rows);
    return SqlLoadRows(*this, row, kOfAnyTypeAndLanguage, {SqlBind::Int(1, lan)}, rows);
}

// Stores the word with slwktykeyi 0 whatever catalogue type is passed. An empty word list is a
// success with no keys.
int32_t SimpleSlwMgr::InsertWord(const ktyKeyObj &, const btyKeyObj &type, const LBArray2 &words, ZTObjArr &keys) {
    keys.Reset(0);
    slwData row;
    row.slwktykeyi = 0;
    row.slwbtykeyi = type.btykeyi;
    row.slwkeyi = 0;
    for (int32_t i = 0; i < words.GetCount(); ++i) {
        row.slwlankeyi = words.GetKeyAt(i);
        row.slwworc = *words.GetTextAt(i);
        // The first row has slwkeyi 0 and draws a key, which stays in row and is given to the
        // following ones. If the first language draws 50, the second is stored under 50 as well,
        // differing only in slwlankeyi.
        int32_t rc = GenericDBMgr::Insert(row, row.slwkeyi == 0 ? SqlKey::Generate : SqlKey::Given, 1);
        if (rc == 0)
            rc = keys.Add(slwKeyObj(row.slwkeyi, row.slwlankeyi));
        if (rc) {
            keys.Reset(0);
            return rc;
        }
    }
    return 0;
}

int32_t SimpleSlwMgr::LoadWordKeys(int32_t type, ZTKeyArr &keys) {
    slwData row;
    if (type != 0)
        return SqlLoadIntColumn(*this, row, kWordKeysOfType, {SqlBind::Int(1, type)}, keys);
    return SqlLoadIntColumn(*this, row, kWordKeysOfAnyType, {}, keys);
}

// The keys pair word and language, so a word found in two languages appears twice. They are added
// to whatever keys already holds; a failure empties the list.
int32_t SimpleSlwMgr::LoadKeysByTypeAndLanguage(const ktyKeyObj &catalogType, const btyKeyObj &type,
                                                const lanKeyObj &language, ZTObjArr &keys) {
    ZTObjArr rows;
    int32_t rc = LoadByTypeAndLanguage(catalogType, type, language, rows);
    for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i) {
        const auto *word = static_cast<const slwData *>(rows.GetAt(i));
        rc = keys.Add(slwKeyObj(word->slwkeyi, word->slwlankeyi));
    }
    if (rc)
        keys.Reset(0);
    return rc;
}
