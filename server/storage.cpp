#include "storage.h"

namespace mavo {

std::unique_ptr<Storage> openStorage(const std::string& spec)
{
    const std::size_t colon = spec.find(':');
    if (colon == std::string::npos)
        throw StorageError("store expected as sqlite:PATH or postgresql:CONNSTRING, got \"" + spec + "\"");
    const std::string scheme = spec.substr(0, colon);
    const std::string rest = spec.substr(colon + 1);
    if (scheme == "sqlite") {
        if (rest.empty())
            throw StorageError("sqlite: needs a file path");
        return openSqliteStorage(rest);
    }
    if (scheme == "postgresql" || scheme == "postgres") {
#ifdef MAVO_WITH_POSTGRES
        return openPostgresStorage(rest);
#else
        throw StorageError("this build has no PostgreSQL back-end (libpqxx was not found)");
#endif
    }
    throw StorageError("unknown store \"" + scheme + "\" (sqlite or postgresql)");
}

} // namespace mavo
