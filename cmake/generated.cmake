# Everything the build generates from the facts tables and page texts under content/, with the
# Python standard library:
#   ${CMAKE_BINARY_DIR}/generated/elementfacts.h   the C++ tables of symbols, categories, category
#                                                  colours, the graph's group list and the languages
#   PT_LANGUAGE_CODES, PT_TRANSLATIONS             the languages, from content/languages.csv
#   ${CMAKE_BINARY_DIR}/generated/translatablenames.cpp
#                                                  the translated names of the tables, for lupdate
#   ${CMAKE_BINARY_DIR}/data/                      the whole data folder (pages, word index,
#                                                  language files, element data), target pt-data
#   pt_draw_flags(VAR)                             the language flags, for the resources (drawn
#                                                  while configuring)
# The source tree holds no generated file; each is made again when one of its inputs changes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The data tools are the Python package tools/ptdata; each runs as `python3 -m ptdata.<tool>`.
set(PT_PYTHON_TOOLS ${CMAKE_COMMAND} -E env PYTHONPATH=${CMAKE_SOURCE_DIR}/tools ${Python3_EXECUTABLE} -m)

set(PT_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(PT_DATA_DIR ${CMAKE_BINARY_DIR}/data)

# The element facts header, read by core/ and ui/.
set(pt_facts_header ${PT_GENERATED_DIR}/elementfacts.h)
set(pt_facts_inputs
    ${CMAKE_SOURCE_DIR}/content/elements.csv
    ${CMAKE_SOURCE_DIR}/content/categories.csv
    ${CMAKE_SOURCE_DIR}/content/graph_groups.csv
    ${CMAKE_SOURCE_DIR}/content/element_name_genders.csv
    ${CMAKE_SOURCE_DIR}/content/languages.csv
    ${CMAKE_SOURCE_DIR}/tools/ptdata/elementfacts.py
    ${CMAKE_SOURCE_DIR}/tools/ptdata/gen_facts_header.py
    ${CMAKE_SOURCE_DIR}/tools/ptdata/languages.py
    ${CMAKE_SOURCE_DIR}/tools/ptdata/outputfile.py
    ${CMAKE_SOURCE_DIR}/tools/ptdata/paths.py)
add_custom_command(OUTPUT ${pt_facts_header}
    COMMAND ${PT_PYTHON_TOOLS} ptdata.gen_facts_header --out ${pt_facts_header}
    DEPENDS ${pt_facts_inputs}
    COMMENT "Writing the element facts header")
add_custom_target(pt-facts-header DEPENDS ${pt_facts_header})

# The data folder beside the program; its help pages quote the interface's captions from the
# translation files. The stamp records the last complete run; the folder is replaced as a whole,
# so a page whose source went away goes too.
file(GLOB_RECURSE pt_data_inputs CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/content/*
    ${CMAKE_SOURCE_DIR}/translations/*.ts
    ${CMAKE_SOURCE_DIR}/tools/ptdata/*.py)
list(FILTER pt_data_inputs EXCLUDE REGEX "/tools/ptdata/facts/|__pycache__")
# The pictures of the crystal lattices are drawn by pt-draw-lattices (core/assets/) into
# PT_LATTICE_DIR; the stamp records the last drawing.
set(PT_LATTICE_DIR ${PT_GENERATED_DIR}/lattices)
set(PT_LATTICE_STAMP ${CMAKE_BINARY_DIR}/lattices.stamp)
set(pt_data_stamp ${CMAKE_BINARY_DIR}/data.stamp)
add_custom_command(OUTPUT ${pt_data_stamp}
    COMMAND ${PT_PYTHON_TOOLS} ptdata.gen_data --out ${PT_DATA_DIR}
        --lattices ${PT_LATTICE_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${pt_data_stamp}
    DEPENDS ${pt_data_inputs} ${PT_LATTICE_STAMP}
    COMMENT "Generating the data folder from content/")
add_custom_target(pt-data ALL DEPENDS ${pt_data_stamp})

# The interface languages, from content/languages.csv (read again when it changes):
#   PT_LANGUAGE_CODES   the code of each language, by number (uk nl fr ...)
#   PT_TRANSLATIONS     the suffix of each interface translation (translations/*_<suffix>.ts)
set(pt_languages_csv ${CMAKE_SOURCE_DIR}/content/languages.csv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pt_languages_csv})
file(STRINGS ${pt_languages_csv} pt_language_rows)
list(POP_FRONT pt_language_rows pt_language_header)
if(NOT pt_language_header STREQUAL "number,code,name,menu_order,menu_item,translation,flag,code_page")
    message(FATAL_ERROR "content/languages.csv: unexpected columns '${pt_language_header}'")
endif()
set(PT_LANGUAGE_CODES)
set(PT_TRANSLATIONS)
foreach(row ${pt_language_rows})
    string(REPLACE "," ";" fields "${row}")
    list(GET fields 1 code)
    list(GET fields 5 translation)
    list(APPEND PT_LANGUAGE_CODES ${code})
    if(NOT translation STREQUAL "")
        list(APPEND PT_TRANSLATIONS ${translation})
    endif()
endforeach()

# The names of the facts tables the interface translates (graph groups, categories' chemical
# classes), as a source for lupdate alone (translations/CMakeLists.txt); written while configuring,
# and again whenever the tables change.
set(PT_TRANSLATABLE_NAMES ${PT_GENERATED_DIR}/translatablenames.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/content/categories.csv ${CMAKE_SOURCE_DIR}/content/graph_groups.csv
    ${CMAKE_SOURCE_DIR}/tools/ptdata/gen_translatable_names.py)
execute_process(COMMAND ${PT_PYTHON_TOOLS} ptdata.gen_translatable_names --out ${PT_TRANSLATABLE_NAMES}
    RESULT_VARIABLE pt_names_status)
if(NOT pt_names_status EQUAL 0)
    message(FATAL_ERROR "tools/ptdata/gen_translatable_names.py could not write the translatable names")
endif()

# pt_draw_flags(VAR): draws the flag of each language into ${PT_GENERATED_DIR}/flags/ and sets VAR
# to their paths. They are drawn while configuring (and again whenever draw_flags.py or the
# language list changes), so the resource compiler finds them as plain files and no two build
# rules write them at once.
function(pt_draw_flags var)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/tools/ptdata/draw_flags.py ${CMAKE_SOURCE_DIR}/tools/ptdata/languages.py
        ${pt_languages_csv})
    execute_process(COMMAND ${PT_PYTHON_TOOLS} ptdata.draw_flags ${PT_GENERATED_DIR}/flags
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "tools/ptdata/draw_flags.py could not draw the language flags")
    endif()
    set(files)
    foreach(code ${PT_LANGUAGE_CODES})
        list(APPEND files ${PT_GENERATED_DIR}/flags/${code}.png)
    endforeach()
    set(${var} ${files} PARENT_SCOPE)
endfunction()
