// "Placement of logo variant": one variant of the logo library put into a document that has no
// database link, as plain page items marked with the variant's LvaSlug (and the layout instance's
// InstSlug in a template document). Nothing is written to the database; the host's undo takes
// the items back.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "datamodel/lvaData.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

class DataModelFactory;

class CmdPutLogoIntoDoc : public IxCommand {
public:
    static constexpr int32_t kName = 0x160024;
    static constexpr int32_t kKind = 66;

    explicit CmdPutLogoIntoDoc(DataModelFactory *factory);

    void SetVariant(const lvaKeyObj &variant) { m_variant = variant; }
    const lvaKeyObj &GetVariant() const { return m_variant; }
    // The caller's page and position (the logo's top-left); without them the logo goes to its
    // stored place on the front window's current page.
    void SetPlacement(const IxLayObjInfo &placement, const ZTRealPoint &position);
    int32_t IsPlacementGiven() const { return m_placementGiven; }
    const ZTRealPoint &GetPosition() const { return m_position; }
    void SetInstanceNumber(int32_t number) { m_instance = number; }
    int32_t GetInstanceNumber() const { return m_instance; }
    // The page items of the last run.
    const IxUIDRefList &GetPlacedItems() const { return m_placed; }

    int32_t IsUndoable() override { return 1; }
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    // 0xE004D without the variant; 0xA002D on a locked layer; else the first failing step's code.
    [[nodiscard]] int32_t PutIntoDoc(const lvaKeyObj &variant, const IxLayObjInfo *placement,
                                     const ZTRealPoint *position);

private:
    [[nodiscard]] int32_t Place(const lvaKeyObj &variant, const IxLayObjInfo *placement, const ZTRealPoint *position);

    DataModelFactory *m_factory;
    lvaKeyObj m_variant;
    ZTRealPoint m_position;
    IxLayObjInfo m_placement;
    int32_t m_placementGiven = 0;
    int32_t m_instance = 0;
    IxUIDRefList m_placed;
};
