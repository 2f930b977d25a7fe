// The component eraser: deletes a component's rows and every row that depends on them straight
// from the database, with fixed statements in a fixed order. It keeps no state; the caches are
// the component manager's to clean afterwards.
#pragma once

#include "managers/impl/IComponentEraser.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class SQLAccess;

class ComponentEraserImpl : public MgrImplBase<IComponentEraser> {
public:
    // context: the object-model factory (or the registry); not owned.
    explicit ComponentEraserImpl(ZTUnknown *context) : MgrImplBase(context) {}

    // A new eraser on the same context.
    ZTObject *Clone() const override { return new ComponentEraserImpl(Registry()); }

    // Both run as one transaction on the session's cursor (joining one the caller opened), so a
    // failing statement leaves no half-erased component; without a session nothing is done and
    // the result says so.
    [[nodiscard]] int32_t EraseComponent(int32_t komkeyi) override;
    [[nodiscard]] int32_t EraseComponentVariant(const komKeyObj &key) override;

    // The rows the last erase removed (all statements together); -1 when the back end cannot
    // count them.
    int32_t GetErasedRowCount() const { return m_erased; }

private:
    [[nodiscard]] int32_t RunComponentStatements(SQLAccess *access, int32_t komkeyi);
    [[nodiscard]] int32_t RunVariantStatements(SQLAccess *access, int32_t komkeyi, int32_t kavkeyi);
    // One statement; its changed rows are added to the count.
    [[nodiscard]] int32_t Run(SQLAccess *access, const char *sql, int32_t komkeyi, int32_t kavkeyi, bool withVariant);

    int32_t m_erased = 0;
};
