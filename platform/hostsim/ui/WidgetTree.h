// Walking and changing the headless widgets: what every widget has (control view 0x601, parent link
// 0x60B, subject 0x119) and the host-side operations the implementations and the user's actions share.
#pragma once

#include <string>
#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/ViewResource.h"

namespace hostsim {

class HostObject;

namespace ui {

// An id as the host's messages write it (0xAD200).
std::string HexId(uint32_t id);

// UTF-8 as UTF-16 (paths, the view resources' texts).
std::u16string FromUTF8(const std::string &bytes);

// The widget id of an object's control view; 0 without one.
WidgetID WidgetIdOf(const IPMUnknown *object);
// The kind the view resource gave the widget ("" when made in code).
std::string KindOf(const IPMUnknown *object);
// Opens or closes the list of a drop-down (its selection's open state, 0x636).
void SetDropDownOpen(IControlView *dropDown, bool open);
// The parent object (not counted); null for a window or a widget outside any panel.
IPMUnknown *ParentOf(const IPMUnknown *object);
// The window object above the widget (the object itself when it is one); not counted.
IPMUnknown *WindowOf(const IPMUnknown *object);
// Sends the change on the object's subject (logged by the host's widget subject).
void SendChange(const IPMUnknown *object, ClassID change, PMIID protocol);
// The widget with the id in the object's tree (the object itself included), else null; not counted.
IControlView *FindInTree(const IPMUnknown *object, WidgetID id);
// Every widget of the tree below the object (the object first), in widget order.
std::vector<IControlView *> TreeOf(const IPMUnknown *object);

// Makes the widget tree of a view resource, counted once for the caller; null with the reason in error.
HostObject *BuildWidgets(const ViewWidget &root, std::string &error);
// Makes a widget of a class in code, counted once for the caller; null with the reason in error.
HostObject *MakeWidget(ClassID cls, const std::string &kind, std::string &error);

// What only the host's implementations keep, reached through their interfaces; null when the
// interface is a plug-in's.
void SetKind(IPMUnknown *object, const std::string &kind);
void SetTitleWidget(IPMUnknown *object, WidgetID title);
void AddTab(IPMUnknown *selector, const PMString &title, int32_t position);
void RemoveTab(IPMUnknown *selector, int32_t index);

// A new drag's data (interfaces 0x7F0601 and 0x7F0602), counted; it gives no item of the refused
// flavour (0: it refuses none).
IDragDataObject *MakeDrag(uint16_t refusedFlavor);
// A drag from the desktop that carries the files (full paths) and nothing of the host's widgets.
IDragDataObject *MakeFileDrag(const std::vector<std::string> &files);

// The window's side of its widgets: observers attached while it is open.
void AttachObservers(IPMUnknown *window, const IPMUnknown *tree);
void DetachObservers(IPMUnknown *window, const IPMUnknown *tree);
// Whether the window answers that it may close (1 unless a test says otherwise).
void SetCanClose(IPMUnknown *window, bool canClose);
// Keyboard focus of the window.
void SetFocus(IPMUnknown *window, WidgetID id);
WidgetID GetFocus(const IPMUnknown *window);

} // namespace ui

class ImplementationTable;
void RegisterWidgetImplementations(ImplementationTable &table);
void RegisterDialogImplementations(ImplementationTable &table);
void RegisterChooserImplementations(ImplementationTable &table);

} // namespace hostsim
