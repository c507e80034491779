# Installation as a desktop application, and the Debian package made from it with CPack.
#
# Under the prefix:
#   lib/periodic-table-mini/periodic-table-mini      the program
#   lib/periodic-table-mini/data/                    its data folder, which it finds beside itself
#   bin/periodic-table-mini                          relative link to the program, for the PATH
#   share/applications/periodic-table-mini.desktop   launcher entry
#   share/metainfo/org.example.PeriodicTableMini.metainfo.xml  software-centre entry
#   share/icons/hicolor/<n>x<n>/apps/periodic-table-mini.png
#   share/man/man1/periodic-table-mini.1.gz          manual page
# The program resolves its own location through the link (/proc/self/exe), so it finds the data
# folder the same way as in the build tree.
include(GNUInstallDirs)

set(PT_INSTALL_APPDIR "lib/periodic-table-mini" CACHE STRING
    "Folder under the install prefix that holds the program and its data folder")

# The application icon, drawn by the program's own artwork code at build time.
add_executable(pt-icons ${CMAKE_SOURCE_DIR}/tools/icons/icons.cpp)
target_link_libraries(pt-icons PRIVATE ptcore)
set(pt_icon_sizes 16 22 24 32 48 64 128 256 512)
set(pt_icon_folder ${CMAKE_BINARY_DIR}/icons)
set(pt_icon_files)
foreach(size ${pt_icon_sizes})
    list(APPEND pt_icon_files ${pt_icon_folder}/hicolor/${size}x${size}/apps/periodic-table-mini.png)
endforeach()
add_custom_command(OUTPUT ${pt_icon_files}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:pt-icons> ${pt_icon_folder} ${pt_icon_sizes}
    DEPENDS pt-icons
    COMMENT "Drawing the application icon")
add_custom_target(pt-icon-files ALL DEPENDS ${pt_icon_files})

install(TARGETS periodic-table-mini RUNTIME DESTINATION ${PT_INSTALL_APPDIR})
# The data folder the build generated from content/ (cmake/generated.cmake).
install(DIRECTORY ${PT_DATA_DIR}/ DESTINATION ${PT_INSTALL_APPDIR}/data)
file(RELATIVE_PATH pt_bin_link_target /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${PT_INSTALL_APPDIR}/periodic-table-mini)
install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/periodic-table-mini\")
    message(STATUS \"Installing: \${link} -> ${pt_bin_link_target}\")
    get_filename_component(folder \"\${link}\" DIRECTORY)
    file(MAKE_DIRECTORY \"\${folder}\")
    file(CREATE_LINK \"${pt_bin_link_target}\" \"\${link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")
")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/periodic-table-mini.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.example.PeriodicTableMini.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${pt_icon_folder}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The manual page, compressed as Debian wants it (-n: no time stamp, so builds repeat exactly).
find_program(PT_GZIP gzip)
set(pt_manual ${CMAKE_SOURCE_DIR}/packaging/periodic-table-mini.1)
if(PT_GZIP)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/periodic-table-mini.1.gz
        COMMAND ${PT_GZIP} -9 -n -c ${pt_manual} > ${CMAKE_BINARY_DIR}/periodic-table-mini.1.gz
        DEPENDS ${pt_manual}
        COMMENT "Compressing the manual page")
    add_custom_target(pt-manual ALL DEPENDS ${CMAKE_BINARY_DIR}/periodic-table-mini.1.gz)
    set(pt_manual ${CMAKE_BINARY_DIR}/periodic-table-mini.1.gz)
endif()
install(FILES ${pt_manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian package: `cpack -G DEB` in the build folder (tools/package.sh does it all).
set(PT_PACKAGE_MAINTAINER "Periodic Table (mini) developers" CACHE STRING
    "Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME periodic-table-mini)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "periodic table of the chemical elements")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A desktop periodic table of the 118 elements. The tiles can be coloured by\n"
    "melting point, boiling point, atomic radius, density or neutron count, or by\n"
    "the physical state at a chosen temperature. Every element, many terms and the\n"
    "discoverers have pages of their own. Further tabs chart element properties,\n"
    "search the pages, compare atomic radii and animate the electron shells.\n"
    "The interface comes in nine languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from dpkg-shlibdeps; the window-system plugin and the font the artwork asks
# for by name are loaded at run time, so they are listed here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
include(CPack)
