// The view resources of the element and article data module's dialogs.
#pragma once

const char *ElementDataViewResources();
