# Everything the build generates from the facts tables and page texts under content/, with the
# Python standard library:
#   ${CMAKE_BINARY_DIR}/generated/elementfacts.h   the C++ tables of symbols, categories, category
#                                                  colours and the graph's group list
#   ${CMAKE_BINARY_DIR}/data/                      the whole data folder (pages, word index,
#                                                  language files, element data), target pt-data
#   pt_draw_flags(VAR)                             the language flags, for the resources (drawn
#                                                  while configuring)
# The source tree holds no generated file; each is made again when one of its inputs changes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(PT_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(PT_DATA_DIR ${CMAKE_BINARY_DIR}/data)

# The element facts header, read by core/ and ui/.
set(pt_facts_header ${PT_GENERATED_DIR}/elementfacts.h)
set(pt_facts_inputs
    ${CMAKE_SOURCE_DIR}/content/elements.csv
    ${CMAKE_SOURCE_DIR}/content/categories.csv
    ${CMAKE_SOURCE_DIR}/content/graph_groups.csv
    ${CMAKE_SOURCE_DIR}/content/element_name_genders.csv
    ${CMAKE_SOURCE_DIR}/tools/elementfacts.py
    ${CMAKE_SOURCE_DIR}/tools/gen_facts_header.py)
add_custom_command(OUTPUT ${pt_facts_header}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/gen_facts_header.py --out ${pt_facts_header}
    DEPENDS ${pt_facts_inputs}
    COMMENT "Writing the element facts header")
add_custom_target(pt-facts-header DEPENDS ${pt_facts_header})

# The data folder beside the program; its help pages quote the interface's captions from the
# translation files. The stamp records the last complete run; the folder is replaced as a whole,
# so a page whose source went away goes too.
file(GLOB_RECURSE pt_data_inputs CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/content/*
    ${CMAKE_SOURCE_DIR}/translations/*.ts
    ${CMAKE_SOURCE_DIR}/tools/*.py)
list(FILTER pt_data_inputs EXCLUDE REGEX "/tools/facts/|__pycache__")
# The pictures of the crystal lattices are drawn by pt-draw-lattices (core/assets/) into
# PT_LATTICE_DIR; the stamp records the last drawing.
set(PT_LATTICE_DIR ${PT_GENERATED_DIR}/lattices)
set(PT_LATTICE_STAMP ${CMAKE_BINARY_DIR}/lattices.stamp)
set(pt_data_stamp ${CMAKE_BINARY_DIR}/data.stamp)
add_custom_command(OUTPUT ${pt_data_stamp}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/gen_data.py --out ${PT_DATA_DIR}
        --lattices ${PT_LATTICE_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${pt_data_stamp}
    DEPENDS ${pt_data_inputs} ${PT_LATTICE_STAMP}
    COMMENT "Generating the data folder from content/")
add_custom_target(pt-data ALL DEPENDS ${pt_data_stamp})

# pt_draw_flags(VAR): draws the nine language flags into ${PT_GENERATED_DIR}/flags/ and sets VAR
# to their paths. They are drawn while configuring (and again whenever draw_flags.py changes), so
# the resource compiler finds them as plain files and no two build rules write them at once.
function(pt_draw_flags var)
    set(script ${CMAKE_SOURCE_DIR}/tools/draw_flags.py)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
    execute_process(COMMAND ${Python3_EXECUTABLE} ${script} ${PT_GENERATED_DIR}/flags
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "tools/draw_flags.py could not draw the language flags")
    endif()
    set(files)
    foreach(code uk nl fr de it pt es sw cz)
        list(APPEND files ${PT_GENERATED_DIR}/flags/${code}.png)
    endforeach()
    set(${var} ${files} PARENT_SCOPE)
endfunction()
