// The customer edition's picture connector over the customer's own asset tables. So far its
// smallest form: the slot table with the base answers and the few answers of its own that
// need no customer table.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTString.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/pictures/connectors/DunkaSearchData.h"

#include <cstdint>
#include <map>
#include <string>
#include <memory>
#include <vector>

class AttrAndValuesArr;
class _RefSysAttrTypes;
class DunkaFileManager;
class DunkaPict2;
class DataModelFactory;
class SQLAccess;

class DunkaPictCon2 : public ZTPictCon2 {
public:
    // The text is not used.
    DunkaPictCon2(ZTPicIfc *pictures, DataModelFactory *factory, const ZTWString &);
    ~DunkaPictCon2() override;
    DunkaPictCon2(const DunkaPictCon2 &) = delete;
    DunkaPictCon2 &operator=(const DunkaPictCon2 &) = delete;

    static constexpr int32_t kAssetTypeText = 0x10081;
    static constexpr int32_t kDunkaAssetText = 0x10082;
    // Records whose thumbnails are kept, most recently used first.
    static constexpr int32_t kRecentImages = 50;

    // The base configuration, then the login user's first workgroup (0 when none).
    [[nodiscard]] int32_t Configure(ZTWConfig *central) override;
    int32_t GetUserWorkgroup() const { return m_userWorkgroup; }
    // Only images collected for print.
    bool HasFeature(int32_t feature) override;
    bool IsCustomerConnector() override { return true; }
    // A new reference over the cached record, loaded on first use; an unknown key is 0xE0063.
    [[nodiscard]] int32_t OpenPicture(int32_t key, ZTPict2 *&image) override;
    // Files come from the edition's file manager by the record's server path text; without one
    // nothing is fetched. High resolution is the record's own path while the switch is off.
    [[nodiscard]] int32_t GetFile(int32_t key, int32_t kind, ZTWPath &path, int32_t version) override;
    DunkaFileManager *GetDunkaFileManager() const;
    // The edition's file manager never serves high resolution.
    bool IsHighResViaFileManager() const { return false; }
    // The file manager's types of the kinds 1 to 3.
    static constexpr int32_t kPreviewFileType = 3, kHighResFileType = 4, kFpoFileType = 11;
    // One criterion, the asset type (text 0x10081).
    ZTWStrArr &GetCriteria(ZTWStrArr &out) override;
    // For the asset type: the one value "Dunka asset" (text 0x10082).
    ZTWStrArr &GetCriterionValues(ZTWStrArr &out, const ZTWString &criterion) override;

    DataModelFactory *GetFactory() const { return m_factory; }

    static constexpr int32_t kMaxSearchRows = 500;
    static constexpr int32_t kMaxKeys = 0x7FFF;
    // The search the search data describes: by article (type 0), else by catalogue reference.
    // Keys are the image id times ten (article search) plus the reference type; the article
    // search adds to the keys, the reference search replaces them.
    [[nodiscard]] int32_t GetSelectedPics(ZTKeyArr &keys);
    [[nodiscard]] int32_t SelectArticleBef(ZTKeyArr &keys);
    [[nodiscard]] int32_t SelectBef(ZTKeyArr &keys);
    DunkaSearchData &GetSearchData() { return m_searchData; }
    SQLAccess *GetSQLAccess() const;
    // "Sybase" or another kind, as the case-blind comparison needs it.
    static ZTString GetDatabaseKind(SQLAccess *access);

    // The search statements: the values go to `binds` in placeholder order (:1, :2 ...); the
    // database kind decides how letter case is ignored.
    static void BuildArticleSelect(int32_t referenceSystem, DunkaSearchData &data, const ZTString &databaseKind,
                                   ZTString &out, std::vector<ZTString> &binds);
    static void BuildReferenceSelect(DunkaSearchData &data, ZTString &out, std::vector<ZTString> &binds);
    static void BuildAttributeCondition(int32_t referenceSystem, AttrAndValuesArr *values, ZTString &text,
                                        std::vector<ZTString> &binds);
    static void AppendCondition(ZTString &text, const char *column, const ZTString &value, bool ignoreCase,
                                const ZTString &databaseKind, std::vector<ZTString> &binds);
    // The name with its "%" wildcards: in front unless it must start with it, at the end.
    static ZTString SearchPattern(const ZTString &name, bool startsWith);
    // " IN ( 1, 2 ) ".
    static ZTString FormatInList(const ZTKeyArr &keys);

    // The attribute types of the reference systems named "KVX2", read once per connector; 0 at
    // once when they were read before.
    [[nodiscard]] int32_t LoadAttributeTypes();
    // The attribute types of the first (lowest) reference system, read on first use; null when
    // there are none.
    _RefSysAttrTypes *GetFirstAttributeTypes();

    // The record cache and the recent list: a record whose thumbnail was loaded goes first,
    // the 51st lets go of its thumbnail; the last reference of a record deletes it.
    void TouchImage(DunkaPict2 *record);
    void RemoveFromRecentImages(DunkaPict2 *record);
    void DropImage(int32_t key);
    int32_t GetCachedCount() const { return static_cast<int32_t>(m_images.size()); }
    const std::vector<DunkaPict2 *> &GetRecentImages() const { return m_recent; }

private:
    // A line of the searches' trace, written to the log when the picture interface traces.
    void Trace(const std::string &line) const;
    std::map<int32_t, std::unique_ptr<DunkaPict2>> m_images;
    std::vector<DunkaPict2 *> m_recent; // not owned
    DataModelFactory *m_factory;        // not owned
    DunkaSearchData m_searchData;
    int32_t m_userWorkgroup = 0;
    std::map<int32_t, std::unique_ptr<_RefSysAttrTypes>> m_attributeTypes;
};
