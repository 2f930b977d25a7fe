/*
 * Turns the attachment of a placeholder request into a page key, and a page key into the text for
 * that page. Decoding walks the tag stream only as far as the first row of list 1 and picks three
 * columns out of it by name. Evaluating looks the key's document and variant up in the database,
 * checks the page index against the document's page range and composes the text by field. Both
 * steps report a refusal as false with a reason.
 */
#include "platform/server/standin/ReadConnections.h"
#include "platform/server/standin/StandinPlaceholders.h"

#include "platform/server/standin/StandinRowSet.h"
#include "platform/server/standin/TagReader.h"
#include "platform/sqlengine/Engine.h"

#include <sqlite3.h>

#include <utility>

namespace pstand {

namespace {

// A request carries one key; anything that inflates beyond this is not one.
constexpr size_t kMaxPlaceholdersInflated = 1 << 20;

} // namespace

// Resets key first, so a column missing from the row reads as 0 and nothing survives from an
// earlier request. On a refusal key may already hold some of the columns.
bool DecodePageKey(const std::string &attachment, PageKey &key, std::string &error) {
    key = PageKey();
    std::string plain;
    if (!PlainRowSet(attachment, plain, kMaxPlaceholdersInflated)) {
        error = "the attachment does not inflate";
        return false;
    }
    TagReader reader(plain);
    int32_t id = 0, type = 0;
    // 0: before the first row of list 1, 1: inside it, 2: behind it.
    int state = 0;
    std::string column;
    // With a row of list 2, then two rows of list 1, state goes 0, 0, 1, 2: the foreign row is
    // passed over, the second is read, and the third ends the loop. What follows that row is not
    // looked at.
    while (state < 2 && reader.Next(id, type)) {
        if (id >= 1 && id <= 3) {
            std::string className;
            if (!reader.Text(type, className))
                break;
            // While inside the wanted row, a new row of whichever list closes it. Before it, rows
            // of lists 2 and 3 leave the state alone, and their values fall through to Skip
            // because state is not 1.
            if (state == 1 || id != 1) {
                state = state == 1 ? 2 : state;
                continue;
            }
            if (className != "DpgKeyObj" && className != "DpgData") {
                error = "the first row is a " + className + ", not a page key";
                return false;
            }
            state = 1;
        } else if (id == 4) {
            // The name comes ahead of its value in the stream, so it is kept until the value tag
            // with id 6 arrives.
            if (!reader.Text(type, column))
                break;
        } else if (id == 6 && state == 1 && (column == "dpgdokkeyi" || column == "dpgkavkeyi" || column == "dpgsnrs")) {
            int64_t value = 0;
            if (!reader.Integer(type, value))
                break;
            if (column == "dpgdokkeyi")
                key.document = static_cast<int32_t>(value);
            else if (column == "dpgkavkeyi")
                key.variant = static_cast<int32_t>(value);
            else
                key.index = static_cast<int16_t>(value);
        } else if (!reader.Skip(type)) {
            break;
        }
    }
    // The loop ends the same way for a finished stream and a damaged one; only the reader can tell
    // them apart. This test comes before the one on state, so a damaged stream is reported as such
    // even when no key was found.
    if (!reader.Ok()) {
        error = "the attachment is no row set";
        return false;
    }
    if (state == 0) {
        error = "the attachment holds no page key";
        return false;
    }
    return true;
}

PlaceholderTexts::PlaceholderTexts(std::string database) : file_(psql::ResolveDatabasePath(database)) {}

bool PlaceholderTexts::Evaluate(int32_t type, int32_t field, const PageKey &key, std::string &text,
                                std::string &error) const {
    text.clear();
    // Refused before the database is touched, so the final else below can only mean field 88.
    if (type != 55 || (field != 85 && field != 87 && field != 88)) {
        error = "no placeholder of type " + std::to_string(type) + " and field " + std::to_string(field);
        return false;
    }
    const ReadConnection reader(file_);
    sqlite3 *db = reader.Get();
    if (!db) {
        error = "the database cannot be opened";
        return false;
    }
    sqlite3_stmt *st = nullptr;
    // The left joins keep a document whose variant or catalogue row is missing, and COALESCE turns
    // the missing name into an empty text. The column lambda relies on that, since a std::string
    // cannot be built from a null pointer.
    bool ok = sqlite3_prepare_v2(db,
                                 "SELECT doksnei, doksnli, COALESCE(kavbezc, ''), COALESCE(katbezc, '') FROM dok "
                                 "LEFT JOIN kav ON kavkeyi = dokkavkeyi LEFT JOIN kat ON katkeyi = dokkatkeyi "
                                 "WHERE dokkeyi = ?1 AND dokkavkeyi = ?2",
                                 -1, &st, nullptr) == SQLITE_OK;
    // Stays an error when the statement does not compile, which leads to the "cannot be read"
    // message below rather than to "not in catalogue variant".
    int rc = SQLITE_ERROR;
    if (ok) {
        sqlite3_bind_int(st, 1, key.document);
        sqlite3_bind_int(st, 2, key.variant);
        rc = sqlite3_step(st);
    }
    if (rc == SQLITE_ROW) {
        const int64_t first = sqlite3_column_int64(st, 0), last = sqlite3_column_int64(st, 1);
        auto column = [&](int i) { return std::string(reinterpret_cast<const char *>(sqlite3_column_text(st, i))); };
        const std::string variant = column(2), catalogue = column(3);
        // The index counts from 0 and the last page is included: for pages 10 to 13 the indexes 0
        // to 3 are valid, and index 3 gives page 13.
        if (key.index < 0 || key.index > last - first) {
            error = "page index " + std::to_string(key.index) + " lies outside the document";
            ok = false;
        } else {
            const std::string page = std::to_string(first + key.index);
            if (field == 85)
                text = "Market list " + variant + ", page " + page;
            else if (field == 87)
                text = "Second market list " + variant + ", page " + page;
            else
                text = catalogue + ", page " + page + " of " + std::to_string(last);
        }
    } else {
        error = rc == SQLITE_DONE ? "document " + std::to_string(key.document) + " is not in catalogue variant " +
                                        std::to_string(key.variant)
                                  : std::string("the documents cannot be read");
        ok = false;
    }
    // Reached on success and failure alike; finalizing the null statement of a failed prepare does
    // nothing.
    sqlite3_finalize(st);
    return ok;
}

} // namespace pstand
