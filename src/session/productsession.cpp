/*
 * Hands the product tables' reload to the workspace.
 */
#include "session/productsession.h"

#include "session/workspace.h"

namespace kk {

void reloadProducts(Workspace& ws)
{
    ws.productTables().reload();
}

} // namespace kk
