#pragma once

#include "foods/baseloader.h"

namespace kk {

class Workspace;

// The product tables as the open profile loads them: folder, chosen bases, additional
// column, progress and where unreadable files are reported.
LoadBaseOptions productLoadOptions(Workspace& ws);
// Loads the product tables again (after "Отменить" or an undone correction) and tells the
// pages.
void reloadProducts(Workspace& ws);
// The same after an undone correction: unsaved changes of the user table are kept.
void reloadBuiltinProducts(Workspace& ws);
// "Сохранить" of the user table; a failure is shown. True when written.
bool saveUserTable(Workspace& ws);
// The user table holds unsaved changes: asks whether to save them; OK saves, Cancel
// discards them (the tables load again when `reloadOnCancel`). Nothing is asked while the
// table holds no changes.
void settleUnsavedProducts(Workspace& ws, bool reloadOnCancel);

} // namespace kk
