/*
 * Copies, splits and merges catalogue elements across catalogue variants, suggests splits,
 * realigns components and lists switch-outs, straight on the database tables. ElementCall at the
 * end turns a SOAP call into typed parameters, checks the session and hands over to one
 * ElementServices method. Each method opens its own SqlStore, checks its input, and collects the
 * resulting rows in a RowSetWriter. The writing methods read those rows back before Commit and
 * fill the answer only after it, so a failure on the way returns a reason and no rows.
 */
#include "platform/server/standin/StandinElements.h"

#include "platform/server/standin/RowSetWriter.h"
#include "platform/server/standin/SqlStore.h"
#include "platform/server/standin/StandinParams.h"
#include "platform/server/standin/StandinRowSet.h"
#include "platform/server/standin/StandinSoap.h"
#include "platform/server/standin/StoreStatement.h"
#include "platform/sqlengine/Engine.h"
#include "platform/sys/Utf8.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

namespace pstand {

namespace {

// A request of a few documents; anything that inflates beyond this is not one.
constexpr size_t kMaxElementsInflated = 1 << 20;

// Keeps the first occurrence of each key and the order of the request: 5, 3, 5 gives 5, 3. Callers
// count on it, since a variant named twice would be worked on twice.
std::vector<int32_t> Distinct(const std::vector<int32_t> &keys) {
    std::vector<int32_t> out;
    for (int32_t key : keys)
        if (std::find(out.begin(), out.end(), key) == out.end())
            out.push_back(key);
    return out;
}

std::string Key(int64_t key) { return std::to_string(key); }

// The cast matters: toupper is undefined for a negative char, which bytes above 127 can be.
std::string Upper(std::string text) {
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A document's catalogue and page range in one variant.
bool DocumentPages(SqlStore &db, int32_t document, int32_t variant, int64_t pages[3], std::string &error) {
    StoreStatement st(db.Get(), "SELECT dokkatkeyi, doksnei, doksnli FROM dok WHERE dokkeyi = ?1 AND dokkavkeyi = ?2",
                 {document, variant});
    if (!st.Step()) {
        error = st.Failed() ? "the documents cannot be read"
                            : "document " + Key(document) + " is not in catalogue variant " + Key(variant);
        return false;
    }
    // The order is catalogue, first page, last page, and callers bind the three in this order as
    // ?2, ?3 and ?4 of kOnPages.
    for (int i = 0; i < 3; ++i)
        pages[i] = st.Int(i);
    return true;
}

// Two page ranges overlap when each starts no later than the other ends. For a document on pages 4
// to 7, an element on 7 to 9 counts (7 <= 7, 9 >= 4) and one on 8 to 9 does not. The variant has
// to be bound as ?1 by the statement around it.
constexpr const char *kOnPages = "prokatkeyi = ?2 AND prosnei <= ?4 AND prosnli >= ?3";

} // namespace

ElementServices::ElementServices(std::string database) : file_(psql::ResolveDatabasePath(database)) {}

// ElementCall tells the calls apart by operation alone and takes any name it does not know for
// getSwitchOuts, so an operation added here needs its own branch there, both for the parameters
// and for the call.
bool ElementServices::Serves(const std::string &service, const std::string &operation) {
    if (service == "ElementServiceNG")
        return operation == "copy" || operation == "splitElement" || operation == "mergeElement" ||
               operation == "suggestSplitVariants";
    if (service == "DocumentBinaryService")
        return operation == "alignLayoutForDok";
    return service == "SwitchOutService" && operation == "getSwitchOuts";
}

// Checks the element and the document locks first, then settles the new keys, then copies the rows
// once per target variant and, for a move, deletes the source. locked is set only when another
// user holds a document, so that the caller can answer with a different fault.
bool ElementServices::Copy(const ElementCopyOrder &order, std::string &answer, std::string &error, bool &locked) const {
    answer.clear();
    locked = false;
    SqlStore db(file_, true);
    if (!db.Open()) {
        error = "the database cannot be written";
        return false;
    }
    const std::vector<int64_t> source = {order.element, order.variant};
    if (!db.Exists("SELECT 1 FROM pro WHERE prokeyi = ?1 AND prokavkeyi = ?2", source)) {
        error = "element " + Key(order.element) + " is not in catalogue variant " + Key(order.variant);
        return false;
    }
    // The documents of the element's variant whose pages hold its first page.
    {
        // A filled doknlbc names the holder of the document. The COALESCE condition drops null and
        // empty holders, so the column text read below is not null.
        StoreStatement st(db.Get(),
                          "SELECT dokkeyi, doknlbc FROM pro, dok WHERE prokeyi = ?1 AND prokavkeyi = ?2 AND "
                          "dokkavkeyi = prokavkeyi AND prosnei BETWEEN doksnei AND doksnli AND "
                          "COALESCE(doknlbc, '') <> '' ORDER BY dokkeyi",
                          source);
        while (st.Step()) {
            const std::string holder = reinterpret_cast<const char *>(sqlite3_column_text(st.Get(), 1));
            // A document held by the ordering user does not block the copy, and case is ignored:
            // "anna" may copy what "ANNA" holds.
            if (Upper(holder) != Upper(order.user)) {
                locked = true;
                error = "document " + Key(st.Int(0)) + " is locked by " + holder;
                return false;
            }
        }
        if (st.Failed()) {
            error = "the documents cannot be read";
            return false;
        }
    }
    // Column names cannot be bound, so the field number becomes part of the SQL text and the range
    // check limits it to provf1c to provf10c. Fields 2 and 5 give ", provf2c = '', provf5c = ''",
    // with the leading comma because the text is appended to other assignments.
    std::string clear;
    for (int32_t field : Distinct(order.clearFields)) {
        if (field < 1 || field > 10) {
            error = "no user field " + Key(field) + " to clear";
            return false;
        }
        clear += ", provf" + Key(field) + "c = ''";
    }
    // Without new keys the copy keeps the element's key and differs by variant only. A new key is
    // taken once, before the loop, so the copies in all targets share it and remain one element.
    int64_t key = order.element;
    if (order.newKeys && !db.Single("SELECT MAX(prokeyi) + 1 FROM pro", {}, key)) {
        error = "no element key can be allocated";
        return false;
    }
    // New component keys keep the order of the old ones above every key in use.
    int64_t componentShift = 0;
    // One shift serves all components. With source components 40 and 43 and 90 as the highest key
    // in the table, it is 90 + 1 - 40 = 51, giving 91 and 94. An element without components has no
    // MIN to work from, hence the check before it; without new keys the shift stays 0.
    if (order.components && order.newKeys &&
        db.Exists("SELECT 1 FROM kom WHERE komprokeyi = ?1 AND komkavkeyi = ?2", source) &&
        !db.Single("SELECT (SELECT MAX(komkeyi) FROM kom) + 1 - MIN(komkeyi) FROM kom WHERE komprokeyi = ?1 AND "
                   "komkavkeyi = ?2",
                   source, componentShift)) {
        error = "no component key can be allocated";
        return false;
    }
    const std::string unplace = order.unplaceComponents ? ", komplas = 0, komdokkeyi = 0" : "";
    const std::vector<int32_t> targets = Distinct(order.targets);
    for (int32_t target : targets) {
        // The copied row must carry the catalogue its new variant belongs to, not the one of the
        // source.
        int64_t catalog = 0;
        if (!db.Single("SELECT kavkatkeyi FROM kav WHERE kavkeyi = ?1", {target}, catalog)) {
            error = "catalogue variant " + Key(target) + " is not in the database";
            return false;
        }
        // This is also why the targets have to be distinct: a repeated one would meet the copy
        // made a moment ago and fail the whole order.
        if (db.Exists("SELECT 1 FROM pro WHERE prokeyi = ?1 AND prokavkeyi = ?2", {key, target})) {
            error = "element " + Key(key) + " is in catalogue variant " + Key(target) + " already";
            return false;
        }
        // The element row comes first, then what hangs on it, and the chain stops at the first
        // failure. The placeholders of the assignments count from ?1 on their own, apart from
        // those of the condition that picks the source rows.
        if (!db.CopyRows("pro", "prokeyi = ?1 AND prokavkeyi = ?2", source,
                         "prokeyi = ?1, prokavkeyi = ?2, prokatkeyi = ?3" + clear, {key, target, catalog}) ||
            (order.articleAssignments &&
             !db.CopyRows("aez", "aezprokeyi = ?1 AND aezkavkeyi = ?2", source, "aezprokeyi = ?1, aezkavkeyi = ?2",
                          {key, target})) ||
            (order.prices && !db.CopyRows("pez", "pezprokeyi = ?1 AND pezkavkeyi = ?2", source,
                                          "pezprokeyi = ?1, pezkavkeyi = ?2", {key, target})) ||
            (order.components &&
             !db.CopyRows("kom", "komprokeyi = ?1 AND komkavkeyi = ?2", source,
                          "komkeyi = komkeyi + ?3, komprokeyi = ?1, komkavkeyi = ?2" + unplace,
                          {key, target, componentShift}))) {
            error = "element " + Key(order.element) + " cannot be copied";
            return false;
        }
    }
    // Deleting has to wait until every target is filled, because CopyRows reads the source rows
    // for each of them. Prices and components are deleted only when the order included them in the
    // copy.
    if (order.move && !(db.Exec("DELETE FROM aez WHERE aezprokeyi = ?1 AND aezkavkeyi = ?2", source) &&
                        (!order.prices || db.Exec("DELETE FROM pez WHERE pezprokeyi = ?1 AND pezkavkeyi = ?2", source)) &&
                        (!order.components ||
                         db.Exec("DELETE FROM kom WHERE komprokeyi = ?1 AND komkavkeyi = ?2", source)) &&
                        db.Exec("DELETE FROM pro WHERE prokeyi = ?1 AND prokavkeyi = ?2", source))) {
        error = "element " + Key(order.element) + " cannot be moved";
        return false;
    }
    // The rows are read back inside the open transaction, so a failure here still leaves before
    // Commit.
    RowSetWriter out;
    for (int32_t target : targets)
        if (!db.WriteRows(out, 1, "ProData", "SELECT * FROM pro WHERE prokeyi = ?1 AND prokavkeyi = ?2",
                          {key, target}) ||
            (order.components &&
             !db.WriteRows(out, 1, "KomData",
                           "SELECT * FROM kom WHERE komprokeyi = ?1 AND komkavkeyi = ?2 ORDER BY komkeyi",
                           {key, target}))) {
            error = "the copies cannot be read";
            return false;
        }
    if (!db.Commit()) {
        error = "the copy cannot be committed";
        return false;
    }
    answer = out.Finish();
    return true;
}

// A split gives the element a new key of its own in each named variant and records the old key in
// prospli. A merge goes the other way: it finds the split partner in each named variant and puts
// it back under the element's key with prospli 0. The single variant is used by a merge only, as
// the place where the element itself is read.
bool ElementServices::SplitOrMerge(bool split, int32_t element, int32_t variant, const std::vector<int32_t> &variants,
                                   std::string &answer, std::string &error) const {
    answer.clear();
    SqlStore db(file_, true);
    if (!db.Open()) {
        error = "the database cannot be written";
        return false;
    }
    const std::vector<int32_t> named = Distinct(variants);
    if (named.empty()) {
        error = "no catalogue variant named";
        return false;
    }
    // For a merge: the element this one was split from, as its own row in the given variant
    // records it, with null read as 0.
    int64_t partnerOfMaster = 0;
    if (split) {
        int64_t kept = 0;
        for (int32_t v : named)
            if (!db.Exists("SELECT 1 FROM pro WHERE prokeyi = ?1 AND prokavkeyi = ?2", {element, v})) {
                error = "element " + Key(element) + " is not in catalogue variant " + Key(v);
                return false;
            }
        // At least one variant must stay with the old key, so an element in three variants can
        // give up two at most. Comparing counts is enough because the named variants are distinct
        // and each was just found to hold the element.
        db.Single("SELECT COUNT(*) FROM pro WHERE prokeyi = ?1", {element}, kept);
        if (kept <= static_cast<int64_t>(named.size())) {
            error = "element " + Key(element) + " would keep no catalogue variant";
            return false;
        }
    } else if (!db.Single("SELECT COALESCE(prospli, 0) FROM pro WHERE prokeyi = ?1 AND prokavkeyi = ?2",
                          {element, variant}, partnerOfMaster)) {
        error = "element " + Key(element) + " is not in catalogue variant " + Key(variant);
        return false;
    }
    // (old key, new key, variant) of every row that changed element, and the article keys and
    // component keys that went with it.
    std::vector<std::vector<int64_t>> moved, articles, components;
    for (int32_t v : named) {
        int64_t from = element, to = 0;
        if (split) {
            // Asked anew on each pass, so every variant gets a different key: with 500 as the
            // highest, the first becomes 501, and as that row is then in the table, the second
            // becomes 502.
            db.Single("SELECT MAX(prokeyi) + 1 FROM pro", {}, to);
        } else {
            to = element;
            // The element's key must be free in the variant, or the merged row would collide with
            // the one already there.
            if (v == variant ||
                db.Exists("SELECT 1 FROM pro WHERE prokeyi = ?1 AND prokavkeyi = ?2", {element, v})) {
                error = "element " + Key(element) + " is in catalogue variant " + Key(v) + " already";
                return false;
            }
            // The partner may lie in either direction. If 25 was split off 10, merging into 10
            // finds 25 because its prospli is 10, and merging into 25 finds 10 because
            // partnerOfMaster is 10.
            if (!db.Single("SELECT prokeyi FROM pro WHERE prokavkeyi = ?1 AND prokeyi <> ?2 AND "
                           "(prospli = ?2 OR prokeyi = ?3) ORDER BY prokeyi",
                           {v, element, partnerOfMaster}, from)) {
                error = "element " + Key(element) + " has no split partner in catalogue variant " + Key(v);
                return false;
            }
        }
        // Selects the row under its old key. The article and component keys have to be read before
        // the updates below, since afterwards this key no longer leads to them.
        const std::vector<int64_t> row = {from, v};
        articles.emplace_back();
        components.emplace_back();
        // The row is copied under the new key before the old one is deleted, as the copy reads
        // from it. Assignments and components are not copied but pointed to the new key, so
        // components keep their own keys.
        const bool ok =
            db.Column("SELECT aezartkeyi FROM aez WHERE aezprokeyi = ?1 AND aezkavkeyi = ?2 ORDER BY aezartkeyi", row,
                      articles.back()) &&
            db.Column("SELECT komkeyi FROM kom WHERE komprokeyi = ?1 AND komkavkeyi = ?2 ORDER BY komkeyi", row,
                      components.back()) &&
            db.CopyRows("pro", "prokeyi = ?1 AND prokavkeyi = ?2", row, "prokeyi = ?1, prospli = ?2",
                        {to, split ? element : 0}) &&
            db.Exec("UPDATE aez SET aezprokeyi = ?1 WHERE aezprokeyi = ?2 AND aezkavkeyi = ?3", {to, from, v}) &&
            db.Exec("UPDATE kom SET komprokeyi = ?1 WHERE komprokeyi = ?2 AND komkavkeyi = ?3", {to, from, v}) &&
            db.Exec("DELETE FROM pro WHERE prokeyi = ?1 AND prokavkeyi = ?2", row);
        if (!ok) {
            error = "element " + Key(element) + " cannot be " + (split ? "split" : "merged");
            return false;
        }
        moved.push_back({from, to, v});
    }
    // The answer uses the lists as a save does: 1 holds the elements under their new keys, 2 the
    // assignments and components that changed element, 3 the element keys that are gone.
    RowSetWriter out;
    bool ok = true;
    for (const auto &m : moved)
        ok = ok && db.WriteRows(out, 1, "ProData", "SELECT * FROM pro WHERE prokeyi = ?1 AND prokavkeyi = ?2",
                                {m[1], m[2]});
    // moved, articles and components grow by one entry per variant, so the same index belongs to
    // the same variant in all three.
    for (size_t i = 0; i < moved.size(); ++i) {
        const int64_t to = moved[i][1], v = moved[i][2];
        for (int64_t article : articles[i])
            ok = ok && db.WriteRows(out, 2, "AezData",
                                    "SELECT * FROM aez WHERE aezprokeyi = ?1 AND aezkavkeyi = ?2 AND aezartkeyi = ?3",
                                    {to, v, article});
        for (int64_t component : components[i])
            ok = ok && db.WriteRows(out, 2, "KomData", "SELECT * FROM kom WHERE komkeyi = ?1 AND komkavkeyi = ?2",
                                    {component, v});
    }
    for (const auto &m : moved) {
        out.BeginRow(3, "ProKeyObj");
        out.Int("prokeyi", static_cast<int32_t>(m[0]));
        out.Int("prokavkeyi", static_cast<int32_t>(m[2]));
    }
    // A failed read in any of the loops above ends here, and the short circuit then keeps Commit
    // from being called.
    if (!ok || !db.Commit()) {
        error = "the " + std::string(split ? "split" : "merge") + " cannot be committed";
        return false;
    }
    answer = out.Finish();
    return true;
}

// Writes one ProKeyObj row for each element on the document's pages, followed by a KavKeyObj row
// for each other variant whose probezc differs. The order of the rows is what ties the variants to
// their element.
bool ElementServices::SuggestSplits(int32_t document, int32_t variant, std::string &answer,
                                    std::string &error) const {
    answer.clear();
    SqlStore db(file_, false);
    int64_t pages[3] = {};
    if (!db.Open() || !DocumentPages(db, document, variant, pages, error)) {
        // DocumentPages gives its own reason, so an empty error means that opening failed. This
        // relies on the caller passing in an empty string.
        if (error.empty())
            error = "the database cannot be read";
        return false;
    }
    std::vector<int64_t> elements;
    if (!db.Column(std::string("SELECT prokeyi FROM pro WHERE prokavkeyi = ?1 AND ") + kOnPages + " ORDER BY prokeyi",
                   {variant, pages[0], pages[1], pages[2]}, elements)) {
        error = "the elements cannot be read";
        return false;
    }
    RowSetWriter out;
    for (int64_t element : elements) {
        std::vector<int64_t> others;
        // Null and empty text count as equal here, so they do not make a difference by themselves.
        // An element without any differing variant still gets its key row, with nothing after it.
        if (!db.Column("SELECT o.prokavkeyi FROM pro o, pro d WHERE d.prokeyi = ?1 AND d.prokavkeyi = ?2 AND "
                       "o.prokeyi = d.prokeyi AND o.prokavkeyi <> d.prokavkeyi AND "
                       "COALESCE(o.probezc, '') <> COALESCE(d.probezc, '') ORDER BY o.prokavkeyi",
                       {element, variant}, others)) {
            error = "the element variants cannot be read";
            return false;
        }
        out.BeginRow(1, "ProKeyObj");
        out.Int("prokeyi", static_cast<int32_t>(element));
        out.Int("prokavkeyi", variant);
        for (int64_t other : others) {
            out.BeginRow(1, "KavKeyObj");
            out.Int("kavkeyi", static_cast<int32_t>(other));
        }
    }
    answer = out.Finish();
    return true;
}

// Repairs components that still name an element no longer present in their variant by pointing
// them to its split partner. The whole attachment is checked before the database is opened, and
// one wrong row refuses all of it.
bool ElementServices::AlignReferences(const std::string &attachment, std::string &answer, std::string &error) const {
    answer.clear();
    std::vector<RowSetRow> rows;
    if (!ReadAttachedRowSet(attachment, kMaxElementsInflated, rows, error))
        return false;
    std::vector<std::pair<int64_t, int64_t>> documents;
    for (const RowSetRow &row : rows) {
        std::string kind = row.className;
        // Class names are compared in lower case, so "DokKeyObj" and "dokKeyObj" are both taken.
        std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return std::tolower(c); });
        if (row.list != 2 || (kind != "dokkeyobj" && kind != "dokdata")) {
            error = "the documents belong in list 2 as document keys";
            return false;
        }
        int64_t key = 0, variant = 0;
        for (const RowSetColumn &column : row.columns) {
            if (column.name == "dokkeyi")
                key = column.integer;
            else if (column.name == "dokkavkeyi")
                variant = column.integer;
        }
        documents.emplace_back(key, variant);
    }
    if (documents.empty()) {
        error = "no document named";
        return false;
    }
    SqlStore db(file_, true);
    if (!db.Open()) {
        error = "the database cannot be written";
        return false;
    }
    std::vector<std::pair<int64_t, int64_t>> aligned; // component, variant
    for (const auto &[document, variant] : documents) {
        // The page range itself is not needed; the call makes sure that the document exists in
        // this variant, and one missing document ends the whole alignment before Commit.
        int64_t pages[3] = {};
        if (!DocumentPages(db, static_cast<int32_t>(document), static_cast<int32_t>(variant), pages, error))
            return false;
        std::vector<int64_t> components;
        // Picks the document's components whose element has no row in the same variant. Components
        // with an element in place are left alone.
        db.Column("SELECT komkeyi FROM kom k WHERE komdokkeyi = ?1 AND komkavkeyi = ?2 AND NOT EXISTS "
                  "(SELECT 1 FROM pro p WHERE p.prokeyi = k.komprokeyi AND p.prokavkeyi = k.komkavkeyi) "
                  "ORDER BY komkeyi",
                  {document, variant}, components);
        for (int64_t component : components) {
            // The partner split off the element, or the element it was split from.
            int64_t partner = 0;
            // If a component names 10 and variant 3 has 25 with prospli 10, it goes to 25. If it
            // names 25, whose rows elsewhere still record 10, it goes to 10, provided 10 is in the
            // variant. A component without a partner stays as it is and does not appear in the
            // answer.
            if (!db.Single("SELECT p.prokeyi FROM pro p, kom k WHERE k.komkeyi = ?1 AND k.komkavkeyi = ?2 AND "
                           "p.prokavkeyi = ?2 AND (p.prospli = k.komprokeyi OR p.prokeyi IN "
                           "(SELECT o.prospli FROM pro o WHERE o.prokeyi = k.komprokeyi)) ORDER BY p.prokeyi",
                           {component, variant}, partner))
                continue;
            if (!db.Exec("UPDATE kom SET komprokeyi = ?1 WHERE komkeyi = ?2 AND komkavkeyi = ?3",
                         {partner, component, variant})) {
                error = "component " + Key(component) + " cannot be aligned";
                return false;
            }
            aligned.emplace_back(component, variant);
        }
    }
    RowSetWriter out;
    for (const auto &[component, variant] : aligned)
        if (!db.WriteRows(out, 2, "KomData", "SELECT * FROM kom WHERE komkeyi = ?1 AND komkavkeyi = ?2",
                          {component, variant})) {
            error = "the components cannot be read";
            return false;
        }
    if (!db.Commit()) {
        error = "the alignment cannot be committed";
        return false;
    }
    answer = out.Finish();
    return true;
}

// Lists the elements on the document's pages in the switch-out variant that the base variant does
// not have. The document is looked up in the switch-out variant, so its page range is the one that
// counts.
bool ElementServices::SwitchOuts(int32_t document, int32_t baseVariant, int32_t switchOutVariant,
                                 std::string &answer, std::string &error) const {
    answer.clear();
    SqlStore db(file_, false);
    int64_t pages[3] = {};
    if (!db.Open() || !DocumentPages(db, document, switchOutVariant, pages, error)) {
        if (error.empty())
            error = "the database cannot be read";
        return false;
    }
    // An unknown base variant holds no elements, so without this check every element on the pages
    // would be reported as a switch-out.
    if (!db.Exists("SELECT 1 FROM kav WHERE kavkeyi = ?1", {baseVariant})) {
        error = "catalogue variant " + Key(baseVariant) + " is not in the database";
        return false;
    }
    RowSetWriter out;
    // The base variant comes last as ?5, because kOnPages already takes ?2 to ?4.
    if (!db.WriteRows(out, 2, "ProData",
                      std::string("SELECT * FROM pro p WHERE prokavkeyi = ?1 AND ") + kOnPages +
                          " AND NOT EXISTS (SELECT 1 FROM pro b WHERE b.prokeyi = p.prokeyi AND b.prokavkeyi = ?5) "
                          "ORDER BY prokeyi",
                      {switchOutVariant, pages[0], pages[1], pages[2], baseVariant})) {
        error = "the elements cannot be read";
        return false;
    }
    answer = out.Finish();
    return true;
}

} // namespace pstand

// --- The element services' calls ---

namespace pstand {

Response SoapServices::ElementCall(const std::string &service, const std::string &operation,
                                   const std::vector<std::pair<std::string, std::string>> &params, bool attached,
                                   const std::string &attachment, const std::string &attachmentId) {
    // Parse sorts the values by these letters: 'i' and 'b' go to numbers, 'k' to lists, 's' to
    // texts, each counted in the order declared. Adding or moving a parameter therefore shifts the
    // indexes used further down.
    std::vector<std::pair<const char *, char>> declared = {{"sid", 'i'}};
    if (operation == "copy")
        declared.insert(declared.end(), {{"prokeyi", 'i'},
                                         {"proKavkey", 'i'},
                                         {"targetKavkeys", 'k'},
                                         {"allocateNewElementKeys", 'b'},
                                         {"copyComponents", 'b'},
                                         {"copyArticleAssignments", 'b'},
                                         {"copyMissingArticles", 'b'},
                                         {"copyPrices", 'b'},
                                         {"completeGroups", 'b'},
                                         {"addGroups", 'b'},
                                         {"magicGroupStructure", 'b'},
                                         {"deleteSolvanePriceGraphics", 'b'},
                                         {"unplaceComponents", 'b'},
                                         {"copyMode", 'i'},
                                         {"resetWP", 'b'},
                                         {"move", 'b'},
                                         {"targetdokkeyi", 'i'},
                                         {"elementClearFields", 'k'}});
    else if (operation == "splitElement")
        declared.insert(declared.end(), {{"proKey", 'i'}, {"kavKeys", 'k'}});
    else if (operation == "mergeElement")
        declared.insert(declared.end(), {{"proKey", 'i'}, {"kavKey", 'i'}, {"kavKeys", 'k'}});
    else if (operation == "suggestSplitVariants")
        declared.insert(declared.end(), {{"documentKey", 'i'}, {"variantKey", 'i'}});
    else if (operation == "alignLayoutForDok")
        declared.push_back({"documentKeys", 's'});
    else
        declared.insert(declared.end(), {{"documentKey", 'i'}, {"baseVariantKey", 'i'}, {"switchOutVariantKey", 'i'}});
    Declared in;
    std::string error, rows;
    if (!Parse(params, declared, in, error))
        return Fault("SOAP-ENV:Client", operation + ": " + error);
    // The element services know their own fault for a session that is gone.
    if (sessions_.count(in.numbers[0]) == 0)
        return Fault("ns1:VEZError_1", "session is not valid");
    const std::vector<int32_t> &n = in.numbers;
    // A database set for the element services takes the place of the usual one for this call. The
    // optional has to outlive the pointer taken from it, so it stands at function level.
    std::optional<ElementServices> own;
    if (!elementsDatabase_.empty())
        own.emplace(elementsDatabase_);
    const ElementServices *elements = own ? &*own : elements_;
    bool done = false;
    if (operation == "copy") {
        // targetKavkeys is a list and takes no number, which is why allocateNewElementKeys is n[3]
        // right after proKavkey as n[2].
        ElementCopyOrder order;
        order.element = n[1];
        order.variant = n[2];
        order.targets = in.lists[0];
        order.newKeys = n[3] != 0;
        order.components = n[4] != 0;
        order.articleAssignments = n[5] != 0;
        order.prices = n[7] != 0;
        order.unplaceComponents = n[12] != 0;
        order.move = n[15] != 0;
        order.clearFields = in.lists[1];
        // Compared with the holders of the documents; at() finds the session because its presence
        // was checked above.
        order.user = sessions_.at(in.numbers[0]).user;
        bool locked = false;
        done = elements->Copy(order, rows, error, locked);
        if (!done && locked)
            return Fault("ns1:VEZError_1005", error);
    } else if (operation == "splitElement" || operation == "mergeElement") {
        // A split declares no kavKey, so its numbers end at n[1] and n[2] may be read for a merge
        // only.
        const bool split = operation == "splitElement";
        done = elements->SplitOrMerge(split, n[1], split ? 0 : n[2], in.lists[0], rows, error);
    } else if (operation == "suggestSplitVariants") {
        done = elements->SuggestSplits(n[1], n[2], rows, error);
    } else if (operation == "alignLayoutForDok") {
        // The parameter names the attachment by its content id without the angle brackets: "abc"
        // has to come with the attachment "<abc>".
        if (!attached || attachmentId != "<" + in.texts[0] + ">")
            return Fault("SOAP-ENV:Client", "no attachment under the id " + in.texts[0]);
        done = elements->AlignReferences(attachment, rows, error);
    } else {
        done = elements->SwitchOuts(n[1], n[2], n[3], rows, error);
    }
    (void)service;
    // rows is filled only by a call that succeeded; any other failure is answered with the reason
    // left in error.
    return done ? AnswerWithAttachment(operation, rows) : Fault("ns1:VWSError_10", error);
}

} // namespace pstand
