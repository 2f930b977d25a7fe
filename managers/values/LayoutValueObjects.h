// The layout rows of document templates that the raster, template and hierarchy managers keep in
// their object stores: relations between raster components (rkr), placement rules assigned to
// masters (roz) and hierarchy assignments (ohz), each made for a read-only or an editing store;
// and the selectors over them and over the raster objects (element layouts raf, raster pages
// ras, raster page fields rfp). A key criterion of -1 means any in this group.
#pragma once

#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTObject.h"
#include "datamodel/ohzData.h"
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "managers/values/ValueObject.h"

#include <cstdint>

class rafKeyObj;
class rasKeyObj;
class rkpKeyObj;
class vgbKeyObj;

// A value object made for a read-only (0) or an editing (1) store; Assign and copies take the
// flag along.
template <class Self, int32_t ClassId, class Key, class Row>
class EditingValueObject : public ValueObjectOf<Self, ClassId, Key, Row> {
public:
    EditingValueObject(ZTUnknown *context, const Row &row, int32_t editing)
        : ValueObjectOf<Self, ClassId, Key, Row>(context, row), m_editing(editing) {}
    EditingValueObject(const EditingValueObject &other)
        : ValueObjectOf<Self, ClassId, Key, Row>(other), m_editing(other.m_editing) {}

    // Key, row, content flag, state value and editing flag.
    void Assign(const EditingValueObject &other) {
        if (&other == this)
            return;
        ValueObject<Key, Row>::Assign(other);
        m_editing = other.m_editing;
    }
    int32_t SelectedEditingFlag() const override { return m_editing; }
    int32_t GetEditing() const { return m_editing; }
    void SetEditing(int32_t editing) { m_editing = editing; }

private:
    int32_t m_editing;
};

class RasterComponentRelation : public EditingValueObject<RasterComponentRelation, 4547, rkrKeyObj, rkrData> {
public:
    static constexpr int32_t kReadOnlyStore = 4718;
    static constexpr int32_t kEditingStore = 4719;

    using EditingValueObject::EditingValueObject;

    int32_t HashValue() const override { return m_key.rkrrkpkeyi; }

    // The copy's result.
    int32_t CopyRowTo(rkrData &row) const;
    // A new key equal to the object's (the caller owns it); null when memory runs out.
    rkrKeyObj *GetKey() const;
    int16_t GetType() const { return m_row.rkrtyps; }
    int32_t GetState() const { return m_state.GetState(); }
    // The value as it is, without the rules of the change state.
    void SetState(int32_t state) { m_state.SetState(state); }
    void ChangeState(int32_t state) { m_state.Change(state); }
    // A different value is taken and the relation marked modified (a new one stays new).
    void SetReference(int32_t reference);
};

class PlacementRuleAssignment : public EditingValueObject<PlacementRuleAssignment, 4595, rozKeyObj, rozData> {
public:
    static constexpr int32_t kReadOnlyStore = 4716;
    static constexpr int32_t kEditingStore = 4717;

    using EditingValueObject::EditingValueObject;
    // The remembered state is not copied.
    PlacementRuleAssignment(const PlacementRuleAssignment &other) : EditingValueObject(other) {}

    int32_t HashValue() const override { return m_row.rozprukeyi; }

    // 0 without change for an equal row; otherwise the row is copied in and an object with
    // content becomes modified (0), one without content gives the copy's result.
    int32_t SetRow(const rozData &row) { return ReplaceRow(row); }
    void SetNumber(int16_t number);
    // True marks the assignment deleted from any state, remembering the state it had; false
    // brings the remembered state back.
    void SetDeleted(int32_t deleted);

private:
    ZTState m_remembered;
};

class HierarchyAssignment : public EditingValueObject<HierarchyAssignment, 4541, ohzKeyObj, ohzData> {
public:
    static constexpr int32_t kReadOnlyStore = 4670;
    static constexpr int32_t kEditingStore = 4671;

    using EditingValueObject::EditingValueObject;
    HierarchyAssignment(const HierarchyAssignment &other) : EditingValueObject(other) {}

    int32_t HashValue() const override { return m_row.ohzhirkeyi; }
    // As PlacementRuleAssignment::SetRow.
    int32_t SetRow(const ohzData &row) { return ReplaceRow(row); }
    // The state a deletion keeps for its undo, as the hierarchy manager marks it.
    ZTState &GetSavedState() { return m_remembered; }

private:
    ZTState m_remembered; // kept for the hierarchy manager; not copied
};

// Relations of one raster component (or all), leaving out new-and-deleted (0) and deleted (4)
// ones unless asked for them; every pair compares equal.
class RasterComponentRelationSelector : public ZTSelector2 {
public:
    // Any key record: every raster component.
    explicit RasterComponentRelationSelector(const ZTDataSet2 &anyKey);
    explicit RasterComponentRelationSelector(const rkpKeyObj &component);
    int32_t Compare(const ZTObject *, const ZTObject *) const override { return 0; }
    int32_t Match(const ZTObject *obj) const override;

    int32_t includeDeleted = 0;

private:
    int32_t m_component = -1;
};

// Placement-rule assignments of a master; criteria of 0 take no part. Ordered by master type,
// master and number.
class RuleAssignmentSelector : public ZTSelector2 {
public:
    RuleAssignmentSelector(const ZTDataSet2 &master, int16_t masterType);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t rule = 0;
    int32_t object = 0;
    int32_t variant = 0;
    int32_t includeDeleted = 0;

private:
    int32_t m_master;
    int16_t m_masterType;
};

// Element layouts (raf) of a template or one layout, by hash.
class RasterElementSelector : public ZTSelector2 {
public:
    explicit RasterElementSelector(const rafKeyObj &layout);
    explicit RasterElementSelector(const vgbKeyObj &docTemplate);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t includeDeleted = 0;

private:
    int32_t m_layout = -1;
    int32_t m_template = -1;
};

// Raster pages (ras) of a template, or one page of it, by hash.
class RasterPageSelector : public ZTSelector2 {
public:
    explicit RasterPageSelector(const vgbKeyObj &docTemplate);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t page = -1;
    int32_t includeDeleted = 0;

private:
    int32_t m_template;
};

// Raster page fields (rfp) of a page or of a template's pages; ordered by page, then top to
// bottom, left to right (positions less than a point apart count as equal) and number, or with
// the order flag by page and number alone.
class RasterPageFieldSelector : public ZTSelector2 {
public:
    static constexpr int32_t kReadOnlyPageStore = 4666;
    static constexpr int32_t kEditingPageStore = 4667;

    explicit RasterPageFieldSelector(const rasKeyObj &page);
    explicit RasterPageFieldSelector(const vgbKeyObj &docTemplate);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t orderFlag = 0;
    int32_t includeDeleted = 0;

private:
    int32_t m_page = -1;
    int32_t m_template = -1;
};
