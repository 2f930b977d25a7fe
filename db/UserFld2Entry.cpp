/*
 * Copies the description through UserFld2::Assign, so its rule for empty names applies here too.
 */
#include "db/UserFld2Entry.h"

UserFld2Entry &UserFld2Entry::operator=(const UserFld2Entry &other) {
    key = other.key;
    field.Assign(other.field);
    return *this;
}
