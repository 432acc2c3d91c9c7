# Writes OUTPUT, the header that gives the day the program was built from as ZEMBRAX_BUILD_DATE
# (YYYY-MM-DD, UTC). Two builds of the same sources must be the same byte for byte, so the day
# is never the clock's: SOURCE_DATE_EPOCH when the environment sets it (reproducible-build tools
# and package builds do), else the date of the last commit that touched SOURCE_DIR (GIT names
# git; a tree without git, or outside a repository, has none), else FALLBACK.
#
#   cmake -DOUTPUT=<header> -DSOURCE_DIR=<dir> -DFALLBACK=<YYYY-MM-DD> [-DGIT=<git>] -P this
#
# Run at every build, so that a new commit is seen without configuring again; the header is
# written only when the day changes, so that nothing is compiled again for nothing.

function(zembrax_seconds_since_epoch text out_var)
  string(LENGTH "${text}" length)
  if(text MATCHES "^[0-9]+$" AND length LESS_EQUAL 12)
    set(${out_var} "${text}" PARENT_SCOPE)
  else()
    set(${out_var} "" PARENT_SCOPE)
  endif()
endfunction()

zembrax_seconds_since_epoch("$ENV{SOURCE_DATE_EPOCH}" seconds)
if(seconds STREQUAL "" AND GIT)
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" log -1 --format=%ct -- .
                  OUTPUT_VARIABLE commit_time RESULT_VARIABLE failed ERROR_QUIET
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT failed)
    zembrax_seconds_since_epoch("${commit_time}" seconds)
  endif()
endif()

if(seconds STREQUAL "")
  set(date "${FALLBACK}")
else()
  # string(TIMESTAMP) reads the time from SOURCE_DATE_EPOCH when that is set.
  set(ENV{SOURCE_DATE_EPOCH} "${seconds}")
  string(TIMESTAMP date "%Y-%m-%d" UTC)
endif()

file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT
     "// Generated at build time: the day the program was built from.\n#pragma once\n\n#define ZEMBRAX_BUILD_DATE \"${date}\"\n"
     @ONLY)
