// Placeholder mark: text that a database value fills. A placeholder is named by two
// characters, its type and its field, and carries the keys its type needs.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class IXMLAttrReader;
class IXMLAttrWriter;
class IxReader;
class IxWriter;

class PlhMark : public IxStorageData {
public:
    static constexpr int32_t kStorageType = 2;
    // The field whose placeholders carry an extension key after their members.
    static constexpr char kExtensionField = '_';

    // The other members take their defaults.
    explicit PlhMark(char plhtype = 0, char plhfield = 0);
    // Goes through the assignment: the stored record is copied too.
    PlhMark(const PlhMark &other);
    // Copies the members, storage type and bytes.
    PlhMark &operator=(const PlhMark &other);
    ~PlhMark() override;

    bool operator==(const PlhMark &other) const;
    bool operator!=(const PlhMark &other) const { return !(*this == other); }

    // Every member back to its default.
    void Reset();
    void ResetMembers() override { Reset(); }
    bool IsDefault() const override;
    // Starts from Reset, so a mark read again never keeps a member of an earlier one. A type
    // the stream does not know is 0xE0002 after the two characters.
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    // The XML form accepts fewer types than the stream and leaves out the extension key; a type
    // it does not accept is 0xE0002 after "plhtype" and "plhfield".
    [[nodiscard]] int32_t WriteAttributes(IXMLAttrWriter &target) const;
    // 0xE0002 when "plhtype" is missing, longer than one character or not accepted.
    [[nodiscard]] int32_t ReadAttributes(IXMLAttrReader &source);

    // The attribute field type key for the attribute types, else the extension key of an
    // extension field, else 0.
    int32_t GetFieldTypeKey() const;
    // Turns the placeholder into its variant for use inside a generated table: 1, or 0 with the
    // mark unchanged when the type has no variant for its field. The flag picks the second
    // variant of the attribute types.
    int32_t MakeTableVariant(int32_t flag);

    char plhtype;
    char plhfield;
    int32_t dokkeyi;
    // The element the mark was put for; the stored form does not carry it.
    int32_t prokeyi;
    int32_t artkeyi;
    int32_t prsnums;
    int16_t prsgrp;
    int32_t ikey;
    int32_t ftykeyi;
    int32_t extkey;
    int32_t iextkey;
    int16_t pagsnrs;
    int32_t tbfkeyi;
    int32_t tblsel;
    ZTWString tblpar;
    int16_t progrp;
};
