#include "app/SaveCommands.h"

#include <iostream>

#include "core/SaveTransfer.h"

namespace rb {

int SaveExport(const std::string& dataDir, const std::string& file) {
    return ExportSave(dataDir, file, std::cout, std::cerr);
}

int SaveImport(const std::string& dataDir, const std::string& file) {
    return ImportSave(dataDir, file, std::cout, std::cerr);
}

int SaveShow(const std::string& dataDir) { return ShowSave(dataDir, std::cout, std::cerr); }

}  // namespace rb
