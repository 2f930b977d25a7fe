// The rows of the mobile-publication model share their column tables and identity.
#include "datamodel/mobile/VeskMobileModel.h"

#include "base/core/object/ZTErrors.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "platform/sys/Memory.h"

#include <climits>
#include <cstdlib>

namespace {

constexpr int16_t kKey = ZTCOL_KEY;

const ZTColumnDesc kPropertyColumns[] = {
    {"name", SQL_BIND_WSTRING, 2000, 0},
    {"value", SQL_BIND_WSTRING, 2000, 0},
};
const ZTColumnDesc kAssetColumns[] = {
    {"nUID", SQL_BIND_INT, 0, kKey},    {"bldkeyi", SQL_BIND_INT, 0, 0},     {"bldfilc", SQL_BIND_WSTRING, 2000, 0},
    {"bThumbnail", SQL_BIND_INT, 0, 0}, {"bBackground", SQL_BIND_INT, 0, 0},
};
const ZTColumnDesc kArticleColumns[] = {
    {"nUID", SQL_BIND_INT, 0, kKey},      {"artkeyi", SQL_BIND_INT, 0, 0},      {"artkavkeyi", SQL_BIND_INT, 0, 0},
    {"artprsnums", SQL_BIND_SHORT, 0, 0}, {"artprsc", SQL_BIND_WSTRING, 20, 0}, {"artrecprsc", SQL_BIND_WSTRING, 20, 0},
    {"artbezc", SQL_BIND_WSTRING, 80, 0}, {"artvfrd", SQL_BIND_DATETIME, 0, 0}, {"artvtod", SQL_BIND_DATETIME, 0, 0},
};
const ZTColumnDesc kElementColumns[] = {
    {"prokeyi", SQL_BIND_INT, 0, kKey},     {"prokvtkeyi", SQL_BIND_INT, 0, kKey},
    {"protitc", SQL_BIND_WSTRING, 2000, 0}, {"prosutc", SQL_BIND_WSTRING, 2000, 0},
    {"protxtc", SQL_BIND_WSTRING, 2000, 0}, {"proartc", SQL_BIND_WSTRING, 80, 0},
    {"prodepc", SQL_BIND_WSTRING, 2000, 0},
};
const ZTColumnDesc kVariantColumns[] = {
    {"kvtkeyi", SQL_BIND_INT, 0, kKey},
    {"kvtbezc", SQL_BIND_WSTRING, 80, 0},
    {"kvtinac", SQL_BIND_WSTRING, 80, 0},
    {"stolist", SQL_BIND_WSTRING, 2000, 0},
};

template <std::size_t N> constexpr int32_t CountOf(const ZTColumnDesc (&)[N]) {
    return static_cast<int32_t>(N);
}

bool AllDigits(const ZTString &field) {
    if (field.GetLength() == 0)
        return false;
    for (int32_t i = 0; i < field.GetLength(); ++i)
        if (field.GetText()[i] < '0' || field.GetText()[i] > '9')
            return false;
    return true;
}

// A field of digits as a 32-bit value; beyond the range it stays at the largest one, as the
// conversion of the original platform does.
int32_t DigitsValue(const ZTString &field) {
    const long long v = std::strtoll(field.GetText(), nullptr, 10);
    return v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
}

ZTWString Decimal(int32_t v) {
    return ZTWStringFromLong(v);
}

} // namespace

void *_VeskMobileRow::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void _VeskMobileRow::operator delete(void *block) noexcept {
    psys::Free(block);
}

int32_t _VeskMobileRow::ColumnType(int32_t i) const {
    return i >= 0 && i < m_count ? m_columns[i].type : 0;
}

ZTString _VeskMobileRow::ColumnName(int32_t i) const {
    return i >= 0 && i < m_count ? ZTString(m_columns[i].name) : ZTString();
}

int16_t _VeskMobileRow::ColumnFlags(int32_t i) const {
    return i >= 0 && i < m_count ? m_columns[i].flags : int16_t(0);
}

int32_t _VeskMobileRow::ColumnLength(int32_t i) const {
    return i >= 0 && i < m_count ? m_columns[i].length : 0;
}

// Property.

VeskMobileProperty::VeskMobileProperty() : _VeskMobileRow(kPropertyColumns, CountOf(kPropertyColumns)) {
    Clear();
}

VeskMobileProperty::VeskMobileProperty(const VeskMobileProperty &other) : VeskMobileProperty() {
    CopyFrom(other);
}

void VeskMobileProperty::Clear() {
    name = ZTWString();
    value = ZTWString();
}

void *VeskMobileProperty::ColumnAddress(int32_t i) const {
    switch (i) {
    case 0:
        return MemberAddress(&name);
    case 1:
        return MemberAddress(&value);
    default:
        return nullptr;
    }
}

int32_t VeskMobileProperty::CopyFrom(const VeskMobileProperty &other) {
    if (&other != this) {
        name = other.name;
        value = other.value;
    }
    return 0;
}

// Asset.

VeskMobileAsset::VeskMobileAsset() : _VeskMobileRow(kAssetColumns, CountOf(kAssetColumns)) {
    Clear();
}

VeskMobileAsset::VeskMobileAsset(const VeskMobileAsset &other) : VeskMobileAsset() {
    CopyFrom(other);
}

void VeskMobileAsset::Clear() {
    nUID = 0;
    bldkeyi = 0;
    bldfilc = ZTWString();
    bThumbnail = 0;
    bBackground = 0;
}

void *VeskMobileAsset::ColumnAddress(int32_t i) const {
    switch (i) {
    case 0:
        return MemberAddress(&nUID);
    case 1:
        return MemberAddress(&bldkeyi);
    case 2:
        return MemberAddress(&bldfilc);
    case 3:
        return MemberAddress(&bThumbnail);
    case 4:
        return MemberAddress(&bBackground);
    default:
        return nullptr;
    }
}

int32_t VeskMobileAsset::CopyFrom(const VeskMobileAsset &other) {
    if (&other != this) {
        nUID = other.nUID;
        bldkeyi = other.bldkeyi;
        bldfilc = other.bldfilc;
        bThumbnail = other.bThumbnail;
        bBackground = other.bBackground;
    }
    return 0;
}

// Article.

VeskMobileArticle::VeskMobileArticle() : _VeskMobileRow(kArticleColumns, CountOf(kArticleColumns)) {
    Clear();
}

VeskMobileArticle::VeskMobileArticle(const VeskMobileArticle &other) : VeskMobileArticle() {
    CopyFrom(other);
}

void VeskMobileArticle::Clear() {
    nUID = 0;
    artkeyi = 0;
    artkavkeyi = 0;
    artprsnums = 0;
    artprsc = ZTWString();
    artrecprsc = ZTWString();
    artbezc = ZTWString();
    artvfrd.SetNull();
    artvtod.SetNull();
    properties.Reset(0);
}

void *VeskMobileArticle::ColumnAddress(int32_t i) const {
    switch (i) {
    case 0:
        return MemberAddress(&nUID);
    case 1:
        return MemberAddress(&artkeyi);
    case 2:
        return MemberAddress(&artkavkeyi);
    case 3:
        return MemberAddress(&artprsnums);
    case 4:
        return MemberAddress(&artprsc);
    case 5:
        return MemberAddress(&artrecprsc);
    case 6:
        return MemberAddress(&artbezc);
    case 7:
        return MemberAddress(&artvfrd);
    case 8:
        return MemberAddress(&artvtod);
    default:
        return nullptr;
    }
}

int32_t VeskMobileArticle::CopyFrom(const VeskMobileArticle &other) {
    if (&other == this)
        return 0;
    nUID = other.nUID;
    artkeyi = other.artkeyi;
    artkavkeyi = other.artkavkeyi;
    artprsnums = other.artprsnums;
    artprsc = other.artprsc;
    artrecprsc = other.artrecprsc;
    artbezc = other.artbezc;
    artvfrd.Assign(other.artvfrd);
    artvtod.Assign(other.artvtod);
    properties.CopyFrom(other.properties);
    return 0;
}

void VeskMobileArticle::ParseId(const ZTString &text) {
    artkeyi = 0;
    artkavkeyi = 0;
    artprsnums = 0;
    const uint16_t fields = text.GetFieldCount('-');
    if (fields == 1 && AllDigits(text)) {
        const int32_t v = DigitsValue(text);
        artkeyi = v / 100;
        artprsnums = static_cast<int16_t>(v % 100);
    } else if (fields == 3) {
        const ZTString key = text.GetField(0, '-'), variant = text.GetField(1, '-'), number = text.GetField(2, '-');
        if (AllDigits(key))
            artkeyi = DigitsValue(key);
        if (AllDigits(variant))
            artkavkeyi = DigitsValue(variant);
        if (AllDigits(number))
            artprsnums = static_cast<int16_t>(DigitsValue(number));
    }
    nUID = static_cast<int32_t>(static_cast<uint32_t>(artkeyi) * 100u + static_cast<uint32_t>(artprsnums));
}

ZTWString VeskMobileArticle::FormatId() const {
    return Decimal(artkeyi) + ZTWString(u"-") + Decimal(artkavkeyi) + ZTWString(u"-") + Decimal(artprsnums);
}

// Element.

VeskMobileElement::VeskMobileElement() : _VeskMobileRow(kElementColumns, CountOf(kElementColumns)) {
    Clear();
}

VeskMobileElement::VeskMobileElement(const VeskMobileElement &other) : VeskMobileElement() {
    CopyFrom(other);
}

void VeskMobileElement::Clear() {
    prokeyi = 0;
    prokvtkeyi = 0;
    protitc = ZTWString();
    prosutc = ZTWString();
    protxtc = ZTWString();
    proartc = ZTWString();
    prodepc = ZTWString();
    articles.Reset(0);
    assets.Reset(0);
    properties.Reset(0);
}

void *VeskMobileElement::ColumnAddress(int32_t i) const {
    switch (i) {
    case 0:
        return MemberAddress(&prokeyi);
    case 1:
        return MemberAddress(&prokvtkeyi);
    case 2:
        return MemberAddress(&protitc);
    case 3:
        return MemberAddress(&prosutc);
    case 4:
        return MemberAddress(&protxtc);
    case 5:
        return MemberAddress(&proartc);
    case 6:
        return MemberAddress(&prodepc);
    default:
        return nullptr;
    }
}

int32_t VeskMobileElement::CopyFrom(const VeskMobileElement &other) {
    if (&other == this)
        return 0;
    prokeyi = other.prokeyi;
    prokvtkeyi = other.prokvtkeyi;
    protitc = other.protitc;
    prosutc = other.prosutc;
    protxtc = other.protxtc;
    proartc = other.proartc;
    prodepc = other.prodepc;
    articles.CopyFrom(other.articles);
    assets.CopyFrom(other.assets);
    properties.CopyFrom(other.properties);
    return 0;
}

void VeskMobileElement::ParseId(const ZTString &text) {
    prokeyi = 0;
    prokvtkeyi = 0;
    const uint16_t fields = text.GetFieldCount('-');
    if (fields == 1) {
        if (AllDigits(text))
            prokeyi = DigitsValue(text);
    } else if (fields == 2) {
        const ZTString key = text.GetField(0, '-'), variant = text.GetField(1, '-');
        if (AllDigits(key))
            prokeyi = DigitsValue(key);
        if (AllDigits(variant))
            prokvtkeyi = DigitsValue(variant);
    }
}

ZTWString VeskMobileElement::FormatId() const {
    return Decimal(prokeyi) + ZTWString(u"-") + Decimal(prokvtkeyi);
}

// Variant.

VeskMobileVariant::VeskMobileVariant() : _VeskMobileRow(kVariantColumns, CountOf(kVariantColumns)) {
    Clear();
}

VeskMobileVariant::VeskMobileVariant(const VeskMobileVariant &other) : VeskMobileVariant() {
    CopyFrom(other);
}

void VeskMobileVariant::Clear() {
    kvtkeyi = 0;
    kvtbezc = ZTWString();
    kvtinac = ZTWString();
    stolist = ZTWString();
    properties.Reset(0);
}

void *VeskMobileVariant::ColumnAddress(int32_t i) const {
    switch (i) {
    case 0:
        return MemberAddress(&kvtkeyi);
    case 1:
        return MemberAddress(&kvtbezc);
    case 2:
        return MemberAddress(&kvtinac);
    case 3:
        return MemberAddress(&stolist);
    default:
        return nullptr;
    }
}

int32_t VeskMobileVariant::CopyFrom(const VeskMobileVariant &other) {
    if (&other == this)
        return 0;
    kvtkeyi = other.kvtkeyi;
    kvtbezc = other.kvtbezc;
    kvtinac = other.kvtinac;
    stolist = other.stolist;
    properties.CopyFrom(other.properties);
    return 0;
}

int32_t VeskMobileVariant::SetProperty(const VeskMobileProperty &property) {
    for (int32_t i = 0; i < properties.GetCount(); ++i) {
        auto *held = static_cast<VeskMobileProperty *>(properties.GetAt(i));
        if (held->name == property.name) {
            held->value = property.value;
            return 0;
        }
    }
    return properties.Add(property);
}
