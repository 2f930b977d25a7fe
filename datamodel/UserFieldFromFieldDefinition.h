// User-field descriptions built from the field definitions and field types of the database.
#pragma once

class fdfData;
class ftyData;
class UserFld2;

// Describes the column a field definition names; only free columns ("dokvf1c") keep the
// definition's display name and menu key.
void UserFieldFromFieldDefinition(const fdfData &row, UserFld2 &entry);
// Describes the article attribute value column "aflfldc" by a field type.
void UserFieldFromFieldType(const ftyData &row, UserFld2 &entry);
