// The irregular operations of the mobile publication's model: the shared column-table answers,
// the id texts of the files, a variant's properties by name and the content comparisons of the
// merge with the previous file. The regular members are generated from VeskMobileModel.table.
#include "datamodel/mobile/VeskMobileModel.h"

#include "base/core/value/ZTDataSetKeyComparator.h"
#include "platform/sys/Memory.h"

#include <climits>
#include <cstdlib>

namespace {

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

// The two-number id texts: "first-second" or "first"; a field that is not all digits leaves its
// number 0, any other count of fields both.
void ParsePair(const ZTString &text, int32_t &first, int32_t &second) {
    first = 0;
    second = 0;
    const uint16_t fields = text.GetFieldCount('-');
    if (fields == 1) {
        if (AllDigits(text))
            first = DigitsValue(text);
    } else if (fields == 2) {
        const ZTString a = text.GetField(0, '-'), b = text.GetField(1, '-');
        if (AllDigits(a))
            first = DigitsValue(a);
        if (AllDigits(b))
            second = DigitsValue(b);
    }
}

ZTWString FormatPair(int32_t first, int32_t second) {
    return Decimal(first) + ZTWString(u"-") + Decimal(second);
}

// True when both lists hold the same nodes under `match` (an equivalence), each as often: equal
// counts per node, as one-sided matching would take [A, A] for [A, B]. Needs no memory.
template <class Node, class Match> bool SameNodes(const ZTObjArr &mine, const ZTObjArr &theirs, Match match) {
    const int32_t n = mine.GetCount();
    if (n != theirs.GetCount())
        return false;
    for (int32_t i = 0; i < n; ++i) {
        const auto &node = *static_cast<const Node *>(mine.GetAt(i));
        int32_t here = 0, there = 0;
        for (int32_t j = 0; j < n; ++j) {
            if (match(node, *static_cast<const Node *>(mine.GetAt(j))))
                ++here;
            if (match(node, *static_cast<const Node *>(theirs.GetAt(j))))
                ++there;
        }
        if (here != there)
            return false;
    }
    return true;
}

bool SameKey(const ZTObject &a, const ZTObject &b) {
    const ZTDataSetKeyComparator byKey;
    return byKey.Compare(&a, &b) == 0;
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

// Id texts.

void VeskMobileElement::ParseId(const ZTString &text) {
    ParsePair(text, prokeyi, prokvtkeyi);
}

ZTWString VeskMobileElement::FormatId() const {
    return FormatPair(prokeyi, prokvtkeyi);
}

void VeskMobilePage::ParseId(const ZTString &text) {
    ParsePair(text, dvfkeyi, dokkvtkeyi);
}

ZTWString VeskMobilePage::FormatId() const {
    return FormatPair(dvfkeyi, dokkvtkeyi);
}

void VeskMobilePageCoords::ParseId(const ZTString &text) {
    ParsePair(text, prokeyi, prokvtkeyi);
}

ZTWString VeskMobilePageCoords::FormatId() const {
    return prokeyi == 0 ? ZTWString() : FormatPair(prokeyi, prokvtkeyi);
}

void VeskMobilePinboardCoords::ParseId(const ZTString &text) {
    ParsePair(text, _nProKey, _nProKvtKey);
}

ZTWString VeskMobilePinboardCoords::FormatId() const {
    return _nProKey == 0 ? ZTWString() : FormatPair(_nProKey, _nProKvtKey);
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
    // Unsigned, so that a key beyond the range wraps as on the original platform.
    nUID = static_cast<int32_t>(static_cast<uint32_t>(artkeyi) * 100u + static_cast<uint32_t>(artprsnums));
}

ZTWString VeskMobileArticle::FormatId() const {
    return Decimal(artkeyi) + ZTWString(u"-") + Decimal(artkavkeyi) + ZTWString(u"-") + Decimal(artprsnums);
}

// A variant's properties by name.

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

// Content comparisons of the merge.

bool VeskMobileMedia::IsSame(const VeskMobileMedia &other) const {
    if (katkeyi != other.katkeyi || katbezc != other.katbezc || katinac != other.katinac || kattxtc != other.kattxtc ||
        katexpd.Compare(other.katexpd) != 0 || katvfrd.Compare(other.katvfrd) != 0 ||
        katvtod.Compare(other.katvtod) != 0)
        return false;
    // Assets by their key only: the export numbers them, their files may change.
    return SameNodes<VeskMobileAsset>(assets, other.assets, SameKey);
}

bool VeskMobileShopLevel::IsSame(const VeskMobileShopLevel &other) const {
    if (shokeyi != other.shokeyi || shobezc != other.shobezc || shoprokeyi != other.shoprokeyi)
        return false;
    return SameNodes<VeskMobileShopLevel>(
        levels, other.levels,
        [](const VeskMobileShopLevel &a, const VeskMobileShopLevel &b) { return SameKey(a, b) && a.IsSame(b); });
}

bool VeskMobilePinboardPage::IsSame(const VeskMobilePinboardPage &other) const {
    if (nID != other.nID || asset.bldkeyi != other.asset.bldkeyi || asset.bldfilc != other.asset.bldfilc ||
        asset.bThumbnail != other.asset.bThumbnail || asset.bBackground != other.asset.bBackground ||
        asset.nUID != other.asset.nUID)
        return false;
    // The export's own key of an area (_nLovKey) is not in the file, so it is not compared.
    return SameNodes<VeskMobilePinboardCoords>(
        coords, other.coords, [](const VeskMobilePinboardCoords &a, const VeskMobilePinboardCoords &b) {
            return a._nKatKey == b._nKatKey && a._nProKey == b._nProKey && a._nProKvtKey == b._nProKvtKey &&
                   a._aShopName == b._aShopName && a.points.IsEqual(b.points);
        });
}
