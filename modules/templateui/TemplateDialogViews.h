// The view resources of the template dialogs: the component-template editor and its tabs.
#pragma once

const char *TemplateDialogViewResources();
