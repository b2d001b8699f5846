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

# describe_section_program(NAME) words what NAME examines (NAME_examines in the top
# CMakeLists.txt) for each use, in the caller's variables:
# - PROGRAM_TITLE: "vocational-nurse test, section 1", a title for a manual page or menu;
# - PROGRAM_SECTION: "vocational-nurse series, section 1 (questions 1 to 20): the
#   cardiovascular system and hematology", or "nurse-aide series one (questions 1 to 20)";
# - PROGRAM_SERIES and PROGRAM_PART, the cells of the site's index: "Vocational-nurse
#   series" and "Section 1, questions 1-20: the cardiovascular system and hematology".
function(describe_section_program name)
  if(NOT DEFINED ${name}_examines)
    message(FATAL_ERROR "The top CMakeLists.txt has no ${name}_examines for the section program ${name}")
  endif()
  list(GET ${name}_examines 0 series)
  list(GET ${name}_examines 1 part)
  list(GET ${name}_examines 2 first)
  list(GET ${name}_examines 3 last)
  list(GET ${name}_examines 4 topic)
  # A section that is itself a series ("series one") reads as one name with its series.
  if(part MATCHES "^series ")
    set(named "${series} ${part}")
  else()
    set(named "${series} series, ${part}")
  endif()
  set(section "${named} (questions ${first} to ${last})")
  set(index_part "${part}, questions ${first}-${last}")
  if(NOT topic STREQUAL "")
    string(APPEND section ": ${topic}")
    string(APPEND index_part ": ${topic}")
  endif()
  set(PROGRAM_TITLE "${series} test, ${part}" PARENT_SCOPE)
  set(PROGRAM_SECTION "${section}" PARENT_SCOPE)
  string(SUBSTRING "${series}" 0 1 initial)
  string(SUBSTRING "${series}" 1 -1 rest)
  string(TOUPPER "${initial}" initial)
  set(PROGRAM_SERIES "${initial}${rest} series" PARENT_SCOPE)
  string(SUBSTRING "${index_part}" 0 1 initial)
  string(SUBSTRING "${index_part}" 1 -1 rest)
  string(TOUPPER "${initial}" initial)
  set(PROGRAM_PART "${initial}${rest}" PARENT_SCOPE)
endfunction()
