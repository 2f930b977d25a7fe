// Assignment rows that the element, article and component managers keep as value objects:
// sub-elements of elements (ppz, store 4681) and images of elements and articles (boz, store
// 4680), with their selectors; and the selector of document pages (dpg rows).
#pragma once

#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTObject.h"
#include "datamodel/bozData.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/ppzData.h"
#include "managers/values/ValueObject.h"

#include <cstdint>

class artKeyObj;
class grdKeyObj;
class proKeyObj;

class ElementAssignment : public ValueObjectOf<ElementAssignment, 4555, ppzKeyObj, ppzData> {
public:
    static constexpr int32_t kStore = 4681;

    // Content 1, state 1, remembered state 1.
    ElementAssignment(ZTUnknown *context, const ppzData &row);
    // Key, row, content flag and state value; the remembered state starts at 0.
    ElementAssignment(const ElementAssignment &other);

    int32_t HashValue() const override { return m_row.ppzprokeyi; }
    int32_t SetRow(const ppzData &row) { return ReplaceRow(row); }
    // True marks a live assignment deleted, remembering its state; false brings a deleted one
    // back to that state. Otherwise nothing happens.
    void SetDeleted(int32_t deleted);
    int32_t GetRememberedState() const { return m_remembered.GetState(); }

private:
    ZTState m_remembered;
};

class ImageAssignment : public ValueObjectOf<ImageAssignment, 4554, bozKeyObj, bozData> {
public:
    static constexpr int32_t kStore = 4680;
    static constexpr int16_t kElementObject = 1;
    static constexpr int16_t kArticleObject = 2;

    ImageAssignment(ZTUnknown *context, const bozData &row);
    ImageAssignment(const ImageAssignment &other);

    int32_t HashValue() const override { return m_row.bozbldkeyi; }
    void SetNumber(int16_t number);
    // True deletes a live assignment, remembering its state; false brings a deleted one back
    // to that state (a new one stays new, so that a save still inserts it).
    void SetDeleted(int32_t deleted);

private:
    ZTState m_remembered;
};

// Sub-element assignments of an element (or, with the sub-element flag, the assignments that
// name it as sub-element) in a variant; 0 criteria take no part. Ordered by ppzeidi.
class ElementAssignSelector : public ZTSelector2 {
public:
    explicit ElementAssignSelector(const proKeyObj &element);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t includeDeleted = 0;
    int32_t subElement = 0;

private:
    int32_t m_element;
    int32_t m_variant;
};

// Image assignments of one element or one article; ordered by number, at equal numbers the
// higher image key first.
class ImageAssignSelector : public ZTSelector2 {
public:
    explicit ImageAssignSelector(const proKeyObj &element);
    explicit ImageAssignSelector(const artKeyObj &article);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t includeDeleted = 0;

private:
    int32_t m_element = -1;
    int32_t m_article = -1;
};

// Pages of a document (dpg rows): of a document in a variant and grid, or one page of it, and
// of one spread (-1: every spread). The state of a page is not looked at. Ordered by spread and
// position on the spread.
class DocumentPageSelector : public ZTSelector2 {
public:
    DocumentPageSelector(const dokKeyObj &document, const grdKeyObj &grid, int16_t spread);
    DocumentPageSelector(const dpgKeyObj &page, int16_t spread);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

private:
    dokKeyObj m_document;
    dpgKeyObj m_page;
    int32_t m_grid;
    int16_t m_spread;
};
