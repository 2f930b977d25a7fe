// The list model of the variant list of the documents palette: one row per document-variant
// file of the selected document in the project variant it is seen in, with the variant's name,
// the file's users and change date, the variant's template, and a black marker on the rows of
// the document's own variant. A row key is the file's dvfkeyi.
#pragma once

#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"

#include <cstdint>

class IxPrimitive;
class IxPrimitiveRender;
class IModuleApp;

class OpenDvaListBoxData : public MCData2 {
public:
    enum : int32_t { kMarker = 1, kVariant = 2, kUser = 3, kLastUser = 4, kLastModified = 5, kTemplate = 6 };
    static constexpr int32_t kGeneralTemplateText = (5 << 16) | 209;

    explicit OpenDvaListBoxData(IModuleApp *app);
    ~OpenDvaListBoxData() override;

    [[nodiscard]] int32_t DefineColumns();
    void RetitleColumns();
    // The files of the document's variants in its project variant; the own variant's first row
    // is selected. The same document without force does nothing. 0 or the first manager error
    // (the list is empty then).
    [[nodiscard]] int32_t LoadVariants(const dokKeyObj &document, int32_t force);

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // The marker of column 1 on a file of the document's own variant.
    ZTCellRenderer2 *GetCellGraphic(int32_t columnId, int32_t rowKey) override;
    void SortRows(ZTKeyArr &keys) override;

    const dokKeyObj &GetDocumentKey() const { return m_document; }
    const IxPrimitive *GetMarker() const { return m_marker; }

private:
    IModuleApp *m_app;
    dokKeyObj m_document;
    IxPrimitive *m_marker = nullptr;
    IxPrimitiveRender *m_render = nullptr;
};
