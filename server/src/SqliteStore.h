#pragma once

#include <filesystem>

#include "SqlStore.h"

namespace social {

/// The store in one SQLite file, written ahead in a log so that a killed process loses no finished write. One
/// connection writes; the others read beside it.
SqlDatabase SqliteDatabase(const std::filesystem::path& file);

}  // namespace social
