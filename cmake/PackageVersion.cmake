# The package's version, worked out at every build (cmake -P) so that a package of a newer tree
# upgrades the installed one without configuring anew: the upstream version, then "+git" and the
# UTC time of the commit built, which a fresh or shallow clone has too. A tree that is no git
# checkout (a source archive) gets the upstream version alone. Writes OUTPUT_DIR/version.cmake,
# which cpack reads, and the changelog from CHANGELOG_IN; a file whose text stays is not touched.
# Input: SOURCE_DIR, UPSTREAM_VERSION, CHANGELOG_IN, OUTPUT_DIR.
cmake_minimum_required(VERSION 3.25)
set(version "${UPSTREAM_VERSION}")
find_program(git git)
if(git)
  execute_process(COMMAND ${git} -C ${SOURCE_DIR} rev-parse --show-toplevel
                  OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                  RESULT_VARIABLE top_status)
  file(REAL_PATH "${SOURCE_DIR}" source_real)
  if(top_status EQUAL 0 AND top)
    file(REAL_PATH "${top}" top)
  endif()
  # Only the tree's own history: a source archive unpacked inside another checkout has none.
  if(top_status EQUAL 0 AND top STREQUAL source_real)
    set(ENV{TZ} UTC0)
    execute_process(COMMAND ${git} -C ${SOURCE_DIR} log -1 --format=%cd
                            --date=format-local:%Y%m%d.%H%M%S
                    OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                    RESULT_VARIABLE stamp_status)
    if(stamp_status EQUAL 0 AND stamp MATCHES "^[0-9]+\\.[0-9]+$")
      set(version "${UPSTREAM_VERSION}+git${stamp}")
    endif()
  endif()
endif()
if(version STREQUAL UPSTREAM_VERSION)
  message(STATUS "No git history: the package is version ${version}; installing it over a "
                 "package of the same version needs apt install --reinstall")
endif()
set(PACKAGE_VERSION "${version}")
set(cpack_version "set(CPACK_PACKAGE_VERSION \"${version}\")\n")
set(written "")
if(EXISTS ${OUTPUT_DIR}/version.cmake)
  file(READ ${OUTPUT_DIR}/version.cmake written)
endif()
if(NOT written STREQUAL cpack_version)
  file(WRITE ${OUTPUT_DIR}/version.cmake "${cpack_version}")
endif()
configure_file(${CHANGELOG_IN} ${OUTPUT_DIR}/changelog.Debian @ONLY)
