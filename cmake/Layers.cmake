# corvantis_layer(NAME FOLDER [USES layer...] [LIBRARIES target...])
#
# One library made of every source under src/FOLDER. Its include path shows that folder alone, through a link in the
# build tree, so a file can include only its own layer and the layers that it USES. LIBRARIES stay private, which
# keeps third-party headers out of the layers above.
function(corvantis_layer name folder)
    cmake_parse_arguments(layer "" "" "USES;LIBRARIES" ${ARGN})
    set(source_dir "${PROJECT_SOURCE_DIR}/src/${folder}")
    set(include_dir "${PROJECT_BINARY_DIR}/layers/${name}")

    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${include_dir}/${parent}")
    file(CREATE_LINK "${source_dir}" "${include_dir}/${folder}" SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${source_dir}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${include_dir}")
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_LIBRARIES})
endfunction()

# corvantis_tests(NAME FOLDER target...)
#
# One test program, NAME_tests, made of every source under tests/FOLDER.
function(corvantis_tests name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE test_support GTest::gmock_main ${ARGN})
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${name})
endfunction()
