// The host implementation of the primitive view: its widget's provider (0xAD01C) keeps and draws
// copies of the primitives the view is given, each under an id of its own.
#pragma once

#include <cstdint>

#include "base/io/file/NonCopyable.h"
#include "host/ui/controls/IxControlImpl.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

class IInPrimitiveDataProvider;
class IxPrimitive;
class IxPrimitiveView;

class IxPrimitiveViewImpl : public IxControlImpl, public zentavia::NonCopyable {
public:
    explicit IxPrimitiveViewImpl(IxPrimitiveView *owner) : m_owner(owner) {}

    // Listens to nothing.
    int32_t Attach() override { return 0; }
    // Makes the widget's drawing area draw the primitive list.
    void Init() override;
    int32_t HandleChange(const IxDispatchParam &) override { return 0; }
    IxControl *GetControl() const override;

    // 0 without widget or provider.
    [[nodiscard]] int32_t AddPrimitive(const IxPrimitive *primitive);
    void Clear();

private:
    InterfacePtr<IInPrimitiveDataProvider> Provider() const;

    IxPrimitiveView *m_owner;
    // The last id a primitive was given.
    int32_t m_lastId = 0;
};
