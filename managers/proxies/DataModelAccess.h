// The data-model factory of the current login, for code that builds a proxy without being
// handed a context.
#pragma once

class DataModelFactory;

// The factory created at login; null before login and once it was released at logout. No
// reference is taken.
DataModelFactory *GetDataModelFactory();
