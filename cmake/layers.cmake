# The layers: core/ (ptcore) < ui/ (ptui) < app/ (ptapp and the executable). Each folder under
# core/ and ui/ is one feature and adds its files to its layer's library.

# Adds every feature folder (a subfolder with a CMakeLists.txt) of the current folder.
function(pt_add_feature_folders)
    file(GLOB folders LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(folder ${folders})
        if(IS_DIRECTORY ${folder} AND EXISTS ${folder}/CMakeLists.txt)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# pt_check_layer(target [FORBIDDEN Qt6::Module...] [FORBIDDEN_FOLDERS folder...]) makes the build
# of target fail when one of its sources includes a header of a forbidden Qt module or of a
# forbidden folder of this project: a layer never reaches up.
function(pt_check_layer target)
    cmake_parse_arguments(ARG "" "" "FORBIDDEN;FORBIDDEN_FOLDERS" ${ARGN})
    set(module_dirs)
    foreach(module ${ARG_FORBIDDEN})
        string(REPLACE "Qt6::" "Qt" module_name ${module})
        get_target_property(dirs ${module} INTERFACE_INCLUDE_DIRECTORIES)
        foreach(dir ${dirs})
            if(dir MATCHES "/${module_name}$")
                list(APPEND module_dirs ${dir})
            endif()
        endforeach()
    endforeach()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}-layer.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DSOURCES=${sources}" "-DMODULE_DIRS=${module_dirs}"
                "-DFOLDERS=${ARG_FORBIDDEN_FOLDERS}" -DSTAMP=${stamp}
                -P ${CMAKE_SOURCE_DIR}/cmake/layercheck.cmake
        DEPENDS ${sources} ${CMAKE_SOURCE_DIR}/cmake/layercheck.cmake
        COMMENT "Checking that ${target} includes nothing from a higher layer"
        VERBATIM)
    add_custom_target(${target}-layer DEPENDS ${stamp})
    add_dependencies(${target} ${target}-layer)
endfunction()
