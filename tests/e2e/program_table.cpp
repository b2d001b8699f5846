/*
 * Keeps the registered tables in a function-local static, so a registration during static
 * initialization finds the list already constructed.
 */
#include "program_table.h"

namespace e2e {

namespace {

std::vector<const ProgramTable*>& registry() {
    static std::vector<const ProgramTable*> tables;
    return tables;
}

}  // namespace

const std::vector<const ProgramTable*>& programTables() { return registry(); }

TableRegistration::TableRegistration(const ProgramTable& table) { registry().push_back(&table); }

}  // namespace e2e
