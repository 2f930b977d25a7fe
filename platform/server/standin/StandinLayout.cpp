/*
 * Works out where an element's components go under a layout and answers with the changed rows.
 * LayoutCall checks the parameters, the attachment id and the session, then passes the request to
 * one of the Apply methods. The element and page methods turn their arguments into a list of
 * targets, and Lay does the shared work for both. Lay first only reads, collecting moves and
 * additions; then it commits a block of new component keys; last it makes the changes in a store
 * it does not commit and reads the altered rows back for the answer.
 */
#include "platform/server/standin/StandinLayout.h"

#include "platform/server/standin/RowSetWriter.h"
#include "platform/server/standin/SqlStore.h"
#include "platform/server/standin/StandinParams.h"
#include "platform/server/standin/StandinRowSet.h"
#include "platform/server/standin/StandinSoap.h"
#include "platform/server/standin/StandinUsers.h"
#include "platform/server/standin/StoreStatement.h"
#include "platform/sqlengine/Engine.h"
#include "platform/sqlengine/TextCodec.h"

#include <algorithm>
#include <optional>
#include <map>
#include <utility>

namespace pstand {

namespace {

// A change set of a few elements; anything that inflates beyond this is not one.
constexpr size_t kMaxLayoutInflated = 8 << 20;

// One row of the rkp query in Lay, which fills the fields by position. All of them are int64_t, so
// changing the order here or in the SELECT alone mixes up the values without a compile error. x
// and y are offsets that count from the element's Stand.
struct Place {
    int64_t category = 0, x = 0, y = 0, compTemplate = 0, number = 0, rasterComponent = 0;
};

// An existing component with its final position: the element's stand is already added to x and y,
// so the UPDATE takes them as they are.
struct Move {
    int64_t component, variant, x, y, page;
};

// Where the element stands: its position on its page and the page within the element; the
// layout's places are taken from there.
struct Stand {
    int64_t x = 0, y = 0, page = 0;
};

// A component still to be made. It has no key, because keys are reserved in one block once the
// number of additions is known, and it keeps place and stand apart, so their sum is formed only at
// the INSERT.
struct Addition {
    int64_t element, variant;
    Place place;
    Stand stand;
};

} // namespace

// The name is resolved once, and each store a call opens works on this same file.
LayoutServices::LayoutServices(std::string database) : file_(psql::ResolveDatabasePath(database)) {}

// The match is exact, case included. LayoutCall treats whatever is neither applyPageLayout nor
// applyPlacementRules as applyElementLayout, so an operation added here needs its own branch
// there.
bool LayoutServices::Serves(const std::string &service, const std::string &operation) {
    return service == "EleLayoutService" &&
           (operation == "applyElementLayout" || operation == "applyPageLayout" || operation == "applyPlacementRules");
}

// The answer holds the moved components first and the new ones after them, each in the order of
// the targets. Targets without a layout contribute nothing, so a call may succeed with no rows at
// all.
bool LayoutServices::Lay(const std::vector<Target> &targets, bool addMissing, const std::string &request,
                         std::string &answer, std::string &error) const {
    std::vector<RowSetRow> rows;
    // An empty request is no error: it leaves rows empty, and layouts and positions then come from
    // the database or from the target's field.
    if (!request.empty() && !ReadAttachedRowSet(request, kMaxLayoutInflated, rows, error))
        return false;
    // The element layouts the client set before the call.
    std::map<std::pair<int64_t, int64_t>, int64_t> requested;
    std::map<std::pair<int64_t, int64_t>, Stand> stands;
    // Rows of list 3 never override the stored element. If two rows carry the same element and
    // variant, the later one wins, as both maps are assigned through [].
    for (const RowSetRow &row : rows)
        if (row.list != 3 && LowerAscii(row.className) == "prodata") {
            // The variant belongs to the key because one element may have another layout and
            // another position in each variant.
            const std::pair<int64_t, int64_t> key{IntegerColumn(row, "prokeyi"), IntegerColumn(row, "prokavkeyi")};
            requested[key] = IntegerColumn(row, "prorafkeyi");
            stands[key] = {IntegerColumn(row, "propoxi"), IntegerColumn(row, "propoyi"), IntegerColumn(row, "prosnrs")};
        }

    std::vector<Move> moves;
    std::vector<Addition> additions;
    {
        // The reading store lives only in this block, so it and its statements are closed before
        // the writing stores below are opened.
        SqlStore store(file_, false);
        if (!store.Open()) {
            error = "the database cannot be read";
            return false;
        }
        for (const Target &target : targets) {
            // 0 stands for no layout; a target that still has 0 after the choices below is skipped
            // and gives neither moves nor additions.
            int64_t layout = 0;
            // The request's row holds even when it names layout 0: an element whose layout the
            // client has just taken away does not get the stored one back.
            const auto sent = requested.find({target.element, target.variant});
            if (sent != requested.end())
                layout = sent->second;
            else
                store.Single("SELECT prorafkeyi FROM pro WHERE prokeyi = ?1 AND prokavkeyi = ?2",
                             {target.element, target.variant}, layout);
            // With an own layout 12 and a field layout 30, the result is 30 if fieldLayoutWins is
            // set and 12 if not. With an own layout 0 it is 30 either way, and a field layout of 0
            // never replaces anything.
            if (target.atField && target.fieldLayout != 0 && (target.fieldLayoutWins || layout == 0))
                layout = target.fieldLayout;
            if (layout == 0)
                continue;
            // Later sources replace earlier ones: zeros, then the request's row or the stored one,
            // then the field's position.
            Stand stand;
            if (const auto at = stands.find({target.element, target.variant}); at != stands.end())
                stand = at->second;
            else if (!target.atField) {
                StoreStatement pro(store.Get(),
                                   "SELECT ifnull(propoxi, 0), ifnull(propoyi, 0), ifnull(prosnrs, 0) FROM pro WHERE "
                                   "prokeyi = ?1 AND prokavkeyi = ?2",
                                   {target.element, target.variant});
                // Without a stored row the stand stays at zero, and the places of the layout count
                // as they are.
                if (pro.Step())
                    stand = {pro.Int(0), pro.Int(1), pro.Int(2)};
            }
            // The field decides x and y whatever was found above; the page is left as it is.
            if (target.atField) {
                stand.x = target.fieldX;
                stand.y = target.fieldY;
            }
            std::vector<Place> places;
            // The order matters twice: the first place of a category is the one used when the
            // layout has several, and additions get their keys in this order.
            StoreStatement rkp(store.Get(),
                               "SELECT rkprakkeyi, rkppoxi, rkppoyi, rkpkypkeyi, rkpnums, rkpkeyi FROM rkp "
                               "WHERE rkprafkeyi = ?1 ORDER BY rkpnums, rkpkeyi",
                               {layout});
            while (rkp.Step())
                places.push_back({rkp.Int(0), rkp.Int(1), rkp.Int(2), rkp.Int(3), rkp.Int(4), rkp.Int(5)});
            // Holds the category of each component the element has, also of those the layout has
            // no place for, so the step for missing components can tell what is really absent.
            std::vector<int64_t> present;
            StoreStatement kom(store.Get(),
                               "SELECT komkeyi, komrakkeyi FROM kom WHERE komprokeyi = ?1 AND komkavkeyi = ?2 "
                               "ORDER BY komkeyi",
                               {target.element, target.variant});
            while (kom.Step()) {
                present.push_back(kom.Int(1));
                // With the stand at 100,50 and the place at 10,20 the component goes to 110,70.
                // The break makes the first place of the category count, and a place of category 0
                // matches no component.
                for (const Place &place : places)
                    if (place.category != 0 && place.category == kom.Int(1)) {
                        moves.push_back(
                            {kom.Int(0), target.variant, stand.x + place.x, stand.y + place.y, stand.page});
                        break;
                    }
            }
            // Step gives false at the end of the rows and on a failure alike, so the end of a loop
            // does not prove the list complete. This has to come before the additions: a component
            // list cut short would make existing categories look missing.
            if (rkp.Failed() || kom.Failed()) {
                error = "the layout cannot be read";
                return false;
            }
            for (const Place &place : places)
                if (addMissing && place.category != 0 &&
                    std::find(present.begin(), present.end(), place.category) == present.end()) {
                    additions.push_back({target.element, target.variant, place, stand});
                    // Noting the category at once keeps a second place of the same category from
                    // making a second component.
                    present.push_back(place.category);
                }
        }
    }

    // Keys of the new components are reserved for good; everything else is only answered.
    int64_t lastKey = 0;
    // The counter is raised by the whole count and read back before the commit. With the counter
    // at 500 and three additions, lastKey becomes 503 and the keys 501 to 503 belong to this call.
    // Without additions the counter is not touched.
    if (!additions.empty()) {
        SqlStore keys(file_, true);
        const int64_t count = static_cast<int64_t>(additions.size());
        if (!keys.Open() || !keys.Exec("UPDATE svw SET svwmkyi = svwmkyi + ?1 WHERE svwtabc = 'kom'", {count}) ||
            !keys.Single("SELECT svwmkyi FROM svw WHERE svwtabc = 'kom'", {}, lastKey) || !keys.Commit()) {
            error = "no component keys";
            return false;
        }
    }
    // A store of its own, opened after the keys are committed: rolling back this work must not
    // take back the key counter, or a later call would hand out keys the client already holds.
    SqlStore work(file_, true);
    if (!work.Open()) {
        error = "the database cannot be written";
        return false;
    }
    RowSetWriter out;
    // After the first failure the && chains skip all further statements, though the loops run on,
    // and the whole answer is given up.
    bool ok = true;
    // The row is read back after the UPDATE, so the answer carries the new position together with
    // the component's other columns. The parameters are bound by number, which is why ?5 may stand
    // before ?3.
    for (const Move &move : moves)
        ok = ok &&
             work.Exec("UPDATE kom SET kompoxi = ?1, kompoyi = ?2, komsnrs = ?5 WHERE komkeyi = ?3 AND komkavkeyi "
                       "= ?4",
                       {move.x, move.y, move.component, move.variant, move.page}) &&
             work.WriteRows(out, 2, "KomData", "SELECT * FROM kom WHERE komkeyi = ?1 AND komkavkeyi = ?2",
                            {move.component, move.variant});
    // Starts one below the first reserved key, as the loop increments before use: 503 - 3 = 500,
    // so the first component gets 501.
    int64_t key = lastKey - static_cast<int64_t>(additions.size());
    for (const Addition &addition : additions) {
        ++key;
        const Place &place = addition.place;
        // The component's row, its stacking entry and its blob share the new key. The blob is
        // copied from the raster component's row of kind 8 in variant 0 to kind 2 in the target's
        // variant; as this is an INSERT from a SELECT, a raster component without content simply
        // adds no row.
        ok = ok &&
             work.Exec("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komrakkeyi, komkypkeyi, komtyps, kompoxi, "
                       "kompoyi, komnums, komvnrs, kombezc, komsnrs) VALUES (?1, ?2, ?3, ?4, ?5, 1, ?6, ?7, ?8, 1, '', ?9)",
                       {key, addition.variant, addition.element, place.category, place.compTemplate,
                        addition.stand.x + place.x, addition.stand.y + place.y, place.number, addition.stand.page}) &&
             work.Exec("INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (?1, ?2, ?3)",
                       {key, addition.variant, place.number}) &&
             work.Exec("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT ?1, 2, ?2, bloblob FROM blo "
                       "WHERE bloobjkeyi = ?3 AND blotyps = 8 AND blokavkeyi = 0",
                       {key, addition.variant, place.rasterComponent}) &&
             work.WriteRows(out, 1, "KomData", "SELECT * FROM kom WHERE komkeyi = ?1 AND komkavkeyi = ?2",
                            {key, addition.variant}) &&
             work.WriteRows(out, 1, "BloData",
                            "SELECT * FROM blo WHERE bloobjkeyi = ?1 AND blotyps = 2 AND blokavkeyi = ?2",
                            {key, addition.variant}) &&
             work.WriteRows(out, 1, "GkoData", "SELECT * FROM gko WHERE gkokomkeyi = ?1 AND gkokavkeyi = ?2",
                            {key, addition.variant});
    }
    // The work is rolled back when the store closes: the client saves what it takes over.
    if (!ok) {
        error = "the layout cannot be applied";
        return false;
    }
    // answer is assigned only here, so a failed call leaves the caller's string as it was.
    answer = out.Finish();
    return true;
}

// Makes targets without a field, so Lay takes layout and position from the request's row or the
// stored one. With global set, variant is ignored and each variant stored for the element becomes
// a target; an element without rows gives no targets.
bool LayoutServices::ApplyElementLayout(int32_t element, int32_t variant, bool global, bool addMissing,
                                        const std::string &request, std::string &answer, std::string &error) const {
    std::vector<Target> targets;
    if (global) {
        SqlStore store(file_, false);
        std::vector<int64_t> variants;
        if (!store.Open() ||
            !store.Column("SELECT DISTINCT prokavkeyi FROM pro WHERE prokeyi = ?1 ORDER BY 1", {element}, variants)) {
            error = "the elements cannot be read";
            return false;
        }
        for (int64_t v : variants)
            targets.push_back({element, static_cast<int32_t>(v)});
    } else {
        targets.push_back({element, variant});
    }
    return Lay(targets, addMissing, request, answer, error);
}

// Each element of the document becomes a target, and those standing on a field of their page's
// layout get the field's values added. The others stay plain targets and are laid out by their own
// layout. The request is read here for its page rows and again in Lay for its element rows.
bool LayoutServices::ApplyPageLayout(int32_t document, int32_t variant, bool force, bool addMissing,
                                     const std::string &request, std::string &answer, std::string &error,
                                     std::string *fields) const {
    std::vector<RowSetRow> rows;
    if (!request.empty() && !ReadAttachedRowSet(request, kMaxLayoutInflated, rows, error))
        return false;
    // Page numbers within the document -> the page layout the client has just given the page.
    std::map<int64_t, int64_t> sentPages;
    // Rows of other documents must be left out, because the map's key is the page number alone and
    // their page 3 would replace this document's page 3.
    for (const RowSetRow &row : rows)
        if (row.list != 3 && LowerAscii(row.className) == "dpgdata" && IntegerColumn(row, "dpgdokkeyi") == document)
            sentPages[IntegerColumn(row, "dpgsnrs")] = IntegerColumn(row, "dpgraskeyi");
    std::vector<Target> targets;
    {
        SqlStore store(file_, false);
        if (!store.Open()) {
            error = "the document's elements cannot be read";
            return false;
        }
        // Takes the elements whose page range overlaps the document's and counts their first page
        // from the document's first. With the document on pages 8 to 11, an element on page 10
        // passes both comparisons and gets page 2.
        StoreStatement pro(store.Get(),
                           "SELECT p.prokeyi, ifnull(p.prorfns, 0), p.prosnei - d.doksnei FROM pro p JOIN dok d ON "
                           "d.dokkatkeyi = p.prokatkeyi WHERE d.dokkeyi = ?1 AND d.dokkavkeyi = ?2 AND "
                           "p.prokavkeyi = ?2 AND p.prosnei <= d.doksnli AND p.prosnli >= d.doksnei ORDER BY p.prokeyi",
                           {document, variant});
        std::vector<std::pair<int64_t, int64_t>> pageOf; // element's field number, page within the document
        while (pro.Step()) {
            // targets and pageOf are filled together and read by the same index below, so neither
            // may get an entry without the other.
            targets.push_back({static_cast<int32_t>(pro.Int(0)), variant});
            pageOf.emplace_back(pro.Int(1), pro.Int(2));
        }
        if (pro.Failed()) {
            error = "the document's elements cannot be read";
            return false;
        }
        for (size_t i = 0; i < targets.size(); ++i) {
            const auto &[field, page] = pageOf[i];
            if (field <= 0)
                continue;
            // A page row in the request holds even with layout 0. Among stored rows the document's
            // own variant comes first, then the lowest: for variant 3, rows of 0 and 3 give that
            // of 3, rows of 0 and 1 give that of 0.
            int64_t pageLayout = 0;
            if (const auto sent = sentPages.find(page); sent != sentPages.end())
                pageLayout = sent->second;
            else
                store.Single("SELECT ifnull(dpgraskeyi, 0) FROM dpg WHERE dpgdokkeyi = ?1 AND dpgsnrs = ?2 "
                             "ORDER BY dpgkavkeyi = ?3 DESC, dpgkavkeyi LIMIT 1",
                             {document, page, variant}, pageLayout);
            if (pageLayout == 0)
                continue;
            StoreStatement rfp(store.Get(),
                               "SELECT ifnull(rfppoxi, 0), ifnull(rfppoyi, 0), ifnull(rfprafkeyi, 0) FROM rfp WHERE "
                               "rfpraskeyi = ?1 AND rfprfns = ?2",
                               {pageLayout, field});
            // No row just means that the page layout lacks this field number, and the target stays
            // a plain one; only a failed read ends the call.
            if (!rfp.Step()) {
                if (rfp.Failed()) {
                    error = "the page layout cannot be read";
                    return false;
                }
                continue;
            }
            // fieldLayout may be 0: the field then sets the position only, and Lay keeps the
            // element's own layout.
            Target &target = targets[i];
            target.atField = true;
            target.fieldLayoutWins = force;
            target.fieldX = rfp.Int(0);
            target.fieldY = rfp.Int(1);
            target.fieldLayout = rfp.Int(2);
            if (fields)
                *fields += "{page " + std::to_string(page) + " field " + std::to_string(field) + " layout " +
                           std::to_string(pageLayout) + " at " + std::to_string(target.fieldX) + "," +
                           std::to_string(target.fieldY) + "}";
        }
    }
    return Lay(targets, addMissing, request, answer, error);
}

// The request is read only to check it, so an attachment that cannot be read still fails the call.
bool LayoutServices::ApplyPlacementRules(const std::string &request, std::string &answer, std::string &error) const {
    std::vector<RowSetRow> rows;
    if (!request.empty() && !ReadAttachedRowSet(request, kMaxLayoutInflated, rows, error))
        return false;
    answer = RowSetWriter().Finish();
    return true;
}

// --- The layout service's calls ---

Response SoapServices::LayoutCall(const std::string &operation,
                                  const std::vector<std::pair<std::string, std::string>> &params, bool attached,
                                  const std::string &attachment, const std::string &attachmentId,
                                  std::string *record) {
    // The order of the declarations fixes the indices used below: texts 0, 1 and 2 are the
    // attachment id, the user and the locale, and numbers counts keys and flags together.
    // Inserting a parameter shifts those behind it.
    std::vector<std::pair<const char *, char>> declared = {{"attachmentId", 's'}};
    if (operation == "applyPageLayout")
        declared.insert(declared.end(), {{"documentKey", 'i'},
                                         {"variantKey", 'i'},
                                         {"forceApplyElementLayout", 'b'},
                                         {"username", 's'},
                                         {"applyGlobal", 'b'},
                                         {"addMissingComponents", 'b'}});
    else if (operation == "applyPlacementRules")
        declared.insert(declared.end(),
                        {{"documentKey", 'i'}, {"variantKey", 'i'}, {"username", 's'}, {"locale", 's'}});
    else
        declared.insert(declared.end(),
                        {{params.size() > 1 && params[1].first == "vgbKey" ? "vgbKey" : "documentKey", 'i'},
                         {"elementKey", 'i'},
                         {"variantKey", 'i'},
                         {"username", 's'},
                         {"applyGlobal", 'b'},
                         {"addMissingComponents", 'b'}});
    Declared in;
    std::string error, rows;
    if (!Parse(params, declared, in, error))
        return Fault("SOAP-ENV:Client", operation + ": " + error);
    // A client with nothing pending sends no attachment; one it sends must carry the named id.
    if (attached && attachmentId != "<" + in.texts[0] + ">")
        return Fault("SOAP-ENV:Client", "no attachment under the id " + in.texts[0]);
    // Without a user table only an empty name is refused here; the session check below applies in
    // either case.
    if (in.texts[1].empty() || (table_ && !table_->Known(in.texts[1])))
        return Fault("ns1:VWSError_3", "unknown user");
    // The user the layout is applied for is the one who logged in, never the one the request
    // names: without a live session of that user the request is refused.
    bool anySession = false, ofTheUser = false;
    // The session's name is converted from code page 1252 to UTF-8 before both sides are put in
    // upper case, so names with umlauts compare equal. A session without a user name counts as a
    // session but matches nobody.
    for (const auto &[sid, session] : sessions_) {
        anySession = true;
        ofTheUser = ofTheUser || (!session.user.empty() && psql::UpperCase(psql::Cp1252ToUtf8(session.user)) ==
                                                               psql::UpperCase(in.texts[1]));
    }
    // Has to come before the test of ofTheUser, which is false without sessions too and would give
    // the wrong fault.
    if (!anySession)
        return Fault("ns1:VWSError_1", "session is not valid");
    if (!ofTheUser)
        return Fault("ns1:VWSError_3", "the request names another user than the session's");
    const std::vector<int32_t> &n = in.numbers;
    std::optional<LayoutServices> ofTheTest;
    if (!layoutsDatabase_.empty())
        ofTheTest.emplace(layoutsDatabase_);
    // layouts may point into ofTheTest, which therefore has to live until the function returns. A
    // database set in layoutsDatabase_ takes the place of the shared service.
    const LayoutServices *layouts = ofTheTest ? &*ofTheTest : layouts_;
    bool done = false;
    if (operation == "applyPageLayout")
        done = layouts->ApplyPageLayout(n[0], n[1], n[2] != 0, n[4] != 0, attachment, rows, error, record);
    else if (operation == "applyPlacementRules")
        done = (in.texts[2] == "DE" || in.texts[2] == "EN") && layouts->ApplyPlacementRules(attachment, rows, error);
    else
        done = layouts->ApplyElementLayout(n[1], n[2], n[3] != 0, n[4] != 0, attachment, rows, error);
    // An unserved locale skips the call and leaves error empty, and that is how the fault tells it
    // from a failure with a reason of its own.
    if (!done)
        return Fault("ns1:VWSError_10", error.empty() ? "locale " + in.texts[2] + " is not served" : error);
    return AnswerWithAttachment(operation, rows);
}

} // namespace pstand
