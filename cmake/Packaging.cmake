# `cmake --install build` and `cpack --config build/CPackConfig.cmake`. The installed game finds its content from
# where its program lies: in ../share/corvantis.
install(TARGETS corvantis DESTINATION bin)
install(DIRECTORY "${CORVANTIS_COMPILED_DIR}/content" "${CORVANTIS_COMPILED_DIR}/packs" DESTINATION share/corvantis)
install(FILES packaging/corvantis.desktop DESTINATION share/applications)
install(FILES "${CORVANTIS_COMPILED_DIR}/content/sprites/icon.png" DESTINATION share/pixmaps RENAME corvantis.png)
install(FILES README.md DESTINATION share/doc/corvantis)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvantis)
set(CPACK_PACKAGE_CONTACT "The Corvantis team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Touch game about farm machines for children aged two to six")
set(CPACK_PACKAGE_DESCRIPTION "Assemble, refuel, load, drive, wash and mend the machines of five farms, in 19 languages.")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is loaded while running, which the linker does not know of.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
