#pragma once
// The PostgreSQL back-end of Storage (libpqxx). Compiled only when libpqxx is found; the
// factory openPostgresStorage() is declared in storage.h.
//
// - The tables are created when missing (under an advisory lock, so several server
//   processes starting together on one database do not trip over each other).
// - A small pool of connections serves the request threads; a call borrows one for one
//   transaction, and every write is committed (synchronous_commit on) before it returns.
// - When the database goes away (restart, network), the broken connections are dropped and
//   the call is tried once more on a fresh connection. While no connection can be made,
//   calls throw StorageError at once instead of waiting, and the pool heals by itself when
//   the database is back.
// - Names and bodies are kept as bytea: request data is arbitrary bytes and never fails
//   an encoding check of the database.

#include "storage.h"

#include <string>

namespace mavo {

// The connection string libpq is given for `connection` (the part of "postgresql:..." after
// the colon): key=value text or a postgresql:// address; empty means the PG* environment
// variables. Connection time-outs, TCP keep-alives and the application name are added
// when not given.
std::string postgresConnectionString(const std::string& connection);

} // namespace mavo
