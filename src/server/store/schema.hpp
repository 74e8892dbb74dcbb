#pragma once

#include <memory>

#include "server/store/data_folder.hpp"
#include "server/store/database.hpp"

namespace lumaloo::server {

/// Opens the folder's database, and makes its tables on the first run.
std::unique_ptr<Database> OpenDatabase(const DataFolder& folder);

}  // namespace lumaloo::server
