#pragma once

namespace kk {

class Workspace;

// Loads the product tables again, giving up the user table's unsaved changes ("Отменить").
void reloadProducts(Workspace& ws);

} // namespace kk
