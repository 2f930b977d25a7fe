// The users the stand-in's services accept: the user table of the SQLite database the database
// stand-ins serve (names, scrambled passwords, the locked flag), read afresh at every check so
// that a changed password or lock holds at once.
#pragma once

#include <string>

namespace pstand {

// The password scrambler's way back: the 40-character scrambled form of a user name or password
// to its text (hexadecimal digits over the index table, or the nibble letters of the second
// form), with the keystream of the request cipher. False when the text is no scrambled form.
bool Unscramble(const std::string &key, const std::string &scrambled, std::string &plain);

class UserTable {
public:
    // database: the database file (a relative name inside SQLENGINE_DIR, as the database
    // stand-ins resolve it); key: the deployment's cipher key.
    UserTable(std::string database, std::string key);

    // A login of the table: the name as given, else in upper case, not locked, and the password
    // the stored scrambled one stands for. Texts in the Western 8-bit code page.
    bool Check(const std::string &name, const std::string &password) const;
    // The same for a login sent scrambled, as the connection service receives it.
    bool CheckScrambled(const std::string &scrambledName, const std::string &scrambledPassword) const;
    // Whether the table holds the user (UTF-8 name as given, else in upper case) and it is not locked.
    bool Known(const std::string &utf8Name) const;
    // The name a scrambled login names, in the Western 8-bit code page; false when it is no
    // scrambled form.
    bool NameOf(const std::string &scrambledName, std::string &name) const;

private:
    std::string file_;
    std::string key_;
};

} // namespace pstand
