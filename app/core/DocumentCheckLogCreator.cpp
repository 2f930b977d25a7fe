#include "app/core/DocumentCheckLogCreator.h"

#include "app/core/DocumentCheckLogEntry.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/VeskNGDataSet2Factory.h"
#include "datamodel/artData.h"
#include "datamodel/dvfData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "db/SQLBindRec.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace doccheck_lines {

std::u16string Std(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

ZTWString Wide(const std::u16string &text) {
    return ZTWString(text.c_str(), static_cast<int32_t>(text.size()));
}

std::vector<std::u16string> Split(const std::u16string &text, char16_t separator) {
    std::vector<std::u16string> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::u16string::npos ? std::u16string::npos : at - from));
        if (at == std::u16string::npos)
            return parts;
        from = at + 1;
    }
}

std::u16string Trim(const std::u16string &text) {
    const size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string::npos)
        return std::u16string();
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

std::u16string At(const std::vector<std::u16string> &parts, size_t i) {
    return i < parts.size() ? parts[i] : std::u16string();
}

std::string Narrow(const std::u16string &text) {
    const ZTString narrow = ZTWideToString(Wide(text), 0);
    return std::string(narrow.GetText() ? narrow.GetText() : "", static_cast<size_t>(narrow.GetLength()));
}

int32_t Decimal(const std::u16string &text) {
    return static_cast<int32_t>(std::strtol(Narrow(Trim(text)).c_str(), nullptr, 10));
}

// Stores the text into a key column by the column's type; other types stay unset.
void StoreColumn(ZTDataSet2 &key, int32_t column, const std::u16string &text) {
    void *p = key.ColumnAddress(column);
    if (!p)
        return;
    switch (key.ColumnType(column)) {
    case SQL_BIND_SHORT:
        *static_cast<int16_t *>(p) = static_cast<int16_t>(Decimal(text));
        break;
    case SQL_BIND_INT:
        *static_cast<int32_t *>(p) = Decimal(text);
        break;
    case SQL_BIND_STRING:
        *static_cast<ZTString *>(p) = ZTWideToString(Wide(text), 0);
        break;
    case SQL_BIND_WSTRING:
        *static_cast<ZTWString *>(p) = Wide(text);
        break;
    default:
        break;
    }
}

void TakeKey(const ZTDataSet2 &key, Log &entry) {
    switch (key.GetClassId()) {
    case artKeyObj::kClassId:
        entry.articleKey = static_cast<const artKeyObj &>(key);
        break;
    case komKeyObj::kClassId:
        entry.componentKey = static_cast<const komKeyObj &>(key);
        break;
    case proKeyObj::kClassId:
        entry.elementKey = static_cast<const proKeyObj &>(key);
        break;
    default:
        break;
    }
}

} // namespace doccheck_lines

using namespace doccheck_lines;

ZTWString DocumentCheckLogCreator::CategoryOf(const ZTWString &code) {
    static const struct {
        const char16_t *code;
        int32_t text;
    } kCodes[] = {{u"Doc", 0x60045}, {u"Ele", 0x6004C},      {u"Art", 0x6004D},          {u"Fol", 0x60048},
                  {u"Img", 0x60053}, {u"ImgOrd", 0x10B0015}, {u"PlchldrImg", 0x10B0016}, {u"Plch", 0x10B0017}};
    for (const auto &row : kCodes)
        if (Std(code) == row.code)
            return GetTextById(row.text);
    return code;
}

ZTWString DocumentCheckLogCreator::Unescape(const ZTWString &text) {
    static const char16_t *const kPairs[][2] = {{u"\\s", u";"},  {u"\\c", u","}, {u"\\/", u"\\"}, {u"\\h", u"'"},
                                                {u"\\g", u"\""}, {u"\\(", u"<"}, {u"\\)", u">"}};
    std::u16string out = Std(text);
    for (const auto &pair : kPairs) {
        const std::u16string from(pair[0]), to(pair[1]);
        for (size_t at = out.find(from); at != std::u16string::npos; at = out.find(from, at + to.size()))
            out.replace(at, from.size(), to);
    }
    return Wide(out);
}

ZTUnknown *DocumentCheckLogCreator::CreateLogObject(ZTUnknown *context, const dvfKeyObj &file,
                                                    const ZTWString &finding) {
    // The context is the registry of the manager that ran the check.
    auto *entry = new (std::nothrow) DocumentCheckLogEntry(context, file.dvfkeyi);
    if (!entry)
        return nullptr;
    const std::vector<std::u16string> fields = Split(Std(finding), u';');
    entry->category = CategoryOf(Wide(Trim(At(fields, 0))));
    const std::vector<std::u16string> object = Split(Trim(At(fields, 1)), u',');
    int32_t n = Decimal(At(object, 0));
    if (n < 0)
        n = 0;
    std::string className = Narrow(At(object, 1));
    if (!className.empty()) {
        className[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(className[0])));
        VeskNGDataSet2Factory classes;
        std::unique_ptr<ZTDataSet2> key(classes.CreateByName(ZTString((className + "KeyObj").c_str())));
        if (key) {
            // The count comes from the server: no more columns than the key has and the line holds.
            int32_t columns = n < key->ColumnCount() ? n : key->ColumnCount();
            const int32_t given = static_cast<int32_t>(object.size()) - 2;
            if (given < columns)
                columns = given < 0 ? 0 : given;
            for (int32_t i = 0; i < columns; ++i)
                StoreColumn(*key, i, object[static_cast<size_t>(i) + 2]);
            TakeKey(*key, *entry);
        }
    }
    entry->objectText = Unescape(Wide(At(object, static_cast<size_t>(n) + 2)));
    entry->message = Unescape(Wide(At(fields, 4)));
    return entry;
}
