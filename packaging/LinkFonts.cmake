# Installs the game's font folder as links to the files of Debian's font packages, which the data package depends
# on, in place of the copies that the content compiler makes. Every font in the compiled folder must be one of them.
set(fonts_dir "${CMAKE_INSTALL_PREFIX}/share/corvantis/content/fonts")
set(debian_fonts /usr/share/fonts/truetype)

set(linked "")
foreach(font IN LISTS font_files)
    cmake_path(GET font FILENAME name)
    list(APPEND linked "${name}")
    file(RELATIVE_PATH target "${fonts_dir}" "${debian_fonts}/${font}")
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${fonts_dir}")
    message(STATUS "Linking: $ENV{DESTDIR}${fonts_dir}/${name} -> ${target}")
    file(CREATE_LINK "${target}" "$ENV{DESTDIR}${fonts_dir}/${name}" SYMBOLIC)
endforeach()

file(GLOB compiled RELATIVE "${compiled_fonts}" "${compiled_fonts}/*")
foreach(name IN LISTS compiled)
    list(FIND linked "${name}" found)
    if(NOT name MATCHES "\\.txt$" AND found EQUAL -1)
        message(FATAL_ERROR "The font ${name} comes from no Debian package that the table of fonts names")
    endif()
endforeach()
