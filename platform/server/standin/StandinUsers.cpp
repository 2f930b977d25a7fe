#include "platform/server/standin/StandinUsers.h"

#include "platform/server/standin/StandinVfs.h"
#include "platform/sqlengine/Engine.h"
#include "platform/sqlengine/TextCodec.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <utility>

namespace pstand {

namespace {

constexpr size_t kScrambledLength = 40;
constexpr size_t kBlock = kScrambledLength / 2;

// The scrambler's fixed data as the stored forms need it: each admissible character and the 0
// byte, some of them several times, in the order whose positions the first form stores.
constexpr char kIndexTable[141] = {
    'z', 'X', 'R', '?', 'Z', '=', 'M',  'm', 'q', '8', 'F', '\0', 'Q', '?', '%', 'h', 'D', 'c', 'G', 'j', 'P',
    'p', 'h', '7', '(', 'b', '3', 'V',  'k', '/', '$', 'T', 's',  ';', '2', '.', '!', 'U', 'E', ')', ')', 'F',
    'C', 'A', '&', 'j', 't', 'N', 'n',  'J', '.', 'p', 'Y', '0',  '?', 'Q', 'g', 'd', '5', 'X', 'g', 'o', '*',
    'f', 'P', 'u', 'c', 's', 'f', 'R',  'L', 'O', 'k', '0', 'g',  'C', 'E', 'l', '/', '?', 'g', 'v', 'A', '-',
    '7', 'r', 'm', '=', 'N', 'q', 'T',  '@', 'k', 'K', 'S', 'a',  'T', '6', 'm', 'x', 'u', 'i', 'e', 'U', '3',
    'H', 'p', 'J', 'V', 'w', 'q', '\0', '1', 'X', '3', '7', 'c',  'l', 'W', '&', '9', '7', 'Z', 'l', 'I', 'N',
    '+', 'B', 'x', 'c', '6', '#', 'y',  '4', 'l', '2', 'r', 'r',  'J', ':', 'F'};
// The second form writes each half byte as one of these letters.
constexpr char kNibbles[] = "GHJKLMNPQRSTUVWX";

int Nibble(char c) {
    const char *at = c ? std::strchr(kNibbles, c) : nullptr;
    return at ? static_cast<int>(at - kNibbles) : -1;
}

struct User {
    bool found = false;
    std::string scrambledPassword;
    bool locked = false;
};

// The row of the user table under exactly this name (UTF-8).
bool ReadUser(sqlite3 *db, const std::string &name, User &out) {
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT bnupswc, bnulcks FROM bnu WHERE bnunamc = ?1", -1, &st, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_text(st, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        out.found = true;
        const unsigned char *text = sqlite3_column_text(st, 0);
        out.scrambledPassword = text ? reinterpret_cast<const char *>(text) : "";
        out.locked = sqlite3_column_int(st, 1) != 0;
    }
    sqlite3_finalize(st);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

} // namespace

bool Unscramble(const std::string &key, const std::string &scrambled, std::string &plain) {
    plain.clear();
    if (key.empty() || scrambled.size() != kScrambledLength)
        return false;
    const bool letters = Nibble(scrambled[0]) >= 0;
    std::string block(kBlock, '\0');
    for (size_t k = 0; k < kBlock; ++k) {
        const int high = letters ? Nibble(scrambled[2 * k]) : HexDigit(scrambled[2 * k]);
        const int low = letters ? Nibble(scrambled[2 * k + 1]) : HexDigit(scrambled[2 * k + 1]);
        if (high < 0 || low < 0)
            return false;
        block[k] = static_cast<char>(high * 16 + low);
    }
    // The same keystream as the file server's request cipher.
    block = VfsServlet::Cipher(key, block);
    for (char c : block) {
        const uint8_t index = static_cast<uint8_t>(c);
        if (!letters && index >= sizeof kIndexTable) {
            plain.clear();
            return false;
        }
        const char out = letters ? c : kIndexTable[index];
        if (out == '\0')
            break;
        plain += out;
    }
    return true;
}

UserTable::UserTable(std::string database, std::string key)
    : file_(psql::ResolveDatabasePath(database)), key_(std::move(key)) {}

namespace {

// The user under the UTF-8 name as given, else in upper case; false when the table cannot be read.
bool FindUser(const std::string &file, const std::string &utf8, User &user) {
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    bool ok = ReadUser(db, utf8, user);
    if (ok && !user.found)
        ok = ReadUser(db, psql::UpperCase(utf8), user);
    sqlite3_close(db);
    return ok;
}

} // namespace

bool UserTable::Check(const std::string &name, const std::string &password) const {
    if (name.empty())
        return false;
    User user;
    const bool ok = FindUser(file_, psql::Cp1252ToUtf8(name), user);
    std::string stored;
    return ok && user.found && !user.locked && Unscramble(key_, user.scrambledPassword, stored) && stored == password;
}

bool UserTable::Known(const std::string &utf8Name) const {
    User user;
    return !utf8Name.empty() && FindUser(file_, utf8Name, user) && user.found && !user.locked;
}

bool UserTable::NameOf(const std::string &scrambledName, std::string &name) const {
    return Unscramble(key_, scrambledName, name);
}

bool UserTable::CheckScrambled(const std::string &scrambledName, const std::string &scrambledPassword) const {
    std::string name, password;
    return Unscramble(key_, scrambledName, name) && Unscramble(key_, scrambledPassword, password) &&
           Check(name, password);
}

} // namespace pstand
