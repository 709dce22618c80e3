#pragma once

#include <QString>

namespace kk {

// The forum texts the program writes, as HTML for a preview: [b], [table], [tr], [td],
// [color=...] and [URL=...]; any other text (a "[4.60]" too) is shown as it is, escaped.
QString bbCodeToHtml(const QString& bb);

} // namespace kk
