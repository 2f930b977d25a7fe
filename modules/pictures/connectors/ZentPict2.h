// The standard connector's image record: one per image key in the connector's cache, shared by
// every reference (ZentPictRef2) handed out for that key and counted by them. It holds the
// image's asset row, its workflow row, typed attributes, keywords, status and, while it is in
// the connector's thumbnail list, its thumbnail. When the last reference goes, the record asks
// the connector to drop it.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTAttribStore.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/bldData.h"
#include "datamodel/wobData.h"

#include <cstdint>

class DataModelFactory;
class ZentPictCon2;
class ZTWPath;
class bflData;
class bfvData;

class ZentPict2 : public ZTHashObj {
public:
    ZentPict2(ZentPictCon2 *connector, DataModelFactory *factory);
    ~ZentPict2() override;
    ZentPict2(const ZentPict2 &) = delete;
    ZentPict2 &operator=(const ZentPict2 &) = delete;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    // The image key.
    int32_t Hash() const override { return m_row.bldkeyi; }

    // Reads every row of the image: asset, workflow, attributes, keywords. The first failure
    // ends it and leaves the record partly filled.
    [[nodiscard]] int32_t Load(int32_t key);
    void SetRow(const bldData &row) { m_row = row; }
    const bldData &GetRow() const { return m_row; }
    bldData &Row() { return m_row; }
    // The status is looked up again afterwards.
    void SetWorkflowRow(const wobData &row);
    const wobData &GetWorkflowRow() const { return m_workflow; }
    void GetStatus(ZTWString &text, int32_t &colour);
    void SetStatus(const ZTWString &text, int32_t colour) {
        m_statusText = text;
        m_statusColour = colour;
    }
    // By attribute type and value key; 0xE007D when the image's type has no such attribute.
    [[nodiscard]] int32_t GetAttribute(int32_t attributeType, int32_t valueKey, ZTWString &out);
    [[nodiscard]] int32_t AddAttribute(const bflData &row);
    [[nodiscard]] int32_t AddAttributeValue(const bfvData &row);
    // Empties the attributes and keywords, so that a batch read can add them afresh.
    void ResetDetails() {
        m_attributes.Reset(0);
        m_keywords.FreeBlock();
    }
    const ZTKeyArr &GetKeywordKeys() const { return m_keywords; }
    [[nodiscard]] int32_t AddKeywordKey(int32_t word) { return m_keywords.AddUnique(word); }
    [[nodiscard]] int32_t SetKeywordKeys(const ZTKeyArr &words) { return m_keywords.AssignKeys(words); }

    void AddRef() { ++m_refs; }
    // The last release hands the record to the connector, which deletes it.
    void Release();
    int32_t GetRefCount() const { return m_refs; }

    // The operations its references forward (the names of the image reference interface).
    ZTWString &GetDescription(ZTWString &out);
    bool IsEps() const;
    [[nodiscard]] int32_t GetSizeInPoints(double *width, double *height, int32_t defaultResolution) const;
    [[nodiscard]] int32_t GetPixelSize(int32_t *width, int32_t *height) const;
    [[nodiscard]] int32_t GetResolution(int32_t *x, int32_t *y) const;
    bool IsHighResForLayout() const;
    int32_t GetFileSize();
    bool MatchesCriterion(const ZTWString &criterion, const ZTWString &value);
    // "label: value" for each field the connector's AssetKeyFields text names (a substring
    // test), user fields under their type's labels in the label language.
    [[nodiscard]] int32_t GetInfoLines(int32_t keywordLanguage, int32_t labelLanguage, ZTWStrArr &lines);
    // The property table: labels by text code in the application's language, values from the
    // rows, then the type's user fields; built once per language and kept.
    [[nodiscard]] int32_t GetInfoList(ZTWStrArr &labels, ZTWStrArr &values, int32_t language);
    [[nodiscard]] int32_t BuildInfoList(ZTWStrArr &labels, ZTWStrArr &values, int32_t language);
    // The keyword words in the language (the neutral word where it has none), comma-separated.
    ZTWString KeywordWords(int32_t language) const;

    // The files of the image by kind: 0 thumbnail (in the database), 1 preview, 2 high
    // resolution, 3 FPO (fetched through the connector).
    [[nodiscard]] int32_t GetAccessPath(int32_t kind, ZTWPath &path);
    [[nodiscard]] int32_t GetBitmap(int32_t kind, ZTBitMapRef &bitmap);
    void ReleaseThumbnail();
    bool HasThumbnail() const { return !m_thumbnail.IsEmpty(); }
    [[nodiscard]] int32_t Transfer(int32_t kind, const ZTWPath &target, int32_t flag);
    // 0 unknown, 1 image, 2 video, 3 audio.
    int32_t GetAssetType() const;

    // The information list cached by the information panels, with the language it was made for
    // (-1: none); a reload keeps it.
    ZTWStrArr &ListLabels() { return m_listLabels; }
    ZTWStrArr &ListValues() { return m_listValues; }
    int32_t &ListLanguage() { return m_listLanguage; }

    ZentPictCon2 *GetConnector() const { return m_connector; }

private:
    // The image type's name in the connector's list; empty when it has none.
    bool TypeName(ZTWString &out);
    bool PdfWithPhysicalSize() const;
    void Trace(const ZTString &line) const;

    DataModelFactory *m_factory; // not owned
    ZentPictCon2 *m_connector;   // not owned
    int32_t m_refs = 0;
    bldData m_row;
    wobData m_workflow;
    ZTBitMapRef m_thumbnail;
    ZTWString m_statusText;
    int32_t m_statusColour = 0;
    ZTAttribStore m_attributes;
    ZTKeyArr m_keywords;
    ZTWStrArr m_listLabels;
    ZTWStrArr m_listValues;
    int32_t m_listLanguage = -1;
};
