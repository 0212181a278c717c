# `cmake --install build` and `cpack --config build/CPackConfig.cmake`. The installed game finds its content from
# where its program lies: in ../share/corvantis. cpack makes two Debian packages: corvantis, the program, and
# corvantis-data, its content for every architecture.
set(CORVANTIS_MAINTAINER "The Corvantis team <team@corvantis.org>" CACHE STRING
    "Who answers for the Debian packages, with an address")

set(packaging "${PROJECT_SOURCE_DIR}/packaging")
set(made "${CMAKE_BINARY_DIR}/packaging")
set(fonts_table "${PROJECT_SOURCE_DIR}/tools/content/fonts/font_jobs.cpp")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${fonts_table}")

# The fonts that the content compiler copies from Debian's font packages, read from its own table.
file(STRINGS "${fonts_table}" font_rows REGEX "^ *Font{\"[^\"]+\", \"[^\"]+\"},")
set(font_files "")
set(font_packages "")
foreach(row IN LISTS font_rows)
    string(REGEX MATCH "Font{\"([^\"]+)\", \"([^\"]+)\"}" ignored "${row}")
    list(APPEND font_packages "${CMAKE_MATCH_1}")
    list(APPEND font_files "${CMAKE_MATCH_2}")
endforeach()
list(REMOVE_DUPLICATES font_packages)

configure_file("${packaging}/changelog" "${made}/changelog" @ONLY)
execute_process(COMMAND gzip -9nf "${made}/changelog" COMMAND_ERROR_IS_FATAL ANY)

# The manual page, from the program's own --help.
add_custom_command(OUTPUT "${made}/corvantis.6.gz"
    COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=$<TARGET_FILE:corvantis>" "-DTEMPLATE=${packaging}/corvantis.6.in"
            "-DOUTPUT=${made}/corvantis.6" -P "${packaging}/ManualPage.cmake"
    COMMAND gzip -9nc "${made}/corvantis.6" > "${made}/corvantis.6.gz"
    DEPENDS corvantis "${packaging}/corvantis.6.in" "${packaging}/ManualPage.cmake"
    COMMENT "Writing the manual page")
add_custom_target(package_files ALL DEPENDS "${made}/corvantis.6.gz")
add_dependencies(game package_files)

install(TARGETS corvantis DESTINATION games COMPONENT program)
install(FILES packaging/corvantis.desktop DESTINATION share/applications COMPONENT program)
install(FILES packaging/org.corvantis.corvantis.metainfo.xml DESTINATION share/metainfo COMPONENT program)
# Optional so that a tree in which only the program was built still installs; lintian refuses a package without it.
install(FILES "${made}/corvantis.6.gz" DESTINATION share/man/man6 COMPONENT program OPTIONAL)

install(DIRECTORY "${CORVANTIS_COMPILED_DIR}/content" "${CORVANTIS_COMPILED_DIR}/packs" DESTINATION share/corvantis
    COMPONENT data REGEX "/content/(fonts|icons)$" EXCLUDE)
# Optional only for a build on older compiled content, which had none; the package's check looks that they are there.
install(DIRECTORY "${CORVANTIS_COMPILED_DIR}/content/icons/" DESTINATION share/icons COMPONENT data OPTIONAL)
install(CODE "set(font_files \"${font_files}\")\nset(compiled_fonts \"${CORVANTIS_COMPILED_DIR}/content/fonts\")"
    COMPONENT data)
install(SCRIPT packaging/LinkFonts.cmake COMPONENT data)

foreach(component IN ITEMS program data)
    set(package corvantis)
    if(component STREQUAL data)
        set(package corvantis-data)
    endif()
    install(FILES packaging/copyright "${made}/changelog.gz" packaging/README DESTINATION "share/doc/${package}"
        COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_PACKAGE_NAME corvantis)
set(CPACK_PACKAGE_CONTACT "${CORVANTIS_MAINTAINER}")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SOURCE corvantis)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME corvantis)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
# What is loaded while running, which the linker does not know of.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "corvantis-data (= ${PROJECT_VERSION}), libegl1, libgl1-mesa-dri")
# Only the parent corner's links need it, and xdg-open alone opens a page: recommending it would bring in what it
# recommends in turn, down to a terminal. Without it a link does nothing and the game goes on.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SUGGESTS xdg-utils)
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "touch game about farm machines for children aged two to six
Five farms and 52 stages tell how wheat, strawberries, corn, sunflowers and
oranges get from the field to the table. The child assembles a machine,
refuels it, loads it, drives it to the field, watches it work, and then
washes or mends it. A voice explains it all, in 19 languages. There is no
way to lose and nothing to read.")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME corvantis-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
list(JOIN font_packages ", " CPACK_DEBIAN_DATA_PACKAGE_DEPENDS)
set(CPACK_COMPONENT_DATA_DESCRIPTION "pictures, sounds and voices of the farm machine game Corvantis
The farms, machines, tunes and spoken words of Corvantis, a touch game about
farm machines for children aged two to six, with its icons.")
# Two packings of one commit are the same to the byte: every time in them is the commit's.
set(CPACK_PROJECT_CONFIG_FILE "${packaging}/PackingTime.cmake")
set(CPACK_CORVANTIS_SOURCES "${PROJECT_SOURCE_DIR}")
include(CPack)
