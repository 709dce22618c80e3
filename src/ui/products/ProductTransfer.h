#pragma once

namespace kk {

class Workspace;

// "Импортировать базу": asks for a file and merges it into the user base; the result is shown.
void importProductBase(Workspace& ws);
// "Экспортировать базу": asks where to copy the user base, copies it and offers to open it.
void exportProductBase(Workspace& ws);

} // namespace kk
