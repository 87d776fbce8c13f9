#pragma once

#include <string>

#include "SqlStore.h"

namespace social {

/// The store in a PostgreSQL database at a "postgresql://" address, which several servers may share: each write is
/// one transaction on a connection of a pool, and reads take connections of their own.
SqlDatabase PostgresDatabase(const std::string& address);

}  // namespace social
