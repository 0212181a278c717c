# Read by cpack before it packs. Unless the caller gave SOURCE_DATE_EPOCH, the time of the commit that the sources are
# at becomes the time of every file and archive in the packages. Sources outside git keep the time of packing.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_CORVANTIS_SOURCES}" log -1 --format=%ct
        OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(NOT failed AND commit_time)
        set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
    endif()
endif()
