# The list of section programs where C++ and scripts need it, written from SECTION_PROGRAMS
# into the build folder:
# - section_programs.h: SECTION_PROGRAMS(X) expands X(NAME) for each program, in order;
# - section_banks.h: that and every program's bank header (sections/NAME/bank.h);
# - section_programs.txt, in the build folder itself: one name a line, for the tools.
# Target section_program_list puts the headers on a target's include path.
set(section_list_dir ${CMAKE_BINARY_DIR}/section_program_list)
set(section_list_macro "")
set(section_list_banks "")
set(section_list_text "")
foreach(program ${SECTION_PROGRAMS})
  string(APPEND section_list_macro " X(${program})")
  string(APPEND section_list_banks "#include \"${program}/bank.h\"\n")
  string(APPEND section_list_text "${program}\n")
endforeach()
file(CONFIGURE OUTPUT ${section_list_dir}/section_programs.h CONTENT "\
// Made by CMake from SECTION_PROGRAMS in the top CMakeLists.txt.
#pragma once

// Expands X(name) once for each section program, in the order of the list.
#define SECTION_PROGRAMS(X)${section_list_macro}
")
file(CONFIGURE OUTPUT ${section_list_dir}/section_banks.h CONTENT "\
// Made by CMake from SECTION_PROGRAMS in the top CMakeLists.txt: every section program's bank.
#pragma once

#include \"section_programs.h\"
${section_list_banks}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/section_programs.txt CONTENT "${section_list_text}")

add_library(section_program_list INTERFACE)
target_include_directories(section_program_list INTERFACE ${section_list_dir})
