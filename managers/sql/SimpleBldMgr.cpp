// The asset operations of SimpleBldMgr that do not fit one idiom. File names, name parts and
// user names are bound, never written into a statement; LIKE wildcards in them are escaped
// where the name is meant literally.
#include "managers/sql/SimpleBldMgr.h"

#include "base/core/container/LBArray2.h"
#include "base/core/value/ZTDatumArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTSqlLikeText.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/bldData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace simple_bld_mgr {

// What a fetch returns when there is no further row. LoadByFileName turns it into 0, since an
// empty result is not a database error.
constexpr int32_t kEndOfData = 1;
constexpr size_t kMaxStatementLength = 65535;
constexpr int16_t kAssetObjectType = 140;
// Must stay a power of two, because the lock statements test it with MOD( starc3i, 2 * :2 ) >= :2.
// For 12, 12 mod 16 is 12 and the bit is set; for 20, 20 mod 16 is 4 and it is not.
constexpr int32_t kNoModificationBit = 8;

constexpr char kByKeys[] = "SELECT %A FROM %T WHERE bldkeyi IN ";
constexpr char kByFileName[] = "SELECT %A FROM %T WHERE bldfnmc like :1 ESCAPE '\\'";
constexpr char kNumberedNames[] = "SELECT bldfnmc FROM bld WHERE bldfnmc LIKE :1 ESCAPE '\\'";
constexpr char kByChecksum[] = "SELECT bldkeyi FROM bld WHERE (blddels is NULL OR blddels = 0) AND bldchki = ";
constexpr char kDetach[] = "UPDATE bld SET bldbldkeyi = 0 WHERE bldbldkeyi = ";
constexpr char kSearchHead[] = "SELECT bldkeyi FROM %T WHERE ";
// A user without bcz rows, or with rows for every clt, sees all assets. Otherwise an asset needs
// an ocz row for one of the user's clt keys: with clt 1, 2 and 3 and a user who has 1 and 2, only
// assets linked to 1 or 2 remain. Markers :1 and :2 are taken here, so the name patterns start at
// :3.
constexpr char kSearchVisible[] =
    " AND ( ( ( NOT EXISTS ( SELECT 1 FROM bcz WHERE bczbnunamc = :1 ) ) OR ( NOT EXISTS ( SELECT 1 FROM clt WHERE "
    "cltkeyi NOT IN ( SELECT bczcltkeyi FROM bcz WHERE bczbnunamc = :1 ) ) ) ) OR bldkeyi IN ( SELECT oczobjkeyi "
    "FROM ocz WHERE ocztyps = :2 AND oczcltkeyi IN ( SELECT bczcltkeyi FROM bcz WHERE bczbnunamc = :1 ) ) )";

// Follows the asset through its uses to the elements and on to documents whose range overlaps the
// element's. With kompfls 0 the document must be the one in komdokkeyi; with kompfls and komifls
// both 1 any overlapping document of the variant counts. The status tested is the document's, and
// a wobvarkeyi of 0 fits every variant.
constexpr char kLockedInDocument[] =
    "SELECT 1 FROM bld WHERE bldkeyi = :1 AND EXISTS ( SELECT /*+ ORDERED */ 1 FROM bvw, kom, pro, dok, wob, sta "
    "WHERE bld.bldkeyi = bvwbldkeyi AND bvwtyps = 0 AND bvwobjkeyi = komkeyi AND bvwkavkeyi = komkavkeyi AND ( "
    "(kompfls = 0 AND doksnei <= prosnli AND doksnli >= prosnei AND komplas = 1 AND komdokkeyi = dokkeyi) OR "
    "(komifls = 1 AND kompfls = 1 AND doksnei <= prosnli AND doksnli >= prosnei) ) AND komprokeyi = prokeyi AND "
    "(komkavkeyi = prokavkeyi OR komkavkeyi = 0) AND prokavkeyi IS NOT NULL AND prokavkeyi = dokkavkeyi AND "
    "wobobjkeyi = dokkeyi AND (wobvarkeyi = dokkavkeyi OR wobvarkeyi = 0) AND wobtyps = 150 AND wobstakeys = "
    "stakeys AND wobabpkeyi = staabpkeyi AND MOD( starc3i, 2 * :2 ) >= :2 )";
// Covers elements that no document of their variant overlaps, where the element's own status
// decides. The NOT EXISTS keeps this case apart from the one in kLockedInDocument.
constexpr char kLockedByElement[] =
    "SELECT 1 FROM bld WHERE bldkeyi = :1 AND EXISTS ( SELECT /*+ ORDERED */ 1 FROM bvw, kom, pro, dok, wob, sta "
    "WHERE bld.bldkeyi = bvwbldkeyi AND bvwtyps = 0 AND bvwobjkeyi = komkeyi AND bvwkavkeyi = komkavkeyi AND "
    "komprokeyi = prokeyi AND (komkavkeyi = prokavkeyi OR komkavkeyi = 0) AND prokavkeyi IS NOT NULL AND NOT EXISTS "
    "(SELECT 1 FROM dok WHERE pro.prokavkeyi = dokkavkeyi AND doksnei <= prosnli AND doksnli >= prosnei) AND "
    "wobobjkeyi = prokeyi AND (wobvarkeyi = prokavkeyi OR wobvarkeyi = 0) AND wobtyps = 170 AND wobstakeys = "
    "stakeys AND wobabpkeyi = staabpkeyi AND MOD( starc3i, 2 * :2 ) >= :2)";

// Adds column 0 of every remaining result row to keys; the select is ended.
int32_t FetchKeys(SQLAccess *cursor, ZTKeyArr &keys) {
    // Callers come here only after a successful Execute, hence the fixed 0 as the incoming code.
    // Keys are added to what the array holds; emptying it is left to the caller.
    return SqlFetchEach(cursor, 0, [&](SQLAccess *c) {
        int32_t key = 0;
        const int32_t rc = SqlReadColumns(c, key);
        return rc ? rc : keys.Add(key);
    });
}

// Whether the caller's statement is a select of asset keys whose conditions only compare
// columns of bld with the date markers :1 to :dates; nothing else (no literal, no other table,
// no function, no sub-select, no comment, no second statement) may reach the database this way.
bool IsAssetKeySelect(const ZTWString &statement, int32_t dates) {
    // First the text is cut into lower-case tokens, then the tokens are checked. A character that
    // fits no branch, such as a quote, comma, semicolon, dot, minus or slash, rejects the whole
    // statement at once.
    std::vector<std::string> tokens;
    for (int32_t i = 0; i < statement.GetLength();) {
        const char16_t c = statement.GetAt(i);
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') {
            ++i;
        } else if (c < 128 && (std::isalnum(static_cast<int>(c)) || c == u'_' || c == u':')) {
            // The test for c < 128 has to come before isalnum, which is undefined for values
            // beyond an unsigned char. A colon can only start a word, so ":1:2" becomes two
            // tokens.
            std::string word(1, static_cast<char>(std::tolower(static_cast<int>(c))));
            for (++i; i < statement.GetLength(); ++i) {
                const char16_t d = statement.GetAt(i);
                if (d >= 128 || !(std::isalnum(static_cast<int>(d)) || d == u'_'))
                    break;
                word += static_cast<char>(std::tolower(static_cast<int>(d)));
            }
            tokens.push_back(word);
        } else if (c == u'<' || c == u'>' || c == u'=' || c == u'!') {
            std::string op(1, static_cast<char>(c));
            const char16_t d = statement.GetAt(i + 1);
            if (d == u'=' || (c == u'<' && d == u'>'))
                op += static_cast<char>(d);
            i += static_cast<int32_t>(op.size());
            if (op == "!" || op == "=>" || op == "==")
                return false;
            tokens.push_back(op);
        } else if (c == u'(' || c == u')') {
            tokens.push_back(std::string(1, static_cast<char>(c)));
            ++i;
        } else {
            return false;
        }
    }
    const std::vector<std::string> head = {"select", "bldkeyi", "from", "bld"};
    // The size is compared first because std::equal would otherwise read past the end of a short
    // token list.
    if (tokens.size() < head.size() || !std::equal(head.begin(), head.end(), tokens.begin()))
        return false;
    // A select without conditions is allowed and returns the keys of all assets.
    if (tokens.size() == head.size())
        return true;
    if (tokens[head.size()] != "where" || tokens.size() == head.size() + 1)
        return false;
    // Column names are compared with lower-cased tokens, so they are found only if the data model
    // spells them in lower case.
    std::set<std::string> columns;
    const bldData row;
    for (int32_t i = 0; i < row.ColumnCount(); ++i) {
        const ZTString name = row.ColumnName(i);
        columns.insert(std::string(name.GetText(), static_cast<size_t>(name.GetLength())));
    }
    const std::set<std::string> words = {"and", "or", "not", "is", "null", "=", "<>", "!=", "<", ">", "<=", ">="};
    int32_t depth = 0;
    // A bare number is neither a column nor a listed word, so "bldkeyi = 5" is refused while
    // "bldkeyi = :1" passes if at least one date is given. The order of the tokens is not checked
    // here; a malformed condition is left for the database to reject.
    for (size_t t = head.size() + 1; t < tokens.size(); ++t) {
        const std::string &token = tokens[t];
        if (token == "(") {
            ++depth;
        } else if (token == ")") {
            // Checking at every step refuses ")(", whose parentheses would balance in the final
            // count.
            if (--depth < 0)
                return false;
        } else if (token[0] == ':') {
            const std::string digits = token.substr(1);
            // At most four digits keep std::stoi within its range, so it cannot throw.
            if (digits.empty() || digits.size() > 4 ||
                digits.find_first_not_of("0123456789") != std::string::npos)
                return false;
            const int32_t marker = std::stoi(digits);
            if (marker < 1 || marker > dates)
                return false;
        } else if (!columns.count(token) && !words.count(token)) {
            return false;
        }
    }
    return depth == 0;
}

} // namespace simple_bld_mgr

using namespace simple_bld_mgr;

int32_t SimpleBldMgr::LoadByKeys(const ZTKeyArr &assets, ZTObjArr &rows) {
    rows.Reset(0);
    bldData row;
    ZTObjArr found;
    // The rows go into a separate array first, because entries with key 0 must be left out of both
    // the result and the cache.
    int32_t rc = SqlLoadRowsByList(*this, row, kByKeys, assets, "", {}, found, SqlFlag::NoCache);
    for (int32_t i = 0; i < found.GetCount() && rc == 0; ++i) {
        const auto *asset = static_cast<const bldData *>(found.GetAt(i));
        if (asset->bldkeyi == 0)
            continue;
        rc = rows.Add(*asset);
        if (rc == 0 && cache)
            rc = CacheMerge(*asset);
    }
    // An error empties the result as a whole, but assets merged into the cache before it stay
    // there.
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleBldMgr::LoadByFileName(const ZTWString &fileName, bldData &row) {
    row = bldData();
    if (!access)
        return 0;
    // Without an extension there is no name to match: the pattern would match any asset.
    const int32_t dot = fileName.FindLastChar(u'.');
    if (dot <= 0)
        return VESKNGERR_BLD_NOT_IN_DB;
    // The extension is ignored: "photo.tif" becomes "photo.%" and also finds "photo.jpg". The
    // percent sign is appended after the escaping, otherwise it would be matched as a literal
    // character.
    ZTWString pattern = ZTSqlEscapeLike(fileName.Mid(0, dot + 1));
    pattern.AppendChar(u'%');
    bldData found;
    int32_t rc = CompileForDataSet(found, access, ZTString(kByFileName));
    if (rc == 0)
        rc = access->BindWString(0, pattern);
    if (rc == 0)
        rc = access->Execute(0);
    if (rc == 0) {
        // Only the first row is read, and the statement sets no order among several matches. The
        // select is ended whether or not the fetch succeeded.
        rc = FetchIntoDataSet(found, access);
        access->EndSelect();
    }
    if (rc == kEndOfData)
        rc = 0;
    if (rc == 0 && found.bldkeyi != 0 && cache)
        rc = CacheMerge(found);
    if (rc)
        return rc;
    // The key is still 0 when no row was fetched. The caller's row is filled only after this
    // check, so on any error it stays the empty one set at the start.
    if (found.bldkeyi == 0)
        return VESKNGERR_BLD_NOT_IN_DB;
    row = found;
    return 0;
}

int32_t SimpleBldMgr::LoadNamesByKeys(const ZTKeyArr &assets, LBArray2 &names) {
    names.Reset(0);
    if (!access || assets.GetCount() == 0)
        return 0;
    ZTStrArr chunks;
    int32_t rc = BuildIntInLists(assets, chunks);
    // The same column list goes to the compile and to the fetch; the two must agree, or values
    // would land in the wrong fields.
    ZTKeyArr columns;
    if (rc == 0)
        rc = columns.Add(0);
    if (rc == 0)
        rc = columns.Add(4); // bldbezc
    bldData row;
    // The keys are spread over several IN lists with one statement each. If a later one fails, the
    // names from the earlier ones are dropped as well.
    for (int32_t c = 0; c < chunks.GetCount() && rc == 0; ++c) {
        ZTString sql(kByKeys);
        sql += chunks.GetAt(c);
        rc = CompileForDataSet(row, access, sql, &columns);
        if (rc == 0)
            rc = access->Execute(0);
        rc = SqlFetchEachInto(
            access, rc, row, [&](SQLAccess *) { return row.bldkeyi != 0 ? names.Add(row.bldbezc, row.bldkeyi) : 0; },
            &columns);
    }
    if (rc)
        names.Reset(0);
    return rc;
}

int32_t SimpleBldMgr::LoadKeysByStatement(const ZTWString &statement, const ZTDatumArr &dates, ZTKeyArr &keys) {
    if (!access)
        return 0;
    // The check must stay ahead of Compile, since the caller's text is executed as it stands. The
    // number of dates is the highest marker it may use: with two dates, :3 is refused.
    if (!IsAssetKeySelect(statement, dates.GetCount()))
        return ZTErr::SQL_CMDINVAL;
    int32_t rc = access->Compile(statement);
    // Positions count from 0, so the first date fills :1.
    for (int32_t i = 0; i < dates.GetCount() && rc == 0; ++i)
        rc = access->BindDatum(static_cast<int16_t>(i), dates.GetAt(i));
    if (rc == 0)
        rc = access->Execute(0);
    if (rc == 0)
        rc = FetchKeys(access, keys);
    return rc;
}

int32_t SimpleBldMgr::NewKeyReportingFlag(bldData &row, int32_t &got) {
    if (!access)
        return 0;
    int16_t flag = 0;
    const int32_t rc = NewKey(row, &flag, 0);
    // Going through uint16_t keeps the flag from being sign-extended: a stored -1 arrives as
    // 65535. On an error got keeps its former value.
    if (rc == 0)
        got = static_cast<uint16_t>(flag);
    return rc;
}

int32_t SimpleBldMgr::LoadKeysByChecksum(int32_t checksum, ZTKeyArr &keys) {
    keys.FreeBlock();
    if (!access)
        return 0;
    // The checksum is an integer, so writing it into the text can add only digits and a minus
    // sign.
    int32_t rc = access->Compile((std::string(kByChecksum) + std::to_string(checksum)).c_str());
    if (rc == 0)
        rc = access->Execute(0);
    if (rc == 0)
        rc = FetchKeys(access, keys);
    return rc;
}

int32_t SimpleBldMgr::DetachChildren(const bldKeyObj &asset) {
    bldData row;
    // The children's cached rows would keep the old parent: they leave the cache.
    return SqlExecute(*this, row, (std::string(kDetach) + std::to_string(asset.bldkeyi)).c_str(), {}, nullptr, "bld");
}

int32_t SimpleBldMgr::IsFileNameUnique(const ZTWString &fileName, int32_t &unique, int32_t ownKey) {
    if (!access)
        return 0;
    // Case is ignored by raising both sides to upper case, the column with the database's own
    // function and the name in memory.
    ZTString upper;
    access->GetUpperFunction(upper);
    ZTString sql("SELECT bldkeyi FROM bld WHERE ");
    sql += upper;
    sql += "( bldfnmc ) = :1";
    const ZTWString name = fileName.Upper();
    int32_t rc = access->Compile(sql.GetText());
    if (rc == 0)
        rc = access->BindWString(0, name);
    if (rc == 0)
        rc = access->Execute(0);
    // The first key of another asset ends the search.
    bool other = false;
    // A row with ownKey does not count, so an asset may keep its own name. With ownKey 12, key 12
    // lets the search go on and key 15 ends it; the end-of-rows code stops the fetch without
    // counting as an error.
    rc = SqlFetchEach(access, rc, [&](SQLAccess *c) {
        int32_t key = 0;
        const int32_t rc = SqlReadColumns(c, key);
        other = rc == 0 && key != ownKey;
        return other ? kSqlEndOfRows : rc;
    });
    if (rc == 0)
        unique = other ? 0 : 1;
    return rc;
}

int32_t SimpleBldMgr::MakeUniqueFileName(const ZTWString &path, ZTWString &name) {
    if (!access)
        return 0;
    // Everything up to the last slash, backslash or colon is dropped; a path without any of them
    // is taken whole.
    int32_t start = 0;
    for (int32_t i = 0; i < path.GetLength(); ++i)
        if (path.GetAt(i) == u'/' || path.GetAt(i) == u'\\' || path.GetAt(i) == u':')
            start = i + 1;
    ZTWString stem = path.Mid(start);
    ZTWString extension;
    const int32_t dot = stem.FindLastChar(u'.');
    if (dot >= 0) {
        extension = stem.Mid(dot + 1);
        stem = stem.Mid(0, dot);
    }
    // An old number is removed so that numbers do not pile up: "logo#3" is reduced to "logo".
    // "plan#b" and "plan#" keep their ending, because no number follows the sign.
    const int32_t hash = stem.FindLastChar(u'#');
    if (hash >= 0 && hash + 1 < stem.GetLength() && stem.Mid(hash + 1).IsDigits())
        stem = stem.Mid(0, hash);

    ZTWString pattern = ZTSqlEscapeLike(stem);
    pattern.Append(u"#%");
    int32_t rc = access->Compile(kNumberedNames);
    if (rc == 0)
        rc = access->BindWString(0, pattern);
    if (rc == 0)
        rc = access->Execute(0);
    std::set<int64_t> taken;
    rc = SqlFetchEach(access, rc, [&](SQLAccess *c) {
        ZTWString found;
        const int32_t rc = SqlReadColumns(c, found);
        if (rc == 0) {
            // Reading stops at the first non-digit, so "logo#12.tif" counts as 12 whatever its
            // extension. A suffix without leading digits gives 0, which blocks nothing because the
            // search starts at 1. The bound on number ends the reading after at most ten
            // significant digits, far below the int64_t limit.
            const ZTWString suffix = found.Mid(found.FindLastChar(u'#') + 1);
            int64_t number = 0;
            for (int32_t i = 0; i < suffix.GetLength() && suffix.GetAt(i) >= u'0' && suffix.GetAt(i) <= u'9' &&
                                number < 1000000000;
                 ++i)
                number = number * 10 + (suffix.GetAt(i) - u'0');
            taken.insert(number);
        }
        return rc;
    });
    if (rc)
        return rc;
    int64_t n = 1;
    // Takes the lowest free number and so fills gaps: with 1 and 3 taken, "C:\pics\logo#3.tif"
    // becomes "logo#2.tif".
    while (taken.count(n))
        ++n;
    name = stem;
    name.AppendChar(u'#');
    for (char digit : std::to_string(n))
        name.AppendChar(static_cast<char16_t>(digit));
    if (!extension.IsEmpty()) {
        name.AppendChar(u'.');
        name.Append(extension);
    }
    return 0;
}

int32_t SimpleBldMgr::IsLockedByWorkflowStatus(const bldKeyObj &asset) {
    bldData row;
    int32_t found = 0;
    int32_t rc = SqlCount(*this, row, kLockedInDocument,
                          {SqlBind::Int(1, asset.bldkeyi), SqlBind::Int(2, kNoModificationBit)}, found);
    // The element's own status is asked only if no document locks the asset. Any positive count is
    // reduced to 1 at the end, and a failed count returns its error code instead.
    if (rc == 0 && found == 0)
        rc = SqlCount(*this, row, kLockedByElement,
                      {SqlBind::Int(1, asset.bldkeyi), SqlBind::Int(2, kNoModificationBit)}, found);
    if (rc)
        return rc;
    return found != 0 ? 1 : 0;
}

namespace simple_bld_mgr {

// Collects the cached assets first and removes them afterwards, so that the cache is not
// changed while it is walked.
int32_t DropAssets(GenericDBMgr &mgr, const ZTKeyArr *assets) {
    ZTObjHashTable *cache = mgr.GetCache();
    if (!cache)
        return 0;
    ZTObjArr keys;
    int32_t rc = 0;
    for (ZTObject *entry = cache->FirstEntry(); entry && rc == 0; entry = cache->NextEntry()) {
        // Entries of other types are passed over by the cast. A null list stands for all assets.
        const auto *asset = dynamic_cast<const bldData *>(entry);
        if (!asset)
            continue;
        bool wanted = !assets;
        for (int32_t i = 0; assets && !wanted && i < assets->GetCount(); ++i)
            wanted = assets->GetAt(i) == asset->bldkeyi;
        if (wanted)
            rc = keys.Add(bldKeyObj(asset->bldkeyi));
    }
    if (rc)
        return ZTErr::ALLOCERR;
    return mgr.CacheDropAll(keys);
}

} // namespace simple_bld_mgr

int32_t SimpleBldMgr::DropCachedAssets(const ZTKeyArr &assets) {
    return DropAssets(*this, &assets);
}

// Dropping everything takes a null pointer; an empty array given to the other overload drops
// nothing.
int32_t SimpleBldMgr::DropCachedAssets() {
    return DropAssets(*this, nullptr);
}

int32_t SimpleBldMgr::FindKeysByPatterns(const ZTWStrArr &texts, const ZTWString &user, ZTKeyArr &keys) {
    keys.FreeBlock();
    if (!access || texts.GetCount() == 0 || user.IsEmpty())
        return 0;
    std::string sql = kSearchHead;
    std::vector<ZTWString> patterns;
    // The parentheses around the patterns are needed because AND binds tighter than OR: without
    // them the visibility condition would restrict only the last pattern.
    sql += "(";
    for (int32_t i = 0; i < texts.GetCount(); ++i) {
        ZTWString pattern(u"%");
        // The text may occur anywhere in the file name; "a_b" becomes "%a\_b%" and matches a real
        // underscore only. An empty text gives "%%", which fits every name.
        pattern.Append(ZTSqlEscapeLike(texts.GetAt(i)));
        pattern.AppendChar(u'%');
        patterns.push_back(pattern);
        sql += (i > 0 ? " OR " : " ") + std::string("bldfnmc LIKE :") + std::to_string(i + 3) + " ESCAPE '\\'";
    }
    sql += " )";
    sql += kSearchVisible;
    // The limit on the number of patterns also keeps the bind position i + 2 within int16_t, whose
    // maximum is 32767.
    if (sql.size() > kMaxStatementLength || patterns.size() > 30000)
        return ZTErr::ARR_OVERFL;
    bldData row;
    int32_t rc = CompileForDataSet(row, access, ZTString(sql.c_str()));
    if (rc == 0)
        rc = access->BindWString(0, user);
    if (rc == 0)
        rc = access->BindShort(1, kAssetObjectType);
    // Pattern i sits at position i + 2, the marker :i+3 written above; both offsets must change
    // together.
    for (size_t i = 0; i < patterns.size() && rc == 0; ++i)
        rc = access->BindWString(static_cast<int16_t>(i + 2), patterns[i]);
    if (rc == 0)
        rc = access->Execute(0);
    if (rc == 0)
        rc = FetchKeys(access, keys);
    if (rc)
        keys.FreeBlock();
    return rc;
}
