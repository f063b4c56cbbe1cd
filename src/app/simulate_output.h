// How a simulation's report is printed: one JSON object, or a table for a reader.
#pragma once

#include <ostream>

#include "app/simulate.h"
#include "app/simulate_stats.h"

namespace ww {

void printJson(const SimulateOptions& o, const Report& r, std::ostream& out);
void printTable(const SimulateOptions& o, const Report& r, std::ostream& out);

}  // namespace ww
