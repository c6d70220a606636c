#pragma once
// Paths of the programs and data the tests use, fixed by the build.

namespace pardex::test {
inline constexpr const char* SourceDir = PARDEX_SOURCE_DIR;
inline constexpr const char* DataDir = PARDEX_TEST_DATA_DIR;
inline constexpr const char* GeneratedCatalogueDir = PARDEX_GENERATED_CATALOGUE_DIR;
inline constexpr const char* CliPath = PARDEX_CLI_PATH;
inline constexpr const char* ServicesSimPath = PARDEX_SERVICES_SIM_PATH;
inline constexpr const char* ProgramPath = PARDEX_PROGRAM_PATH;
} // namespace pardex::test
